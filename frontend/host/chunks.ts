// Parts of the page that are fetched from the page scheme the first time something needs them.

export interface ChunkLoader<T> {
  /** The part, fetching it on the first call; every caller shares one fetch. */
  (): Promise<T>;
  /** The part once it has arrived, else null. */
  loaded(): T | null;
}

/** A loader that fetches once; a failed fetch is forgotten so that the next call tries again. */
export function chunkLoader<T>(load: () => Promise<T>): ChunkLoader<T> {
  let pending: Promise<T> | null = null;
  let value: T | null = null;
  const loader = (() => {
    pending ??= load().then(
      (result) => {
        value = result;
        return result;
      },
      (error: unknown) => {
        pending = null;
        throw error;
      },
    );
    return pending;
  }) as ChunkLoader<T>;
  loader.loaded = () => value;
  return loader;
}

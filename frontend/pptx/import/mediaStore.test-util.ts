// An in-memory asset store with the host's naming, for import tests and benches.
import { createHash } from 'node:crypto';
import type { MediaAccess } from './deckPart';

export interface MemoryMediaStore extends MediaAccess {
  stored: Map<string, Uint8Array>;
  puts: number;
}

export function assetNameOf(bytes: Uint8Array, ext: string): string {
  const lower = ext.toLowerCase();
  return createHash('sha256').update(bytes).digest('hex').slice(0, 32) + '.' + (lower === 'jpeg' ? 'jpg' : lower);
}

export function memoryMediaStore(initial: Iterable<string> = []): MemoryMediaStore {
  const stored = new Map<string, Uint8Array>();
  for (const name of initial) stored.set(name, new Uint8Array());
  const store: MemoryMediaStore = {
    stored,
    puts: 0,
    putMedia: async (bytes, ext) => {
      store.puts++;
      const name = assetNameOf(bytes, ext);
      stored.set(name, bytes);
      return 'asset:' + name;
    },
    missingAssets: async (names) => names.filter((n) => !stored.has(n)),
    assetNameFor: async (bytes, ext) => assetNameOf(bytes, ext),
  };
  return store;
}

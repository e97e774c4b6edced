// Media of a test page's import kept in the page under web addresses, which the driving test answers.
import { toBase64 } from '../../host/media';

export function pageMediaStore() {
  const stored = new Map<string, string>();
  const media = {
    putMedia: async (bytes: Uint8Array, ext: string) => {
      const url = `https://media.test/${stored.size + 1}.${ext}`;
      stored.set(url, toBase64(bytes));
      return url;
    },
    missingAssets: async () => [],
  };
  /** The stored bytes of a media address as Base64, or null. */
  const storedMedia = (url: string): string | null => stored.get(url) ?? null;
  return { media, storedMedia };
}

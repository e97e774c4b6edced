// Media stored while the import goes on. A picture's name follows from its bytes by the asset
// store's own rule, so the slide can take its reference at once; the stores run meanwhile and the
// import waits for all of them at its end.
import type { MediaRef } from '../../deck/types';
import type { PutMedia } from './context';
import type { MediaAccess } from './deckPart';

const ASSET_REF_PREFIX = 'asset:';

export interface MediaAlongside extends MediaAccess {
  /** Resolves once every store has finished; rejects with the first that failed. */
  stored(): Promise<void>;
}

export function storeMediaAlongside(media: MediaAccess): MediaAlongside {
  const { assetNameFor } = media;
  // A store that names a picture only when it has it is waited for, picture by picture.
  if (!assetNameFor) return { ...media, stored: async () => {} };
  const puts: Promise<void>[] = [];
  const putMedia: PutMedia = async (bytes, ext) => {
    const ref: MediaRef = ASSET_REF_PREFIX + (await assetNameFor(bytes, ext));
    const put = media.putMedia(bytes, ext).then(() => undefined);
    // Looked at by stored(); no unhandled failure before that.
    put.catch(() => {});
    puts.push(put);
    return ref;
  };
  return {
    ...media,
    putMedia,
    stored: async () => {
      await Promise.all(puts);
    },
  };
}

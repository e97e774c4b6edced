// The deck a written file carries: finding its part, checking that the slides still match it,
// and bringing back the media a restored deck needs.
import { isWebAddress, assetNamesIn } from '../../deck/textRules';
import type { Deck, MediaRef, Slide } from '../../deck/types';
import { DECK_PART_NAMESPACE, decodeDeckPartText, fingerprintMatches } from '../deckPart';
import { parseXml, type PackageReader } from '../package';
import type { PutMedia } from './context';

const DECK_ITEM = /^customXml\/item\d+\.xml$/;

/** Text of the first deck part (Base64 decoded), or null. */
export async function readDeckPart(pkg: PackageReader): Promise<string | null> {
  for (const path of pkg.paths()) {
    if (!DECK_ITEM.test(path)) continue;
    const text = await pkg.text(path);
    const root = text === null ? null : parseXml(text);
    if (!root || root.name !== 'tessaronDeck' || root.attrs.xmlns !== DECK_PART_NAMESPACE) continue;
    return decodeDeckPartText(root.text.trim());
  }
  return null;
}

/**
 * Whether the package's slides are those the deck part was written with. The parts are hashed as
 * they inflate, within the bounds every other reading of the package keeps: an XML part past the
 * XML cap, like a damaged one, means no match.
 */
export function slidesMatch(pkg: PackageReader, fingerprint: string): Promise<boolean> {
  return fingerprintMatches(pkg.zip, fingerprint, {
    xmlBytes: pkg.limits.maxXmlBytes,
    mediaBytes: pkg.limits.maxEntryBytes,
    charge: (path, bytes) => pkg.budget.charge(path, bytes),
  });
}

export interface MediaAccess {
  putMedia: PutMedia;
  missingAssets: (names: string[]) => Promise<string[]>;
  /** Given by a store that names pictures by their bytes (the host's asset store); the import then stores them alongside. */
  assetNameFor?: (bytes: Uint8Array, ext: string) => Promise<string>;
}

const MEDIA_ENTRY = /^(?:ppt\/media\/|tessaron\/media\/).*\.([A-Za-z0-9]+)$/;

export async function restoreMissingMedia(pkg: PackageReader, deck: Deck, media: MediaAccess): Promise<void> {
  const names = assetNamesIn(deck);
  const { assetNameFor } = media;
  // Only a store that names pictures by their bytes holds asset references to restore.
  if (names.length === 0 || !assetNameFor) return;
  const missing = new Set(await media.missingAssets(names));
  if (missing.size === 0) return;
  for (const path of pkg.paths()) {
    if (missing.size === 0) break;
    const match = MEDIA_ENTRY.exec(path);
    if (!match) continue;
    const ext = match[1].toLowerCase();
    const bytes = await pkg.bytes(path);
    if (!bytes) continue;
    const name = await assetNameFor(bytes, ext);
    if (missing.has(name)) {
      await media.putMedia(bytes, ext);
      missing.delete(name);
    }
  }
}

/**
 * The deck without media at web addresses: a file can name any address, and showing the deck
 * would fetch it. Elements that are nothing but such a medium go; the count says how many items
 * were left out.
 */
export function withoutRemoteMedia(deck: Deck): { deck: Deck; removed: number } {
  let removed = 0;
  const remote = (ref: MediaRef | null | undefined) => isWebAddress(ref);
  const slides = deck.slides.map((slide): Slide => {
    const out: Slide = { ...slide };
    if (remote(slide.image?.url)) {
      out.image = null;
      removed++;
    }
    if (slide.background && remote(slide.background.image)) {
      removed++;
      out.background = slide.background.color ? { color: slide.background.color, image: null } : null;
      if (out.background === null) delete out.background;
    }
    if (Array.isArray(slide.elements)) {
      out.elements = slide.elements.flatMap((el) => {
        if ((el.kind === 'image' || el.kind === 'video') && remote(el.src)) {
          removed++;
          return [];
        }
        if (el.kind === 'video' && remote(el.poster)) {
          removed++;
          return [{ ...el, poster: null }];
        }
        return [el];
      });
    }
    if (out.image === null) delete out.image;
    return out;
  });
  const theme = { ...deck.theme };
  if (theme.brand && remote(theme.brand.logoUrl)) {
    theme.brand = { ...theme.brand, logoUrl: null };
    removed++;
  }
  return { deck: { ...deck, theme, slides }, removed };
}

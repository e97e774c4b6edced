// The writer stores a picture once for every place it is drawn. Identical media are kept once and
// every relationship that named a copy names the one kept, so a picture on forty slides costs its
// bytes once.
import type JSZip from 'jszip';
import { mediaDigest } from '../deckPart';

const MEDIA_PART = /^ppt\/media\/([^/]+)$/;
const RELS_PART = /(^|\/)_rels\/[^/]+\.rels$/;
const MEDIA_TARGET = /(Target="(?:[^"]*\/)?media\/)([^"/]+)"/g;

/** Removes duplicate media parts and points their relationships at the part kept; gives the number removed. */
export async function shareIdenticalMedia(pkg: JSZip): Promise<number> {
  const media: string[] = [];
  const rels: string[] = [];
  pkg.forEach((path, entry) => {
    if (entry.dir) return;
    if (MEDIA_PART.test(path)) media.push(path);
    else if (RELS_PART.test(path)) rels.push(path);
  });
  const kept = new Map<string, string>();
  const replaced = new Map<string, string>();
  for (const path of media) {
    const name = MEDIA_PART.exec(path)![1];
    const ext = name.slice(name.lastIndexOf('.') + 1).toLowerCase();
    // The extension decides the content type: the same bytes under two extensions stay two parts.
    const key = ext + ':' + (await mediaDigest(pkg, path));
    const first = kept.get(key);
    if (first === undefined) kept.set(key, name);
    else replaced.set(name, first);
  }
  if (replaced.size === 0) return 0;
  for (const path of rels) {
    const xml = await pkg.file(path)!.async('string');
    const shared = xml.replace(MEDIA_TARGET, (whole, head: string, name: string) => {
      const keep = replaced.get(name);
      return keep === undefined ? whole : `${head}${keep}"`;
    });
    if (shared !== xml) pkg.file(path, shared);
  }
  for (const name of replaced.keys()) pkg.remove('ppt/media/' + name);
  return replaced.size;
}

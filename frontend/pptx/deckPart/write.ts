// Adds the deck part, its item properties and relationships, and the deck's extra media to a
// package held in memory.
import type JSZip from 'jszip';
import { mediaMimeType } from '../../host/media';
import { DECK_PART_NAMESPACE, encodeDeckPart, type DeckPartPayload } from './payload';

const NS_DATASTORE = 'http://schemas.openxmlformats.org/officeDocument/2006/customXml';
const NS_RELATIONSHIPS = 'http://schemas.openxmlformats.org/package/2006/relationships';
const RT_PROPS = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXmlProps';
const RT_DATA = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXml';
const CT_PROPS = 'application/vnd.openxmlformats-officedocument.customXmlProperties+xml';
const PRESENTATION_RELS = 'ppt/_rels/presentation.xml.rels';
const CONTENT_TYPES = '[Content_Types].xml';
export const EXTRA_MEDIA_FOLDER = 'tessaron/media/';
// Parts only: folder entries are no parts of a package.
const FILE = { createFolders: false } as const;

/** 16 random bytes as an upper-case braced GUID, no version bits. */
export function newDatastoreGuid(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  const h = Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('').toUpperCase();
  return `{${h.slice(0, 8)}-${h.slice(8, 12)}-${h.slice(12, 16)}-${h.slice(16, 20)}-${h.slice(20)}}`;
}

function insertBefore(text: string, closing: string, insert: string): string {
  const at = text.indexOf(closing);
  return at < 0 ? text + insert : text.slice(0, at) + insert + text.slice(at);
}

const escapeRegExp = (s: string) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

export function hasDefaultFor(contentTypes: string, ext: string): boolean {
  return new RegExp(`<Default[^>]+Extension="${escapeRegExp(ext)}"`, 'i').test(contentTypes);
}

async function readText(pkg: JSZip, name: string): Promise<string> {
  const entry = pkg.file(name);
  return entry ? entry.async('string') : '';
}

// Asset names are 32 hex digits and an extension; nothing else becomes a package path.
const ASSET_NAME = /^[0-9a-f]{32}\.([a-z0-9]{1,5})$/;

export async function writeDeckPart(
  pkg: JSZip,
  payload: DeckPartPayload,
  extraMedia: ReadonlyMap<string, Uint8Array>,
): Promise<void> {
  let n = 1;
  while (pkg.file(`customXml/item${n}.xml`)) n++;
  pkg.file(
    `customXml/item${n}.xml`,
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n' +
      `<tessaronDeck xmlns="${DECK_PART_NAMESPACE}" encoding="base64">${encodeDeckPart(payload)}</tessaronDeck>`,
    FILE,
  );
  pkg.file(
    `customXml/itemProps${n}.xml`,
    '<?xml version="1.0" encoding="UTF-8" standalone="no"?>\n' +
      `<ds:datastoreItem ds:itemID="${newDatastoreGuid()}" xmlns:ds="${NS_DATASTORE}"><ds:schemaRefs>` +
      `<ds:schemaRef ds:uri="${DECK_PART_NAMESPACE}"/></ds:schemaRefs></ds:datastoreItem>`,
    FILE,
  );
  pkg.file(
    `customXml/_rels/item${n}.xml.rels`,
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n' +
      `<Relationships xmlns="${NS_RELATIONSHIPS}"><Relationship Id="rId1" Type="${RT_PROPS}" ` +
      `Target="itemProps${n}.xml"/></Relationships>`,
    FILE,
  );

  const rels = await readText(pkg, PRESENTATION_RELS);
  let k = 1;
  while (rels.includes(`Id="rIdTx${k}"`)) k++;
  pkg.file(
    PRESENTATION_RELS,
    insertBefore(
      rels,
      '</Relationships>',
      `<Relationship Id="rIdTx${k}" Type="${RT_DATA}" Target="../customXml/item${n}.xml"/>`,
    ),
  );

  let types = await readText(pkg, CONTENT_TYPES);
  const addType = (element: string) => {
    types = insertBefore(types, '</Types>', element);
  };
  if (!hasDefaultFor(types, 'xml')) addType('<Default Extension="xml" ContentType="application/xml"/>');
  addType(`<Override PartName="/customXml/itemProps${n}.xml" ContentType="${CT_PROPS}"/>`);
  for (const [name, bytes] of extraMedia) {
    const match = ASSET_NAME.exec(name);
    if (!match) continue;
    const ext = match[1];
    if (!hasDefaultFor(types, ext)) addType(`<Default Extension="${ext}" ContentType="${mediaMimeType(ext)}"/>`);
    pkg.file(EXTRA_MEDIA_FOLDER + name, bytes, FILE);
  }
  pkg.file(CONTENT_TYPES, types);
}

// Writes the custom document properties of the file a document was opened from back into the
// package, so a save keeps what document systems set on it.
import type JSZip from 'jszip';
import { xmlSafeText } from '../../deck/textRules';
import { CUSTOM_PROPERTIES_PART, CUSTOM_PROPERTY_TYPES, type CustomProperty } from '../import/customProperties';

const NS_CUSTOM = 'http://schemas.openxmlformats.org/officeDocument/2006/custom-properties';
const NS_VT = 'http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes';
const RT_CUSTOM = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties';
const CT_CUSTOM = 'application/vnd.openxmlformats-officedocument.custom-properties+xml';
// The format identifier every user-defined property carries.
const USER_DEFINED = '{D5CDD505-2E9C-101B-9397-08002B2CF9AE}';

const escapeXml = (text: string) =>
  xmlSafeText(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

const KNOWN_TYPES: ReadonlySet<string> = new Set(CUSTOM_PROPERTY_TYPES);

export function customPropertiesXml(properties: readonly CustomProperty[]): string {
  const items = properties
    .filter((p) => KNOWN_TYPES.has(p.type) && p.name !== '')
    .map(
      (p, i) =>
        `<property fmtid="${USER_DEFINED}" pid="${i + 2}" name="${escapeXml(p.name)}"><vt:${p.type}>${escapeXml(p.value)}</vt:${p.type}></property>`,
    )
    .join('');
  return `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<Properties xmlns="${NS_CUSTOM}" xmlns:vt="${NS_VT}">${items}</Properties>`;
}

async function insertBeforeEnd(pkg: JSZip, path: string, closing: string, insert: string): Promise<void> {
  const entry = pkg.file(path);
  if (!entry) return;
  const text = await entry.async('string');
  const at = text.lastIndexOf(closing);
  if (at >= 0) pkg.file(path, text.slice(0, at) + insert + text.slice(at));
}

/** Adds the properties part with its relationship and content type; nothing when there are none. */
export async function writeCustomProperties(pkg: JSZip, properties: readonly CustomProperty[] | null | undefined): Promise<void> {
  if (!properties || properties.length === 0 || pkg.file(CUSTOM_PROPERTIES_PART)) return;
  pkg.file(CUSTOM_PROPERTIES_PART, customPropertiesXml(properties), { createFolders: false });
  const rels = (await pkg.file('_rels/.rels')?.async('string')) ?? '';
  let n = 1;
  while (rels.includes(`Id="rIdCustom${n}"`)) n++;
  await insertBeforeEnd(pkg, '_rels/.rels', '</Relationships>', `<Relationship Id="rIdCustom${n}" Type="${RT_CUSTOM}" Target="${CUSTOM_PROPERTIES_PART}"/>`);
  await insertBeforeEnd(pkg, '[Content_Types].xml', '</Types>', `<Override PartName="/${CUSTOM_PROPERTIES_PART}" ContentType="${CT_CUSTOM}"/>`);
}

// Custom document properties ("docProps/custom.xml"): named values that other programs and
// document systems set on a file. The editor shows none of them but writes them back unchanged.
import { attrOf, childNamed, childrenNamed, textOf, type PackageReader } from '../package';

/** The value types a property may hold, as their element names without the "vt:" prefix. */
export const CUSTOM_PROPERTY_TYPES = [
  'lpwstr', 'lpstr', 'bstr', 'i1', 'i2', 'i4', 'i8', 'int', 'ui1', 'ui2', 'ui4', 'ui8', 'uint',
  'r4', 'r8', 'decimal', 'bool', 'date', 'filetime', 'cy', 'error', 'clsid',
] as const;
export type CustomPropertyType = (typeof CUSTOM_PROPERTY_TYPES)[number];

export interface CustomProperty {
  name: string;
  type: CustomPropertyType;
  value: string;
}

export const MAX_CUSTOM_PROPERTIES = 500;
const MAX_NAME = 255;
const MAX_VALUE = 65_536;

export const CUSTOM_PROPERTIES_PART = 'docProps/custom.xml';

/** The custom properties in file order; one of a type the editor does not know is left out. */
export async function customProperties(pkg: PackageReader): Promise<CustomProperty[]> {
  if (!pkg.has(CUSTOM_PROPERTIES_PART)) return [];
  const root = await pkg.xml(CUSTOM_PROPERTIES_PART);
  const out: CustomProperty[] = [];
  for (const property of childrenNamed(root, 'property').slice(0, MAX_CUSTOM_PROPERTIES)) {
    const name = attrOf(property, 'name');
    if (!name || name.length > MAX_NAME) continue;
    for (const type of CUSTOM_PROPERTY_TYPES) {
      const value = childNamed(property, 'vt:' + type);
      if (!value) continue;
      const text = textOf(value);
      if (text.length <= MAX_VALUE) out.push({ name, type, value: text });
      break;
    }
  }
  return out;
}

// The document properties of a package ("docProps/core.xml") that the editor reads: the title
// of a file from another program, and the author and subject a save over the file keeps.
import { carry, descendantsNamed, textOf, type PackageReader } from '../package';
import { customProperties, type CustomProperty } from './customProperties';

export interface FileProperties {
  author: string | null;
  subject: string | null;
  /** The file's custom document properties, kept when it is written again. */
  custom?: CustomProperty[];
}

/** The trimmed text of the first element of that name in the core properties, "" when none. */
export async function coreProperty(pkg: PackageReader, name: string): Promise<string> {
  const core = await pkg.xml('docProps/core.xml');
  if (!core) return '';
  const node = core.name === name ? carry(core) : descendantsNamed(core, name)[0];
  return textOf(node).trim();
}

export async function fileProperties(pkg: PackageReader): Promise<FileProperties> {
  const author = await coreProperty(pkg, 'dc:creator');
  const subject = await coreProperty(pkg, 'dc:subject');
  const custom = await customProperties(pkg);
  return { author: author || null, subject: subject || null, ...(custom.length > 0 ? { custom } : {}) };
}

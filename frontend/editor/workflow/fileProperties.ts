// The author, subject and custom properties of the file a document was opened from. A save writes
// them back, so the file keeps naming its author; a document that came from no file is written as
// a new one.
import type { FileProperties } from '../../pptx/import';

const openedProperties = new Map<string, FileProperties>();

export function rememberFileProperties(documentId: string, properties: FileProperties | undefined): void {
  if (properties && (properties.author !== null || properties.subject !== null || (properties.custom?.length ?? 0) > 0)) {
    openedProperties.set(documentId, properties);
  }
  else openedProperties.delete(documentId);
}

export function filePropertiesOf(documentId: string): FileProperties | undefined {
  return openedProperties.get(documentId);
}

// What a drop of files on the window does: the first presentation among them is opened and the rest
// ignored; without one, pictures and videos go into the current slide one after another.
import { fileExtension, isImageExtension, isVideoExtension } from '../../host/media';

const PRESENTATIONS: ReadonlySet<string> = new Set(['pptx', 'ppsx', 'potx', 'pptm', 'ppt']);

export interface DropActions {
  openPresentationFile(path: string): Promise<unknown>;
  hasDocument(): boolean;
  readFile(path: string): Promise<Uint8Array>;
  insertMedia(bytes: Uint8Array, name: string): Promise<unknown>;
  /** A dropped picture or video that could not be read or stored: the user is told. */
  reportFailure(error: unknown): void;
}

const lastComponent = (path: string) => path.slice(Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);

export async function handleDroppedPaths(paths: readonly string[], actions: DropActions): Promise<void> {
  const presentation = paths.find((path) => PRESENTATIONS.has(fileExtension(path)));
  if (presentation !== undefined) {
    await actions.openPresentationFile(presentation);
    return;
  }
  if (!actions.hasDocument()) return;
  for (const path of paths) {
    const ext = fileExtension(path);
    if (!isImageExtension(ext) && !isVideoExtension(ext)) continue;
    try {
      await actions.insertMedia(await actions.readFile(path), lastComponent(path));
    } catch (error) {
      actions.reportFailure(error);
    }
  }
}

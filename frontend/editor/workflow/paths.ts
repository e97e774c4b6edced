// Names and filters of presentation files, and the user-facing text of a failure.
import { SlidesApiError } from '../../host/commands';
import { displayPath, type FileFilter } from '../../host/framework';
import { deckLanguageFor, type DeckLanguage } from '../../deck/types';
import { currentLocale, translate } from '../../kit/i18n/globalLocale';

/** The text after the last "/" or "\" (the whole path when it has neither). */
export function baseName(path: string): string {
  const cut = Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
  return cut < 0 ? path : path.slice(cut + 1);
}

/** The file name of a host path as the user reads it (bytes that are not UTF-8 shown as text). */
export function displayName(path: string): string {
  return displayPath(baseName(path));
}

/** The name without its last extension: a final "." and at least one character other than ".". */
export function stripExtension(name: string): string {
  return name.replace(/\.[^.]+$/, '');
}

/** What a failure shows the user: a host or service failure's mapped message, else a generic text. */
export function errorText(failure: unknown): string {
  if (failure instanceof SlidesApiError) return failure.message;
  return translate('errors.status.generic');
}

export const presentationFileFilters: FileFilter[] = [
  { name: 'PowerPoint', extensions: ['pptx', 'ppsx', 'potx', 'pptm', 'ppt'] },
];

export const pptxFileFilters: FileFilter[] = [{ name: 'PowerPoint', extensions: ['pptx'] }];

/** Built on each call so that its name follows the interface language. */
export function mediaFileFilters(): FileFilter[] {
  return [
    {
      name: translate('files.filterMedia'),
      extensions: ['png', 'jpg', 'jpeg', 'gif', 'webp', 'bmp', 'svg', 'mp4', 'webm', 'mov', 'm4v'],
    },
  ];
}

export function newDocumentOptions(): { language: DeckLanguage } {
  return { language: deckLanguageFor(currentLocale()) };
}

/** The save target of a chosen path: ".pptx" appended unless it already ends so in any case. */
export function pptxTarget(path: string): string {
  return /\.pptx$/i.test(path) ? path : path + '.pptx';
}

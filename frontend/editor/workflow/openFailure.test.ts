// Files that cannot be opened, made as users meet them, through the real import: each failure names
// the file and says why, in the interface language, and in English for an AI app.
import JSZip from 'jszip';
import { afterEach, describe, expect, test } from 'vitest';
import { toApiError } from '../../host/commands';
import { englishDictionary } from '../../kit/i18n/en';
import { setGlobalLocale } from '../../kit/i18n/globalLocale';
import jpDictionary from '../../kit/i18n/locales/jp';
import { importPptx } from '../../pptx/import';
import { memoryMediaStore } from '../../pptx/import/mediaStore.test-util';
import { buildPptx, para, sp } from '../../pptx/import/pptxFixture.test-util';
import { packageLimits } from '../../pptx/package';
import { openFailureForAiApp, openFailureOf, openFailureText, type OpenFailureReason } from './openFailure';

afterEach(() => setGlobalLocale('en', englishDictionary));

const deck = () => buildPptx({ slides: [{ tree: sp({ text: para('Hello') }) }] });

/** A compound file (the container of password-protected Office files) whose directory lists `streams`. */
function compoundFile(streams: string[]): Uint8Array {
  const bytes = new Uint8Array(512 + 512);
  bytes.set([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]);
  ['Root Entry', ...streams].forEach((name, i) => {
    const at = 512 + i * 128;
    for (let c = 0; c < name.length; c++) bytes[at + 2 * c] = name.charCodeAt(c);
    bytes[at + 64] = (name.length + 1) * 2;
  });
  return bytes;
}

async function zipOf(files: Record<string, string>, compression: 'STORE' | 'DEFLATE' = 'DEFLATE'): Promise<Uint8Array> {
  const zip = new JSZip();
  for (const [path, text] of Object.entries(files)) zip.file(path, text);
  return zip.generateAsync({ type: 'uint8array', compression });
}

/** The package with its first central directory record's signature wiped: the end record still there. */
async function brokenDirectory(): Promise<Uint8Array> {
  const bytes = (await deck()).slice();
  for (let at = 0; at + 4 <= bytes.length; at++) {
    if (bytes[at] === 0x50 && bytes[at + 1] === 0x4b && bytes[at + 2] === 1 && bytes[at + 3] === 2) {
      bytes.fill(0, at, at + 4);
      break;
    }
  }
  return bytes;
}

const cases: [string, () => Promise<Uint8Array> | Uint8Array, OpenFailureReason][] = [
  ['text that is no package', () => new TextEncoder().encode('hello, not a presentation'), 'notPresentation'],
  ['an empty file', () => new Uint8Array(0), 'notPresentation'],
  ['a package of another program', () => zipOf({ 'word/document.xml': '<w:document/>' }), 'notPresentation'],
  ['a package cut in half', async () => (await deck()).slice(0, 600), 'truncated'],
  ['a package cut before its end record', async () => { const b = await deck(); return b.slice(0, b.length - 30); }, 'truncated'],
  ['a package whose directory is damaged', brokenDirectory, 'damaged'],
  ['a password-protected file', () => compoundFile(['EncryptionInfo', 'EncryptedPackage']), 'encrypted'],
  ['a compound file without an encrypted package', () => compoundFile(['PowerPoint Document']), 'notPresentation'],
  [
    'a slide of more elements than any real one',
    () => buildPptx({ slides: [{ tree: '<p:sp/>'.repeat(600_000) }] }),
    'tooLarge',
  ],
  [
    'a presentation part larger than the part bound once inflated',
    async () => {
      const zip = await JSZip.loadAsync(await deck());
      const [head, tail] = (await zip.file('ppt/presentation.xml')!.async('string')).split('<p:sldMasterIdLst>');
      // Spaces between the declaration and the rest: a few hundred kilobytes once deflated.
      const part = new Uint8Array(packageLimits.maxXmlBytes + 1024).fill(32);
      part.set(new TextEncoder().encode(head));
      const rest = new TextEncoder().encode('<p:sldMasterIdLst>' + tail);
      part.set(rest, part.length - rest.length);
      zip.file('ppt/presentation.xml', part);
      return zip.generateAsync({ type: 'uint8array', compression: 'DEFLATE' });
    },
    'tooLarge',
  ],
];

describe('a file that does not open', () => {
  test.each(cases)('%s says so, naming the file', async (_, bytesOf, reason) => {
    const failure = openFailureOf(await importPptx(await bytesOf(), 'x', memoryMediaStore()).then(() => null, (error: unknown) => error));
    expect(failure.reason).toBe(reason);
    const text = openFailureText('Budget.pptx', failure);
    expect(text).toBe(englishDictionary.files.openFailed[reason].replace('{{name}}', 'Budget.pptx'));
  }, 60_000);

  test.each([
    ['FILE_TOO_LARGE', 413, 'tooLarge', '“Budget.pptx” is too large to open.'],
    ['FILE_NOT_FOUND', 404, 'other', '“Budget.pptx” could not be opened. The file could not be found. It may have been moved or deleted.'],
    ['UNSUPPORTED_FILE', 400, 'other', '“Budget.pptx” could not be opened. This file type is not supported.'],
  ])('a host refusal %s gives its reason with the name', (code, status, reason, text) => {
    const failure = openFailureOf(toApiError({ message: 'host words', code, status }));
    expect(failure.reason).toBe(reason);
    expect(openFailureText('Budget.pptx', failure)).toBe(text);
  });

  test('the notice is in the interface language; the AI app reads the same reason in English with the path', async () => {
    const failure = openFailureOf(await importPptx((await deck()).slice(0, 600), 'x', memoryMediaStore()).catch((e: unknown) => e));
    setGlobalLocale('jp', jpDictionary);
    expect(openFailureText('予算.pptx', failure)).toBe(jpDictionary.files.openFailed.truncated.replace('{{name}}', '予算.pptx'));
    expect(openFailureForAiApp('/home/u/Budget.pptx', failure)).toBe(
      '“/home/u/Budget.pptx” could not be opened because the file is cut short. It may not have been fully downloaded or copied.',
    );
    const refused = openFailureOf(toApiError({ message: 'x', code: 'FILE_LOCKED', status: 500 }));
    expect(openFailureForAiApp('/home/u/Budget.pptx', refused)).toBe(
      `“/home/u/Budget.pptx” could not be opened. ${englishDictionary.errors.codes.FILE_LOCKED}`,
    );
  });
});

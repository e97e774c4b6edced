// A new blank deck's cover holds no text of its own: its prompts belong to the editing stage, so
// the file it is saved as holds none of them.
import JSZip from 'jszip';
import { describe, expect, test } from 'vitest';
import { blankDeck } from '../../deck/factories';
import { englishDictionary } from '../../kit/i18n/en';
import { exportPptx } from '../../pptx/export';
import { importPptx } from '../../pptx/import';
import { memoryMediaStore } from '../../pptx/import/mediaStore.test-util';

describe('a new blank deck saved', () => {
  test('holds no prompt text in any part, and reopens with an empty title and subtitle', async () => {
    const { bytes } = await exportPptx('Presentation', blankDeck({ language: 'en' }), { readMedia: async () => null });
    const zip = await JSZip.loadAsync(bytes);
    const prompts = [englishDictionary.editor.defaultTitle, englishDictionary.editor.defaultSubtitle, englishDictionary.editor.clickToEdit];
    for (const path of Object.keys(zip.files).filter((p) => /\.(xml|rels)$/.test(p))) {
      const text = await zip.file(path)!.async('string');
      for (const prompt of prompts) expect(text, path).not.toContain(prompt);
    }
    const reopened = await importPptx(bytes, 'x', memoryMediaStore());
    expect(reopened.content.slides.map((s) => [s.layout, s.title ?? '', s.subtitle ?? ''])).toEqual([['cover', '', '']]);
  }, 30_000);
});

import JSZip from 'jszip';
import { describe, expect, test } from 'vitest';
import { importPptx } from '../import/index';
import { memoryMediaStore } from '../import/mediaStore.test-util';
import { carriedDeck } from '../testing/carriedDeck';
import { mediaReader } from '../testing/exportFixtures';
import { packageProblems } from '../testing/packageChecks';
import { exportPptx } from './index';

describe('identical pictures', () => {
  test.each([1, 3, 12])('a picture on %i slides is one media part that every slide names', async (count) => {
    const { bytes } = await exportPptx('Shared', carriedDeck(count), { readMedia: mediaReader() });
    const pkg = await JSZip.loadAsync(bytes);
    const media = Object.keys(pkg.files).filter((name) => name.startsWith('ppt/media/') && !pkg.files[name].dir);
    expect(media).toHaveLength(1);
    expect(await packageProblems(bytes)).toEqual([]);
    // Read as another program's file: every slide shows the one picture.
    pkg.remove('customXml/item1.xml');
    const again = await importPptx(await pkg.generateAsync({ type: 'uint8array' }), 'Shared', memoryMediaStore());
    const sources = again.content.slides.map((slide) => slide.elements?.find((el) => el.kind === 'image'));
    expect(sources).toHaveLength(count);
    expect(new Set(sources.map((el) => (el?.kind === 'image' ? el.src : null)))).toEqual(new Set([expect.stringMatching(/^asset:/)]));
  });
});

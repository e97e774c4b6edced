import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import JSZip from 'jszip';
import { describe, expect, it } from 'vitest';
import { newSlideId } from '../../deck/ids';
import type { Slide } from '../../deck/types';
import { deckWith, mediaReader } from '../testing/exportFixtures';
import { exportPptx } from './index';
import { lineHeights } from './primitives';

const layoutCss = readFileSync(join(__dirname, '../../render/structured/layout.css'), 'utf8');
const lineHeightOf = (selector: string) =>
  Number(new RegExp(`${selector.replace(/\./g, '\\.')} \\{[^}]*?line-height: ([\\d.]+);`).exec(layoutCss)?.[1]);

describe('line spacing of written text', () => {
  it('equals the line heights the deck stylesheet draws body texts and subtitles with', () => {
    expect(lineHeightOf('.deck-stage')).toBe(lineHeights.text);
    expect(lineHeightOf('.deck-sub')).toBe(lineHeights.subtitle);
  });

  it('spaces the lines of body texts, lists and subtitles exactly as on screen', async () => {
    const deck = deckWith([
      { id: newSlideId(), layout: 'bullets', title: 'T', subtitle: 'Sub', body: 'Body', bullets: ['One', 'Two'] } as Slide,
    ]);
    const { bytes } = await exportPptx('Deck', deck, { readMedia: mediaReader() });
    const xml = await (await JSZip.loadAsync(bytes)).file('ppt/slides/slide1.xml')!.async('string');
    const spacingOf = (text: string) => {
      const paragraph = [...xml.matchAll(/<a:p>(.*?)<\/a:p>/gs)].map((m) => m[1]).find((p) => p.includes(`<a:t>${text}</a:t>`));
      return Number(/<a:lnSpc><a:spcPts val="(\d+)"\/>/.exec(paragraph ?? '')?.[1]) / 100;
    };
    // Body 36 and list 38 units at 1.45, subtitle 32 units at 1.4 (one unit is half a point).
    expect(spacingOf('Body')).toBeCloseTo(18 * 1.45, 1);
    expect(spacingOf('One')).toBeCloseTo(19 * 1.45, 1);
    expect(spacingOf('Two')).toBeCloseTo(19 * 1.45, 1);
    expect(spacingOf('Sub')).toBeCloseTo(16 * 1.4, 1);
  });
});

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import JSZip from 'jszip';
import { describe, expect, it } from 'vitest';
import { setCatalogPort } from '../../deck/catalogPort';
import { sampleDeckById, templateById, templateSampleSlides } from '../../design/catalog';
import { newTemplateDeck } from '../../design/gallery/templateActions';
import { mediaReader } from '../testing/exportFixtures';
import { exportPptx } from './index';
import { paletteKeys, skinPalettes } from './skinPalettes';

const stylesheet = ['skins.css', 'kitSkins.css'].map((name) => readFileSync(join(__dirname, '../../design/stylesheet', name), 'utf8')).join('\n');
const cssNames = ['--d-bg-solid', '--d-fg', '--d-muted', '--d-accent', '--d-accent-text', '--d-accent2', '--d-surface', '--d-section-bg', '--d-section-fg'];

/** The colours a skin block of the stylesheet gives each theme variable of its slides. */
function stylesheetPalette(id: string): Record<string, string> {
  const block = (selector: string) => {
    const body = new RegExp(`${selector.replace(/[.*>]/g, '\\$&')} \\{([^}]*)\\}`).exec(stylesheet)?.[1] ?? '';
    return Object.fromEntries([...body.matchAll(/(--[\w-]+):\s*([^;]+);/g)].map((m) => [m[1], m[2].trim()]));
  };
  const own = block(`.deck-stage.deck-skin-${id}`);
  const children = block(`.deck-skin-${id} > *`);
  return Object.fromEntries(
    paletteKeys.map((key, i) => {
      const value = children[cssNames[i]] ?? '';
      const ref = /^var\((--[\w-]+)\)$/.exec(value);
      return [key, ref ? own[ref[1]] : value];
    }),
  );
}

describe('skin palettes', () => {
  it('are the colours the deck stylesheet paints each curated skin with', () => {
    const skins = [...stylesheet.matchAll(/\.deck-stage\.deck-skin-([\w-]+) \{/g)].map((m) => m[1]);
    expect([...skinPalettes.keys()].sort()).toEqual([...new Set(skins)].sort());
    for (const id of skins) expect({ id, ...skinPalettes.get(id) }).toEqual({ id, ...stylesheetPalette(id) });
  });

  it('give a dark skin its dark background in the written file', async () => {
    setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });
    const deck = newTemplateDeck(templateById('launchpad')!, true, (key) => key, 'en');
    const { bytes } = await exportPptx('Dark', deck, { readMedia: mediaReader() });
    const pkg = await JSZip.loadAsync(bytes);
    const slides = Object.keys(pkg.files).filter((n) => /^ppt\/slides\/slide\d+\.xml$/.test(n));
    expect(slides.length).toBeGreaterThan(0);
    for (const name of slides) {
      const xml = await pkg.file(name)!.async('string');
      const background = /<p:bg>[\s\S]*?<\/p:bg>/.exec(xml)?.[0] ?? '';
      // Section slides take the skin's section colour; every other slide its dark background.
      const { bgSolid, sectionBg } = skinPalettes.get('launchpad')!;
      expect([bgSolid, sectionBg].map((c) => c.slice(1))).toContain(/srgbClr val="([0-9A-F]{6})"/.exec(background)?.[1]);
    }
  });
});

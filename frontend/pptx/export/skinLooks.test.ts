import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import JSZip from 'jszip';
import { describe, expect, it } from 'vitest';
import { mediaReader, templateDeckWith } from '../testing/exportFixtures';
import { exportPptx } from './index';
import { paletteKeys, skinLooks } from './skinLooks';

const stylesheet = ['skins.css', 'kitSkins.css'].map((name) => readFileSync(join(__dirname, '../../design/stylesheet', name), 'utf8')).join('\n');
const cssNames = ['--d-bg-solid', '--d-fg', '--d-muted', '--d-accent', '--d-accent-text', '--d-accent2', '--d-surface', '--d-section-bg', '--d-section-fg'];

/** The colours, heading case, style and weight a skin block of the stylesheet gives its slides. */
function stylesheetLook(id: string) {
  const block = (selector: string) => {
    const body = new RegExp(`${selector.replace(/[.*>]/g, '\\$&')} \\{([^}]*)\\}`).exec(stylesheet)?.[1] ?? '';
    return Object.fromEntries([...body.matchAll(/(--[\w-]+):\s*([^;]+);/g)].map((m) => [m[1], m[2].trim()]));
  };
  const own = block(`.deck-stage.deck-skin-${id}`);
  const children = block(`.deck-skin-${id} > *`);
  const colours = Object.fromEntries(
    paletteKeys.map((key, i) => {
      const value = children[cssNames[i]] ?? '';
      const ref = /^var\((--[\w-]+)\)$/.exec(value);
      return [key, ref ? own[ref[1]] : value];
    }),
  );
  return {
    colours,
    caps: children['--d-heading-case'] === 'uppercase',
    italic: children['--d-heading-style'] === 'italic',
    headingWeight: Number(children['--d-heading-weight']),
  };
}

describe('skin looks', () => {
  it('are the colours and heading case, style and weight the deck stylesheet draws each curated skin with', () => {
    const skins = [...stylesheet.matchAll(/\.deck-stage\.deck-skin-([\w-]+) \{/g)].map((m) => m[1]);
    expect([...skinLooks.keys()].sort()).toEqual([...new Set(skins)].sort());
    for (const id of skins) expect({ id, ...skinLooks.get(id) }).toEqual({ id, ...stylesheetLook(id) });
  });

  it('give a dark skin its dark background in the written file', async () => {
    const deck = templateDeckWith('launchpad');
    const { bytes } = await exportPptx('Dark', deck, { readMedia: mediaReader() });
    const pkg = await JSZip.loadAsync(bytes);
    const slides = Object.keys(pkg.files).filter((n) => /^ppt\/slides\/slide\d+\.xml$/.test(n));
    expect(slides.length).toBeGreaterThan(0);
    for (const name of slides) {
      const xml = await pkg.file(name)!.async('string');
      const background = /<p:bg>[\s\S]*?<\/p:bg>/.exec(xml)?.[0] ?? '';
      // Section slides take the skin's section colour; every other slide its dark background.
      const { bgSolid, sectionBg } = skinLooks.get('launchpad')!.colours;
      expect([bgSolid, sectionBg].map((c) => c.slice(1))).toContain(/srgbClr val="([0-9A-F]{6})"/.exec(background)?.[1]);
    }
  });

  it.each([
    ['horizon', false, false, true],
    ['atelier', false, false, false],
    ['folio', true, false, false],
    ['editorial-forest', false, false, true],
    ['emerald-editorial', false, false, false],
  ])('writes the %s title in the case, style and weight its skin draws (upper case %s, italic %s, bold %s)', async (id, caps, italic, bold) => {
    const deck = templateDeckWith(id);
    const title = deck.slides[0].title!;
    const { bytes } = await exportPptx(id, deck, { readMedia: mediaReader() });
    const xml = await (await JSZip.loadAsync(bytes)).file('ppt/slides/slide1.xml')!.async('string');
    const written = (caps ? title.toLocaleUpperCase() : title).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;').replace(/'/g, '&apos;');
    const run = new RegExp(`<a:rPr[^>]*>(?:(?!</a:r>).)*<a:t>${written.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}</a:t>`).exec(xml)?.[0];
    expect(run, `the title run "${written}"`).toBeDefined();
    expect(/<a:rPr[^>]*\si="1"/.test(run!)).toBe(italic);
    // Drawn at weight 600 or more on screen: bold in the file.
    expect(/<a:rPr[^>]*\sb="1"/.test(run!)).toBe(bold);
  });
});

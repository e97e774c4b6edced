import { afterAll, describe, expect, it } from 'vitest';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import postcss from 'postcss';
// @ts-expect-error plain build script without type declarations
import { bundleFonts, parseUnicodeRange, readRegistry, scriptStackFaces } from '../../tools/fonts/bundle.mjs';
import { fontRegistry, fontStylesheetUrl, scriptBaseFaces, scriptGlyphsFamily, scriptGlyphsRanges, scriptGlyphsStylesheetUrls } from './fonts';

interface Manifest {
  display: string;
  stylesheets: Record<string, { family: string; stylesheet: string; package: string; files: number }>;
  fallback: string[];
  ui: string[];
}

const out = mkdtempSync(join(tmpdir(), 'font-bundle-'));
afterAll(() => rmSync(out, { recursive: true, force: true }));

const sample = ['Cormorant Garamond', 'Gothic A1', 'Anton', 'Libre Baskerville', 'Jua', 'Noto Sans KR', 'Mukta'];
const manifest: Manifest = bundleFonts(out, sample);
const glyphFamilies = new Set(scriptBaseFaces.map(scriptGlyphsFamily));
const registrySheets = Object.entries(manifest.stylesheets).filter(([, entry]) => !glyphFamilies.has(entry.family));
const onDisk = (address: string) => join(out, address.replace(/^\/fonts\//, ''));

function fontFaces(css: string) {
  const faces: Record<string, string>[] = [];
  postcss.parse(css).walkAtRules('font-face', (rule) => {
    const face: Record<string, string> = {};
    rule.walkDecls((d) => void (face[d.prop] = d.value));
    faces.push(face);
  });
  return faces;
}

describe('font bundle', () => {
  it('reads the same families and specs as the editor registry', () => {
    const rows: { name: string; axes: string }[] = readRegistry();
    expect(rows.map((r) => r.name)).toEqual([...fontRegistry.keys()]);
    for (const row of rows) {
      const spec = fontRegistry.get(row.name)!.spec;
      expect(spec === null ? '-' : spec.includes(':') ? spec.slice(spec.indexOf(':') + 1) : '').toBe(row.axes);
    }
  });

  it('keys each stylesheet by the family spec that the /css2 address carries', () => {
    expect(registrySheets.map(([key]) => key).sort()).toEqual(
      sample.filter((f) => f !== 'Jua').map((f) => fontRegistry.get(f)!.spec!).sort(),
    );
    for (const [key, entry] of registrySheets) {
      expect(fontStylesheetUrl(entry.family)).toBe(`/css2?family=${key}&display=swap`);
    }
    expect(manifest.fallback).toEqual(['Jua']);
    expect(manifest.display).toBe('swap');
  });

  it('writes sheets that name the registry family, swap, and point at copied woff2 files', () => {
    for (const [, entry] of registrySheets) {
      const faces = fontFaces(readFileSync(onDisk(entry.stylesheet), 'utf8'));
      expect(faces.length, entry.family).toBeGreaterThan(0);
      for (const face of faces) {
        expect(face['font-family']).toBe(`"${entry.family}"`);
        expect(face['font-display']).toBe('swap');
        const url = /^url\("([^"]+)"\) format\('woff2(-variations)?'\)$/.exec(face.src);
        expect(url, face.src).not.toBeNull();
        expect(url![1].startsWith('/fonts/')).toBe(true);
        expect(existsSync(onDisk(url![1])), url![1]).toBe(true);
      }
    }
  });

  it.each([
    ['Cormorant Garamond', ['normal', 'italic'], ['300 700']],
    ['Libre Baskerville', ['normal', 'italic'], ['400', '700']],
    ['Anton', ['normal'], ['400']],
    ['Gothic A1', ['normal'], ['300', '400', '500', '600', '700', '800', '900']],
    ['Noto Sans KR', ['normal'], ['100 900']],
  ])('bundles the styles and weights %s asks for', (family, styles, weights) => {
    const entry = Object.values(manifest.stylesheets).find((e) => e.family === family)!;
    const faces = fontFaces(readFileSync(onDisk(entry.stylesheet), 'utf8'));
    expect(new Set(faces.map((f) => f['font-style']))).toEqual(new Set(styles));
    expect(new Set(faces.map((f) => f['font-weight']))).toEqual(new Set(weights));
  });

  // A deck's missing family falls through the script faces of its stack: they must not draw Latin.
  it('serves each bundled script face as a family of its script only, at the address the stacks link', () => {
    expect(scriptStackFaces.map((face: { family: string }) => face.family)).toEqual([...scriptBaseFaces]);
    // The page links a family once text has a code point of these ranges.
    expect(scriptStackFaces.map((face: { ranges: string }) => face.ranges)).toEqual([...scriptGlyphsRanges]);
    const covers = (faces: Record<string, string>[], codePoint: number) =>
      faces.some((face) => parseUnicodeRange(face['unicode-range']).some(([from, to]: number[]) => from <= codePoint && codePoint <= to));
    for (const [family, own] of [['Noto Sans KR', 0xac00], ['Mukta', 0x0915]] as const) {
      const glyphs = scriptGlyphsFamily(family);
      const url = scriptGlyphsStylesheetUrls()[scriptBaseFaces.indexOf(family)];
      const key = new URL(url, 'http://localhost').searchParams.get('family')!.replaceAll(' ', '+');
      const entry = manifest.stylesheets[key];
      expect(entry?.family).toBe(glyphs);
      const faces = fontFaces(readFileSync(onDisk(entry.stylesheet), 'utf8'));
      expect(faces.length).toBeGreaterThan(0);
      for (const face of faces) {
        expect(face['font-family']).toBe(`"${glyphs}"`);
        expect(existsSync(onDisk(/url\("([^"]+)"\)/.exec(face.src)![1]))).toBe(true);
      }
      expect(covers(faces, own), family).toBe(true);
      for (const latin of [0x41, 0x61, 0x30, 0x20, 0xe9, 0x2022]) expect(covers(faces, latin), `${family} U+${latin.toString(16)}`).toBe(false);
    }
  });

  it('ships the interface font files, the script faces limited to their script, with their page variables', () => {
    expect(manifest.ui).toHaveLength(7);
    for (const file of manifest.ui) expect(existsSync(join(out, file)), file).toBe(true);
    const ui = readFileSync(join(out, 'ui.css'), 'utf8');
    const faces = fontFaces(ui);
    expect(faces.map((f) => f['font-family'])).toEqual([
      '"Inter"', '"Instrument Serif"', '"Instrument Serif"', '"Geist Mono"', '"Noto Sans Bengali"', '"Noto Sans Tamil"', '"Noto Sans Telugu"',
    ]);
    expect(faces.slice(4).map((f) => f['unicode-range'])).toEqual([
      expect.stringContaining('U+0980-09FE'), expect.stringContaining('U+0B82-0BFA'), expect.stringContaining('U+0C00-0C7F'),
    ]);
    for (const name of ['--font-inter', '--font-instrument-serif', '--font-geist-mono']) expect(ui).toContain(name);
  });
});

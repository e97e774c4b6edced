// Copies the web fonts of the template font registry out of the installed npm font packages into
// frontend/assets/fonts/: one stylesheet per family (<slug>.css, with absolute /fonts/ addresses so
// it works when served for "/css2?family=...&display=swap"), its woff2 files under <slug>/, the
// editor's own interface faces under ui/, and manifest.json mapping each family spec to its sheet.
// Families without a package are listed under "fallback": their stacks end in generic faces.
// Run: node tools/fonts/bundle.mjs [output folder]
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { replaceFile } from '../lib/buildCache.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const modules = join(root, 'frontend/node_modules');
let outDir = join(root, 'frontend/assets/fonts');
const publicBase = '/fonts';

/** Registry rows (family, axis list) as written in the editor's font registry. */
export function readRegistry() {
  const source = readFileSync(join(root, 'frontend/design/data/fontRegistry.ts'), 'utf8');
  const body = source.slice(source.indexOf('const rows'), source.indexOf('};', source.indexOf('const rows')));
  const families = [];
  for (const raw of body.split('\n')) {
    const line = raw.replace(/^\s*\w+: `/, '').replace(/`,?\s*$/, '');
    const match = /^([^|]+)\|(.*)$/.exec(line);
    if (match) families.push({ name: match[1], axes: match[2] });
  }
  return families;
}

const slugOf = (name) => name.toLowerCase().replaceAll(' ', '-');
const specOf = ({ name, axes }) => (axes === '-' ? null : axes ? `${name.replaceAll(' ', '+')}:${axes}` : name.replaceAll(' ', '+'));
const packageDir = (pkg) => join(modules, ...pkg.split('/'));

function packageFor({ name, axes }) {
  const variable = `@fontsource-variable/${slugOf(name)}`;
  const fixed = `@fontsource/${slugOf(name)}`;
  const order = axes.includes('..') ? [variable, fixed] : [fixed, variable];
  return order.find((pkg) => existsSync(join(packageDir(pkg), 'package.json'))) ?? null;
}

// Which faces (weight, italic) a static spec asks for.
function staticFaces(axes, available) {
  if (!axes) return [[400, false]];
  const [names, values] = axes.split('@');
  const keys = names.split(',');
  const faces = [];
  for (const tuple of values.split(';')) {
    const parts = tuple.split(',');
    const italic = keys.includes('ital') ? parts[keys.indexOf('ital')] === '1' : false;
    const wght = keys.includes('wght') ? parts[keys.indexOf('wght')] : '400';
    if (wght.includes('..')) {
      const [lo, hi] = wght.split('..').map(Number);
      const inRange = available.filter((w) => w >= lo && w <= hi);
      for (const w of new Set([inRange.find((x) => x >= 400), inRange.find((x) => x >= 700), inRange.at(-1)])) {
        if (w !== undefined) faces.push([w, italic]);
      }
    } else {
      faces.push([Number(wght), italic]);
    }
  }
  return faces;
}

function stylesheetsOf(pkg, family) {
  const dir = packageDir(pkg);
  const meta = JSON.parse(readFileSync(join(dir, 'metadata.json'), 'utf8'));
  const italicWanted = family.axes.startsWith('ital');
  if (pkg.startsWith('@fontsource-variable/')) {
    const base = existsSync(join(dir, 'wght.css')) ? 'wght' : existsSync(join(dir, 'standard.css')) ? 'standard' : 'index';
    const sheets = [`${base}.css`];
    if (italicWanted && existsSync(join(dir, `${base}-italic.css`))) sheets.push(`${base}-italic.css`);
    return sheets;
  }
  const sheets = [];
  for (const [weight, italic] of staticFaces(family.axes, meta.weights)) {
    const sheet = italic ? `${weight}-italic.css` : `${weight}.css`;
    if (existsSync(join(dir, sheet)) && !sheets.includes(sheet)) sheets.push(sheet);
  }
  if (sheets.length === 0) sheets.push(existsSync(join(dir, '400.css')) ? '400.css' : 'index.css');
  return sheets;
}

const cssString = (text) => `"${text.replace(/[\\"]/g, (c) => `\\${c}`)}"`;

/** Rewrites one package stylesheet: our family name, woff2 only, files copied beside it. */
// Files are rewritten only when their bytes change, so the embedding step sees unchanged fonts as
// unchanged and a rebuild does no font work.
let written = new Set();
function putFile(path, data) {
  written.add(path);
  const bytes = typeof data === 'string' ? Buffer.from(data) : data;
  if (existsSync(path) && readFileSync(path).equals(bytes)) return;
  replaceFile(path, bytes);
}
const putCopy = (from, to) => putFile(to, readFileSync(from));

function removeStale(dir) {
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) {
      removeStale(path);
      if (readdirSync(path).length === 0) rmSync(path, { recursive: true });
    } else if (!written.has(path) && !(dir === outDir && entry.name === '.gitignore')) {
      rmSync(path);
    }
  }
}

function rewriteSheet(pkgDir, sheet, familyName, slug, copied) {
  const css = readFileSync(join(pkgDir, sheet), 'utf8');
  const rules = [];
  for (const block of css.matchAll(/@font-face\s*{([^}]*)}/g)) {
    const decl = Object.fromEntries(
      block[1]
        .split(';')
        .map((d) => d.trim())
        .filter(Boolean)
        .map((d) => [d.slice(0, d.indexOf(':')).trim(), d.slice(d.indexOf(':') + 1).trim()]),
    );
    const woff2 = /url\(\.\/files\/([^)]+\.woff2)\)\s*format\('([^']+)'\)/.exec(decl.src ?? '');
    if (!woff2) continue;
    const [, file, format] = woff2;
    if (!copied.has(file)) {
      putCopy(join(pkgDir, 'files', file), join(outDir, slug, file));
      copied.add(file);
    }
    const lines = [
      `  font-family: ${cssString(familyName)};`,
      `  font-style: ${decl['font-style'] ?? 'normal'};`,
      '  font-display: swap;',
      `  font-weight: ${decl['font-weight'] ?? '400'};`,
      `  src: url("${publicBase}/${slug}/${file}") format('${format}');`,
    ];
    if (decl['unicode-range']) lines.push(`  unicode-range: ${decl['unicode-range']};`);
    rules.push(`@font-face {\n${lines.join('\n')}\n}`);
  }
  return rules;
}

// The editor's own faces: Inter, Instrument Serif (regular and italic) and Geist Mono, Latin only.
const uiFaces = [
  { pkg: '@fontsource-variable/inter', file: 'inter-latin-wght-normal.woff2', family: 'Inter', weight: '100 900', style: 'normal', format: 'woff2-variations' },
  { pkg: '@fontsource/instrument-serif', file: 'instrument-serif-latin-400-normal.woff2', family: 'Instrument Serif', weight: '400', style: 'normal', format: 'woff2' },
  { pkg: '@fontsource/instrument-serif', file: 'instrument-serif-latin-400-italic.woff2', family: 'Instrument Serif', weight: '400', style: 'italic', format: 'woff2' },
  { pkg: '@fontsource-variable/geist-mono', file: 'geist-mono-latin-wght-normal.woff2', family: 'Geist Mono', weight: '100 900', style: 'normal', format: 'woff2-variations' },
];

// Interface scripts that no template family draws: only their script subset, fetched when shown.
const uiScriptFaces = [
  { pkg: '@fontsource-variable/noto-sans-bengali', file: 'noto-sans-bengali-bengali-wght-normal.woff2', family: 'Noto Sans Bengali' },
  { pkg: '@fontsource-variable/noto-sans-tamil', file: 'noto-sans-tamil-tamil-wght-normal.woff2', family: 'Noto Sans Tamil' },
  { pkg: '@fontsource-variable/noto-sans-telugu', file: 'noto-sans-telugu-telugu-wght-normal.woff2', family: 'Noto Sans Telugu' },
].map((face) => ({ ...face, weight: '100 900', style: 'normal', format: 'woff2-variations', range: unicodeRangeOf(face.pkg, face.file) }));

/** The unicode-range its package gives one font file. */
function unicodeRangeOf(pkg, file) {
  const css = readFileSync(join(packageDir(pkg), 'wght.css'), 'utf8');
  const block = [...css.matchAll(/@font-face\s*{([^}]*)}/g)].find((b) => b[1].includes(`/${file})`));
  const range = block && /unicode-range:\s*([^;]+);/.exec(block[1]);
  if (!range) throw new Error(`${pkg} names no unicode-range for ${file}`);
  return range[1].trim();
}

function bundleUiFaces() {
  mkdirSync(join(outDir, 'ui'), { recursive: true });
  const faces = [...uiFaces, ...uiScriptFaces];
  const rules = faces.map((face) => {
    putCopy(join(packageDir(face.pkg), 'files', face.file), join(outDir, 'ui', face.file));
    const range = face.range ? `\n  unicode-range: ${face.range};` : '';
    return `@font-face {\n  font-family: ${cssString(face.family)};\n  font-style: ${face.style};\n  font-display: swap;\n  font-weight: ${face.weight};\n  src: url("${publicBase}/ui/${face.file}") format('${face.format}');${range}\n}`;
  });
  rules.push(
    ':root {\n  --font-inter: "Inter";\n  --font-instrument-serif: "Instrument Serif";\n  --font-geist-mono: "Geist Mono";\n}',
  );
  putFile(join(outDir, 'ui.css'), rules.join('\n\n') + '\n');
  return faces.map((f) => `ui/${f.file}`);
}

// Faces with the metrics of the Office families that foreign decks name, from Debian's font
// packages, so that imported text breaks its lines where the file's program does.
const officeFaces = [
  { family: 'Carlito', pkg: 'fonts-crosextra-carlito', dir: '/usr/share/fonts/truetype/crosextra', stem: 'Carlito' },
  { family: 'Caladea', pkg: 'fonts-crosextra-caladea', dir: '/usr/share/fonts/truetype/crosextra', stem: 'Caladea' },
  { family: 'Liberation Sans', pkg: 'fonts-liberation2', dir: '/usr/share/fonts/truetype/liberation2', stem: 'LiberationSans' },
  { family: 'Liberation Serif', pkg: 'fonts-liberation2', dir: '/usr/share/fonts/truetype/liberation2', stem: 'LiberationSerif' },
  { family: 'Liberation Mono', pkg: 'fonts-liberation2', dir: '/usr/share/fonts/truetype/liberation2', stem: 'LiberationMono' },
];
const officeStyles = [
  { suffix: 'Regular', weight: 400, style: 'normal' },
  { suffix: 'Bold', weight: 700, style: 'normal' },
  { suffix: 'Italic', weight: 400, style: 'italic' },
  { suffix: 'BoldItalic', weight: 700, style: 'italic' },
];

/** The Office-metric faces as TrueType files with their package's licence; manifest rows by spec. */
function bundleOfficeFaces(manifest) {
  let files = 0;
  for (const face of officeFaces) {
    const slug = slugOf(face.family);
    mkdirSync(join(outDir, slug), { recursive: true });
    const rules = [];
    for (const { suffix, weight, style } of officeStyles) {
      const file = `${face.stem}-${suffix}.ttf`;
      if (!existsSync(join(face.dir, file))) throw new Error(`${face.pkg} has no ${file}: run scripts/install-deps.sh`);
      putCopy(join(face.dir, file), join(outDir, slug, file));
      files += 1;
      rules.push(
        `@font-face {\n  font-family: ${cssString(face.family)};\n  font-style: ${style};\n  font-display: swap;\n  font-weight: ${weight};\n  src: url("${publicBase}/${slug}/${file}") format('truetype');\n}`,
      );
    }
    putCopy(`/usr/share/doc/${face.pkg}/copyright`, join(outDir, slug, 'LICENSE.txt'));
    putFile(join(outDir, `${slug}.css`), rules.join('\n\n') + '\n');
    manifest.stylesheets[face.family.replaceAll(' ', '+')] = { family: face.family, stylesheet: `${publicBase}/${slug}.css`, package: face.pkg, files: officeStyles.length };
  }
  return files;
}

// The script faces that slide font stacks name after a deck's own family (frontend/design/fonts.ts
// `scriptBaseFaces`, same order). In a stack each must draw only its own script: with its Latin
// subsets a family the system lacks would draw its Latin text in, say, the Korean face. So each gets
// a second family, "<family> Script Glyphs", whose faces keep only the ranges of its script.
const CJK_COMMON = 'U+2E80-2FDF, U+3000-303F, U+3190-319F, U+31C0-31EF, U+3200-33FF, U+3400-4DBF, U+4E00-9FFF, U+F900-FAFF, U+FE30-FE4F, U+FF00-FFEF, U+20000-2FA1F';
const JOINERS = 'U+200C-200D, U+25CC';
export const scriptStackFaces = [
  { script: 'hangul', family: 'Noto Sans KR', ranges: `U+1100-11FF, U+3130-318F, U+A960-A97F, U+AC00-D7FF, ${CJK_COMMON}` },
  { script: 'kana', family: 'Zen Kaku Gothic New', ranges: `U+3040-30FF, U+31F0-31FF, ${CJK_COMMON}` },
  { script: 'han', family: 'Noto Sans SC', ranges: `U+3100-312F, U+31A0-31BF, ${CJK_COMMON}` },
  { script: 'deva', family: 'Mukta', ranges: `U+0900-097F, U+1CD0-1CFF, U+A8E0-A8FF, U+20B9, ${JOINERS}` },
  { script: 'thai', family: 'Sarabun', ranges: `U+0E00-0E7F, ${JOINERS}` },
  { script: 'arab', family: 'Tajawal', ranges: `U+0600-06FF, U+0750-077F, U+0870-08FF, U+FB50-FDFF, U+FE70-FEFF, ${JOINERS}, U+200E-200F` },
  { script: 'cyrl', family: 'PT Sans', ranges: 'U+0400-052F, U+1C80-1C8F, U+2DE0-2DFF, U+A640-A69F, U+20BD' },
  { script: 'viet', family: 'Be Vietnam Pro', ranges: 'U+0102-0103, U+0110-0111, U+0128-0129, U+0168-0169, U+01A0-01A1, U+01AF-01B0, U+0300-0301, U+0303-0304, U+0308-0309, U+0323, U+1EA0-1EF9, U+20AB' },
];
export const scriptGlyphsFamily = (family) => `${family} Script Glyphs`;

/** A unicode-range value as sorted [from, to] pairs. */
export function parseUnicodeRange(value) {
  return value
    .split(',')
    .map((part) => /^U\+([0-9a-f?]+)(?:-([0-9a-f]+))?$/i.exec(part.trim()))
    .filter(Boolean)
    .map(([, from, to]) =>
      from.includes('?') ? [parseInt(from.replaceAll('?', '0'), 16), parseInt(from.replaceAll('?', 'f'), 16)] : [parseInt(from, 16), parseInt(to ?? from, 16)],
    )
    .sort((a, b) => a[0] - b[0]);
}

const hex = (n) => n.toString(16).toUpperCase().padStart(4, '0');

const formatRange = (pairs) => pairs.map(([from, to]) => (from === to ? `U+${hex(from)}` : `U+${hex(from)}-${hex(to)}`)).join(', ');

/** The code points of `a` that are in `b` and not in `taken` (pairs, extended here), as a unicode-range value, or null. */
export function keptUnicodeRange(a, b, taken = []) {
  let out = [];
  for (const [aFrom, aTo] of parseUnicodeRange(a)) {
    for (const [bFrom, bTo] of parseUnicodeRange(b)) {
      const from = Math.max(aFrom, bFrom);
      const to = Math.min(aTo, bTo);
      if (from <= to) out.push([from, to]);
    }
  }
  for (const [tFrom, tTo] of taken) {
    out = out.flatMap(([from, to]) =>
      tTo < from || tFrom > to ? [[from, to]] : [...(from < tFrom ? [[from, tFrom - 1]] : []), ...(to > tTo ? [[tTo + 1, to]] : [])],
    );
  }
  out.sort((x, y) => x[0] - y[0]);
  taken.push(...out);
  return out.length === 0 ? null : formatRange(out);
}

/** The script-only family of each bundled script face: its faces cut to the script's ranges. */
function bundleScriptStackFaces(manifest) {
  for (const face of scriptStackFaces) {
    const entry = Object.values(manifest.stylesheets).find((e) => e.family === face.family);
    if (!entry) continue;
    const family = scriptGlyphsFamily(face.family);
    const css = readFileSync(join(outDir, entry.stylesheet.slice(publicBase.length + 1)), 'utf8');
    const rules = [];
    // Code points already given to a face of each weight and style: a later file adds only new ones.
    const taken = new Map();
    for (const [, body] of css.matchAll(/@font-face\s*{([^}]*)}/g)) {
      const range = /unicode-range:\s*([^;]+);/.exec(body);
      const key = [/font-weight:\s*([^;]+);/, /font-style:\s*([^;]+);/].map((re) => re.exec(body)?.[1]).join('/');
      if (!taken.has(key)) taken.set(key, []);
      const kept = keptUnicodeRange(range ? range[1] : 'U+0-10FFFF', face.ranges, taken.get(key));
      if (!kept) continue;
      const lines = body
        .split('\n')
        .filter((line) => line.trim() && !/^\s*unicode-range:/.test(line))
        .map((line) => (/^\s*font-family:/.test(line) ? `  font-family: ${cssString(family)};` : line));
      rules.push(`@font-face {\n${[...lines, `  unicode-range: ${kept};`].join('\n')}\n}`);
    }
    const slug = slugOf(family);
    putFile(join(outDir, `${slug}.css`), rules.join('\n\n') + '\n');
    manifest.stylesheets[family.replaceAll(' ', '+')] = { family, stylesheet: `${publicBase}/${slug}.css`, package: entry.package, files: 0 };
  }
}

/** Brings the output folder up to date (its .gitignore stays) and returns the manifest; `only` limits the families. */
export function bundleFonts(target = outDir, only = null) {
  outDir = target;
  mkdirSync(outDir, { recursive: true });
  written = new Set();
  const manifest = { display: 'swap', stylesheets: {}, fallback: [] };
  let fileCount = 0;
  for (const family of readRegistry()) {
    if (only && !only.includes(family.name)) continue;
    const spec = specOf(family);
    if (spec === null) continue;
    const pkg = packageFor(family);
    if (!pkg) {
      manifest.fallback.push(family.name);
      continue;
    }
    const slug = slugOf(family.name);
    mkdirSync(join(outDir, slug), { recursive: true });
    const copied = new Set();
    const rules = stylesheetsOf(pkg, family).flatMap((sheet) => rewriteSheet(packageDir(pkg), sheet, family.name, slug, copied));
    putFile(join(outDir, `${slug}.css`), rules.join('\n\n') + '\n');
    manifest.stylesheets[spec] = { family: family.name, stylesheet: `${publicBase}/${slug}.css`, package: pkg, files: copied.size };
    fileCount += copied.size;
  }
  if (!only) fileCount += bundleOfficeFaces(manifest);
  bundleScriptStackFaces(manifest);
  manifest.ui = bundleUiFaces();
  putFile(join(outDir, 'manifest.json'), JSON.stringify(manifest, null, 1) + '\n');
  removeStale(outDir);
  manifest.fileCount = fileCount;
  return manifest;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const manifest = bundleFonts(process.argv[2] ?? outDir);
  console.log(
    `fonts: ${Object.keys(manifest.stylesheets).length} families (${manifest.fileCount} files) bundled, ${manifest.fallback.length} on fallback stacks, ${manifest.ui.length} interface files`,
  );
}

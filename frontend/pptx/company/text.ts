// Texts of a company template: sample texts of its slides, the script they are written in, the
// fonts, level styles and bullet symbol of its master.
import { childNamed, childrenNamed, descendantsNamed, nodeAtPath, plainTextOf, type XmlNode } from '../package';
import { companyRuleLimits } from '../../design/company';
import type { ColorContext } from '../import/colors';
import { solidFillColor } from './colors';

export type Script = 'Hang' | 'Jpan' | 'Hans' | 'latin';

export interface TemplateSample {
  title: string;
  texts: string[];
}

const cut = (text: string, n: number) => (text.length > n ? text.slice(0, n) : text);

export function slideSample(slide: XmlNode): TemplateSample {
  let title = '';
  const texts: string[] = [];
  for (const sp of descendantsNamed(slide, 'p:sp')) {
    const ph = nodeAtPath(sp, 'p:nvSpPr/p:nvPr/p:ph');
    const type = ph ? (ph.attrs.type ?? 'body') : null;
    const paragraphs = childrenNamed(childNamed(sp, 'p:txBody'), 'a:p')
      .map(plainTextOf)
      .filter((p) => p !== '');
    if (paragraphs.length === 0) continue;
    if ((type === 'title' || type === 'ctrTitle') && title === '') title = paragraphs.join(' ');
    else if (type !== 'sldNum' && type !== 'dt' && type !== 'ftr') texts.push(...paragraphs);
  }
  for (const tbl of descendantsNamed(slide, 'a:tbl')) {
    for (const tr of childrenNamed(tbl, 'a:tr')) {
      const cells = childrenNamed(tr, 'a:tc').map((tc) => descendantsNamed(tc, 'a:p').map(plainTextOf).join(' ').trim());
      if (cells.some((c) => c !== '')) texts.push(cells.join(' | '));
    }
  }
  return { title: cut(title, 200), texts: texts.slice(0, 40).map((t) => cut(t, 300)) };
}

export function clipSamples(samples: TemplateSample[]): TemplateSample[] {
  let budget = 12_000;
  const out: TemplateSample[] = [];
  for (const sample of samples.slice(0, 12)) {
    if (budget <= 0) break;
    const title = cut(sample.title, budget);
    budget -= title.length;
    const texts: string[] = [];
    for (const text of sample.texts) {
      if (budget <= 0) break;
      const kept = cut(text, budget);
      texts.push(kept);
      budget -= kept.length;
    }
    if (title !== '' || texts.length > 0) out.push({ title, texts });
  }
  return out;
}

const HANGUL = /[\p{Script=Hangul}]/u;
const KANA = /[\p{Script=Hiragana}\p{Script=Katakana}]/u;
const HAN = /[\p{Script=Han}]/u;
const LETTER = /\p{L}/u;

export function detectScript(texts: string[]): Script | null {
  let hangul = 0;
  let kana = 0;
  let han = 0;
  let count = 0;
  for (const text of texts) {
    for (const ch of text) {
      if (HANGUL.test(ch)) hangul++;
      else if (KANA.test(ch)) kana++;
      else if (HAN.test(ch)) han++;
      else if (!LETTER.test(ch)) continue;
      count++;
    }
  }
  if (count < 8) return null;
  if (hangul > count * 0.2) return 'Hang';
  if (kana > count * 0.1) return 'Jpan';
  if (han > count * 0.3) return 'Hans';
  return 'latin';
}

// ---- fonts ------------------------------------------------------------------------------------

export function companyFontName(name: string | undefined): string | null {
  if (!name) return null;
  const cleaned = name
    .replace(/[^\p{L}\p{N} ._'-]/gu, '')
    .replace(/\s+/g, ' ')
    .trim()
    .slice(0, 64)
    .trim();
  return cleaned !== '' && companyRuleLimits.fontPattern.test(cleaned) ? cleaned : null;
}

export function themeFontFor(fontNode: XmlNode | null, script: Script): string | null {
  if (!fontNode) return null;
  if (script !== 'latin') {
    const byScript = childrenNamed(fontNode, 'a:font').find((f) => f.attrs.script === script);
    const found = companyFontName(byScript?.attrs.typeface) ?? companyFontName(childNamed(fontNode, 'a:ea')?.attrs.typeface);
    if (found) return found;
  }
  return companyFontName(childNamed(fontNode, 'a:latin')?.attrs.typeface);
}

export interface ThemeFontNodes {
  major: XmlNode | null;
  minor: XmlNode | null;
}

export function styleFontOf(defRPr: XmlNode | null, fonts: ThemeFontNodes, script: Script): string | null {
  if (!defRPr) return null;
  const value =
    script === 'latin'
      ? childNamed(defRPr, 'a:latin')?.attrs.typeface
      : (childNamed(defRPr, 'a:ea')?.attrs.typeface || childNamed(defRPr, 'a:latin')?.attrs.typeface);
  if (!value) return null;
  const forTheme = (node: XmlNode | null) => themeFontFor(node, value.endsWith('-lt') ? 'latin' : script);
  if (value.startsWith('+mj')) return forTheme(fonts.major);
  if (value.startsWith('+mn')) return forTheme(fonts.minor);
  return companyFontName(value);
}

// ---- levels and bullets ---------------------------------------------------------------------------

export const symbolBulletMap: Readonly<Record<string, string>> = {
  l: '●',
  n: '■',
  q: '❑',
  u: '◆',
  v: '❖',
  'Ø': '➢',
  'ü': '✔',
  '§': '■',
  'Ü': '➤',
  'Ÿ': '•',
  'à': '➔',
  'è': '➔',
};

/** The bullet symbol of a level: undefined when not given, null for none or numbered. */
export function bulletSymbol(level: XmlNode | null): string | null | undefined {
  if (!level) return undefined;
  if (childNamed(level, 'a:buNone') || childNamed(level, 'a:buAutoNum')) return null;
  const buChar = childNamed(level, 'a:buChar');
  const char = buChar?.attrs.char;
  if (char === undefined) return undefined;
  const face = childNamed(level, 'a:buFont')?.attrs.typeface ?? '';
  let symbol = /wingdings|webdings|symbol/i.test(face) ? (Object.hasOwn(symbolBulletMap, char) ? symbolBulletMap[char] : '•') : char;
  symbol = symbol.trim();
  const points = Array.from(symbol);
  const code = points.length === 1 ? points[0].codePointAt(0)! : -1;
  return code > 32 && code !== 127 && !(code >= 128 && code <= 159) ? symbol : '•';
}

export interface LevelStyle {
  size: number | null;
  align: 'left' | 'center' | 'right' | null;
  bullet: string | null | undefined;
  color: string | null;
  font: string | null;
}

const LEVEL_ALIGNS: Readonly<Record<string, 'left' | 'center' | 'right'>> = { l: 'left', ctr: 'center', r: 'right', just: 'left', dist: 'left' };

export function levelStyleOf(level: XmlNode | null, ctx: ColorContext, fonts: ThemeFontNodes, script: Script): LevelStyle {
  const defRPr = childNamed(level, 'a:defRPr');
  const sz = Number(defRPr?.attrs.sz);
  const algn = level?.attrs.algn;
  return {
    size: level && Number.isFinite(sz) && sz > 0 ? sz / 100 : null,
    align: algn !== undefined && Object.hasOwn(LEVEL_ALIGNS, algn) ? LEVEL_ALIGNS[algn] : null,
    bullet: bulletSymbol(level),
    color: level ? solidFillColor(defRPr, ctx) : null,
    font: level ? styleFontOf(defRPr, fonts, script) : null,
  };
}

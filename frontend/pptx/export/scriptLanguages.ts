// Language tags and script typefaces for text runs in Korean, Japanese, Chinese, Thai and Indic
// scripts, patched into the written slide XML with text patterns.
import JSZip from 'jszip';
import type { Presentation } from './library';

type Slot = 'ea' | 'cs';

export const scriptLanguageRules: readonly { script: RegExp; lang: string; slot: Slot; typeface: string }[] = [
  { script: /\p{Script=Hangul}/u, lang: 'ko-KR', slot: 'ea', typeface: 'Malgun Gothic' },
  { script: /[\p{Script=Hiragana}\p{Script=Katakana}]/u, lang: 'ja-JP', slot: 'ea', typeface: 'Yu Gothic' },
  { script: /\p{Script=Han}/u, lang: 'zh-CN', slot: 'ea', typeface: 'Microsoft YaHei' },
  { script: /\p{Script=Thai}/u, lang: 'th-TH', slot: 'cs', typeface: 'Leelawadee UI' },
  { script: /\p{Script=Devanagari}/u, lang: 'hi-IN', slot: 'cs', typeface: 'Nirmala UI' },
  { script: /\p{Script=Bengali}/u, lang: 'bn-IN', slot: 'cs', typeface: 'Nirmala UI' },
  { script: /\p{Script=Tamil}/u, lang: 'ta-IN', slot: 'cs', typeface: 'Nirmala UI' },
  { script: /\p{Script=Telugu}/u, lang: 'te-IN', slot: 'cs', typeface: 'Nirmala UI' },
];

export const suitableFacePatterns: Readonly<Record<Slot, RegExp>> = {
  ea: /malgun|(yu|ms p?|ms ui) ?(gothic|mincho)|맑은|nanum|나눔|gulim|굴림|dotum|돋움|batang|바탕|pretendard|noto (sans|serif) (kr|jp|sc|tc|cjk)|source han|yahei|simsun|simhei|meiryo|yu |hiragino|apple sd|pingfang/i,
  cs: /nirmala|mangal|leelawadee|vrinda|latha|gautami|kokila|aparajita|noto sans (devanagari|thai|bengali|tamil|telugu)|cordia|angsana/i,
};

// Elements that follow the slot in run properties, so the slot goes in before the first of them.
const FOLLOWERS: Readonly<Record<Slot, readonly string[]>> = {
  ea: ['cs', 'sym', 'hlinkClick', 'hlinkMouseOver', 'rtl', 'extLst'],
  cs: ['sym', 'hlinkClick', 'hlinkMouseOver', 'rtl', 'extLst'],
};

const escapeAttr = (text: string) => text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');

export function ensureScriptTypeface(content: string, slot: Slot, typeface: string): string {
  const element = `<a:${slot} typeface="${escapeAttr(typeface)}"/>`;
  const own = new RegExp(`<a:${slot}\\s+typeface="([^"]*)"[^>]*?/>`).exec(content);
  if (own) {
    if (own[1] !== '' && suitableFacePatterns[slot].test(own[1])) return content;
    return content.slice(0, own.index) + element + content.slice(own.index + own[0].length);
  }
  const latin = /<a:latin\s+typeface="([^"]*)"/.exec(content);
  if (latin && suitableFacePatterns[slot].test(latin[1])) return content;
  let at = -1;
  for (const name of FOLLOWERS[slot]) {
    const match = new RegExp(`<a:${name}[\\s/>]`).exec(content);
    if (match && (at < 0 || match.index < at)) at = match.index;
  }
  return at < 0 ? content + element : content.slice(0, at) + element + content.slice(at);
}

const decode = (text: string) =>
  text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&');

// One run of the exact form: properties (self-closing, or with content that stays inside this
// run), optional white space, then the text. Nothing may reach into a neighbouring run.
const RUN = /<a:r><a:rPr([^>]*?)(?:\/>|(?<!\/)>((?:(?!<\/a:r>)[\s\S])*?)<\/a:rPr>)(\s*)<a:t>([^<]*)<\/a:t>/g;

export function patchRunLanguage(xml: string): string {
  return xml.replace(RUN, (whole, attrs: string, content: string | undefined, space: string, text: string) => {
    const rule = scriptLanguageRules.find((r) => r.script.test(decode(text)));
    if (!rule) return whole;
    const langAttr = /(^|\s)lang="[^"]*"/;
    const newAttrs = langAttr.test(attrs) ? attrs.replace(langAttr, `$1lang="${rule.lang}"`) : `${attrs} lang="${rule.lang}"`;
    const newContent = ensureScriptTypeface(content ?? '', rule.slot, rule.typeface);
    return `<a:r><a:rPr${newAttrs}>${newContent}</a:rPr>${space}<a:t>${text}</a:t>`;
  });
}

const PATCHED_PARTS = /^ppt\/(slides|notesSlides|slideLayouts|slideMasters)\/[^/]+\.xml$/;

/**
 * Writes the presentation and reopens it as a package with its text runs patched; `alsoPatch`, when
 * given, rewrites each of those parts further in the same pass, so no part is read twice.
 */
export async function patchScriptLanguages(pptx: Presentation, alsoPatch?: (name: string, xml: string) => string): Promise<JSZip> {
  const bytes = (await pptx.write({ outputType: 'uint8array', compression: false })) as Uint8Array;
  const pkg = await JSZip.loadAsync(bytes);
  const names: string[] = [];
  pkg.forEach((path, entry) => {
    if (!entry.dir && PATCHED_PARTS.test(path)) names.push(path);
  });
  for (const name of names) {
    const xml = await pkg.file(name)!.async('string');
    // Parts are rewritten first, so that runs they write get their language too.
    const patched = patchRunLanguage(alsoPatch ? alsoPatch(name, xml) : xml);
    if (patched !== xml) pkg.file(name, patched);
  }
  return pkg;
}

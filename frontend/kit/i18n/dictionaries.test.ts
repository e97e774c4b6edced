import { describe, expect, it, vi } from 'vitest';
import { englishDictionary } from './en';
import { makeTranslator, type Dictionary } from './translator';

type Flat = [key: string, text: string][];

function flatten(node: Dictionary, prefix = ''): Flat {
  return Object.entries(node).flatMap(([name, value]): Flat =>
    typeof value === 'string' ? [[prefix + name, value]] : flatten(value, prefix + name + '.'),
  );
}

const placeholders = (text: string) => [...text.matchAll(/\{\{(\w+)\}\}/g)].map((m) => m[1]).sort().join(',');

const fixedTexts: Record<string, string> = {
  'backstage.exportPdf': 'PDF',
  'cloud.title': 'Tessaron Cloud',
  'ai.title': 'Tessaron AI',
  'mcp.claudeDesktop': 'Claude Desktop',
  'mcp.claudeCode': 'Claude Code',
};

// Languages whose every text must show their own script; the Latin-script languages are exempt.
const scripts: Record<string, RegExp> = {
  ko: /\p{Script=Hangul}/u,
  jp: /[\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Han}]/u,
  th: /\p{Script=Thai}/u,
  hi: /\p{Script=Devanagari}/u,
  mr: /\p{Script=Devanagari}/u,
  bn: /\p{Script=Bengali}/u,
  ta: /\p{Script=Tamil}/u,
  te: /\p{Script=Telugu}/u,
};

// Names that stay as they are in every script.
const scriptFree = new Set([...Object.values(fixedTexts), 'AI', 'Tessaron Slides']);

const english = flatten(englishDictionary);
const englishByKey = new Map(english);

/** Every fault of one language's dictionary, one line each; empty when it is sound. */
function dictionaryProblems(code: string, dictionary: Dictionary): string[] {
  const problems: string[] = [];
  const own = flatten(dictionary);
  const ownKeys = new Set(own.map(([key]) => key));
  for (const [key] of english) if (!ownKeys.has(key)) problems.push(`missing ${key}`);
  for (const [key] of own) if (!englishByKey.has(key)) problems.push(`extra ${key}`);
  const shared = own.map(([key]) => key).filter((key) => englishByKey.has(key));
  const englishOrder = english.map(([key]) => key).filter((key) => ownKeys.has(key));
  if (shared.join('\n') !== englishOrder.join('\n')) problems.push('keys not in English order');
  const script = scripts[code];
  for (const [key, text] of own) {
    const reference = englishByKey.get(key);
    if (reference === undefined) continue;
    if (text.trim() === '') problems.push(`empty ${key}`);
    else if (text !== text.trim()) problems.push(`outer spaces ${key}`);
    if (/[\r\n]/.test(text)) problems.push(`line break ${key}`);
    if (/<\/?[a-z][^>]*>/i.test(text)) problems.push(`markup ${key}`);
    if (placeholders(text) !== placeholders(reference)) problems.push(`placeholders ${key}`);
    if (key in fixedTexts && text !== fixedTexts[key]) problems.push(`fixed text changed ${key}`);
    if (script && !scriptFree.has(text) && !script.test(text)) problems.push(`wrong script ${key}`);
  }
  return problems;
}

const modules = import.meta.glob<{ default: Dictionary }>('./locales/*.ts', { eager: true });
const present = Object.entries(modules).map(
  ([path, module]) => [path.replace(/^.*\/(\w+)\.ts$/, '$1'), module.default] as const,
);

describe('translated dictionaries', () => {
  it('finds at least one language module', () => {
    expect(present.length).toBeGreaterThan(0);
  });

  it.each(present)('%s is complete, in order and well formed', (code, dictionary) => {
    expect(dictionaryProblems(code, dictionary)).toEqual([]);
  });
});

describe('counted texts', () => {
  const counted = ['files.skipped', 'files.missingMedia', 'format.rows', 'format.cols'];

  it('English says "1 item" and "2 items", never "1 items"', () => {
    const { tCount } = makeTranslator(englishDictionary, englishDictionary);
    expect(tCount('files.skipped', 1)).toBe('1 item (a chart, SmartArt or embedded object) could not be opened and was left out.');
    expect(tCount('files.skipped', 2)).toBe('2 items (charts, SmartArt or embedded objects) could not be opened and were left out.');
    expect(tCount('files.missingMedia', 1)).toBe('1 image or video could not be read and was left out of the file.');
    expect(tCount('format.rows', 1, { n: 1 })).toBe('1 row');
    expect(tCount('format.cols', 4, { n: 4 })).toBe('4 columns');
  });

  it.each([['en', englishDictionary] as const, ...present])('%s answers both forms with the number filled in', (_code, dictionary) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { tCount } = makeTranslator(dictionary, englishDictionary);
    for (const key of counted) {
      for (const count of [1, 7]) {
        const text = tCount(key, count, { n: count });
        expect(text, key).toContain(String(count));
        expect(text, key).not.toMatch(/\{\{|_one|_other/);
      }
    }
    expect(warn).not.toHaveBeenCalled();
    warn.mockRestore();
  });
});

describe('dictionary checker', () => {
  const korean = (change: (flat: Flat) => Flat): Dictionary => {
    const root: Record<string, unknown> = {};
    const flat = change(english.map(([key, text]) => [key, fixedTexts[key] ?? '한국어 ' + text]));
    for (const [key, text] of flat) {
      const path = key.split('.');
      let node = root;
      for (const segment of path.slice(0, -1)) node = (node[segment] ??= {}) as Record<string, unknown>;
      node[path[path.length - 1]] = text;
    }
    return root as Dictionary;
  };
  const edit = (key: string, text: string) => (flat: Flat): Flat =>
    flat.map(([k, t]) => [k, k === key ? text : t]);

  it('accepts a sound dictionary', () => {
    expect(dictionaryProblems('ko', korean((flat) => flat))).toEqual([]);
  });

  it.each<[string, (flat: Flat) => Flat, string]>([
    ['a key left out', (flat) => flat.filter(([k]) => k !== 'files.saving'), 'missing files.saving'],
    ['a key added', (flat) => [...flat, ['files.extra', '추가']], 'extra files.extra'],
    ['two keys swapped', (flat) => [flat[1], flat[0], ...flat.slice(2)], 'keys not in English order'],
    ['a renamed placeholder', edit('status.slideOf', '{{total}}개 중 {{num}}번 슬라이드'), 'placeholders status.slideOf'],
    ['a lost placeholder', edit('files.opening', '여는 중…'), 'placeholders files.opening'],
    ['an empty text', edit('common.cancel', ''), 'empty common.cancel'],
    ['a text of spaces', edit('common.close', '  '), 'empty common.close'],
    ['a trailing space', edit('common.delete', '삭제 '), 'outer spaces common.delete'],
    ['a line break', edit('common.refresh', '새로\n고침'), 'line break common.refresh'],
    ['markup', edit('files.save', '<b>저장</b>'), 'markup files.save'],
    ['a translated fixed text', edit('ai.title', '테세론 AI'), 'fixed text changed ai.title'],
    ['English left in place', edit('prefs.language', 'Language'), 'wrong script prefs.language'],
  ])('reports %s', (_name, change, problem) => {
    expect(dictionaryProblems('ko', korean(change))).toContain(problem);
  });

  it.each([
    ['jp', 'ファイル'],
    ['th', 'ไฟล์'],
    ['hi', 'फ़ाइल'],
    ['mr', 'फाइल'],
    ['bn', 'ফাইল'],
    ['ta', 'கோப்பு'],
    ['te', 'ఫైల్'],
  ])('takes %s text in its own script and refuses Hangul there', (code, own) => {
    const withText = (text: string) => korean(edit('ribbon.tabs.file', text));
    expect(dictionaryProblems(code, withText(own))).not.toContain('wrong script ribbon.tabs.file');
    expect(dictionaryProblems(code, withText('파일'))).toContain('wrong script ribbon.tabs.file');
  });

  it('lets Latin-script languages keep words English uses', () => {
    const spanish = korean(edit('view.zoom', 'Zoom'));
    expect(dictionaryProblems('es', spanish)).toEqual([]);
  });

  it('lets product names stand without the script', () => {
    expect(dictionaryProblems('ko', korean(edit('ribbon.tabs.ai', 'AI')))).toEqual([]);
  });
});

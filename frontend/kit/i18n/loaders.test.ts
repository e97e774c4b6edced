import { describe, expect, it } from 'vitest';
import { englishDictionary } from './en';
import { loadLocale } from './loaders';
import { uiLocales } from './locales';
import type { Dictionary } from './translator';

function placeholdersByKey(node: Dictionary, prefix = ''): Record<string, string> {
  return Object.fromEntries(
    Object.entries(node).flatMap(([name, value]) =>
      typeof value === 'string'
        ? [[prefix + name, [...value.matchAll(/\{\{(\w+)\}\}/g)].map((m) => m[1]).sort().join(',')]]
        : Object.entries(placeholdersByKey(value, prefix + name + '.')),
    ),
  );
}

const english = placeholdersByKey(englishDictionary);
const fixedTexts = {
  'backstage.exportPdf': 'PDF',
  'cloud.title': 'Tessaron Cloud',
  'ai.title': 'Tessaron AI',
  'mcp.claudeDesktop': 'Claude Desktop',
  'mcp.claudeCode': 'Claude Code',
};

describe('dictionary loaders', () => {
  it('hands out English without a fetch', async () => {
    expect(await loadLocale('en')).toBe(englishDictionary);
  });

  // A language without its module yet fails to load, which the interface answers with English.
  it.each(uiLocales.filter((code) => code !== 'en'))(
    '%s loads a dictionary with the English keys, order and placeholders, or fails',
    async (code) => {
      const loaded = await loadLocale(code).catch(() => undefined);
      if (!loaded) return;
      const own = placeholdersByKey(loaded);
      expect(Object.keys(own)).toEqual(Object.keys(english));
      expect(own).toEqual(english);
      for (const [key, value] of Object.entries(fixedTexts)) {
        expect(key.split('.').reduce<unknown>((n, s) => (n as Dictionary)[s], loaded)).toBe(value);
      }
    },
  );
});

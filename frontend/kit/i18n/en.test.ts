import { afterEach, describe, expect, it, vi } from 'vitest';
import { englishDictionary } from './en';
import { makeTranslator, type Dictionary } from './translator';

afterEach(() => vi.restoreAllMocks());

function leaves(node: Dictionary, prefix = ''): [key: string, text: string][] {
  return Object.entries(node).flatMap(([name, value]) =>
    typeof value === 'string' ? [[prefix + name, value] as [string, string]] : leaves(value, prefix + name + '.'),
  );
}

const entries = leaves(englishDictionary);
const texts = new Map(entries);
const text = (key: string) => texts.get(key);
const placeholders = (value: string) => [...value.matchAll(/\{\{(\w+)\}\}/g)].map((m) => m[1]).join(',');

const sections: [name: string, keys: number][] = [
  ['common', 5], ['prefs', 6], ['errors', 38], ['editor', 6], ['files', 59], ['top', 5], ['edit', 2],
  ['ribbon', 26], ['home', 21], ['insert', 8], ['headerFooter', 9], ['arrange', 9], ['shapes', 18],
  ['layouts', 15], ['themes', 12], ['purposes', 8], ['design', 3], ['show', 11], ['view', 8], ['notes', 2],
  ['status', 3], ['rail', 2], ['fields', 8], ['format', 76], ['backstage', 27], ['cloud', 14], ['assets', 6],
  ['templates', 296], ['ai', 50], ['signIn', 23], ['account', 6], ['mcp', 22], ['update', 13],
];

const templateIds = (
  'sunlit folio greenhouse gazette horizon cobalt overprint grid noir blueprint field-notes ' +
  'launchpad terracotta atelier crayon terminal boardroom zine gallery gilded emerald-editorial ' +
  'bold-poster editorial-forest blue-professional swiss-grid japandi yohaku gamsung nordic-light ' +
  'rive-gauche jianyue seed-pitch product-stage mnml-grid sabai-minimal white-studio public-report ' +
  'policy-briefing proposal-charcoal startup-ir zukai kaisha shangwu-blue shuzhi mittelstand ' +
  'action-title dashboard kurumsal delovoy company-profile vision-green infographic-report ' +
  'data-brief split-feature hero-contrast cinematic western-overlay blue-band-kr cover-story ' +
  'dark-academia daily-extra mincho-editorial trend-report data-weekly zazhi wenyi broken-grid ' +
  'giant-type typographic-hero formosa-spring folio-review dark-saas frosted-glass aurora neural ' +
  'keji-blue neon-district esports-arena tech-lt retro-os y2k-chrome acid-graphic fluid-gradient ' +
  'diffuse soft-volume flat-two origami layered-depth bento vivid-gradient code-review groovy ' +
  'mid-century newtro showa-retro shanghai-1930 art-deco nouveau bistro synthwave old-parchment ' +
  'constructivist dinner-club riso-duo bauhaus memphis-pop neo-brutal raw-web shape-theory ' +
  'collage-max comic-pop duotone-agency sticker-grid woodblock hangul-poster kanji-hero ' +
  'op-swiss-poster pop-art sticker-play pastel-aesthetic classroom-doodle kawaii-pop narak ' +
  'cartoon-cloud school-project rangoli water-splash holi-colors tropical papel-picado ' +
  'lantern-night chalkboard doodle-notebook party-pop torn-paper cottagecore note-study shouhui ' +
  'folk-line kraft-menu cork-board field-journal black-gold estate garden-vows invitation-kr ' +
  'marigold-royal songket grand-hotel ebru xin-zhongshi parfum velvet-noir restorative leaf-shadow ' +
  'fresh-mint clinic-clean health-mint soft-care boho-arch serene-light forest-trail ocean-calm ' +
  'wafu wa-modern fude-brush oshinagaki hanok ink-wash guochao gongbi paper-cut red-ribbon ' +
  'batik-indigo batik-sogan merah-putih tiranga mughal bronze-drum lacquer-lotus kanok-gold ' +
  'thai-mural iznik khokhloma gzhel mihrab ramadan-night arabesque girih khatt year-end-gala ' +
  'tet-blossom diya-glow holiday-lights festival-moon award-night autumn-harvest spring-bloom ' +
  'winter-frost summer-beach oktoberfest halloween-night skripsi-blue almamater thesis-kr dabian ' +
  'ud-municipal resume-sidebar green-board lab-notes lecture-hall espanol-clase ').trim().split(' ');

describe('the English dictionary', () => {
  it('holds exactly 817 keys: 397 of two segments, 369 of three, 51 of four', () => {
    const bySegments = new Map<number, number>();
    for (const [key] of entries) bySegments.set(key.split('.').length, (bySegments.get(key.split('.').length) ?? 0) + 1);
    expect(entries).toHaveLength(817);
    expect(Object.fromEntries(bySegments)).toEqual({ 2: 397, 3: 369, 4: 51 });
  });

  it('lists its 33 sections in order with their key counts', () => {
    expect(Object.keys(englishDictionary)).toEqual(sections.map(([name]) => name));
    for (const [name, count] of sections) {
      expect(entries.filter(([key]) => key.startsWith(name + '.')), name).toHaveLength(count);
    }
  });

  it('describes the 212 curated and designed templates in catalog order', () => {
    expect(templateIds).toHaveLength(212);
    expect(Object.keys(englishDictionary.templates.items)).toEqual(templateIds);
    expect(text('templates.items.sunlit')).toBe(
      'Warm cream pages and a soft serif. Photos fill a whole column and fade into the page.',
    );
    expect(text('templates.items.gazette')).toBe(
      'A newspaper front page with double rules, centered headlines, halftone photos and column dividers.',
    );
  });

  it.each([
    ['common.loading', 'Loading…'],
    ['mcp.notRunning', 'Starting…'],
    ['headerFooter.hint', '“Apply” changes only this slide. “Apply to all” changes every slide. The cover is the title slide.'],
    ['show.hide', 'Hide slide'],
    ['files.skipped_one', '{{count}} item (a chart, SmartArt or embedded object) could not be opened and was left out.'],
    ['files.editedCopy', '{{name}} (edited)'],
    ['files.unsavedTitle', 'Save changes to “{{title}}”?'],
    ['insert.tableSize', '{{rows}} × {{cols}} table'],
    ['ai.generatingHint', '{{s}}s · This usually takes one to two minutes. You can keep editing.'],
    ['update.downloading', 'Downloading… {{percent}}%'],
    ['backstage.exportPdfHint', 'Opens the print dialog. Choose “Save as PDF” to get one page per slide.'],
    ['files.dontSave', "Don't save"],
    ['layouts.image-text', 'Image + text'],
    ['themes.modern-art.desc', 'Bold Bauhaus shapes'],
    ['prefs.theme.label', 'Theme'],
    ['errors.codes.DISPOSABLE_EMAIL_API_BLOCKED', 'This email domain cannot be used.'],
    ['errors.codes.INVALID_EMAIL_FORMAT', 'The email format is invalid.'],
    ['templates.compose.layouts.collage', 'The cover layers photos and paper like a collage.'],
    ['templates.compose.moods.mono', 'Set in a technical monospaced face.'],
    ['format.chartPie', 'Pie'],
    ['backstage.exportPdf', 'PDF'],
    ['cloud.title', 'Tessaron Cloud'],
    ['ai.title', 'Tessaron AI'],
    ['mcp.claudeDesktop', 'Claude Desktop'],
    ['mcp.claudeCode', 'Claude Code'],
    ['update.checkFailed', "Couldn't check for updates."],
  ])('%s reads %j', (key, expected) => {
    expect(text(key)).toBe(expected);
  });

  it('writes the texts that name the service sites as their lead sentences begin', () => {
    const leads: [key: string, lead: string][] = [
      ['errors.slideLimit', 'Your plan allows up to {{count}} slides per deck. '],
      ['errors.codes.STORAGE_QUOTA_EXCEEDED', 'Your Tessaron Storage is full. '],
      ['errors.codes.PLAN_REQUIRED', 'This needs a higher plan. '],
      ['cloud.noDecks', 'No decks yet. '],
      ['ai.timeout', 'Creating took too long. '],
    ];
    for (const [key, lead] of leads) expect(text(key)!.startsWith(lead), key).toBe(true);
    expect(text('assets.hint')!.endsWith('. Pick one to download it to this PC and add it to the slide.')).toBe(true);
  });

  it('uses 22 placeholder names in exactly 52 texts', () => {
    const expected: Record<string, string[]> = {
      n: ['status.slideOf', 'rail.slide', 'format.multiple', 'format.rows_one', 'format.rows_other', 'format.cols_one',
        'format.cols_other', 'format.chartSeries',
        'cloud.slides', 'ai.credits', 'ai.generate', 'ai.generating', 'ai.chatCost'],
      count: ['errors.slideLimit', 'files.skipped_one', 'files.skipped_other', 'files.missingMedia_one',
        'files.missingMedia_other', 'files.remoteMedia_one', 'files.remoteMedia_other', 'ai.applied'],
      name: ['files.opening', 'files.editedCopy', 'cloud.saved', 'assets.downloading', 'ai.templateSaved',
        'files.openFailed.notPresentation', 'files.openFailed.truncated', 'files.openFailed.damaged', 'files.openFailed.encrypted',
        'files.openFailed.tooLarge', 'files.openFailed.empty', 'files.openFailed.other'],
      email: ['status.account', 'signIn.welcome'],
      row: ['format.cell', 'format.chartValue'],
      version: ['update.version', 'update.available'],
      required: ['errors.creditHold'],
      remaining: ['errors.creditHold'],
      title: ['files.unsavedTitle'],
      rows: ['insert.tableSize'],
      cols: ['insert.tableSize'],
      total: ['status.slideOf'],
      col: ['format.cell'],
      series: ['format.chartValue'],
      names: ['templates.photoBy'],
      s: ['ai.generatingHint'],
      port: ['mcp.running'],
      percent: ['update.downloading'],
      reason: ['signIn.browserOpenFailed', 'files.openFailed.other'],
      path: ['files.pdfSavedTo'],
      url: ['signIn.openByHand'],
      items: ['files.simplified', 'files.notKept'],
      ratio: ['files.notKeptKinds.slideSize'],
    };
    const found: Record<string, string[]> = {};
    const withPlaceholders = new Set<string>();
    for (const [key, value] of entries) {
      for (const [, name] of value.matchAll(/\{\{(\w+)\}\}/g)) {
        (found[name] ??= []).includes(key) || found[name].push(key);
        withPlaceholders.add(key);
      }
    }
    const sorted = (r: Record<string, string[]>) =>
      Object.fromEntries(Object.entries(r).map(([name, keys]) => [name, [...keys].sort()]));
    expect(sorted(found)).toEqual(sorted(expected));
    expect(withPlaceholders.size).toBe(52);
  });

  it('keeps texts plain: no markup, line breaks, outer spaces or stray braces', () => {
    for (const [key, value] of entries) {
      expect(value, key).toBe(value.trim());
      expect(value, key).not.toMatch(/[\n\r]|<\/?[a-z]|&[a-z]+;/i);
      expect(value.replace(/\{\{\w+\}\}/g, ''), key).not.toMatch(/[{}]/);
    }
  });

  it('gives every counted text both forms, each showing the count, and no single form beside them', () => {
    const counted = entries.filter(([key]) => /_(one|other)$/.test(key)).map(([key]) => key.replace(/_(one|other)$/, ''));
    expect([...new Set(counted)].sort()).toEqual(['files.missingMedia', 'files.remoteMedia', 'files.skipped', 'format.cols', 'format.rows']);
    for (const key of new Set(counted)) {
      expect(texts.has(key), key).toBe(false);
      const one = text(key + '_one')!;
      const other = text(key + '_other')!;
      expect(one, key).not.toBe(other);
      expect(placeholders(one), key).toEqual(placeholders(other));
      expect(placeholders(one), key).toMatch(/^(count|n)$/);
    }
  });

  it('marks work in progress with the one-character ellipsis', () => {
    const inProgress = ['common.loading', 'files.saving', 'files.opening', 'cloud.saving', 'cloud.openingDeck',
      'assets.downloading', 'ai.replyPlaceholder', 'ai.thinking', 'ai.generating', 'signIn.waiting',
      'signIn.submitting', 'update.checking', 'update.downloading', 'mcp.notRunning'];
    expect(entries.filter(([, value]) => value.includes('…')).map(([key]) => key).sort()).toEqual(inProgress.sort());
    expect(entries.filter(([, value]) => value.includes('...')).map(([key]) => key)).toEqual([]);
  });

  it('answers every key through the translator without a warning', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { t } = makeTranslator(englishDictionary, englishDictionary);
    for (const [key, value] of entries) expect(t(key)).toBe(value);
    expect(warn).not.toHaveBeenCalled();
  });
});

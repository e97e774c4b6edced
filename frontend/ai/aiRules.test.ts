// The AI assistant's pure rules: slide counts, brief clean-up, panel errors, starter decks, style
// choice, template groups and price notes.
import { beforeAll, describe, expect, it } from 'vitest';
import { blankDeck } from '../deck/factories';
import { deckOf } from '../deck/testDecks.test-util';
import type { Deck } from '../deck/types';
import { englishDictionary } from '../kit/i18n/en';
import { setGlobalLocale } from '../kit/i18n/globalLocale';
import { SlidesApiError } from '../host/commands';
import type { ChatBrief, CompanyTemplate, PlanLimits } from './aiApi';
import { priceNote } from './aiFigures';
import { aiPanelErrorOf } from './aiPanelError';
import { accountLeft } from './aiStore';
import { cleanBrief } from './briefRules';
import { companyTemplateGroups } from './companyTemplates';
import { generationStyleFor, isStarterDeck } from './generation';
import { clampSlideCount, slideRange } from './slideCount';

beforeAll(() => setGlobalLocale('en', englishDictionary));

const plan = (maxSlidesPerDeck: unknown): PlanLimits => ({ maxSlidesPerDeck } as PlanLimits);

describe('the slide-count rule', () => {
  it.each([
    [null, 3, 5],
    [null, 30, 20],
    [null, 12, 12],
    [plan(12), 30, 12],
    [plan(12), 1, 5],
    [plan(3), 10, 3],
    [plan(3), 1, 3],
    [plan(null), 25, 20],
    [plan(0), 25, 20],
    [plan(Number.NaN), 25, 20],
    [null, 'ten', 5],
    [null, 7.6, 8],
  ])('limits %j, asked %j, gives %j', (limits, asked, expected) => {
    expect(clampSlideCount(asked, limits as PlanLimits | null)).toBe(expected);
  });

  it('never lets the lowest count pass the highest', () => {
    expect(slideRange(plan(3))).toEqual({ min: 3, max: 3 });
    expect(slideRange(plan(12))).toEqual({ min: 5, max: 12 });
    expect(slideRange(null)).toEqual({ min: 5, max: 20 });
  });
});

describe('cleanBrief', () => {
  const sent: ChatBrief = { topic: '', purpose: 'report', audience: null, language: 'ko', slideCount: 10, keyPoints: [], tone: null };
  const good = { topic: ' Coffee ', purpose: 'pitch', audience: 'Investors', language: 'en', slideCount: 8, keyPoints: ['a', ' '], tone: 'warm' };

  it.each([
    ['a known brief', good, { ...good, topic: 'Coffee', keyPoints: ['a'] }],
    ['an unknown purpose and language', { ...good, purpose: 'rant', language: 'xx' }, { purpose: 'report', language: 'ko' }],
    ['long texts', { ...good, audience: 'x'.repeat(300), tone: 't'.repeat(300) }, { audience: 'x'.repeat(200), tone: 't'.repeat(200) }],
    ['many key points', { ...good, keyPoints: Array.from({ length: 14 }, (_, i) => 'p' + i) }, { keyPoints: Array.from({ length: 10 }, (_, i) => 'p' + i) }],
    ['empty audience and tone', { ...good, audience: '  ', tone: 7 }, { audience: null, tone: null }],
    ['a slide count out of range', { ...good, slideCount: 40 }, { slideCount: 20 }],
  ])('%s', (_name, reply, expected) => {
    expect(cleanBrief(reply, sent, null)).toMatchObject(expected);
  });

  it('is null for a reply without a brief', () => {
    expect(cleanBrief(null, sent, null)).toBeNull();
    expect(cleanBrief('brief', sent, null)).toBeNull();
  });
});

describe('aiPanelErrorOf', () => {
  it.each([
    ['a credit hold', new SlidesApiError('hold', { code: 'INSUFFICIENT_TOKENS', details: { required: 1200.5, remaining: 300.7 } }), { message: 'hold', hold: { required: 1201, remaining: 300 }, plan: false }],
    ['a short credit failure', new SlidesApiError('short', { code: 'INSUFFICIENT_TOKENS', details: {} }), { message: 'short', hold: null, plan: false }],
    ['a plan failure', new SlidesApiError('plan', { code: 'PLAN_REQUIRED' }), { message: 'plan', hold: null, plan: true }],
    ['another service failure', new SlidesApiError('busy', { code: 'TOO_MANY_GENERATIONS', status: 429 }), { message: 'busy', hold: null, plan: false }],
    ['a plain error', new Error('x'), { message: 'We could not complete your request.', hold: null }],
  ])('%s', (_name, failure, expected) => {
    expect(aiPanelErrorOf(failure)).toEqual(expected);
  });
});

describe('isStarterDeck', () => {
  const blank = () => blankDeck({ language: 'en' });
  const one = (patch: object): Deck => {
    const deck = blank();
    return { ...deck, slides: [{ ...deck.slides[0], ...patch }] };
  };
  it.each([
    ['no deck', null, true],
    ['no slides', deckOf([]), true],
    ['a new blank deck', blank(), true],
    ['an edited title', one({ title: 'Q3 review' }), false],
    ['another layout', one({ layout: 'bullets' }), false],
    ['an element on the cover', one({ elements: [{ id: 'e', kind: 'shape' }] }), false],
    ['an empty elements list', one({ elements: [] }), true],
    ['two slides', { ...blank(), slides: [...blank().slides, ...blank().slides] }, false],
  ])('%s', (_name, deck, expected) => {
    expect(isStarterDeck(deck as Deck | null)).toBe(expected);
  });
});

describe('generationStyleFor', () => {
  const catalog = {
    templateById: (id: string | null | undefined) => (id === 'sunlit' ? ({ id: 'sunlit', style: { s: 'sunlit' } } as never) : null),
    defaultTemplateForPurpose: (purpose: string | null | undefined) =>
      purpose === 'marketing' ? ({ id: 'sunlit', style: { s: 'sunlit' } } as never) : null,
  };
  const styled = { ...deckOf([{ id: 'a', layout: 'bullets' }]), theme: { preset: 'minimal', style: { s: 'own' }, templateId: 'own' } } as Deck;
  const blank = blankDeck({ language: 'en' });
  const full = deckOf([{ id: 'a', layout: 'bullets' }, { id: 'b', layout: 'bullets' }]);
  it.each([
    ['a styled deck keeps its style', styled, 'marketing', { style: { s: 'own' }, templateId: 'own' }],
    ['a starter deck takes the purpose template', blank, 'marketing', { style: { s: 'sunlit' }, templateId: 'sunlit' }],
    ['a starter deck without such a template', blank, 'general', { style: null, templateId: null }],
    ['a deck with content and no style', full, 'marketing', { style: null, templateId: null }],
  ])('%s', (_name, deck, purpose, expected) => {
    expect(generationStyleFor(deck, purpose, catalog)).toEqual(expected);
  });
});

describe('companyTemplateGroups', () => {
  const t = (id: string, organizationId?: string | null) => ({ id, name: id, organizationId, corporate: {} }) as unknown as CompanyTemplate;
  it('puts own templates first, then organizations in library order', () => {
    const groups = companyTemplateGroups([t('o1', 'org-b'), t('m1'), t('o2', 'org-a'), t('m2', null), t('o3', 'org-b'), t('m3', '')], [
      { id: 'org-a', name: 'Alpha' },
    ]);
    expect(groups.map((g) => [g.organizationId, g.name, g.templates.map((x) => x.id)])).toEqual([
      [null, null, ['m1', 'm2', 'm3']],
      ['org-b', null, ['o1', 'o3']],
      ['org-a', 'Alpha', ['o2']],
    ]);
  });
  it('has a name of its own, apart from the catalog\'s template groups', async () => {
    expect(Object.keys(await import('./companyTemplates'))).not.toContain('templateGroups');
  });
  it('leaves out an empty own group', () => {
    expect(companyTemplateGroups([t('o1', 'org')], []).map((g) => g.organizationId)).toEqual(['org']);
  });
});

describe('priceNote', () => {
  it.each([
    [{ freeDeckTrial: true }, { chat: 1000, generate: 5000 }, 10, '· first deck free'],
    [null, { chat: 1000, generate: 5000 }, 12, '· ≈ 6 credits'],
    [null, { chat: 1000, generate: 1001 }, 5, '· ≈ 0.5 credits'],
    [null, null, 10, ''],
  ])('limits %j, prices %j, %i slides', (limits, pricing, count, expected) => {
    expect(priceNote(limits as PlanLimits | null, pricing, count, 'en-US', 'first deck free', (n) => `${n} credits`)).toBe(expected);
  });
});

describe('accountLeft', () => {
  const a = { id: 'a', email: 'a@x', name: null, profileImageThumbnail: null };
  it.each([
    [null, a, false],
    [a, { ...a, name: 'A' }, false],
    [a, null, true],
    [a, { ...a, id: 'b' }, true],
  ])('%j to %j', (before, after, expected) => {
    expect(accountLeft(before, after)).toBe(expected);
  });
});

import { describe, expect, it } from 'vitest';
import { sampleDecks } from './sampleDecks';

type AnySlide = { layout: string } & Record<string, unknown>;

// The topic table: group, then each deck id with its purpose, in catalog order.
const topicTable: [string, string][] = [
  [
    'business',
    'quarterly-review:report annual-report:report board-meeting:report business-plan:strategy strategy-offsite:strategy ' +
      'okr-planning:project project-kickoff:project project-status:project consulting-proposal:sales case-study:sales',
  ],
  [
    'startup',
    'pitch-deck:pitch investor-update:report demo-day:pitch product-launch:marketing product-roadmap:project ' +
      'saas-product:sales accelerator-application:pitch market-analysis:strategy',
  ],
  [
    'marketing',
    'marketing-plan:marketing brand-guidelines:marketing social-media-strategy:marketing campaign-report:report ' +
      'content-calendar:project sales-deck:sales customer-onboarding:education webinar:education',
  ],
  [
    'education',
    'lecture:education lesson-plan:education workshop:education thesis-defense:report research-findings:report ' +
      'book-report:education language-lesson:education kids-class:education study-guide:education history-lesson:education',
  ],
  [
    'science',
    'science-fair:education lab-report:report tech-talk:education ai-ml-overview:education cybersecurity-briefing:report ' +
      'engineering-design-review:project data-analysis:report climate-sustainability:strategy',
  ],
  [
    'creative',
    'portfolio:general photography-showcase:general architecture-proposal:sales fashion-lookbook:marketing ' +
      'music-artist-epk:marketing film-pitch:pitch game-pitch:pitch art-exhibition:general',
  ],
  [
    'events',
    'wedding:general birthday:general memorial-tribute:general travel-itinerary:general event-plan:project ' +
      'conference-talk:general award-ceremony:general team-building:general',
  ],
  [
    'community',
    'nonprofit-impact:report fundraising-gala:sales mosque-community:general buddhist-temple:general hindu-temple:general ' +
      'church-sermon:general city-proposal:strategy public-health:education volunteer-recruitment:marketing',
  ],
  [
    'industry',
    'real-estate-listing:sales restaurant-menu-launch:marketing healthcare-case:education fitness-program:education ' +
      'hr-onboarding:education recruitment-employer-brand:marketing retail-merchandising:strategy logistics-ops:report ' +
      'ecommerce-growth:marketing finance-budget:report legal-briefing:report hotel-hospitality:sales',
  ],
];

const expectedTopics = topicTable.flatMap(([group, row]) =>
  row.split(' ').map((entry) => {
    const [id, purpose] = entry.split(':');
    return { id, group, purpose };
  }),
);

type FieldRule =
  | { kind: 'text'; max: number }
  | { kind: 'null' }
  | { kind: 'texts'; min: number; max: number; each: number }
  | { kind: 'records'; min: number; max: number; keys: Record<string, number>; empty?: string[] }
  | { kind: 'record'; keys: Record<string, number> };

const text: FieldRule = { kind: 'text', max: 4000 };
const texts = (min: number, max: number): FieldRule => ({ kind: 'texts', min, max, each: 1000 });
const records = (min: number, max: number, keys: Record<string, number>, empty?: string[]): FieldRule => ({
  kind: 'records',
  min,
  max,
  keys,
  empty,
});
const column = { heading: 400, body: 2000 };
// Column records carry the deck model's bullets field, but sample columns never fill it.
const columnList = (min: number, max: number) => records(min, max, column, ['bullets']);

// Each sample layout with exactly the fields its slides carry, item counts and character limits.
const layoutShapes: Record<string, Record<string, FieldRule>> = {
  cover: { eyebrow: text, title: text, subtitle: text },
  agenda: { title: text, bullets: texts(5, 5) },
  bullets: { title: text, subtitle: { kind: 'null' }, bullets: texts(2, 4) },
  columns: { title: text, columns: columnList(2, 4) },
  stats: { title: text, stats: records(2, 4, { value: 60, label: 400 }) },
  timeline: { title: text, steps: records(3, 5, { label: 400, detail: 1000 }) },
  quote: { quote: { kind: 'record', keys: { text: 2000, attribution: 400 } } },
  statement: { title: text, body: text },
  comparison: { title: text, columns: columnList(2, 2) },
  section: { eyebrow: text, title: text, subtitle: text },
  closing: { title: text, subtitle: text },
};

const segmenter = new Intl.Segmenter('en', { granularity: 'grapheme' });
const characters = (value: string) => [...segmenter.segment(value)].length;
const placeholder = /lorem|ipsum|title here|placeholder|\btodo\b|\btbd\b|xxx|\.\.\./i;

function textFaults(where: string, value: unknown, max: number): string[] {
  if (typeof value !== 'string') return [`${where}: not a text`];
  if (value.trim() === '') return [`${where}: empty`];
  const faults: string[] = [];
  if (value !== value.trim()) faults.push(`${where}: untrimmed`);
  if (characters(value) > max) faults.push(`${where}: over ${max} characters`);
  if (placeholder.test(value)) faults.push(`${where}: placeholder text`);
  return faults;
}

function recordFaults(where: string, value: unknown, keys: Record<string, number>, empty: string[] = []): string[] {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return [`${where}: not a record`];
  const record = value as Record<string, unknown>;
  const faults = sameKeys(where, record, [...Object.keys(keys), ...empty]);
  for (const [key, max] of Object.entries(keys)) faults.push(...textFaults(`${where}.${key}`, record[key], max));
  for (const key of empty) if (record[key] !== null) faults.push(`${where}.${key}: not null`);
  return faults;
}

function sameKeys(where: string, value: object, expected: string[]): string[] {
  const actual = Object.keys(value).sort();
  const wanted = [...expected].sort();
  return actual.join() === wanted.join() ? [] : [`${where}: fields ${actual.join()} instead of ${wanted.join()}`];
}

function countFaults(where: string, value: unknown, min: number, max: number): string[] {
  if (!Array.isArray(value)) return [`${where}: not a list`];
  return value.length < min || value.length > max ? [`${where}: ${value.length} items, not ${min} to ${max}`] : [];
}

function slideFaults(slide: AnySlide): string[] {
  const shape = layoutShapes[slide.layout];
  if (!shape) return [`layout ${slide.layout} is not a sample layout`];
  const faults = sameKeys(slide.layout, slide, ['layout', ...Object.keys(shape)]);
  for (const [field, rule] of Object.entries(shape)) {
    const value = slide[field];
    const where = `${slide.layout}.${field}`;
    switch (rule.kind) {
      case 'text':
        faults.push(...textFaults(where, value, rule.max));
        break;
      case 'null':
        if (value !== null) faults.push(`${where}: not null`);
        break;
      case 'texts':
        faults.push(...countFaults(where, value, rule.min, rule.max));
        if (Array.isArray(value)) value.forEach((v, i) => faults.push(...textFaults(`${where}[${i}]`, v, rule.each)));
        break;
      case 'records':
        faults.push(...countFaults(where, value, rule.min, rule.max));
        if (Array.isArray(value)) value.forEach((v, i) => faults.push(...recordFaults(`${where}[${i}]`, v, rule.keys, rule.empty)));
        break;
      case 'record':
        faults.push(...recordFaults(where, value, rule.keys));
        break;
    }
  }
  return faults;
}

describe('the sample deck checker', () => {
  const long = 'a'.repeat(61);
  it.each<[string, AnySlide, string]>([
    ['an unknown layout', { layout: 'free', title: 'Hello' }, 'not a sample layout'],
    ['a slide id', { layout: 'closing', title: 'Thanks', subtitle: 'Questions', id: 's1' }, 'fields'],
    ['a blank title', { layout: 'closing', title: '  ', subtitle: 'Questions' }, 'closing.title: empty'],
    ['a bullets subtitle', { layout: 'bullets', title: 'Why', subtitle: 'More', bullets: ['a', 'b'] }, 'not null'],
    ['four agenda items', { layout: 'agenda', title: 'Plan', bullets: ['a', 'b', 'c', 'd'] }, '4 items'],
    ['three comparison sides', {
      layout: 'comparison',
      title: 'Options',
      columns: [1, 2, 3].map((n) => ({ heading: `H${n}`, body: 'Body', bullets: null })),
    }, '3 items'],
    ['column bullets', {
      layout: 'columns',
      title: 'Parts',
      columns: [1, 2].map((n) => ({ heading: `H${n}`, body: 'Body', bullets: ['x'] })),
    }, 'columns[0].bullets: not null'],
    ['an overlong figure', { layout: 'stats', title: 'Figures', stats: [{ value: long, label: 'x' }, { value: '1', label: 'y' }] }, 'over 60'],
    ['a quote without attribution', { layout: 'quote', quote: { text: 'Words' } }, 'not a text'],
    ['filler text', { layout: 'statement', title: 'Lorem ipsum', body: 'Body' }, 'placeholder'],
  ])('rejects %s', (_name, slide, fault) => {
    expect(slideFaults(slide).join('\n')).toContain(fault);
  });
});

describe('sample decks', () => {
  it('list the 81 topics in table order with their groups and purposes', () => {
    expect(expectedTopics).toHaveLength(81);
    expect(sampleDecks.map(({ id, group, purpose }) => ({ id, group, purpose }))).toEqual(expectedTopics);
  });

  it.each(sampleDecks.map((d) => [d.id, d] as const))('%s has six well-formed slides', (id, d) => {
    const layouts = d.sample.map((s) => s.layout);
    expect(layouts).toHaveLength(6);
    expect(layouts[0]).toBe('cover');
    expect(layouts[5]).toBe(id === 'marketing-plan' ? 'stats' : 'closing');
    expect(d.sample.flatMap((s) => slideFaults({ ...s }))).toEqual([]);
  });

  it('show figures with digits in every stat', () => {
    const withoutDigits = sampleDecks.flatMap((d) =>
      d.sample.flatMap((s) => s.stats ?? []).filter((s) => !/\d/.test(s.value)).map((s) => `${d.id}: ${s.value}`),
    );
    expect(withoutDigits).toEqual([]);
  });

  it('open every topic with its own cover title', () => {
    const titles = sampleDecks.map((d) => d.sample[0].title);
    expect(new Set(titles).size).toBe(titles.length);
  });

  it('run the quarterly review as its telling example', () => {
    const [cover, figures, drivers, shortfalls, priorities, end] = sampleDecks[0].sample;
    expect([cover.eyebrow, cover.title, cover.subtitle]).toEqual([
      'Q3 Business Review',
      'Growth held while costs came down',
      'Results, drivers and priorities for next quarter',
    ]);
    expect([figures.layout, figures.title]).toEqual(['stats', 'The quarter by the numbers']);
    expect(figures.stats).toHaveLength(4);
    expect(figures.stats).toContainEqual({ value: '$4.2M', label: 'Revenue, 108% of target' });
    expect([drivers.layout, drivers.title, drivers.columns?.length]).toEqual(['columns', 'What drove the result', 3]);
    expect([shortfalls.layout, shortfalls.title, shortfalls.bullets?.length]).toEqual(['bullets', 'Where we fell short', 3]);
    expect([priorities.layout, priorities.title]).toEqual(['timeline', 'Next quarter priorities']);
    expect(priorities.steps?.map((s) => s.label)).toEqual(['October', 'November', 'December']);
    expect([end.layout, end.title]).toEqual(['closing', 'Decisions we need today']);
  });
});

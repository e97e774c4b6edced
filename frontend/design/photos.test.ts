import { describe, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { designRows } from './data/designs';
import { generatedRows } from './data/generated';
import { sampleDecks } from './data/sampleDecks';
import {
  designPhotoSets,
  generatedPhotoSets,
  isPhotoId,
  localPhotoIds,
  templatePhotoUrl,
  topicPhotoSets,
} from './photos';

const topicSets = [...topicPhotoSets.values()];
const designSets = [...designPhotoSets.values()];
const generatedSets = [...generatedPhotoSets.values()];

function multiplicity(lists: readonly (readonly string[])[]): Map<string, number> {
  const counts = new Map<string, number>();
  for (const list of lists) for (const id of new Set(list)) counts.set(id, (counts.get(id) ?? 0) + 1);
  return counts;
}
const lengths = (lists: readonly (readonly unknown[])[]) => [Math.min(...lists.map((l) => l.length)), Math.max(...lists.map((l) => l.length))];

describe('templatePhotoUrl', () => {
  const local = 'photo-1634647626758-ad751a260e9f';
  const bucket = 'gcs-photo-1793142737953-4570815e1be9';

  it.each([
    [local, undefined, `/templates/photos/${local}-1280.webp`],
    [local, 'lg', `/templates/photos/${local}-1280.webp`],
    [local, 'sm', `/templates/photos/${local}-480.webp`],
    [local, 'medium', `/templates/photos/${local}-1280.webp`],
    ['photo-123456789-abcdef', 'sm', '/templates/photos/photo-123456789-abcdef-480.webp'],
    // Generated templates' photos are drawn by the window like the others, under their full id.
    [bucket, 'sm', `/templates/photos/${bucket}-480.webp`],
    [bucket, 'lg', `/templates/photos/${bucket}-1280.webp`],
  ])('%s at %s is %s', (id, size, url) => {
    expect(templatePhotoUrl(id, size)).toBe(url);
  });

  it('gives every photo of every table an address of the page itself', () => {
    const ids = [...topicSets.flatMap((s) => [...s.ids, ...s.cards]), ...designSets.flatMap((s) => s.ids), ...generatedSets.flatMap((s) => s.ids)];
    const offPage = ids.filter((id) => !/^\/templates\/photos\/[a-z0-9-]+-(480|1280)\.webp$/.test(templatePhotoUrl(id, 'sm') ?? ''));
    expect(offPage).toEqual([]);
  });

  it.each([
    ['upper-case hex', 'photo-1634647626758-AD751A260E9F'],
    ['8 digits', 'photo-16346476-ad751a260e9f'],
    ['17 digits', 'photo-16346476267581234-ad751a260e9f'],
    ['5 hex digits', 'photo-1634647626758-ad751'],
    ['21 hex digits', 'photo-1634647626758-ad751a260e9fad751a260'],
    ['blanks around', ' photo-1634647626758-ad751a260e9f '],
    ['.webp at the end', 'photo-1634647626758-ad751a260e9f.webp'],
    ['gcs- twice', 'gcs-gcs-photo-1634647626758-ad751a260e9f'],
    ['path parts', '../photo-1634647626758-ad751a260e9f'],
    ['empty', ''],
  ])('is null for %s', (_, id) => {
    expect(isPhotoId(id)).toBe(false);
    expect(templatePhotoUrl(id)).toBeNull();
  });
});

describe('topic photo sets', () => {
  it('has one set per sample deck, keyed in deck order', () => {
    expect([...topicPhotoSets.keys()]).toEqual(sampleDecks.map((d) => d.id));
  });

  it('has six distinct local ids per set: 466 distinct, a photo in at most 4 sets', () => {
    for (const set of topicSets) {
      expect(new Set(set.ids).size).toBe(6);
      expect(set.ids.every((id) => /^photo-/.test(id) && isPhotoId(id))).toBe(true);
    }
    const counts = multiplicity(topicSets.map((s) => s.ids));
    expect(counts.size).toBe(466);
    expect(Math.max(...counts.values())).toBe(4);
  });

  it('has 0 to 19 card photos per set, none for the eight listed topics', () => {
    const cardless = topicSets.filter((s) => s.cards.length === 0);
    expect([...topicPhotoSets].filter(([, s]) => s.cards.length === 0).map(([k]) => k)).toEqual([
      'project-status', 'investor-update', 'demo-day', 'lesson-plan', 'research-findings', 'science-fair', 'lab-report', 'birthday',
    ]);
    expect(cardless).toHaveLength(8);
    expect(lengths(topicSets.map((s) => s.cards))).toEqual([0, 19]);
    expect(topicSets.some((s) => new Set(s.cards).size < s.cards.length)).toBe(true);
  });

  it('has 265 distinct card photos, 146 of them in no set\u2019s main ids', () => {
    const cards = new Set(topicSets.flatMap((s) => s.cards));
    const main = new Set(topicSets.flatMap((s) => s.ids));
    expect(cards.size).toBe(265);
    expect([...cards].filter((id) => !main.has(id))).toHaveLength(146);
    expect(new Set([...cards, ...main]).size).toBe(612);
  });

  it('credits 5 to 11 distinct names per set', () => {
    for (const set of topicSets) {
      expect(new Set(set.by).size).toBe(set.by.length);
      expect(set.by.length).toBeGreaterThanOrEqual(5);
      expect(set.by.length).toBeLessThanOrEqual(11);
    }
  });
});

describe('design photo sets', () => {
  it('has one set per design, keyed by design id in row order', () => {
    expect([...designPhotoSets.keys()]).toEqual(designRows.map((r) => r[0]));
    expect(designPhotoSets.size).toBe(188);
  });

  it('has 1,128 distinct local ids, no photo in two sets, no cards, 5 or 6 names', () => {
    const counts = multiplicity(designSets.map((s) => s.ids));
    expect(counts.size).toBe(1128);
    expect(Math.max(...counts.values())).toBe(1);
    for (const set of designSets) {
      expect(set.ids).toHaveLength(6);
      expect(set).not.toHaveProperty('cards');
      expect([5, 6]).toContain(new Set(set.by).size);
      expect(set.by.length).toBe(new Set(set.by).size);
    }
  });

  it('shares 18 ids with the topic sets, for 1,722 local photos in all', () => {
    const topic = new Set(topicSets.flatMap((s) => [...s.ids, ...s.cards]));
    const design = new Set(designSets.flatMap((s) => s.ids));
    expect([...design].filter((id) => topic.has(id))).toHaveLength(18);
    expect(new Set([...topic, ...design])).toEqual(new Set(localPhotoIds));
    expect(localPhotoIds).toHaveLength(1722);
  });

  it('uses catalog-form ids: 10 or 13 digits and 12 hex digits', () => {
    for (const id of localPhotoIds) expect(id).toMatch(/^photo-(\d{10}|\d{13})-[0-9a-f]{12}$/);
  });
});

describe('generated photo sets', () => {
  it('has one set per generated row, in row order', () => {
    expect([...generatedPhotoSets.keys()]).toEqual(generatedRows.map((r) => r[0]));
    expect(generatedPhotoSets.size).toBe(2000);
  });

  it('has six distinct bucket ids per set: 5,192 distinct, a photo in at most 5 sets', () => {
    for (const set of generatedSets) {
      expect(new Set(set.ids).size).toBe(6);
      for (const id of set.ids) expect(id).toMatch(/^gcs-photo-(\d{10}|\d{13})-[0-9a-f]{12}$/);
    }
    const counts = multiplicity(generatedSets.map((s) => s.ids));
    expect(counts.size).toBe(5192);
    expect(Math.max(...counts.values())).toBe(5);
  });

  it('credits 1 to 6 distinct names per set', () => {
    expect(lengths(generatedSets.map((s) => s.by))).toEqual([1, 6]);
    for (const set of generatedSets) expect(new Set(set.by).size).toBe(set.by.length);
  });
});

describe('credits', () => {
  it('names 4,257 distinct photographers over all tables, as person names', () => {
    const names = new Set([...topicSets, ...designSets, ...generatedSets].flatMap((s) => s.by));
    expect(names.size).toBe(4257);
    for (const name of names) expect(name).toMatch(/^\p{Lu}[\p{L}'-]+( \p{Lu}[\p{L}'-]+)+$/u);
  });

  it('credits a shared photo to the same person wherever it appears', () => {
    // A photo in two topic sets brings its photographer into both credit lists.
    const byPhoto = new Map<string, Set<string>>();
    for (const set of [...topicSets, ...designSets]) {
      for (const id of set.ids) {
        const common = byPhoto.get(id);
        byPhoto.set(id, common ? new Set(set.by.filter((n) => common.has(n))) : new Set(set.by));
      }
    }
    for (const [id, common] of byPhoto) expect(common.size, id).toBeGreaterThan(0);
  });
});

describe('photo set table', () => {
  it('is exactly what the seeded generator writes', () => {
    const script = join(__dirname, '../../tools/photos/generateSets.mjs');
    expect(execFileSync(process.execPath, [script, '--check'], { encoding: 'utf8' })).toContain('up to date');
  });
});

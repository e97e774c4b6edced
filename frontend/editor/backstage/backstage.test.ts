import { describe, expect, it } from 'vitest';
import { activeEntry, navEntries, shownPage } from './backstageModel';
import { formatListTime, offeredDrafts, recentDetail, recentName, toRecentFiles } from './listFormat';

describe('page choice', () => {
  it.each([
    [null, false, 'home'],
    [null, true, 'home'],
    ['open', false, 'open'],
    ['saveAs', true, 'saveAs'],
    ['saveAs', false, 'empty'],
    ['export', false, 'empty'],
    ['connect', false, 'connect'],
  ] as const)('page %s with a document %s shows %s', (page, docOpen, shown) => {
    expect(shownPage(page, docOpen)).toBe(shown);
  });

  it('navigation without a document: brand, Home, New, Open, Connect and Account only', () => {
    expect(navEntries(false)).toEqual(['brand', 'home', 'new', 'open', 'space', 'connect', 'account']);
  });

  it('navigation with a document adds Back and the document entries', () => {
    expect(navEntries(true)).toEqual(['back', 'home', 'new', 'open', 'separator', 'save', 'saveAs', 'export', 'close', 'space', 'connect', 'account']);
  });

  it('marks no entry on a page that draws nothing', () => {
    expect(activeEntry('empty')).toBeNull();
    expect(activeEntry('saveAs')).toBe('saveAs');
  });
});

describe('list formatting', () => {
  const ms = Date.UTC(2026, 2, 5, 14, 30);
  const entry = { path: '/home/a/Q1 review.pptx', name: 'Q1 review.pptx', openedMs: ms, exists: true };

  it('writes dates in the interface language', () => {
    const english = formatListTime(ms, 'en-US');
    const korean = formatListTime(ms, 'ko-KR');
    expect(english).toMatch(/Mar 5, 2026/);
    expect(korean).toMatch(/2026\. 3\. 5\./);
    expect(english).not.toBe(korean);
  });

  it('shows the path of an existing file and the missing text otherwise', () => {
    const when = formatListTime(ms, 'en-US');
    expect(recentDetail(entry, 'File moved or deleted', 'en-US')).toBe(`/home/a/Q1 review.pptx · ${when}`);
    expect(recentDetail({ ...entry, exists: false }, 'File moved or deleted', 'en-US')).toBe(`File moved or deleted · ${when}`);
  });

  it('shows a name whose bytes are not UTF-8 as text, in both lines', () => {
    // "Caf\xe9 r\xe9sum\xe9.pptx" written on an old system: each stray byte travels as U+10FF00 + byte.
    const name = 'Caf\u{10FFE9} r\u{10FFE9}sum\u{10FFE9}.pptx';
    const odd = { ...entry, path: '/media/usb/' + name, name };
    expect(recentName(odd)).toBe('Café résumé.pptx');
    expect(recentDetail(odd, 'gone', 'en-US')).toBe(`/media/usb/Café résumé.pptx · ${formatListTime(ms, 'en-US')}`);
  });

  it('never offers the open document its own recovery copy', () => {
    const drafts = [
      { id: 'a', title: 'Plan', path: null, updatedMs: 2 },
      { id: 'b', title: 'Plan', path: null, updatedMs: 1 },
    ];
    expect(offeredDrafts(drafts, 'a').map((d) => d.id)).toEqual(['b']);
    expect(offeredDrafts(drafts, null)).toHaveLength(2);
  });

  it('keeps only well-formed recent entries', () => {
    expect(toRecentFiles(null)).toEqual([]);
    expect(toRecentFiles([entry, { path: 3 }, null])).toEqual([entry]);
  });
});

import { describe, expect, it } from 'vitest';
import { templateCatalog, templateInGroup } from '../catalog';
import {
  GALLERY_PAGE_SIZE,
  filterTemplates,
  galleryPage,
  galleryReducer,
  initialGalleryState,
  templateCreditLine,
  type GalleryAction,
  type GalleryState,
} from './galleryModel';

const filtered = (group: string, family: string) => filterTemplates(templateCatalog, group, family, templateInGroup);
const run = (actions: GalleryAction[], from: GalleryState = initialGalleryState) => actions.reduce(galleryReducer, from);

/** Presses of "More templates" until the button goes, and the shown count then. */
function pagesThrough(list: readonly unknown[]): { presses: number; shown: number; last: number } {
  let state = initialGalleryState;
  let presses = 0;
  while (galleryPage(list, state.shown).more) {
    state = galleryReducer(state, { type: 'more' });
    presses++;
  }
  return { presses, shown: state.shown, last: galleryPage(list, state.shown).shown.length };
}

describe('filters over the real catalog', () => {
  it.each([
    ['all', 'all', 2212],
    ['business', 'all', 329],
    ['all', 'festive', 63],
    ['business', 'playful', 0],
  ])('group %s with family %s keeps %i templates', (group, family, count) => {
    expect(filtered(group, family)).toHaveLength(count);
  });

  it('keeps catalog order and only matching templates', () => {
    const list = filtered('education', 'academic');
    expect(list.length).toBeGreaterThan(0);
    const positions = list.map((t) => templateCatalog.indexOf(t));
    expect(positions).toEqual([...positions].sort((a, b) => a - b));
    for (const t of list) {
      expect(t.family).toBe('academic');
      expect(templateInGroup(t, 'education')).toBe(true);
    }
  });
});

describe('paging', () => {
  it.each([
    ['whole catalog', 'all', 'all', 36, 2220, 2212],
    ['festive: one more page of 3', 'all', 'festive', 1, 120, 63],
    ['business', 'business', 'all', 5, 360, 329],
    ['an empty grid has no paging button', 'business', 'playful', 0, 60, 0],
  ])('%s', (_name, group, family, presses, shown, last) => {
    const list = filtered(group, family);
    expect(galleryPage(list, GALLERY_PAGE_SIZE).shown.length).toBe(Math.min(60, list.length));
    expect(pagesThrough(list)).toEqual({ presses, shown, last });
  });

  it('a limit shows the first templates of the catalog and never a paging button', () => {
    const page = galleryPage(filtered('all', 'all'), GALLERY_PAGE_SIZE, 7);
    expect(page.shown.map((t) => t.id)).toEqual(['sunlit', 'folio', 'greenhouse', 'gazette', 'horizon', 'cobalt', 'overprint']);
    expect(page.more).toBe(false);
  });
});

describe('view state', () => {
  it('choosing a chip after paging starts at the first page and keeps the other filter', () => {
    const paged = run([{ type: 'family', family: 'festive' }, { type: 'more' }, { type: 'more' }]);
    expect(paged.shown).toBe(180);
    expect(run([{ type: 'group', group: 'business' }], paged)).toEqual({ ...paged, group: 'business', shown: 60 });
    const grouped = run([{ type: 'group', group: 'events' }, { type: 'more' }]);
    expect(run([{ type: 'family', family: 'minimal' }], grouped)).toEqual({ ...grouped, family: 'minimal', shown: 60 });
  });

  it('the detail and back keep filters and shown count', () => {
    const before = run([{ type: 'group', group: 'startup' }, { type: 'more' }]);
    const detail = run([{ type: 'select', id: 'folio' }], before);
    expect(detail.selectedId).toBe('folio');
    expect(run([{ type: 'back' }], detail)).toEqual(before);
  });
});

describe('credit line', () => {
  const photoBy = (names: string) => `Photos by ${names} on Unsplash`;
  it.each([
    [['Inter'], ['Ann'], 'Inter · Photos by Ann on Unsplash'],
    [['Fraunces', 'Inter'], ['Ann', 'Bo', 'Cy', 'Di', 'Ed'], 'Fraunces · Inter · Photos by Ann, Bo, Cy on Unsplash'],
  ])('fonts %j and photographers %j', (fonts, names, line) => {
    expect(templateCreditLine({ fonts, photoBy: names }, photoBy)).toBe(line);
  });
});

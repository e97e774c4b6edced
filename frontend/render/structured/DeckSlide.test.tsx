// @vitest-environment jsdom
import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import type { FooterParts, Slide } from '../../deck/types';
import { templateById, templateCatalog } from '../../design/catalog';
import type { TemplateStyle } from '../../design/catalog';
import { companyRulesToStyle, type CompanyTemplateRules } from '../../design/company';
import { stringHash31 } from '../../design/photoPlacement';
import { DeckSlide, sameDeckSlideProps, type DeckSlideProps } from './DeckSlide';
import { StructuredBody } from './StructuredBody';
import { unshownContent } from './unshown';

function draw(props: DeckSlideProps): HTMLElement {
  const host = document.createElement('div');
  host.innerHTML = renderToStaticMarkup(<DeckSlide {...props} />);
  // Server rendering may put image preload links ahead of the frame.
  return host.querySelector('.deck-frame') as HTMLElement;
}
const stageOf = (frame: HTMLElement) => frame.querySelector('.deck-stage') as HTMLElement;
const classesOf = (frame: HTMLElement) => stageOf(frame).className.split(' ');
const slide = (layout: Slide['layout'], fields: Partial<Slide> = {}): Slide => ({ id: 's_0123456789abcdef', layout, title: 'Title', ...fields });

const sunlit = templateById('sunlit')!.style;
// The same photos without a skin: a plain style theme.
const skinless: TemplateStyle = { ...sunlit, skin: null, photos: sunlit.photos ? { ...sunlit.photos } : null };
const generated = templateCatalog.find((t) => t.style.pattern && / ?\/ticker\//.test('/' + t.style.pattern.recipe.split('/').slice(10, 12).join('/') + '/'))?.style
  ?? templateCatalog.find((t) => t.style.pattern)!.style;
const encode = (json: string) => btoa(json).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');

const rules: CompanyTemplateRules = {
  slide: { widthPt: 960, heightPt: 540 },
  fonts: { heading: 'Noto Sans KR', body: 'Noto Sans KR' },
  sizes: { title: 28, subtitle: 18, body: 16, small: 11 },
  colors: { text: '#222222', background: '#FFFFFF', accents: ['#0055AA'], palette: [] },
  titleAlign: 'left',
  titleColor: null,
  bullet: null,
  table: { headerBg: null, headerFg: null, bodyBg: null, bandBg: null, border: null, borderPt: 0, headerBold: true, fontPt: null, banded: false },
  shapes: [
    { x: 0, y: 0, w: 100, h: 12, fill: '#0055AA', layer: 'all' },
    { x: 0, y: 0, w: 30, h: 100, fill: '#112233', layer: 'cover' },
    { x: 0, y: 90, w: 100, h: 10, fill: 'red;background:url(x)', layer: 'all' },
  ],
  logo: { dataUrl: 'data:image/png;base64,iVBORw0KGgo=', x: 85, y: 88, w: 10, h: 8 },
  card: null,
  eyebrow: null,
  bulletRows: false,
  headingWeight: null,
  coverTitlePt: null,
};
const company = companyRulesToStyle(rules) as unknown as TemplateStyle;

describe('DeckSlide stage', () => {
  it('takes its position from the slide id when neither position nor index is given', () => {
    const s = slide('bullets');
    const byHash = draw({ slide: s, themeStyle: sunlit, position: stringHash31(s.id) });
    const implicit = draw({ slide: s, themeStyle: sunlit });
    expect(stageOf(implicit).getAttribute('style')).toBe(stageOf(byHash).getAttribute('style'));
    expect(implicit.querySelector('.deck-photo img')?.getAttribute('src')).toBe(byHash.querySelector('.deck-photo img')?.getAttribute('src'));
  });

  it.each([
    [0, false],
    [1, true],
    [6, false],
  ])('position %i carries deck-alt: %s', (position, alt) => {
    expect(classesOf(draw({ slide: slide('bullets'), theme: 'minimal', position })).includes('deck-alt')).toBe(alt);
  });

  it.each([
    [3, '03'],
    [12, '12'],
    [undefined, null],
  ])('index %s gives data-index %s', (index, expected) => {
    expect(stageOf(draw({ slide: slide('section'), theme: 'riso', index })).getAttribute('data-index')).toBe(expected);
  });

  it('orders the stage classes: stage, theme, layout, photo mode, alternation', () => {
    const classes = classesOf(draw({ slide: slide('table'), themeStyle: skinless, position: 1 }));
    expect(classes[0]).toBe('deck-stage');
    expect(classes[1]).toBe('deck-theme-style');
    expect(classes.slice(-4)).toEqual(['deck-l-table', 'has-photo', 'pm-band', 'deck-alt']);
  });

  it.each([
    ['a kit skin draws table photos as its own', sunlit, 'table', 'pm-skin'],
    ['a kit skin keeps card photos on cards', sunlit, 'columns', 'pm-cards'],
    ['a kit skin draws a side photo as its own', sunlit, 'bullets', 'pm-skin'],
    ['a skinless style shows table photos as a band', skinless, 'table', 'pm-band'],
  ] as const)('%s', (_name, style, layout, expected) => {
    const classes = classesOf(draw({ slide: slide(layout, { columns: [{ heading: 'a', body: null, bullets: null }] }), themeStyle: style, position: 0 }));
    expect(classes).toContain(expected);
    expect(classes.filter((c) => c.startsWith('ps-'))).toEqual([]);
  });

  it('gives an image-text slide no template photo and no footer', () => {
    const footer: FooterParts = { text: 'ACME', number: '4' };
    const frame = draw({ slide: slide('image-text'), themeStyle: sunlit, footerParts: footer, index: 4 });
    expect(classesOf(frame)).not.toContain('has-photo');
    expect(frame.querySelector('.deck-photo')).toBeNull();
    expect(frame.querySelector('.deck-footer')).toBeNull();
  });

  it.each([
    ['empty text and no number', { text: '', number: null }, false],
    ['null', null, false],
    ['a number only', { text: null, number: '7' }, true],
  ])('footer with %s shows: %s', (_name, parts, shown) => {
    const frame = draw({ slide: slide('bullets'), theme: 'minimal', footerParts: parts as FooterParts | null });
    const footer = frame.querySelector('[data-testid="deck-footer"]');
    expect(Boolean(footer)).toBe(shown);
    if (footer) expect([...footer.children].map((c) => c.textContent)).toEqual(['', '7']);
  });

  it('sets white text over a full-bleed photo of a skinless theme', () => {
    const duotone: TemplateStyle = { ...skinless, photos: { ...skinless.photos!, treatment: 'duotone' as never } };
    const stage = stageOf(draw({ slide: slide('section'), themeStyle: duotone, position: 0 }));
    expect(stage.className).toContain('pm-bleed');
    expect(stage.style.getPropertyValue('--d-fg')).toBe('#FFFFFF');
    expect(stage.style.getPropertyValue('--d-muted')).toBe('#ECECEC');
    expect(stage.style.getPropertyValue('--d-accent-text')).toBe('#FFFFFF');
    expect(stage.style.getPropertyValue('--d-section-fg')).toBe('#FFFFFF');
  });

  it('hands kit skins their photos as CSS urls', () => {
    const stage = stageOf(draw({ slide: slide('cover'), themeStyle: sunlit, position: 0, photoSize: 'sm' }));
    expect(stage.style.getPropertyValue('--d-photo')).toMatch(/^url\("\/templates\/photos\/.+-480\.webp"\)$/);
    expect(stage.style.getPropertyValue('--d-photo2')).toMatch(/^url\(".+-480\.webp"\)$/);
  });

  it('draws a decodable background and ignores one that does not decode', () => {
    const good = draw({ slide: slide('cover'), theme: 'minimal', background: encode('{"look":"linear"}'), decorative: true });
    expect(stageOf(good).getAttribute('data-gradient')).toBe('1');
    expect(stageOf(good).firstElementChild?.className).toBe('deck-gradient');
    // Text colours follow the gradient rather than the preset.
    expect(stageOf(good).style.getPropertyValue('--d-fg')).not.toBe('#111827');
    const bad = draw({ slide: slide('cover'), theme: 'midnight', background: '%%%not-an-id' });
    expect(stageOf(bad).hasAttribute('data-gradient')).toBe(false);
    expect(bad.querySelector('.deck-gradient')).toBeNull();
  });

  it.each([
    ['photos that are not a set', { ...sunlit, photos: 'x' }],
    ['a pattern whose recipe is not text', { ...generated, pattern: { id: 'p', type: 'nope', recipe: 42 } }],
    ['a skin outside the table', { ...sunlit, skin: 'no-such-skin" onload="x' }],
    ['colours of the wrong type', { ...sunlit, fg: 3, accent: null, bg: {} }],
  ])('draws a style with %s without failing', (_name, style) => {
    const frame = draw({ slide: slide('columns', { columns: [{ heading: 'a', body: null, bullets: null }] }), themeStyle: style as never, index: 2 });
    expect(frame.querySelector('.deck-body')).not.toBeNull();
    expect(stageOf(frame).className).not.toMatch(/"|onload/);
  });

  it('turns only known layout names into classes', () => {
    const classes = classesOf(draw({ slide: slide('cover" onload="x' as never), theme: 'minimal' }));
    expect(classes.filter((c) => c.startsWith('deck-l-'))).toEqual([]);
  });

  it('hides a decorative slide from assistive technology', () => {
    expect(draw({ slide: slide('cover'), theme: 'minimal', decorative: true }).getAttribute('aria-hidden')).toBe('true');
    expect(draw({ slide: slide('cover'), theme: 'minimal' }).hasAttribute('aria-hidden')).toBe(false);
  });

  it('keeps the children in stacking order', () => {
    const frame = draw({ slide: slide('cover'), themeStyle: sunlit, position: 0, footerParts: { text: 'x', number: null }, brand: { logoUrl: 'https://example.com/l.png', accent: null, accent2: null, font: 'theme' } });
    expect([...stageOf(frame).children].map((c) => c.classList[0])).toEqual(['deck-deco', 'deck-photo', 'deck-body', 'deck-logo', 'deck-footer']);
  });
});

describe('DeckSlide with a company template', () => {
  it('draws the shapes of the slide kind and the logo, with no chrome', () => {
    const cover = draw({ slide: slide('cover'), themeStyle: company });
    const shapes = [...cover.querySelectorAll('.deck-corp-shapes > i')] as HTMLElement[];
    expect(shapes.map((i) => i.style.background)).toEqual(['rgb(0, 85, 170)', 'rgb(17, 34, 51)']);
    expect(shapes[0].style.left).toBe('0%');
    expect(cover.querySelector('.deck-corp-logo')?.getAttribute('src')).toMatch(/^data:image\/png;base64,/);
    expect(cover.querySelector('.deck-chrome')).toBeNull();
    const content = draw({ slide: slide('bullets'), themeStyle: company });
    expect(content.querySelectorAll('.deck-corp-shapes > i')).toHaveLength(1);
  });

  it('never lets a shape fill that is not a colour reach the style', () => {
    const html = renderToStaticMarkup(<DeckSlide slide={slide('bullets')} themeStyle={company} />);
    expect(html).not.toContain('url(x)');
  });
});

describe('DeckSlide with a generated template', () => {
  it('marks the script of the slide and lays the script faces over the look', () => {
    const stage = stageOf(draw({ slide: slide('cover', { title: '한국어 제목' }), themeStyle: generated, position: 0 }));
    expect(stage.getAttribute('data-script')).toBe('hangul');
    expect(stage.style.getPropertyValue('--p-display')).toContain('Noto');
    expect(stage.className).toContain('deck-pat');
  });

  it('has no script attribute for Latin text', () => {
    expect(stageOf(draw({ slide: slide('cover'), themeStyle: generated })).hasAttribute('data-script')).toBe(false);
  });

  it('repeats the eyebrow, else the title, in a ticker chrome', () => {
    const recipe = generated.pattern!.recipe.split('/');
    recipe[11] = 'ticker';
    const ticker: TemplateStyle = { ...generated, pattern: { ...generated.pattern!, recipe: recipe.join('/') } };
    const withEyebrow = draw({ slide: slide('bullets', { eyebrow: 'Q3' }), themeStyle: ticker });
    const chrome = withEyebrow.querySelector('.deck-chrome')!;
    expect(chrome.getAttribute('data-t')).toBe('Q3');
    expect(chrome.children).toHaveLength(10);
    expect(draw({ slide: slide('bullets'), themeStyle: ticker }).querySelector('.deck-chrome')?.getAttribute('data-t')).toBe('Title');
  });
});

describe('StructuredBody', () => {
  function body(s: Slide, placeholder?: string, cardPhotos: string[] = []): HTMLElement {
    const host = document.createElement('div');
    host.innerHTML = renderToStaticMarkup(<StructuredBody slide={s} placeholder={placeholder} cardPhotos={cardPhotos} />);
    return host.querySelector('.deck-body') as HTMLElement;
  }
  const col = (heading: string) => ({ heading, body: 'b', bullets: ['x'] });

  it.each([
    [1, 'n2', 1],
    [3, 'n3', 3],
    [6, 'n4', 4],
  ])('%i columns draw as %s', (n, cls, drawn) => {
    const grid = body(slide('columns', { columns: Array.from({ length: n }, (_, i) => col(`C${i}`)) })).querySelector('.deck-cols')!;
    expect(grid.classList).toContain(cls);
    expect(grid.querySelectorAll('.deck-card')).toHaveLength(drawn);
    expect(grid.querySelector('.deck-card-index')?.textContent).toBe('01');
  });

  it('keeps the vs cell between two comparison cells even with one card', () => {
    const grid = body(slide('comparison', { columns: [col('A')] })).querySelector('.deck-cols')!;
    expect([...grid.children].map((c) => c.className)).toEqual(['deck-card', 'deck-vs', '']);
    expect(grid.querySelector('.deck-card-index')).toBeNull();
  });

  it('gives a stats slide without stats one empty column', () => {
    const stats = body(slide('stats')).querySelector('.deck-stats') as HTMLElement;
    expect(stats.style.gridTemplateColumns).toBe('repeat(1, 1fr)');
    expect(stats.children).toHaveLength(0);
  });

  it('quotes the title when the quote has no text, and the placeholder when neither has', () => {
    expect(body(slide('quote')).querySelector('.deck-quote-text')?.textContent).toBe('Title');
    const empty = body(slide('quote', { title: '' }), 'Type a quote').querySelector('.deck-quote-text .deck-empty');
    expect(empty?.textContent).toBe('Type a quote');
  });

  it('shows the placeholder in an empty title on the stage and nothing in a thumbnail', () => {
    expect(body(slide('cover', { title: '' }), 'Click to add').querySelector('h2 .deck-empty')?.textContent).toBe('Click to add');
    expect(body(slide('cover', { title: '' })).querySelector('h2')?.innerHTML).toBe('');
  });

  it.each([
    ['cover', 'Click to add title', 'Click to add subtitle'],
    ['section', 'Click to add title', null],
    ['bullets', 'Click to add title', null],
  ])('an empty %s shows the title prompt, and a cover the subtitle prompt, only when given', (layout, title, subtitle) => {
    const prompts = { titlePrompt: 'Click to add title', subtitlePrompt: 'Click to add subtitle' };
    const empty = slide(layout as Slide['layout'], { title: '', subtitle: '' });
    const html = (props: object) => renderToStaticMarkup(<StructuredBody slide={empty} placeholder="Click to add text" {...props} />);
    const stage = document.createElement('div');
    stage.innerHTML = html(prompts);
    expect(stage.querySelector('h2 .deck-empty')?.textContent).toBe(title);
    expect(stage.querySelector('.deck-sub .deck-empty')?.textContent ?? null).toBe(subtitle);
    expect(stage.querySelector('.deck-sub')?.getAttribute('data-part') ?? null).toBe(subtitle && 'subtitle');
    // Written fields show their text, never the prompt.
    const written = renderToStaticMarkup(<StructuredBody slide={{ ...empty, title: 'Q3', subtitle: 'Plan' }} {...prompts} />);
    expect(written).not.toContain('Click to add');
    // Views without prompts (thumbnails, the show, print) draw nothing in the empty fields.
    expect(renderToStaticMarkup(<StructuredBody slide={empty} />)).not.toContain('Click to add');
  });

  it('always draws the agenda list and marks it as the bullets part', () => {
    const list = body(slide('agenda')).querySelector('ol.deck-agenda-list');
    expect(list?.getAttribute('data-part')).toBe('bullets');
    expect(list?.children).toHaveLength(0);
  });

  it('puts body text beside bullets only when both exist', () => {
    expect(body(slide('bullets', { bullets: ['a'], body: 'text' })).querySelector('.deck-content')?.className).toBe('deck-content has-body');
    expect(body(slide('bullets', { bullets: ['a'] })).querySelector('.deck-content')?.className).toBe('deck-content');
  });

  it('draws at most six steps numbered 01 to 06', () => {
    const steps = body(slide('timeline', { steps: Array.from({ length: 8 }, (_, i) => ({ label: `S${i}`, detail: null })) }));
    expect([...steps.querySelectorAll('.deck-step-no')].map((n) => n.textContent)).toEqual(['01', '02', '03', '04', '05', '06']);
    expect((steps.querySelector('.deck-steps') as HTMLElement).style.gridTemplateColumns).toBe('repeat(6, 1fr)');
  });

  it('puts card photos on the cards of the same index and skips empty ones', () => {
    const grid = body(slide('columns', { columns: [col('A'), col('B')] }), undefined, ['', '/p/b.webp']);
    expect([...grid.querySelectorAll('.deck-card')].map((c) => c.querySelector('.deck-card-photo')?.getAttribute('src') ?? null)).toEqual([null, '/p/b.webp']);
  });

  it('bands the first, third and fifth rows of a table', () => {
    const t = body(slide('table', { table: { headers: ['a'], rows: [['1'], ['2'], ['3']], caption: 'src' } }));
    expect([...t.querySelectorAll('tbody tr')].map((r) => r.className)).toEqual(['deck-band', '', 'deck-band']);
    expect(t.querySelector('th')?.getAttribute('scope')).toBe('col');
    expect(t.querySelector('.deck-table-caption')?.textContent).toBe('src');
  });

  it('marks titles for the stylesheets', () => {
    const h = body(slide('cover', { title: '日本語のタイトルです、長いタイトル' })).querySelector('h2')!;
    expect(h.getAttribute('lang')).toBe('ja');
    expect(h.hasAttribute('data-cjk')).toBe(true);
    expect(h.hasAttribute('data-long')).toBe(true);
    expect(h.style.getPropertyValue('--word')).toBe('5');
    expect(h.getAttribute('data-part')).toBe('title');
  });

  it('keeps hostile text as text', () => {
    const html = body(slide('bullets', { title: '<img src=x onerror=alert(1)>', bullets: ['<script>x</script>'] })).innerHTML;
    expect(html).not.toContain('<img');
    expect(html).not.toContain('<script');
  });

  it('draws a chart through the shared chart view', () => {
    const chart = body(slide('chart', { chart: { type: 'bar', categories: ['a', 'b'], series: [{ name: 'S', values: [1, 2] }], unit: null, caption: 'c' } }));
    expect(chart.querySelector('.deck-chart-wrap > svg.deck-chart')).not.toBeNull();
    expect(chart.querySelector('.deck-table-caption')?.textContent).toBe('c');
  });
});

describe('content a layout does not draw', () => {
  const col = (heading: string) => ({ heading, body: null, bullets: null });
  const rows = (n: number) => Array.from({ length: n }, (_, i) => [`r${i}`, 'x']);

  it.each([
    ['table rows 9 to 12', slide('table', { table: { headers: ['a', 'b'], rows: rows(12), caption: null } }), [{ field: 'table', count: 4 }]],
    ['columns 5 and 6', slide('columns', { columns: [1, 2, 3, 4, 5, 6].map((i) => col(`C${i}`)) }), [{ field: 'columns', count: 2 }]],
    ['a third column of a comparison', slide('comparison', { columns: [col('A'), col('B'), col('C')] }), [{ field: 'columns', count: 1 }]],
    ['stats 5 and 6', slide('stats', { stats: Array.from({ length: 6 }, () => ({ value: '1', label: 'l' })) }), [{ field: 'stats', count: 2 }]],
    ['steps 7 and 8', slide('timeline', { steps: Array.from({ length: 8 }, () => ({ label: 's', detail: null })) }), [{ field: 'steps', count: 2 }]],
    ['body and bullets of a cover', slide('cover', { body: 'text', bullets: ['a', ' ', 'b'] }), [{ field: 'body', count: 1 }, { field: 'bullets', count: 2 }]],
    ['a subtitle of a statement', slide('statement', { subtitle: 'sub' }), [{ field: 'subtitle', count: 1 }]],
    ['the title of a quote with text', slide('quote', { quote: { text: 'q', attribution: null } }), [{ field: 'title', count: 1 }]],
    ['blank leftovers', slide('cover', { body: '  ', bullets: [''], columns: [col('')] }), []],
    ['the title a quote shows in place of its text', slide('quote', { quote: { text: '', attribution: null } }), []],
    ['an ordinary slide', slide('bullets', { body: 'b', bullets: ['a'] }), []],
  ])('%s', (_, s, expected) => {
    expect(unshownContent(s)).toEqual(expected);
    const stage = stageOf(draw({ slide: s, placeholder: 'Click to edit' }));
    const marker = stage.querySelector('[data-testid="deck-unshown"]');
    const total = expected.reduce((n, u) => n + u.count, 0);
    expect(marker?.textContent ?? null).toBe(total > 0 ? `+${total}` : null);
    expect(stage.getAttribute('data-unshown')).toBe(total > 0 ? expected.map((u) => u.field).join(' ') : null);
  });

  it('marks only the editing stage, not thumbnails, shows or print pages', () => {
    const s = slide('cover', { body: 'text' });
    expect(draw({ slide: s, decorative: true }).querySelector('.deck-unshown')).toBeNull();
    expect(draw({ slide: s }).querySelector('.deck-unshown')).toBeNull();
  });
});

describe('DeckSlide memo', () => {
  const s = slide('cover');
  const base: DeckSlideProps = { slide: s, theme: 'riso', themeStyle: sunlit, footerParts: { text: 'f', number: '01 / 02' } };
  it.each([
    ['a rebuilt footer of the same text', { footerParts: { text: 'f', number: '01 / 02' } }, true],
    ['another footer number', { footerParts: { text: 'f', number: '02 / 02' } }, false],
    ['another slide object', { slide: { ...s } }, false],
    ['another style object', { themeStyle: { ...sunlit } }, false],
    ['a placeholder', { placeholder: 'x' }, false],
  ])('%s: equal %s', (_, patch, equal) => {
    expect(sameDeckSlideProps(base, { ...base, ...patch } as DeckSlideProps)).toBe(equal);
  });
});

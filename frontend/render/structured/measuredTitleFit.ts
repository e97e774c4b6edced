// Titles, and the headings of cards and timeline steps, measured in their real faces after layout.
// The stylesheets size a title from estimates of its words; in a face wider than estimated a word
// is broken across lines, or a tall title pushes the parts beside it off the slide. Here such a
// title is made smaller until its longest word fits a line and the body's text stays on the slide,
// down to a floor.

/** The smallest share of the stylesheet's size a title is shrunk to. */
export const TITLE_SHRINK_FLOOR = 0.5;

const MAX_ROUNDS = 8;
// Below these a measurement difference is rounding, not overflow (CSS pixels): a word's width
// against its line, and a text's glyph box against the slide's edge.
const SLACK = 0.5;
const EDGE_SLACK = 1;

// Texts in these scripts have no spaces between words; they break between characters anyway.
const unspacedScripts = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Thai}]/u;
// A word, with the dash after it (a line may break after a dash).
const wordPattern = /[^\s\-\u2010-\u2014]+[\-\u2010-\u2014]?/gu;

interface WordReport {
  broken: boolean;
  widest: number;
}

/** Whether rects of one text range lie on more than one line, and their summed width. */
function rangeLines(rects: DOMRect[]): { lines: number; width: number } {
  let lines = 0;
  let lineCentre = Number.NEGATIVE_INFINITY;
  let width = 0;
  for (const r of rects) {
    if (r.width <= 0 || r.height <= 0) continue;
    width += r.width;
    const centre = r.top + r.height / 2;
    // A larger first letter shares its line; a new line starts well below the last one.
    if (centre - lineCentre > r.height * 0.4) {
      lines++;
      lineCentre = centre;
    }
  }
  return { lines, width };
}

function titleWords(title: HTMLElement): WordReport {
  const report: WordReport = { broken: false, widest: 0 };
  const doc = title.ownerDocument;
  const walker = doc.createTreeWalker(title, 4 /* NodeFilter.SHOW_TEXT */);
  const range = doc.createRange();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.textContent ?? '';
    for (const match of text.matchAll(wordPattern)) {
      if (unspacedScripts.test(match[0])) continue;
      range.setStart(node, match.index);
      range.setEnd(node, match.index + match[0].length);
      const { lines, width } = rangeLines([...range.getClientRects()]);
      if (lines > 1) report.broken = true;
      report.widest = Math.max(report.widest, width);
    }
  }
  return report;
}

/** How far (CSS pixels) the text of the title's slide body reaches past the slide's edges. */
function bodyOverflow(title: HTMLElement, stage: Element): number {
  const box = stage.getBoundingClientRect();
  const body = title.closest('.deck-body') ?? stage;
  const doc = title.ownerDocument;
  const walker = doc.createTreeWalker(body, 4 /* NodeFilter.SHOW_TEXT */);
  const range = doc.createRange();
  let over = 0;
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!node.textContent?.trim()) continue;
    range.selectNodeContents(node);
    for (const r of range.getClientRects()) {
      if (r.width <= 0 || r.height <= 0) continue;
      over = Math.max(over, box.top - r.top, r.bottom - box.bottom, box.left - r.left, r.right - box.right);
    }
  }
  return over;
}

/** Width of the title's lines, in the same (possibly transformed) pixels as its text's rects. */
function lineRoom(title: HTMLElement, scale: number): number {
  // An inline title (some looks draw it so, for a box around each line) has the lines of its parent.
  const box = getComputedStyle(title).display === 'inline' && title.parentElement ? title.parentElement : title;
  const s = getComputedStyle(box);
  const edges = ['paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth'] as const;
  const inset = edges.reduce((sum, edge) => sum + (parseFloat(s[edge]) || 0), 0);
  // Unrounded, unlike clientWidth: a title as wide as its longest word must not seem too narrow.
  return box.getBoundingClientRect().width - inset * scale;
}

/** One title being fitted: its stylesheet size, the size tried and what the last one gave. */
class TitleFit {
  private size: number;
  private previous: number;
  private wordsFit = false;
  private lastOverflow = Number.POSITIVE_INFINITY;
  done = false;

  constructor(
    readonly title: HTMLElement,
    private readonly stage: Element,
    private readonly unit: number,
    private readonly scale: number,
    private readonly base: number,
  ) {
    this.size = base;
    this.previous = base;
  }

  private get floor(): number {
    return this.base * TITLE_SHRINK_FLOOR;
  }

  /** Reads the layout of the size last written and picks the next size, or settles. */
  next(): void {
    if (!this.wordsFit) {
      const words = titleWords(this.title);
      const room = lineRoom(this.title, this.scale);
      if (words.broken || words.widest > room + SLACK) {
        if (this.size <= this.floor) return this.settle();
        const ratio = words.widest > 0 ? Math.min(0.97 * (room / words.widest), 0.95) : 0.95;
        return this.shrink(Math.max(ratio, 0.5));
      }
      this.wordsFit = true;
    }
    const overflow = bodyOverflow(this.title, this.stage);
    if (overflow <= EDGE_SLACK) return this.settle();
    if (overflow >= this.lastOverflow - SLACK) {
      // The last step did not bring the text in: the title is not what overflows.
      this.size = this.previous;
      return this.settle();
    }
    if (this.size <= this.floor) return this.settle();
    this.lastOverflow = overflow;
    const height = this.title.getBoundingClientRect().height;
    const ratio = height > 0 ? 1 - overflow / height : 0.9;
    this.shrink(Math.min(Math.max(ratio, 0.6), 0.95));
  }

  private shrink(ratio: number): void {
    this.previous = this.size;
    this.size = Math.max(this.floor, this.size * ratio);
  }

  private settle(): void {
    this.done = true;
  }

  write(): void {
    if (this.size >= this.base) this.title.style.removeProperty('font-size');
    // In design units, so the size follows the frame when it is resized.
    else this.title.style.fontSize = `calc(var(--u) * ${(this.size / this.unit).toFixed(3)})`;
  }
}

/** Whether the browser skips laying out the title (content-visibility of a slide out of view, or no box at all). */
function notLaidOut(title: HTMLElement): boolean {
  return typeof title.checkVisibility === 'function' && !title.checkVisibility({ contentVisibilityAuto: true });
}

/**
 * What a title's fit is measured from, besides its faces: its slide's width and attributes (the
 * theme and look) and the markup of its slide's body (its own text, its fitted size and the text
 * beside it).
 */
function layoutInputs(title: HTMLElement, stage: Element, width: number): string {
  const body = title.closest('.deck-body') ?? stage;
  let attributes = '';
  for (const a of stage.attributes) attributes += `${a.name}=${a.value}\n`;
  return `${width}\n${attributes}${body.innerHTML}`;
}

// The inputs of each title's last fit; a title asked to fit again with the same inputs is left as it is.
const fittedInputs = new WeakMap<HTMLElement, string>();
// Titles that could not be measured since their slide is not laid out: fitted once it is.
const unmeasured = new Set<HTMLElement>();

/**
 * Fits the given titles (elements with class deck-h inside a slide stage). Measurements of all
 * titles are read before any is written, so a batch costs one layout per round. Titles whose
 * inputs are those of their last fit are skipped unless `refit` (their faces changed); titles of
 * slides the browser does not lay out wait until it does.
 */
export function fitTitles(titles: readonly HTMLElement[], { refit = false } = {}): void {
  const due: { title: HTMLElement; stage: HTMLElement; width: number }[] = [];
  for (const title of titles) {
    const stage = title.isConnected ? title.closest<HTMLElement>('.deck-stage') : null;
    if (!stage) continue;
    if (notLaidOut(title)) {
      unmeasured.add(title);
      continue;
    }
    unmeasured.delete(title);
    // The design unit is a 1920th of the laid-out width; rects may be scaled by transforms.
    const width = parseFloat(getComputedStyle(stage).width);
    if (!(width > 0)) continue;
    if (!refit && fittedInputs.get(title) === layoutInputs(title, stage, width)) continue;
    due.push({ title, stage, width });
  }
  for (const { title } of due) title.style.removeProperty('font-size');
  const fits: TitleFit[] = [];
  for (const { title, stage, width } of due) {
    const base = parseFloat(getComputedStyle(title).fontSize);
    if (!(base > 0)) continue;
    const scale = stage.getBoundingClientRect().width / width || 1;
    fits.push(new TitleFit(title, stage, width / 1920, scale, base));
  }
  let active = fits;
  for (let round = 0; round < MAX_ROUNDS && active.length > 0; round++) {
    for (const fit of active) fit.next();
    for (const fit of active) fit.write();
    active = active.filter((fit) => !fit.done);
  }
  // The fitted boxes, so that the resize they cause themselves does not fit them again.
  for (const fit of fits) fittedBoxes.set(fit.title, { width: fit.title.offsetWidth, height: fit.title.offsetHeight });
  for (const { title, stage, width } of due) {
    fittedInputs.set(title, layoutInputs(title, stage, width));
    // Fitted as it now is: a refit already asked for would measure the same again.
    dirty.delete(title);
  }
}

// Titles on the page, refitted when a face loads or their slide or the title itself changes size;
// a slide may hold several (a card's heading beside the slide's title).
const watched = new Map<Element, Set<HTMLElement>>();
const fittedBoxes = new WeakMap<HTMLElement, { width: number; height: number }>();
// Titles to fit on the next frame; true where their faces changed, which their markup does not show.
const dirty = new Map<HTMLElement, boolean>();
let frame = 0;
let resizeObserver: ResizeObserver | null = null;
let listening = false;

function markDirty(title: HTMLElement, refit: boolean): void {
  dirty.set(title, refit || (dirty.get(title) ?? false));
}

function scheduleFit(): void {
  if (frame || typeof requestAnimationFrame !== 'function') return;
  frame = requestAnimationFrame(flushTitleFits);
}

/** Fits at once the titles waiting for the next frame (printing calls this before the dialog). */
export function flushTitleFits(): void {
  if (frame && typeof cancelAnimationFrame === 'function') cancelAnimationFrame(frame);
  frame = 0;
  markLoadedFaces();
  const entries = [...dirty].filter(([title]) => title.isConnected);
  dirty.clear();
  const refits = entries.filter(([, refit]) => refit).map(([title]) => title);
  const others = entries.filter(([, refit]) => !refit).map(([title]) => title);
  if (refits.length > 0) fitTitles(refits, { refit: true });
  if (others.length > 0) fitTitles(others);
}

const familyName = (family: string) => family.trim().replace(/^["']|["']$/g, '').toLowerCase();

/**
 * Whether the title, the texts beside it (an eyebrow, a subtitle) or its slide's body text are drawn
 * in one of `families` (lower case, unquoted); the slide's theme names its own faces.
 */
function drawsIn(title: HTMLElement, families: ReadonlySet<string>): boolean {
  const body = title.closest('.deck-body');
  const beside = title.parentElement ? [...title.parentElement.children] : [title];
  const named = [...beside, ...(body ? [body] : [])]
    .map((el) => getComputedStyle(el).fontFamily)
    .concat(title.closest('.deck-stage')?.getAttribute('style') ?? '')
    .join(',')
    .toLowerCase();
  for (const family of families) if (named.includes(family)) return true;
  return false;
}

// Faces loaded since the last frame. A page of many slides may load dozens of faces one after
// another: the titles drawn in them are looked up once per frame, not once per face.
const loadedFamilies = new Set<string>();

function markFaces(families: ReadonlySet<string>): void {
  for (const family of families) loadedFamilies.add(family);
  scheduleFit();
}

function markLoadedFaces(): void {
  if (loadedFamilies.size === 0) return;
  const families = new Set(loadedFamilies);
  loadedFamilies.clear();
  for (const titles of watched.values()) {
    for (const title of titles) if (!dirty.get(title) && drawsIn(title, families)) markDirty(title, true);
  }
}

// A face may be reported loaded a moment before its text is laid out again in it: the titles in it
// are fitted on the next frame and once more a little later.
const RELAYOUT_AFTER_LOAD_MS = 150;
const laterFamilies = new Set<string>();
let laterFit: ReturnType<typeof setTimeout> | undefined;

function facesLoaded(families: readonly string[]): void {
  const loaded = new Set(families.map(familyName));
  markFaces(loaded);
  for (const family of loaded) laterFamilies.add(family);
  if (laterFit === undefined) {
    laterFit = setTimeout(() => {
      laterFit = undefined;
      const later = new Set(laterFamilies);
      laterFamilies.clear();
      markFaces(later);
    }, RELAYOUT_AFTER_LOAD_MS);
  }
}

function keepsFittedBox(title: HTMLElement, entry: ResizeObserverEntry): boolean {
  const fitted = fittedBoxes.get(title);
  if (!fitted) return false;
  const same = (width: number, height: number) => Math.abs(width - fitted.width) < 1 && Math.abs(height - fitted.height) < 1;
  const box = entry.borderBoxSize?.[0];
  // The entry may be older than the fit: a slide scrolled into view is fitted as it is shown.
  return (!!box && same(box.inlineSize, box.blockSize)) || same(title.offsetWidth, title.offsetHeight);
}

function hasNoBox(entry: ResizeObserverEntry): boolean {
  return entry.contentRect.width === 0 && entry.contentRect.height === 0;
}

// A title of a slide scrolled into view that could not be measured before is fitted now.
function onSkipChange(event: Event): void {
  if ((event as Event & { skipped?: boolean }).skipped !== false || !(event.target instanceof Element)) return;
  const target = event.target;
  const shown = [...unmeasured].filter((title) => target.contains(title));
  if (shown.length > 0) fitTitles(shown);
}

function startListening(): void {
  if (listening) return;
  listening = true;
  if (typeof ResizeObserver === 'function') {
    resizeObserver = new ResizeObserver((entries) => {
      for (const entry of entries) {
        // A slide out of view or hidden has no box to fit to; it is fitted when it has one again.
        if (hasNoBox(entry)) continue;
        for (const title of watched.get(entry.target) ?? []) {
          // The title's own box changes with its faces while its markup stays the same.
          if (entry.target !== title) markDirty(title, false);
          else if (!keepsFittedBox(title, entry)) markDirty(title, true);
        }
      }
      scheduleFit();
    });
  }
  if (typeof document !== 'undefined') document.addEventListener('contentvisibilityautostatechange', onSkipChange, true);
}

// Each face is watched on its own: WebKit sends no loading events for the faces of stylesheets.
const seenFaces = new WeakSet<FontFace>();
let seenFaceCount = -1;

/** Refits the titles drawn in a face of the page that is not yet in once it loads; call after new faces are declared. */
export function watchNewFaces(): void {
  const fonts = typeof document !== 'undefined' ? document.fonts : undefined;
  if (!fonts || fonts.size === seenFaceCount) return;
  seenFaceCount = fonts.size;
  const loadedMeanwhile: string[] = [];
  fonts.forEach((face) => {
    if (seenFaces.has(face)) return;
    seenFaces.add(face);
    if (face.status === 'loaded') loadedMeanwhile.push(face.family);
    else if (face.status !== 'error') face.loaded.then(() => facesLoaded([face.family]), () => {});
  });
  if (loadedMeanwhile.length > 0) facesLoaded(loadedMeanwhile);
}

/** Refits the title whenever a face loads or its slide is resized; returns the unwatch. */
export function watchTitleFit(title: HTMLElement): () => void {
  const stage = title.closest('.deck-stage');
  if (!stage) return () => {};
  startListening();
  watchNewFaces();
  for (const target of [stage, title]) {
    let titles = watched.get(target);
    if (!titles) {
      titles = new Set();
      watched.set(target, titles);
      resizeObserver?.observe(target);
    }
    titles.add(title);
  }
  return () => {
    for (const target of [stage, title]) {
      const titles = watched.get(target);
      if (!titles?.delete(title) || titles.size > 0) continue;
      watched.delete(target);
      resizeObserver?.unobserve(target);
    }
    dirty.delete(title);
    unmeasured.delete(title);
  };
}

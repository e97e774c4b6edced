// One slide of a deck at any size. All lengths are in container units of the view's width, so a
// rail thumbnail and a full-screen show are the same markup.

import { memo, useEffect, useMemo, type CSSProperties, type ReactNode } from 'react';
import { slideFooterParts } from '../deck/footers';
import { SLIDE_HEIGHT, SLIDE_WIDTH, type BackgroundFrame, type Deck, type Slide } from '../deck/types';
import { scriptGlyphsStylesheetUrlsFor } from '../design/fonts';
import { assetUrl } from '../host/media';
import { cssUrl, safeThemeColor } from './cssValues';
import { ElementView } from './elements/ElementView';
import { linkMetricFaces } from './metricFaces';
import { freeBackgroundLook } from './slideBackground';
import { injectStylesheets } from './structured/stylesheetLinks';
import { structuredRenderer } from './structuredPort';
import { budgetedElements } from './textBudget';
import './slideView.css';

export interface SlideViewProps {
  slide: Slide;
  content: Deck;
  index?: number;
  position?: number;
  thumb?: boolean;
  play?: boolean;
  editingId?: string | null;
  /** Prompts of the editing stage, drawn only in empty fields of structured slides; no other view has them. */
  placeholder?: string;
  titlePrompt?: string;
  subtitlePrompt?: string;
  className?: string;
  style?: CSSProperties;
  children?: ReactNode;
}

/** The slide's 1-based number: the given index, else position + 1, else its place in the deck. */
export function slideNumberOf(slide: Slide, content: Deck, index?: number, position?: number): number {
  if (typeof index === 'number') return index;
  if (typeof position === 'number') return position + 1;
  return content.slides.indexOf(slide) + 1;
}

/** A structured slide with its asset picture replaced by a displayable address. */
function withDisplayImage(slide: Slide): Slide {
  const url = slide.image?.url;
  if (!slide.image || typeof url !== 'string' || !url.startsWith('asset:')) return slide;
  return { ...slide, image: { ...slide.image, url: assetUrl(url) ?? '' } };
}

/**
 * The CSS background of a free slide: its picture, else its colour, else the theme's. A picture
 * with a frame is stretched over that box only, and the colour fills the rest of the slide.
 */
export function freeSlideBackground(slide: Slide, bgSolid: string): string | undefined {
  const look = freeBackgroundLook(slide, bgSolid);
  const image = look.picture ? assetUrl(look.picture.image) : null;
  if (!look.picture || !image) return look.color;
  const frame = framePlacement(look.picture.frame);
  if (!frame) return 'center / cover no-repeat ' + cssUrl(image);
  return `${cssUrl(image)} ${frame} no-repeat` + (look.color ? ' ' + look.color : '');
}

// Read once per element object: a move makes new objects of the moved elements only.
const glyphSheetsByElement = new WeakMap<object, readonly string[]>();

/** Stylesheet addresses of the script-only families that some element's text needs. */
function glyphSheetsOfElements(elements: unknown): string[] {
  if (!Array.isArray(elements)) return [];
  const sheets = new Set<string>();
  for (const element of elements) {
    if (!element || typeof element !== 'object') continue;
    let own = glyphSheetsByElement.get(element);
    if (!own) {
      own = scriptGlyphsStylesheetUrlsFor(JSON.stringify(element));
      glyphSheetsByElement.set(element, own);
    }
    for (const sheet of own) sheets.add(sheet);
  }
  return [...sheets];
}

const pct = (n: number) => n.toFixed(4) + '%';

/** "position / size" of a frame box as background percentages, or null for none. */
function framePlacement(frame: BackgroundFrame | null): string | null {
  if (!frame) return null;
  const { x, y, w, h } = frame;
  // A background position of p% puts the picture's p% point on the box's p% point.
  const position = (at: number, size: number, whole: number) => (size >= whole ? 0 : (at / (whole - size)) * 100);
  return `${pct(position(x, w, SLIDE_WIDTH))} ${pct(position(y, h, SLIDE_HEIGHT))} / ${pct((w / SLIDE_WIDTH) * 100)} ${pct((h / SLIDE_HEIGHT) * 100)}`;
}

function SlideViewImpl({
  slide,
  content,
  index,
  position,
  thumb = false,
  play = false,
  editingId = null,
  placeholder,
  titlePrompt,
  subtitlePrompt,
  className,
  style,
  children,
}: SlideViewProps) {
  useEffect(linkMetricFaces, []);
  const free = slide.layout === 'free';
  const number = slideNumberOf(slide, content, index, position);
  const footer = slideFooterParts(content, slide, number);
  // The script-only faces that the text's font stacks name come once the slide has text in their script.
  const elementGlyphSheets = useMemo(() => glyphSheetsOfElements(slide.elements), [slide.elements]);
  const glyphSheets = [...new Set([...elementGlyphSheets, ...scriptGlyphsStylesheetUrlsFor(footer?.text ?? '')])].join('\n');
  useEffect(() => {
    if (glyphSheets) injectStylesheets(glyphSheets.split('\n'));
  }, [glyphSheets]);
  const theme = content.theme;
  const { DeckSlide, resolveTheme } = structuredRenderer();
  const rootClass = className ? 'sv ' + className : 'sv';
  const displaySlide = useMemo(() => (free ? slide : withDisplayImage(slide)), [slide, free]);
  const drawn = useMemo(
    () => budgetedElements(Array.isArray(slide.elements) ? slide.elements : []),
    [slide.elements],
  );

  // Elements lie on top of every slide kind, structured ones included.
  const layer =
    drawn.elements.length > 0 ? (
      <div className="sv-layer">
        {drawn.elements.map((element) => (
          <ElementView key={element.id} element={element} play={play} hideText={element.id === editingId} />
        ))}
      </div>
    ) : null;

  if (!free) {
    return (
      <div className={rootClass} style={style} aria-hidden={thumb ? true : undefined}>
        <DeckSlide
          slide={displaySlide}
          theme={theme.preset}
          themeStyle={theme.style}
          brand={theme.brand}
          background={theme.background ?? null}
          index={index}
          footerParts={footer}
          decorative={thumb}
          photoSize={thumb ? 'sm' : 'lg'}
          position={typeof position === 'number' ? position : typeof index === 'number' ? index - 1 : undefined}
          placeholder={placeholder}
          titlePrompt={titlePrompt}
          subtitlePrompt={subtitlePrompt}
        />
        {layer}
        {children}
      </div>
    );
  }

  // Free slides use only the theme's solid background and muted colour.
  const resolved = resolveTheme(theme.preset, theme.style);
  return (
    <div
      className={rootClass}
      style={style}
      aria-hidden={thumb ? true : undefined}
      data-text-cut={drawn.cut ? '' : undefined}
    >
      <div className="sv-bg" style={{ background: freeSlideBackground(slide, resolved.bgSolid) }} />
      {footer ? (
        <div className="sv-footer" style={{ color: safeThemeColor(resolved.muted) }} aria-hidden="true" data-testid="deck-footer">
          <span>{footer.text}</span>
          <span>{footer.number}</span>
        </div>
      ) : null}
      {layer}
      {children}
    </div>
  );
}

/**
 * Equal when every prop is the same object or value, except the deck: of it only what a slide
 * view reads counts (the theme, and the footer and number the slide shows), so an edit of one
 * slide, or a slide added elsewhere, redraws only the views that show something new.
 */
export function sameSlideViewProps(a: Readonly<SlideViewProps>, b: Readonly<SlideViewProps>): boolean {
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]) as Set<keyof SlideViewProps>;
  for (const key of keys) {
    if (key !== 'content' && !Object.is(a[key], b[key])) return false;
  }
  const x = a.content;
  const y = b.content;
  if (x === y) return true;
  if (!x || !y || x.theme !== y.theme) return false;
  const n = slideNumberOf(a.slide, x, a.index, a.position);
  if (n !== slideNumberOf(b.slide, y, b.index, b.position)) return false;
  const p = slideFooterParts(x, a.slide, n);
  const q = slideFooterParts(y, b.slide, n);
  return p === q || (!!p && !!q && p.text === q.text && p.number === q.number);
}

/** Memoised on the slide, the deck's theme and the slide's footer, not on the deck object. */
export const SlideView = memo(SlideViewImpl, sameSlideViewProps);
SlideView.displayName = 'SlideView';

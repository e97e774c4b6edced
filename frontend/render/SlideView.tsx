// One slide of a deck at any size. All lengths are in container units of the view's width, so a
// rail thumbnail and a full-screen show are the same markup.

import { memo, type CSSProperties, type ReactNode } from 'react';
import { slideFooterParts } from '../deck/footers';
import type { Deck, Slide } from '../deck/types';
import { assetUrl } from '../host/media';
import { cssUrl, safeColor, safeThemeColor } from './cssValues';
import { ElementView } from './elements/ElementView';
import { structuredRenderer } from './structuredPort';
import './slideView.css';

export interface SlideViewProps {
  slide: Slide;
  content: Deck;
  index?: number;
  position?: number;
  thumb?: boolean;
  play?: boolean;
  editingId?: string | null;
  placeholder?: string;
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

/** The CSS background of a free slide: its picture, else its colour, else the theme's. */
export function freeSlideBackground(slide: Slide, bgSolid: string): string | undefined {
  const image = slide.background?.image ? assetUrl(slide.background.image) : null;
  if (image) return 'center / cover no-repeat ' + cssUrl(image);
  return safeColor(slide.background?.color) ?? safeThemeColor(bgSolid);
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
  className,
  style,
  children,
}: SlideViewProps) {
  const free = slide.layout === 'free';
  const number = slideNumberOf(slide, content, index, position);
  const footer = slideFooterParts(content, slide, number);
  const theme = content.theme;
  const { DeckSlide, resolveTheme } = structuredRenderer();
  const rootClass = className ? 'sv ' + className : 'sv';

  if (!free) {
    return (
      <div className={rootClass} style={style} aria-hidden={thumb ? true : undefined}>
        <DeckSlide
          slide={withDisplayImage(slide)}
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
        />
        {children}
      </div>
    );
  }

  // Free slides use only the theme's solid background and muted colour.
  const resolved = resolveTheme(theme.preset, theme.style);
  const elements = Array.isArray(slide.elements) ? slide.elements : [];
  return (
    <div className={rootClass} style={style} aria-hidden={thumb ? true : undefined}>
      <div className="sv-bg" style={{ background: freeSlideBackground(slide, resolved.bgSolid) }} />
      {footer ? (
        <div className="sv-footer" style={{ color: safeThemeColor(resolved.muted) }} aria-hidden="true" data-testid="deck-footer">
          <span>{footer.text}</span>
          <span>{footer.number}</span>
        </div>
      ) : null}
      {elements.length > 0 ? (
        <div className="sv-layer">
          {elements.map((element) => (
            <ElementView key={element.id} element={element} play={play} hideText={element.id === editingId} />
          ))}
        </div>
      ) : null}
      {children}
    </div>
  );
}

/** Redraws only when a prop changes (shallow): callers pass the store's deck object as it is. */
export const SlideView = memo(SlideViewImpl);
SlideView.displayName = 'SlideView';

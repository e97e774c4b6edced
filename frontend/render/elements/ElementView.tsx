// One element of a free slide, placed in percent of the slide and drawn by kind.

import { memo, type CSSProperties } from 'react';
import type { ChartElement, Element, LineStyle } from '../../deck/types';
import { assetUrl } from '../../host/media';
import { ChartSvg, type ChartPalette } from '../charts/ChartSvg';
import { positiveNumber, ptToCqw, safeColor } from '../cssValues';
import { elementBoxStyle, textAreaStyle } from '../slideStyles';
import { ShapeSvg } from './ShapeSvg';
import { TableView } from './TableView';
import { TextBodyView } from './TextBodyView';

export interface ElementViewProps {
  element: Element;
  play?: boolean;
  hideText?: boolean;
}

/** The outline of a text box or picture: an inset shadow (dashes are not drawn). */
function outlineShadow(line: LineStyle | null | undefined): string | undefined {
  const color = safeColor(line?.color);
  const width = positiveNumber(line?.width);
  return color && width !== undefined ? `inset 0 0 0 ${ptToCqw(width)} ${color}` : undefined;
}

/** The chart's view box: at least 600 x 240, in the element's proportions. */
export function chartBoxSize(w: number, h: number): { width: number; height: number } {
  if (!Number.isFinite(w)) w = 0;
  if (!Number.isFinite(h)) h = 0;
  const width = Math.max(600, Math.round(1.4 * w));
  return { width, height: Math.max(240, Math.round((width * h) / Math.max(1, w))) };
}

export function chartElementPalette(element: ChartElement): ChartPalette {
  const style = element.style;
  const fills = (Array.isArray(style?.colors) ? style.colors : []).map(safeColor).filter((c): c is string => !!c);
  const text = safeColor(style?.color);
  const palette: ChartPalette = { fills, background: '#FFFFFF', font: style?.font ?? null };
  if (text) {
    palette.text = text;
    palette.muted = text;
    // Grid lines in the text colour at alpha 0x22.
    palette.grid = /^#[0-9a-fA-F]{6}$/.test(text) ? text + '22' : text;
  }
  return palette;
}

// Memoised per element record: the reducer keeps untouched elements as the same objects, so
// dragging one element on a busy slide redraws only that one.
export const ElementView = memo(function ElementView({ element, play = false, hideText = false }: ElementViewProps) {
  const box = elementBoxStyle(element);
  switch (element.kind) {
    case 'text': {
      const style: CSSProperties = { ...box };
      const fill = safeColor(element.fill);
      if (fill) style.background = fill;
      const shadow = outlineShadow(element.line);
      if (shadow) style.boxShadow = shadow;
      return (
        <div className="sv-el" style={style}>
          {hideText || !element.text ? null : <TextBodyView body={element.text} />}
        </div>
      );
    }
    case 'shape':
      return (
        <div className="sv-el" style={box}>
          <ShapeSvg element={element} />
          {element.text && !hideText ? <TextBodyView body={element.text} area={textAreaStyle(element)} /> : null}
        </div>
      );
    case 'image': {
      const style: CSSProperties = { ...box };
      const radius = positiveNumber(element.radius);
      if (radius !== undefined) style.borderRadius = ptToCqw(radius);
      const shadow = outlineShadow(element.line);
      if (shadow) style.boxShadow = shadow;
      const url = assetUrl(element.src);
      const fit = element.fit === 'contain' || element.fit === 'fill' ? element.fit : 'cover';
      return (
        <div className="sv-el overflow-hidden" style={style}>
          {url ? (
            // Pictures, SVG ones included, are only ever shown through <img>, never inlined.
            <img
              src={url}
              alt={element.alt ?? ''}
              draggable={false}
              style={{ display: 'block', width: '100%', height: '100%', userSelect: 'none', objectFit: fit }}
            />
          ) : (
            <div className="h-full w-full bg-black/10" />
          )}
        </div>
      );
    }
    case 'video': {
      const url = assetUrl(element.src);
      return (
        <div className="sv-el overflow-hidden bg-black" style={box}>
          {url ? (
            <video
              src={url}
              poster={assetUrl(element.poster) ?? undefined}
              style={{
                display: 'block',
                width: '100%',
                height: '100%',
                objectFit: 'contain',
                pointerEvents: play ? 'auto' : 'none',
              }}
              controls={play}
              autoPlay={play && element.autoplay === true}
              loop={element.loop === true}
              muted={element.muted === true}
              preload="metadata"
              playsInline
            />
          ) : null}
        </div>
      );
    }
    case 'chart': {
      if (!element.chart) return <div className="sv-el" style={box} />;
      const size = chartBoxSize(element.w, element.h);
      return (
        <div className="sv-el" style={box}>
          <ChartSvg
            chart={element.chart}
            palette={chartElementPalette(element)}
            width={size.width}
            height={size.height}
            className="block h-full w-full"
          />
        </div>
      );
    }
    case 'table':
      return (
        <div className="sv-el" style={box}>
          <TableView table={element} />
        </div>
      );
    default:
      return null;
  }
});

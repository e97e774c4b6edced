// The body of a structured slide: its layout's parts, filled from the slide's fields.
import { useLayoutEffect, useRef, type CSSProperties, type ReactNode } from 'react';
import type { Slide, SlideColumn } from '../../deck/types';
import { normalizeChart } from '../../deck/chartData';
import { assetUrl } from '../../host/media';
import { ChartSvg } from '../charts/ChartSvg';
import { titleFitClass, titleMetrics, titleRowThresholds, titleThresholdsOf, type FitThresholds } from './titleFit';
import { fitTitles, watchTitleFit } from './measuredTitleFit';
import { partAttributes } from './partPlacement';
import { drawnTable } from './tableModel';
import { fieldAttr, fieldKeys } from '../fieldKeys';

export const MAX_COLUMNS = 4;
export const MAX_COMPARED = 2;
export const MAX_STATS = 4;
export const MAX_STEPS = 6;

const set = (value: string | null | undefined): value is string => typeof value === 'string' && value.length > 0;
const twoDigits = (n: number) => String(n).padStart(2, '0');
const list = <T,>(value: T[] | null | undefined): T[] => (Array.isArray(value) ? value : []);

interface TitleProps {
  slide: Slide;
  text: string;
  thresholds: FitThresholds;
  placeholder?: string;
}

export function DeckTitle({ slide, text, thresholds, placeholder }: TitleProps) {
  const m = titleMetrics(text);
  const fit = titleFitClass(text, thresholds);
  const ref = useRef<HTMLHeadingElement>(null);
  useLayoutEffect(() => (ref.current ? watchTitleFit(ref.current) : undefined), []);
  // Every render: the text, the theme or the parts beside the title may have changed.
  useLayoutEffect(() => {
    if (ref.current) fitTitles([ref.current]);
  });
  const attrs = partAttributes(slide, 'title', { '--word': m.word, '--wordw': m.wordw, '--len': m.len });
  let content: ReactNode = null;
  if (text) content = <span className="deck-h-text">{text}</span>;
  else if (placeholder) content = <span className="deck-empty">{placeholder}</span>;
  return (
    <h2
      ref={ref}
      className={fit ? `deck-h ${fit}` : 'deck-h'}
      {...attrs}
      data-cjk={m.cjk ? '' : undefined}
      lang={m.japanese ? 'ja' : undefined}
      data-long={m.long ? '' : undefined}
      data-short={m.short ? '' : undefined}
    >
      {content}
    </h2>
  );
}

function Eyebrow({ slide }: { slide: Slide }) {
  if (!set(slide.eyebrow)) return null;
  return (
    <div className="deck-eyebrow" {...partAttributes(slide, 'eyebrow')}>
      {slide.eyebrow}
    </div>
  );
}

/** The subtitle; when empty, its prompt when given (the editing stage), else nothing. */
function Subtitle({ slide, prompt }: { slide: Slide; prompt?: string }) {
  if (!set(slide.subtitle) && !prompt) return null;
  return (
    <p className="deck-sub" {...partAttributes(slide, 'subtitle')}>
      {set(slide.subtitle) ? slide.subtitle : <span className="deck-empty">{prompt}</span>}
    </p>
  );
}

function BodyText({ slide }: { slide: Slide }) {
  if (!set(slide.body)) return null;
  return (
    <p className="deck-text" {...partAttributes(slide, 'body')}>
      {slide.body}
    </p>
  );
}

function BulletList({ items, slide, field }: { items: string[] | null | undefined; slide?: Slide; field?: string }) {
  const drawn = list(items);
  if (drawn.length === 0) return null;
  const attrs = slide ? partAttributes(slide, 'bullets') : field ? fieldAttr(field) : {};
  return (
    <ul className="deck-list" {...attrs}>
      {drawn.map((item, i) => (
        <li key={i}>{item}</li>
      ))}
    </ul>
  );
}

function TitleRow({ slide, placeholder }: { slide: Slide; placeholder?: string }) {
  return (
    <div className="deck-title-row">
      <Eyebrow slide={slide} />
      <DeckTitle slide={slide} text={slide.title ?? ''} thresholds={titleRowThresholds} placeholder={placeholder} />
      <Subtitle slide={slide} />
    </div>
  );
}

function CardPhoto({ url }: { url: string | undefined }) {
  if (!url) return null;
  return <img className="deck-card-photo" src={url} alt="" loading="lazy" decoding="async" aria-hidden="true" />;
}

/**
 * A grid of cards or steps whose headings are made smaller after layout when a word of theirs does
 * not fit its line; fitted together, so the grid costs one layout per round.
 */
function HeadingGrid({ className, style, count, children }: { className: string; style?: CSSProperties; count: number; children: ReactNode }) {
  const ref = useRef<HTMLDivElement>(null);
  const headings = () => [...(ref.current?.querySelectorAll<HTMLElement>(':scope > * > h3') ?? [])];
  useLayoutEffect(() => {
    const unwatch = headings().map(watchTitleFit);
    return () => unwatch.forEach((stop) => stop());
  }, [count]);
  // Every render: the texts or the theme may have changed.
  useLayoutEffect(() => fitTitles(headings()));
  return (
    <div ref={ref} className={className} style={style}>
      {children}
    </div>
  );
}

function Card({ column, index, photo, numbered }: { column: SlideColumn; index: number; photo?: string; numbered: boolean }) {
  return (
    <div className="deck-card" {...fieldAttr(fieldKeys.columnHeading(index))}>
      <CardPhoto url={photo} />
      {numbered ? <div className="deck-card-index">{twoDigits(index + 1)}</div> : null}
      <h3 {...fieldAttr(fieldKeys.columnHeading(index))}>{column.heading}</h3>
      {set(column.body) ? (
        <p className="deck-text" {...fieldAttr(fieldKeys.columnBody(index))}>
          {column.body}
        </p>
      ) : null}
      <BulletList items={column.bullets} field={fieldKeys.columnBody(index)} />
    </div>
  );
}

function equalColumns(n: number) {
  return { gridTemplateColumns: `repeat(${Math.max(n, 1)}, 1fr)` };
}

function DeckTable({ slide }: { slide: Slide }) {
  const table = drawnTable(slide.table);
  if (!table) return null;
  return (
    <div className="deck-table-wrap">
      <table className="deck-table" data-dense={table.density > 0 ? String(table.density) : undefined}>
        <thead>
          <tr>
            {table.headers.map((h, i) => (
              <th key={i} scope="col" {...fieldAttr(fieldKeys.tableCell(0, i))}>
                {h}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {table.rows.map((row, r) => (
            <tr key={r} className={r % 2 === 0 ? 'deck-band' : undefined}>
              {row.map((cell, c) => (
                <td key={c} {...fieldAttr(fieldKeys.tableCell(r + 1, c))}>
                  {cell}
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
      {table.caption ? <p className="deck-table-caption">{table.caption}</p> : null}
    </div>
  );
}

function DeckChart({ slide }: { slide: Slide }) {
  const chart = normalizeChart(slide.chart);
  if (!chart) return null;
  return (
    <div className="deck-chart-wrap" {...fieldAttr(fieldKeys.chartValue(0, 0))}>
      <ChartSvg chart={chart} />
      {set(chart.caption) ? (
        <p className="deck-table-caption" {...fieldAttr(fieldKeys.chartCaption)}>
          {chart.caption}
        </p>
      ) : null}
    </div>
  );
}

function QuoteText({ slide, placeholder }: { slide: Slide; placeholder?: string }) {
  const text = set(slide.quote?.text) ? slide.quote.text : set(slide.title) ? slide.title : '';
  let content: ReactNode = null;
  if (text) content = text;
  else if (placeholder) content = <span className="deck-empty">{placeholder}</span>;
  return (
    <p className="deck-quote-text" {...partAttributes(slide, 'quote')}>
      {content}
    </p>
  );
}

function MediaBlock({ slide }: { slide: Slide }) {
  const url = set(slide.image?.url) ? assetUrl(slide.image.url) : null;
  return (
    <div className="deck-media">
      {url ? <img src={url} alt={slide.image?.alt ?? ''} /> : <div className="deck-media-art" />}
    </div>
  );
}

export interface StructuredBodyProps {
  slide: Slide;
  /** Shown in an empty quote, and in an empty title when there is no title prompt. */
  placeholder?: string;
  /** Shown in an empty title. */
  titlePrompt?: string;
  /** Shown in the empty subtitle of a cover. */
  subtitlePrompt?: string;
  cardPhotos?: readonly (string | null | undefined)[];
}

export function StructuredBody({ slide, placeholder, titlePrompt, subtitlePrompt, cardPhotos = [] }: StructuredBodyProps) {
  const layout = slide.layout;
  const title = slide.title ?? '';
  const photoAt = (i: number) => cardPhotos[i] || undefined;
  const prompt = titlePrompt ?? placeholder;
  const heading = <DeckTitle slide={slide} text={title} thresholds={titleThresholdsOf(layout)} placeholder={prompt} />;
  let children: ReactNode;
  switch (layout) {
    case 'cover':
    case 'section':
      children = (
        <>
          <Eyebrow slide={slide} />
          {heading}
          <Subtitle slide={slide} prompt={layout === 'cover' ? subtitlePrompt : undefined} />
        </>
      );
      break;
    case 'closing':
      children = (
        <>
          <Eyebrow slide={slide} />
          {heading}
          <Subtitle slide={slide} />
          <BodyText slide={slide} />
        </>
      );
      break;
    case 'statement':
      children = (
        <>
          <Eyebrow slide={slide} />
          {heading}
          <BodyText slide={slide} />
        </>
      );
      break;
    case 'agenda':
      children = (
        <>
          <div className="deck-agenda-head">
            <Eyebrow slide={slide} />
            {heading}
            <Subtitle slide={slide} />
          </div>
          <ol className="deck-agenda-list" {...partAttributes(slide, 'bullets')}>
            {list(slide.bullets).map((item, i) => (
              <li key={i}>{item}</li>
            ))}
          </ol>
        </>
      );
      break;
    case 'bullets': {
      const hasBody = set(slide.body) && list(slide.bullets).length > 0;
      children = (
        <>
          <TitleRow slide={slide} placeholder={prompt} />
          <div className={hasBody ? 'deck-content has-body' : 'deck-content'}>
            <BodyText slide={slide} />
            <BulletList items={slide.bullets} slide={slide} />
          </div>
        </>
      );
      break;
    }
    case 'columns': {
      const cols = list(slide.columns).slice(0, MAX_COLUMNS);
      const n = Math.min(Math.max(cols.length, 2), MAX_COLUMNS);
      children = (
        <>
          <TitleRow slide={slide} placeholder={prompt} />
          <HeadingGrid className={`deck-cols n${n}`} count={cols.length}>
            {cols.map((c, i) => (
              <Card key={i} column={c} index={i} photo={photoAt(i)} numbered />
            ))}
          </HeadingGrid>
        </>
      );
      break;
    }
    case 'comparison': {
      const [left, right] = list(slide.columns).slice(0, MAX_COMPARED);
      children = (
        <>
          <TitleRow slide={slide} placeholder={prompt} />
          <HeadingGrid className="deck-cols" count={(left ? 1 : 0) + (right ? 2 : 0)}>
            {left ? <Card column={left} index={0} photo={photoAt(0)} numbered={false} /> : <div />}
            <div className="deck-vs">vs</div>
            {right ? <Card column={right} index={1} photo={photoAt(1)} numbered={false} /> : <div />}
          </HeadingGrid>
        </>
      );
      break;
    }
    case 'stats': {
      const stats = list(slide.stats).slice(0, MAX_STATS);
      children = (
        <>
          <TitleRow slide={slide} placeholder={prompt} />
          <div className="deck-stats" style={equalColumns(stats.length)}>
            {stats.map((s, i) => (
              <div key={i} {...fieldAttr(fieldKeys.statValue(i))}>
                <div className="deck-stat-value" {...fieldAttr(fieldKeys.statValue(i))}>
                  {s.value}
                </div>
                <div className="deck-stat-label" {...fieldAttr(fieldKeys.statLabel(i))}>
                  {s.label}
                </div>
              </div>
            ))}
          </div>
        </>
      );
      break;
    }
    case 'quote':
      children = (
        <>
          <div className="deck-quote-mark" aria-hidden="true">
            {'\u201C'}
          </div>
          <QuoteText slide={slide} placeholder={placeholder} />
          {set(slide.quote?.attribution) ? (
            <div className="deck-quote-by" {...partAttributes(slide, 'attribution')}>
              {slide.quote.attribution}
            </div>
          ) : null}
        </>
      );
      break;
    case 'timeline': {
      const steps = list(slide.steps).slice(0, MAX_STEPS);
      children = (
        <>
          <TitleRow slide={slide} placeholder={prompt} />
          <HeadingGrid className="deck-steps" style={equalColumns(steps.length)} count={steps.length}>
            {steps.map((s, i) => (
              <div key={i} className="deck-step" {...fieldAttr(fieldKeys.step(i))}>
                <div className="deck-step-dot" />
                <div className="deck-step-no">{twoDigits(i + 1)}</div>
                <h3>{s.label}</h3>
                {set(s.detail) ? <p>{s.detail}</p> : null}
              </div>
            ))}
          </HeadingGrid>
        </>
      );
      break;
    }
    case 'table':
      children = (
        <>
          <TitleRow slide={slide} placeholder={prompt} />
          <DeckTable slide={slide} />
        </>
      );
      break;
    case 'chart':
      children = (
        <>
          <TitleRow slide={slide} placeholder={prompt} />
          <DeckChart slide={slide} />
        </>
      );
      break;
    case 'image-text':
      children = (
        <>
          <MediaBlock slide={slide} />
          <div className="deck-media-copy">
            <Eyebrow slide={slide} />
            {heading}
            <BodyText slide={slide} />
            <BulletList items={slide.bullets} slide={slide} />
          </div>
        </>
      );
      break;
    default:
      children = <TitleRow slide={slide} placeholder={prompt} />;
  }
  return <div className="deck-body">{children}</div>;
}

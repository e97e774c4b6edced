// The frame of every structured slide: background, company shapes and cards, template photo,
// theme decoration, notes, logos and footer; the layout's contents come from structuredLayouts.
import type { Slide } from '../../deck/types';
import {
  companyCardStyle,
  companyContentInsets,
  companyFooterInsets,
  companyLayerShapes,
  companyLogo,
  type CompanyCardStyle,
} from '../../design/company';
import { placeSlidePhoto } from '../../design/photoPlacement';
import type { ResolvedTheme } from '../../design/themes';
import {
  DEFAULT_MARGINS,
  isCompany,
  sizeOf,
  type Margins,
  type SlideDrawContext,
  type SlideFrame,
} from './context';
import type { PresentationSlide } from './library';
import { drawCard, drawMonoText, drawPicture, drawShape } from './primitives';
import { drawLayoutContents } from './structuredLayouts';
import { structuredBackground, type SlideGradient } from '../../render/slideBackground';
import { pptxColor, xmlText } from './units';

const isCoverLike = (layout: string) => layout === 'cover' || layout === 'closing';

export function exportMargins(ctx: SlideDrawContext, deckSlide: Slide): Margins {
  const rules = ctx.theme.corporate;
  if (!rules || deckSlide.layout === 'image-text') return { ...DEFAULT_MARGINS };
  const i = companyContentInsets(rules, isCoverLike(deckSlide.layout));
  return {
    left: Math.max(128, (i.left / 100) * 1920),
    right: Math.max(128, (i.right / 100) * 1920),
    top: Math.max(104, (i.top / 100) * 1080),
    bottom: Math.max(112, (i.bottom / 100) * 1080),
  };
}

/** The context whose colours are the card's, for everything drawn inside company cards. */
export function cardTheme(ctx: SlideDrawContext, card: CompanyCardStyle): SlideDrawContext {
  const theme: ResolvedTheme = {
    ...ctx.theme,
    fg: card.fg,
    muted: card.muted,
    accent: card.accent,
    accentText: card.accent,
    accent2: card.accent,
    bgSolid: card.bg,
    surface: card.bg,
    sectionFg: card.fg,
  };
  return { ...ctx, theme };
}

export function drawCompanyShapes(f: SlideFrame, ctx: SlideDrawContext): void {
  const rules = ctx.theme.corporate;
  if (!rules) return;
  for (const shape of companyLayerShapes(rules, isCoverLike(f.deckSlide.layout))) {
    drawShape(f, 'rect', { x: (shape.x / 100) * 1920, y: (shape.y / 100) * 1080, w: (shape.w / 100) * 1920, h: (shape.h / 100) * 1080 }, { fill: shape.fill });
  }
}

export interface PhotoResult {
  context: SlideDrawContext;
  cardPhotos: string[];
  decorate: boolean;
}

export function drawSlidePhoto(f: SlideFrame, ctx: SlideDrawContext): PhotoResult {
  const t = ctx.theme;
  const L = f.margins.left;
  const placement = placeSlidePhoto(t.photos, f.deckSlide.layout, ctx.position ?? 0, t.skin, t.pattern);
  if (!placement) return { context: ctx, cardPhotos: [], decorate: true };
  if (placement.mode === 'cards') {
    const cardPhotos = placement.cardIds.map((id) => ctx.photos.get(id)).filter((p): p is string => typeof p === 'string');
    return { context: ctx, cardPhotos, decorate: false };
  }
  const photo = ctx.photos.get(placement.id);
  if (!photo) return { context: ctx, cardPhotos: [], decorate: true };
  const cover = (x: number, y: number, w: number, h: number, extra = {}) => drawPicture(f, photo, { x, y, w, h }, 'cover', extra);
  switch (placement.mode) {
    case 'bleed':
      cover(0, 0, 1920, 1080);
      drawShape(f, 'rect', { x: 0, y: 0, w: 1920, h: 1080 }, { fill: '#000000', transparency: 42 });
      return {
        context: { ...ctx, theme: { ...t, fg: '#FFFFFF', muted: '#ECECEC', accentText: '#FFFFFF', sectionFg: '#FFFFFF' } },
        cardPhotos: [],
        decorate: false,
      };
    case 'fade':
      cover(700, 0, 1220, 1080);
      drawShape(f, 'rect', { x: 700, y: 0, w: 260, h: 1080 }, { fill: t.bgSolid, transparency: 35 });
      return { context: { ...ctx, contentW: 960 - L - 40 }, cardPhotos: [], decorate: false };
    case 'side':
    case 'side-left':
      cover(1190, 0, 730, 1080);
      return { context: { ...ctx, contentW: 1190 - L - 88 }, cardPhotos: [], decorate: false };
    case 'block':
      cover(1190, 380, 630, 700);
      return { context: { ...ctx, contentW: 1190 - L - 88 }, cardPhotos: [], decorate: false };
    case 'frame':
      drawShape(f, 'rect', { x: 1250, y: 178, w: 560, h: 760 }, { fill: t.accent });
      cover(1222, 150, 560, 760);
      return { context: { ...ctx, contentW: 1222 - L - 90 }, cardPhotos: [], decorate: false };
    case 'circle':
      cover(1220, 230, 600, 600, { rounding: true });
      return { context: { ...ctx, contentW: 1220 - L - 70 }, cardPhotos: [], decorate: false };
    case 'band':
      cover(0, 0, 1920, 250);
      return { context: { ...ctx, topOffset: 210 }, cardPhotos: [], decorate: false };
    default:
      return { context: ctx, cardPhotos: [], decorate: true };
  }
}

export function drawThemeDecor(f: SlideFrame, ctx: SlideDrawContext): void {
  const t = ctx.theme;
  const cover = isCoverLike(f.deckSlide.layout);
  const { left: L, right: R } = f.margins;
  const ellipse = (x: number, y: number, d: number, fill: string, transparency = 0) =>
    drawShape(f, 'ellipse', { x, y, w: d, h: d }, { fill, transparency });
  switch (t.id) {
    case 'editorial':
      drawShape(f, 'rect', { x: L, y: 64, w: cover ? 160 : 1920 - L - R, h: cover ? 6 : 2 }, { fill: cover ? t.accent : t.fg });
      return;
    case 'modern-art':
      ellipse(cover ? 1280 : 1760, cover ? -200 : -80, cover ? 720 : 240, t.accent);
      return;
    case 'riso':
      ellipse(cover ? 1280 : 1640, cover ? -140 : -90, cover ? 560 : 220, t.accent, 10);
      ellipse(cover ? 1580 : 1790, cover ? 120 : -10, cover ? 460 : 180, t.accent2, 25);
      return;
    case 'minimal':
      drawShape(f, 'roundRect', { x: 64, y: cover ? 750 : 104, w: 8, h: cover ? 180 : 96 }, { fill: t.accent, radius: 0.05 });
      return;
    case 'sunset':
      ellipse(cover ? 1260 : 1680, cover ? -220 : -140, cover ? 820 : 360, t.accent, 55);
      return;
    case 'midnight':
      ellipse(1220, 480, 900, t.accent2, 80);
      return;
    case 'style':
      drawMotifDecor(f, ctx);
      return;
  }
}

export function drawMotifDecor(f: SlideFrame, ctx: SlideDrawContext): void {
  const t = ctx.theme;
  const motif = t.motif;
  const cover = isCoverLike(f.deckSlide.layout);
  const rect = (x: number, y: number, w: number, h: number) => drawShape(f, 'rect', { x, y, w, h }, { fill: t.accent });
  const ellipse = (x: number, y: number, d: number, transparency = 0, fill = t.accent) =>
    drawShape(f, 'ellipse', { x, y, w: d, h: d }, { fill, transparency });
  switch (motif) {
    case undefined:
    case null:
    case 'plain':
      return;
    case 'hairline':
    case 'top-band':
      rect(0, 0, 1920, motif === 'top-band' ? 28 : 6);
      return;
    case 'bottom-band':
    case 'waves':
    case 'split-tone': {
      const b = cover ? 120 : 26;
      rect(0, 1080 - b, 1920, b);
      return;
    }
    case 'side-bar':
    case 'grid':
      rect(0, 0, motif === 'grid' ? 16 : 48, 1080);
      return;
    case 'frame':
    case 'double-frame':
    case 'brackets':
      drawShape(f, 'rect', { x: 36, y: 36, w: 1848, h: 1008 }, { fill: t.bgSolid, transparency: 100, line: t.accent, lineWidth: 2 });
      return;
    case 'stripes':
    case 'diagonal':
    case 'ribbon':
    case 'capsules':
    case 'checker': {
      const b = cover ? 260 : 90;
      rect(1920 - b, 0, b, 1080);
      return;
    }
    case 'triangle':
    case 'squares': {
      const s = cover ? 520 : 200;
      drawShape(f, 'rtTriangle', { x: 1920 - s, y: 1080 - s, w: s, h: s }, { fill: t.accent, flipH: true });
      return;
    }
    case 'arc':
    case 'sun':
      ellipse(cover ? 1140 : 1600, cover ? 820 : 960, cover ? 620 : 240);
      return;
    default:
      ellipse(cover ? 1300 : 1720, cover ? -140 : -100, cover ? 520 : 260, motif === 'glow' ? 60 : 0);
      if (cover) ellipse(1480, 300, 120, 0, t.accent2);
  }
}

function drawFooter(f: SlideFrame, ctx: SlideDrawContext): void {
  const parts = ctx.footer;
  if (!parts || (!parts.text && !parts.number) || f.deckSlide.layout === 'image-text') return;
  const t = ctx.theme;
  const color = f.deckSlide.layout === 'section' ? t.sectionFg : t.muted;
  const y = Math.min(1000, 1080 - f.margins.bottom + 40);
  const company = isCompany(ctx);
  const size = company ? sizeOf(ctx, 'small', 20) * 0.9 : 18;
  let x0 = f.margins.left;
  let r0 = f.margins.right;
  if (t.corporate) {
    const insets = companyFooterInsets(t.corporate);
    x0 = Math.max(x0, (insets.left / 100) * 1920);
    r0 = Math.max(r0, (insets.right / 100) * 1920);
  }
  if (parts.text) drawMonoText(f, ctx, parts.text, { x: x0, y, w: Math.min(1200, 1920 - x0 - r0 - 320), h: 30 }, size, color);
  if (parts.number) drawMonoText(f, ctx, parts.number, { x: 1920 - r0 - 300, y, w: 300, h: 30 }, size, color, { align: 'right' });
}

/**
 * Draws one structured slide; gives the gradient its background should have, which the writer
 * cannot write (it is given the gradient's stand-in colour), or null.
 */
export function drawStructuredSlide(slide: PresentationSlide, context: SlideDrawContext, deckSlide: Slide): SlideGradient | null {
  const rules = context.theme.corporate ?? null;
  const card = rules ? companyCardStyle(rules) : null;
  const f: SlideFrame = { slide, deckSlide, margins: exportMargins(context, deckSlide), place: deckSlide.place ?? null, card };
  const layout = deckSlide.layout;
  const section = layout === 'section';
  const framed = card !== null && (isCoverLike(layout) || section || layout === 'quote');

  const t = context.theme;
  const background = structuredBackground(t, layout);
  const picture = context.backgroundImage && !card ? context.backgroundImage : null;
  slide.background = picture ? { data: picture } : { color: pptxColor(background.color) };

  if (!section || card) drawCompanyShapes(f, context);
  const photo = drawSlidePhoto(f, context);
  let photoCtx = photo.context;
  if (framed && card) {
    drawCard(f, card, 52, 52, 1816, 976);
    f.margins = { left: 136, right: 136, top: 128, bottom: 128 };
    photoCtx = cardTheme(photoCtx, card);
  }
  const inner = card ? cardTheme(photoCtx, card) : photoCtx;
  if (layout !== 'image-text' && !section && photo.decorate) drawThemeDecor(f, photoCtx);
  if (deckSlide.notes) slide.addNotes(xmlText(deckSlide.notes));

  drawLayoutContents(f, photoCtx, inner, photo.cardPhotos);

  const logo = rules ? companyLogo(rules) : null;
  if (logo) {
    drawPicture(f, logo.dataUrl, { x: (logo.x / 100) * 1920, y: (logo.y / 100) * 1080, w: (logo.w / 100) * 1920, h: (logo.h / 100) * 1080 }, 'contain', { altText: '' });
  }
  if (context.logo) drawPicture(f, context.logo, { x: 1592, y: 40, w: 280, h: 64 }, 'contain', { altText: '' });
  drawFooter(f, photoCtx);
  return picture ? null : background.gradient;
}

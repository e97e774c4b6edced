// The contents of the 14 structured layouts, each at fixed places of the 1920 x 1080 grid.
import { companyBullet } from '../../design/company';
import { normalizeColor } from '../../deck/textRules';
import { drawStructuredChart } from './charts';
import { contentWidth, isCompany, lim, sizeOf, type SlideDrawContext, type SlideFrame } from './context';
import {
  drawBodyText,
  drawBulletList,
  drawCard,
  drawEyebrow,
  drawLine,
  drawMonoText,
  drawPicture,
  drawShape,
  drawTitleText,
  lineSpacing,
  placedBox,
  titleAlign,
  type Box,
} from './primitives';
import { drawStructuredTable, estimatedTableHeight } from './tables';
import { safeFace } from './units';

const two = (n: number) => String(n).padStart(2, '0');
const bodyAt = (f: SlideFrame, ctx: SlideDrawContext, text: string, b: Box, size: number, o = {}) =>
  drawBodyText(f, ctx, text, b.x, b.y, b.w, b.h, size, o);

/** The heading of content layouts; gives the y where the content starts. */
export function drawTitleRow(f: SlideFrame, ctx: SlideDrawContext): number {
  const s = f.deckSlide;
  const company = isCompany(ctx);
  const L = f.margins.left;
  const w = contentWidth(f, ctx);
  const a = titleAlign(ctx);
  let y = f.margins.top + (ctx.topOffset ?? 0);
  if (s.eyebrow) {
    drawEyebrow(f, ctx, s.eyebrow, L, y, w);
    y += 56;
  }
  const size = sizeOf(ctx, 'title', 76);
  const h = Math.max(120, size * 2.3);
  const titleColor = normalizeColor((ctx.theme.corporate as { titleColor?: unknown } | undefined)?.titleColor);
  drawTitleText(f, ctx, s.title ?? '', placedBox(f, 'title', L, y, company ? w : Math.min(1500, w), h), size, {
    align: a,
    ...(titleColor ? { color: titleColor } : {}),
  });
  y += h + 10;
  if (s.subtitle) {
    bodyAt(f, ctx, s.subtitle, placedBox(f, 'subtitle', L, y - 10, company ? w : Math.min(1500, w), 60), sizeOf(ctx, 'sub', 32), { align: a, lineSpacing: lineSpacing(sizeOf(ctx, 'sub', 32), 'subtitle') });
    y += 70;
  }
  return y + 20;
}

function coverOrClosing(f: SlideFrame, ctx: SlideDrawContext): void {
  const s = f.deckSlide;
  const company = isCompany(ctx);
  const L = f.margins.left;
  const W = contentWidth(f, ctx);
  const centred = s.layout === 'closing' && ctx.contentW === undefined && !company;
  const align = company ? titleAlign(ctx) : centred ? 'center' : 'left';
  const ty = centred ? 330 : 520;
  drawEyebrow(f, ctx, s.eyebrow, L, ty - 60, W);
  drawTitleText(
    f,
    ctx,
    s.title ?? '',
    placedBox(f, 'title', L, ty, company ? W : lim(ctx, centred ? W : 1460), 260),
    sizeOf(ctx, 'cover', centred ? 112 : 124),
    { align, valign: 'bottom' },
  );
  if (s.subtitle) {
    bodyAt(f, ctx, s.subtitle, placedBox(f, 'subtitle', L, ty + 290, company ? W : lim(ctx, centred ? W : 1200), 120), sizeOf(ctx, 'sub', 38), { align, lineSpacing: lineSpacing(sizeOf(ctx, 'sub', 38), 'subtitle') });
  }
  if (s.body) {
    if (centred) bodyAt(f, ctx, s.body, placedBox(f, 'body', L + 280, ty + 420, W - 560, 160), 32, { align: 'center' });
    else if (ctx.contentW !== undefined || company) {
      bodyAt(f, ctx, s.body, placedBox(f, 'body', L, ty + 420, lim(ctx, 1200), 160), sizeOf(ctx, 'body', 32), { align });
    }
  }
}

function section(f: SlideFrame, ctx: SlideDrawContext): void {
  const s = f.deckSlide;
  const L = f.margins.left;
  const colour = ctx.theme.sectionFg;
  const a = titleAlign(ctx);
  drawEyebrow(f, ctx, s.eyebrow, L, 330, contentWidth(f, ctx), ctx.theme.sectionFg);
  drawTitleText(f, ctx, s.title ?? '', placedBox(f, 'title', L, 390, lim(ctx, 1500), 300), sizeOf(ctx, 'cover', 132), { align: a, color: colour });
  if (s.subtitle) {
    bodyAt(f, ctx, s.subtitle, placedBox(f, 'subtitle', L, 710, lim(ctx, 1300), 100), sizeOf(ctx, 'sub', 38), { align: a, color: colour, lineSpacing: lineSpacing(sizeOf(ctx, 'sub', 38), 'subtitle') });
  }
}

function statement(f: SlideFrame, ctx: SlideDrawContext): void {
  const s = f.deckSlide;
  const L = f.margins.left;
  const a = titleAlign(ctx);
  drawEyebrow(f, ctx, s.eyebrow, L, 300, contentWidth(f, ctx));
  drawTitleText(f, ctx, s.title ?? '', placedBox(f, 'title', L, 360, lim(ctx, 1560), 340), sizeOf(ctx, 'statement', 96), { align: a });
  if (s.body) bodyAt(f, ctx, s.body, placedBox(f, 'body', L, 720, lim(ctx, 1200), 160), sizeOf(ctx, 'body', 34), { align: a });
}

function agenda(f: SlideFrame, ctx: SlideDrawContext, inner: SlideDrawContext): void {
  const s = f.deckSlide;
  const { left: L, top: T } = f.margins;
  const W = contentWidth(f, ctx);
  const items = s.bullets ?? [];
  const n = items.length;
  const narrow = ctx.contentW !== undefined;
  drawEyebrow(f, ctx, s.eyebrow, L, T + (narrow ? 0 : 180), narrow ? W : 560);
  drawTitleText(f, ctx, s.title ?? '', placedBox(f, 'title', L, T + (narrow ? 60 : 240), narrow ? W : 560, narrow ? 140 : 300), sizeOf(ctx, 'title', 96));
  const r = Math.min(120, (narrow ? 640 : 860) / Math.max(n, 1));
  const block = placedBox(f, 'bullets', narrow ? L : L + 680, narrow ? T + 260 : 540 - (r * n) / 2, narrow ? W : W - 680, r * n);
  const carded = f.card !== null && n > 0;
  if (carded) drawCard(f, f.card!, block.x, block.y - 24, block.w, r * n + 48);
  const p = carded ? 56 : 0;
  const rowCtx = carded ? inner : ctx;
  items.forEach((item, i) => {
    const ry = block.y + i * r;
    if (!(carded && i === 0)) drawLine(f, block.x + p, ry, block.w - 2 * p, rowCtx.theme.fg, 0.75, 78);
    drawMonoText(f, rowCtx, two(i + 1), { x: block.x + p, y: ry + 24, w: 80, h: 40 }, sizeOf(ctx, 'small', 24), rowCtx.theme.accentText);
    drawBodyText(f, rowCtx, item, block.x + p + 100, ry + 18, block.w - 2 * p - 100, r - 24, sizeOf(ctx, 'body', 40), {
      color: rowCtx.theme.fg,
    });
  });
}

function bullets(f: SlideFrame, ctx: SlideDrawContext, inner: SlideDrawContext, top: number): void {
  const s = f.deckSlide;
  const L = f.margins.left;
  const W = contentWidth(f, ctx);
  const hgt = 1080 - f.margins.bottom - top;
  const items = s.bullets ?? [];
  const n = items.length;
  const body = s.body ?? '';
  if (f.card && n > 0) {
    const b = placedBox(f, 'bullets', body ? L + 820 : L, top, body ? W - 820 : W, hgt);
    if (body) bodyAt(f, ctx, body, placedBox(f, 'body', L, top, 720, hgt), sizeOf(ctx, 'body', 36));
    const size = sizeOf(ctx, 'body', 38);
    const rules = ctx.theme.corporate as { bulletRows?: unknown } | undefined;
    if (rules?.bulletRows === true) {
      const rh = Math.min(size * 2.3, (hgt - 12 * (n - 1)) / n);
      const mark = ctx.theme.corporate ? companyBullet(ctx.theme.corporate) : null;
      items.forEach((item, i) => {
        const ry = b.y + i * (rh + 12);
        drawCard(f, f.card!, b.x, ry, b.w, rh);
        drawBodyText(f, inner, (mark ? mark + '   ' : '') + item, b.x + 32, ry, b.w - 64, rh, size, {
          valign: 'middle',
          color: f.card!.fg,
          paraSpaceAfter: 0,
        });
      });
    } else {
      drawCard(f, f.card, b.x, b.y, b.w, hgt);
      drawBulletList(f, inner, items, { x: b.x + 60, y: b.y + 52, w: b.w - 120, h: hgt - 104 }, size);
    }
    return;
  }
  if (body && n > 0) {
    bodyAt(f, ctx, body, placedBox(f, 'body', L, top, 720, hgt), sizeOf(ctx, 'body', 36));
    drawBulletList(f, ctx, items, placedBox(f, 'bullets', L + 820, top, W - 820, hgt), sizeOf(ctx, 'body', 38));
  } else if (body) {
    bodyAt(f, ctx, body, placedBox(f, 'body', L, top, W, hgt), sizeOf(ctx, 'body', 38));
  } else {
    drawBulletList(f, ctx, items, placedBox(f, 'bullets', L, top, W, hgt), sizeOf(ctx, 'body', 38));
  }
}

function panel(f: SlideFrame, ctx: SlideDrawContext, box: Box, accented: boolean): void {
  const card = f.card;
  if (card) {
    drawCard(f, card, box.x, box.y, box.w, box.h);
    if (accented && box.w > 0 && box.h > 0) {
      drawShape(f, 'roundRect', box, { line: card.accent, lineWidth: 1.5, radius: (Math.min(card.radius, Math.min(box.w, box.h) / 2) * 13.333) / 1920 });
    }
    return;
  }
  if (accented) drawShape(f, 'roundRect', box, { fill: ctx.theme.accent, transparency: 85, line: ctx.theme.accent, lineWidth: 1.5, radius: 0.12 });
  else drawShape(f, 'roundRect', box, { cssFill: ctx.theme.surface, radius: 0.12 });
}

function columns(f: SlideFrame, ctx: SlideDrawContext, inner: SlideDrawContext, top: number, cardPhotos: string[]): void {
  const s = f.deckSlide;
  const comparison = s.layout === 'comparison';
  const L = f.margins.left;
  const W = contentWidth(f, ctx);
  const cols = (s.columns ?? []).slice(0, comparison ? 2 : 4);
  const g = comparison ? 90 : 36;
  const n = Math.max(cols.length, 1);
  const cw = (W - g * (n - 1)) / n;
  const ch = 1080 - f.margins.bottom - top;
  const rules = ctx.theme.corporate;
  const marker = (rules ? companyBullet(rules) : null) ?? '•';
  cols.forEach((col, i) => {
    const cx = L + i * (cw + g);
    panel(f, ctx, { x: cx, y: top, w: cw, h: ch }, comparison && i === 1);
    const photo = cardPhotos[i];
    const shift = photo ? 220 : 0;
    if (photo) drawPicture(f, photo, { x: cx, y: top, w: cw, h: 200 }, 'cover');
    drawTitleText(f, inner, col.heading ?? '', { x: cx + 44, y: top + 48 + shift, w: cw - 88, h: 120 }, sizeOf(ctx, 'card', 46));
    const text = [col.body ?? '', ...(col.bullets ?? []).map((b) => `${marker} ${b}`)].filter((part) => part !== '').join('\n');
    if (text) drawBodyText(f, inner, text, cx + 44, top + 180 + shift, cw - 88, ch - 220 - shift, sizeOf(ctx, 'cardBody', 30));
  });
  if (comparison) {
    drawMonoText(f, ctx, 'vs', { x: L + cw, y: top + ch / 2 - 40, w: g, h: 80 }, 44, ctx.theme.muted, {
      align: 'center',
      fontFace: safeFace(ctx.theme.pptxHeadingFont),
    });
  }
}

function stats(f: SlideFrame, ctx: SlideDrawContext, inner: SlideDrawContext, top: number): void {
  const L = f.margins.left;
  const W = contentWidth(f, ctx);
  const list = (f.deckSlide.stats ?? []).slice(0, 4);
  const n = Math.max(list.length, 1);
  const sw = (W - 48 * (n - 1)) / n;
  if (f.card) {
    const ch = 1080 - f.margins.bottom - top;
    list.forEach((stat, i) => {
      const sx = L + i * (sw + 48);
      drawCard(f, f.card!, sx, top, sw, ch);
      drawTitleText(f, inner, stat.value, { x: sx + 52, y: top + 48, w: sw - 104, h: 200 }, sizeOf(ctx, 'stat', 150), { color: f.card!.fg });
      if (stat.label) drawBodyText(f, inner, stat.label, sx + 52, top + ch - 200, sw - 104, 150, sizeOf(ctx, 'small', 30));
    });
    return;
  }
  const vy = Math.max(top, 440);
  list.forEach((stat, i) => {
    const sx = L + i * (sw + 48);
    drawTitleText(f, ctx, stat.value, { x: sx, y: vy, w: sw, h: 170 }, sizeOf(ctx, 'stat', 150), {
      color: ctx.theme.accentText,
    });
    drawLine(f, sx, vy + 200, sw, ctx.theme.fg, 1, 80);
    if (stat.label) drawBodyText(f, ctx, stat.label, sx, vy + 226, sw, 150, sizeOf(ctx, 'small', 30));
  });
}

function quote(f: SlideFrame, ctx: SlideDrawContext): void {
  const s = f.deckSlide;
  const L = f.margins.left;
  const company = isCompany(ctx);
  drawMonoText(f, ctx, '\u201C', { x: L + 80, y: 180, w: 300, h: 220 }, 280, ctx.theme.accent, {
    fontFace: safeFace(ctx.theme.pptxHeadingFont),
  });
  const text = s.quote?.text || s.title || '';
  drawTitleText(f, ctx, text, placedBox(f, 'quote', L + 80, 380, lim(ctx, 1500) - (ctx.contentW !== undefined ? 80 : 0), 360), sizeOf(ctx, 'quote', 68));
  const attribution = s.quote?.attribution;
  if (attribution) {
    drawMonoText(f, ctx, company ? attribution : attribution.toUpperCase(), placedBox(f, 'attribution', L + 80, 780, 1400, 50), sizeOf(ctx, 'small', 24), ctx.theme.muted, {
      charSpacing: company ? 0 : 2,
    });
  }
}

function timeline(f: SlideFrame, ctx: SlideDrawContext, inner: SlideDrawContext, top: number): void {
  const L = f.margins.left;
  const W = contentWidth(f, ctx);
  const steps = (f.deckSlide.steps ?? []).slice(0, 6);
  const n = Math.max(steps.length, 1);
  let ly: number;
  let p: number;
  let c = ctx;
  if (f.card) {
    drawCard(f, f.card, L, top, W, 1080 - f.margins.bottom - top);
    c = inner;
    ly = top + 70;
    p = 64;
  } else {
    ly = Math.max(top, 460);
    p = 0;
  }
  const sw = (W - 2 * p) / n;
  drawLine(f, L + p, ly + 15, W - 2 * p - sw / 2, c.theme.fg, 1.5, 80);
  steps.forEach((step, i) => {
    const sx = L + p + i * sw;
    drawShape(f, 'ellipse', { x: sx, y: ly, w: 30, h: 30 }, { fill: c.theme.bgSolid, line: c.theme.accent, lineWidth: 3 });
    drawMonoText(f, c, two(i + 1), { x: sx, y: ly + 70, w: sw - 40, h: 30 }, sizeOf(ctx, 'small', 20), c.theme.accentText);
    drawTitleText(f, c, step.label, { x: sx, y: ly + 110, w: sw - 40, h: 110 }, sizeOf(ctx, 'card', 40));
    if (step.detail) drawBodyText(f, c, step.detail, sx, ly + 230, sw - 40, 200, sizeOf(ctx, 'small', 26));
  });
}

function imageText(f: SlideFrame, ctx: SlideDrawContext, image: string | undefined): void {
  const s = f.deckSlide;
  const R = f.margins.right;
  if (image) {
    drawPicture(f, image, { x: 0, y: 0, w: 820, h: 1080 }, 'cover', { altText: s.image?.alt ?? '' });
  } else {
    drawShape(f, 'rect', { x: 0, y: 0, w: 820, h: 1080 }, { cssFill: ctx.theme.surface });
    drawShape(f, 'ellipse', { x: 76, y: 208, w: 340, h: 340 }, { fill: ctx.theme.accent, transparency: 15 });
    drawShape(f, 'ellipse', { x: 348, y: 482, w: 420, h: 420 }, { fill: ctx.theme.accent2, transparency: 25 });
  }
  const tw = 1920 - 930 - R;
  drawEyebrow(f, ctx, s.eyebrow, 930, 250, tw);
  drawTitleText(f, ctx, s.title ?? '', placedBox(f, 'title', 930, 310, tw, 240), sizeOf(ctx, 'title', 72));
  let y = 570;
  if (s.body) {
    bodyAt(f, ctx, s.body, placedBox(f, 'body', 930, y, tw, 160), sizeOf(ctx, 'body', 32));
    y += 180;
  }
  drawBulletList(f, ctx, s.bullets ?? [], placedBox(f, 'bullets', 930, y, tw, 1080 - f.margins.bottom - y), sizeOf(ctx, 'body', 32));
}

export function drawLayoutContents(f: SlideFrame, ctx: SlideDrawContext, inner: SlideDrawContext, cardPhotos: string[]): void {
  const s = f.deckSlide;
  const L = f.margins.left;
  switch (s.layout) {
    case 'cover':
    case 'closing':
      return coverOrClosing(f, ctx);
    case 'section':
      return section(f, ctx);
    case 'statement':
      return statement(f, ctx);
    case 'agenda':
      return agenda(f, ctx, inner);
    case 'quote':
      return quote(f, ctx);
    case 'image-text':
      return imageText(f, ctx, ctx.image);
    case 'bullets':
      return bullets(f, ctx, inner, drawTitleRow(f, ctx));
    case 'columns':
    case 'comparison':
      return columns(f, ctx, inner, drawTitleRow(f, ctx), cardPhotos);
    case 'stats':
      return stats(f, ctx, inner, drawTitleRow(f, ctx));
    case 'timeline':
      return timeline(f, ctx, inner, drawTitleRow(f, ctx));
    case 'table': {
      const top = drawTitleRow(f, ctx);
      const W = contentWidth(f, ctx);
      if (f.card) {
        const ch = Math.min(1080 - f.margins.bottom - top, estimatedTableHeight(inner, s.table) + 70);
        drawCard(f, f.card, L, top, W, ch);
        drawStructuredTable(f, inner, s.table, top + 30, W - 80, L + 40, true);
      } else {
        drawStructuredTable(f, ctx, s.table, top, W);
      }
      return;
    }
    case 'chart': {
      const top = drawTitleRow(f, ctx);
      const W = contentWidth(f, ctx);
      const ch = 1080 - f.margins.bottom - top;
      if (f.card) {
        drawCard(f, f.card, L, top, W, ch);
        drawStructuredChart(f, inner, s.chart, L + 40, top + 30, W - 80, ch - 60);
      } else {
        drawStructuredChart(f, ctx, s.chart, L, top, W, ch);
      }
      return;
    }
    default:
      return;
  }
}

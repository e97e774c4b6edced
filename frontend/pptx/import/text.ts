// Text of imported shapes: what a shape's text inherits from the master's text styles, and its
// paragraphs and runs. A line break inside a paragraph stays a break within that paragraph.
import type { TextAlign, TextBody, TextParagraph, TextRun, VerticalAlign } from '../../deck/types';
import { attrOf, carry, childNamed, childrenOf, nodeAtPath, peekChild, textOf, type XmlNode } from '../package';
import { colorOf, schemeColor, type ColorContext, type ThemeFonts } from './colors';
import { EMU_PER_PT, numAttr, round1, type ImportContext } from './context';

export interface TextDefaults {
  size: number;
  levelSizes: number[];
  color: string;
  font: string | null;
  bold: boolean;
  bullet: boolean;
  align: TextAlign;
}

export interface Placeholder {
  type: string;
  idx: string | null;
}

const ALIGNS: Readonly<Record<string, TextAlign>> = { l: 'left', ctr: 'center', r: 'right', just: 'justify', dist: 'justify' };
const ANCHORS: Readonly<Record<string, VerticalAlign>> = { t: 'top', ctr: 'middle', b: 'bottom' };

export const alignOf = (value: string | undefined): TextAlign | undefined =>
  value !== undefined && Object.hasOwn(ALIGNS, value) ? ALIGNS[value] : undefined;
export const anchorOf = (value: string | undefined): VerticalAlign | undefined =>
  value !== undefined && Object.hasOwn(ANCHORS, value) ? ANCHORS[value] : undefined;

const sizeAttr = (node: XmlNode | null): number | null => {
  const sz = numAttr(node, 'sz', 0);
  return sz > 0 ? sz / 100 : null;
};

export function masterLevelDefaults(style: XmlNode | null, ctx: ColorContext, defaults: TextDefaults): TextDefaults {
  if (!style) return defaults;
  const levelSizes: number[] = [];
  let previous = defaults.size;
  for (let level = 1; level <= 5; level++) {
    const size = sizeAttr(nodeAtPath(style, `a:lvl${level}pPr/a:defRPr`));
    previous = size ?? previous;
    levelSizes.push(previous);
  }
  const lvl1 = childNamed(style, 'a:lvl1pPr');
  const defRPr = childNamed(lvl1, 'a:defRPr');
  const b = attrOf(defRPr, 'b');
  return {
    size: levelSizes[0],
    levelSizes,
    color: colorOf(childNamed(defRPr, 'a:solidFill'), ctx) ?? defaults.color,
    font: defaults.font,
    bold: b === '1' || (b === undefined && defaults.bold),
    bullet:
      childNamed(lvl1, 'a:buChar') !== null ||
      childNamed(lvl1, 'a:buAutoNum') !== null ||
      (defaults.bullet && childNamed(lvl1, 'a:buNone') === null),
    align: alignOf(attrOf(lvl1, 'algn')) ?? defaults.align,
  };
}

export function placeholderTextDefaults(ic: ImportContext, ph: Placeholder | null): TextDefaults {
  const base: TextDefaults = {
    size: 18,
    levelSizes: [18, 18, 18, 18, 18],
    color: schemeColor('tx1', ic.ctx) ?? '#000000',
    font: ic.fonts.minor,
    bold: false,
    bullet: false,
    align: 'left',
  };
  const styles = ic.masterStyles;
  if (!ph) return masterLevelDefaults(childNamed(styles, 'p:otherStyle'), ic.ctx, base);
  if (ph.type === 'title' || ph.type === 'ctrTitle') {
    return masterLevelDefaults(childNamed(styles, 'p:titleStyle'), ic.ctx, {
      ...base,
      size: 44,
      font: ic.fonts.major,
      levelSizes: [44, 44, 44, 44, 44],
    });
  }
  const body = masterLevelDefaults(childNamed(styles, 'p:bodyStyle'), ic.ctx, {
    ...base,
    size: 28,
    bullet: true,
    levelSizes: [28, 24, 20, 20, 20],
  });
  return ph.type === 'body' || ph.type === 'obj' ? body : { ...body, bullet: false };
}

function typefaceOf(rPr: XmlNode | null, fonts: ThemeFonts): string | undefined {
  const face = attrOf(childNamed(rPr, 'a:latin'), 'typeface');
  if (!face) return undefined;
  // Theme references: "+mj-lt", "+mn-lt" and their East Asian and complex-script forms.
  if (face.startsWith('+mj-')) return fonts.major ?? undefined;
  if (face.startsWith('+mn-')) return fonts.minor ?? undefined;
  return face;
}

/** The external address a relationship id names, or null (slide jumps and parts are no links). */
export type LinkTarget = (relId: string) => string | null;

const noLinks: LinkTarget = () => null;

/**
 * A run's click link when it opens an address. Actions (slide jumps, programs, sounds) are other
 * things than links and are left alone.
 */
function runLink(rPr: XmlNode | null, links: LinkTarget): { url: string; hlink: XmlNode } | null {
  const hlink = childNamed(rPr, 'a:hlinkClick');
  if (!hlink) return null;
  const action = attrOf(hlink, 'action');
  if (action !== undefined && action !== '') return null;
  const id = attrOf(hlink, 'r:id');
  const url = id ? links(id) : null;
  return url ? { url, hlink } : null;
}

function runProps(rPr: XmlNode | null, ctx: ColorContext, fonts: ThemeFonts, text: string, links: LinkTarget = noLinks): TextRun {
  const run: TextRun = { text };
  if (!rPr) return run;
  if (attrOf(rPr, 'b') === '1') run.bold = true;
  if (attrOf(rPr, 'i') === '1') run.italic = true;
  const u = attrOf(rPr, 'u');
  if (u !== undefined && u !== 'none') run.underline = true;
  const strike = attrOf(rPr, 'strike');
  if (strike !== undefined && strike !== 'noStrike') run.strike = true;
  const size = sizeAttr(rPr);
  if (size !== null) run.size = size;
  const color = colorOf(childNamed(rPr, 'a:solidFill'), ctx);
  if (color) run.color = color;
  const font = typefaceOf(rPr, fonts);
  if (font) run.font = font;
  const highlight = colorOf(childNamed(rPr, 'a:highlight'), ctx);
  if (highlight) run.highlight = highlight;
  const baseline = Number(attrOf(rPr, 'baseline') ?? '0') / 1000;
  if (Number.isFinite(baseline) && baseline !== 0) run.baseline = Math.max(-100, Math.min(100, baseline));
  const link = runLink(rPr, links);
  if (link) {
    run.link = link.url;
    // A link shows in the theme's link colour and underlined unless it says otherwise.
    const ownColor = attrOf(nodeAtPath(link.hlink, 'a:extLst/a:ext/ahyp:hlinkClr'), 'val') === 'tx';
    const linkColor = ownColor ? null : schemeColor('hlink', ctx);
    if (linkColor) run.color = linkColor;
    if (attrOf(rPr, 'u') === undefined) run.underline = true;
  }
  return run;
}

export function importRun(node: XmlNode, ctx: ColorContext, fonts: ThemeFonts, links: LinkTarget = noLinks): TextRun | null {
  let text = '';
  for (const child of childrenOf(node)) if (child.name === 'a:t') text += textOf(carry(child));
  if (text === '') return null;
  return runProps(childNamed(node, 'a:rPr'), ctx, fonts, text, links);
}

const isBlank = (text: string) => text.trim() === '';

/**
 * The runs, fields and breaks of a paragraph in order. Content a reader may not know (equations)
 * comes in alternative forms: the fallback's runs are the text every reader shows.
 */
export function paragraphContent(p: XmlNode): readonly XmlNode[] {
  const out: XmlNode[] = [];
  for (const child of childrenOf(p)) {
    if (child.name !== 'mc:AlternateContent') {
      out.push(child);
      continue;
    }
    // The branch not taken (an equation's own form) stays unrecorded, so it counts as not kept.
    const fallback = peekChild(child, 'mc:Fallback');
    const branch = fallback && childrenOf(fallback).length > 0 ? fallback : peekChild(child, 'mc:Choice');
    if (branch) {
      carry(child);
      carry(branch);
      out.push(...childrenOf(branch));
    }
  }
  return out;
}

/** One side's inset in slide points; a negative value counts as none. */
const insetOf = (bodyPr: XmlNode | null, name: string, fallback: number, scale: number): number =>
  round1((Math.max(0, numAttr(bodyPr, name, fallback)) / EMU_PER_PT) * scale);

/**
 * What a paragraph level inherits, nearest first: the level's style in the shape's own list
 * style, then in its layout placeholder's and its master placeholder's list styles.
 */
export type LevelStyles = readonly XmlNode[];

const levelStylesOf = (listStyles: readonly (XmlNode | null)[], level: number): XmlNode[] =>
  listStyles.map((list) => childNamed(list, `a:lvl${level + 1}pPr`)).filter((n): n is XmlNode => n !== null);

/** The first of the level styles' default run properties that gives a value. */
function inheritedRun<T>(styles: LevelStyles, read: (defRPr: XmlNode) => T | null | undefined): T | undefined {
  for (const style of styles) {
    const defRPr = childNamed(style, 'a:defRPr');
    const value = defRPr ? read(defRPr) : undefined;
    if (value !== null && value !== undefined) return value;
  }
  return undefined;
}

const BULLET_NODES = ['a:buNone', 'a:buAutoNum', 'a:buChar', 'a:buBlip'];

export function importParagraph(
  runs: TextRun[],
  pPr: XmlNode | null,
  levelStyles: LevelStyles,
  level: number,
  defaults: TextDefaults,
): TextParagraph {
  const paragraph: TextParagraph = { runs: runs.length > 0 ? runs : [{ text: '' }] };
  const align = [pPr, ...levelStyles].map((n) => alignOf(attrOf(n, 'algn'))).find((a) => a !== undefined) ?? defaults.align;
  if (align !== 'left') paragraph.align = align;
  // The nearest node that says anything about bullets decides.
  const decider = [pPr, ...levelStyles].find((n) => n !== null && BULLET_NODES.some((name) => peekChild(n, name) !== null)) ?? null;
  const bullet = decider
    ? childNamed(decider, 'a:buNone')
      ? null
      : childNamed(decider, 'a:buAutoNum')
        ? 'number'
        : 'bullet'
    : defaults.bullet
      ? 'bullet'
      : null;
  // The deck draws its own bullet: the file's bullet mark counts as carried only as that kind.
  if (bullet === 'bullet' && decider) childNamed(decider, 'a:buChar');
  if (bullet && runs.some((r) => !isBlank(r.text))) paragraph.bullet = bullet;
  if (level > 0) paragraph.level = level;
  return paragraph;
}

/** Run looks a paragraph level inherits from list styles: colour, weight, slant and face. */
interface InheritedLook {
  color?: string;
  bold?: boolean;
  italic?: boolean;
  font?: string;
}

function inheritedLook(styles: LevelStyles, ctx: ColorContext, fonts: ThemeFonts): InheritedLook {
  const look: InheritedLook = {};
  const color = inheritedRun(styles, (d) => colorOf(childNamed(d, 'a:solidFill'), ctx));
  if (color) look.color = color;
  const bold = inheritedRun(styles, (d) => (attrOf(d, 'b') === undefined ? null : attrOf(d, 'b') === '1' || attrOf(d, 'b') === 'true'));
  if (bold !== undefined) look.bold = bold;
  const italic = inheritedRun(styles, (d) => (attrOf(d, 'i') === undefined ? null : attrOf(d, 'i') === '1' || attrOf(d, 'i') === 'true'));
  if (italic !== undefined) look.italic = italic;
  const font = inheritedRun(styles, (d) => typefaceOf(d, fonts));
  if (font) look.font = font;
  return look;
}

/** The text of a shape's "p:txBody", or null when it holds no visible text. */
export function importTextBody(
  txBody: XmlNode | null,
  ctx: ColorContext,
  fonts: ThemeFonts,
  defaults: TextDefaults,
  scale: number,
  placeholderListStyles: readonly (XmlNode | null)[] = [],
  links: LinkTarget = noLinks,
): TextBody | null {
  if (!txBody) return null;
  const listStyles = [childNamed(txBody, 'a:lstStyle'), ...placeholderListStyles];
  // The body's own look is that of its first level; other levels differ on their runs.
  const bodyLook = inheritedLook(levelStylesOf(listStyles, 0), ctx, fonts);
  const bodyColor = bodyLook.color ?? defaults.color;
  const bodyBold = bodyLook.bold ?? defaults.bold;
  const bodyFont = bodyLook.font ?? defaults.font;
  const bodyItalic = bodyLook.italic ?? false;
  const paragraphs: TextParagraph[] = [];
  let anyText = false;
  for (const p of childrenOf(txBody)) {
    if (p.name !== 'a:p') continue;
    carry(p);
    const pPr = childNamed(p, 'a:pPr');
    const level = Math.max(0, Math.min(4, Math.trunc(numAttr(pPr, 'lvl', 0))));
    const levelStyles = levelStylesOf(listStyles, level);
    const runs: TextRun[] = [];
    for (const child of paragraphContent(p)) {
      if (child.name === 'a:r' || child.name === 'a:fld') {
        carry(child);
        const run = importRun(child, ctx, fonts, links);
        if (run) runs.push(run);
      } else if (child.name === 'a:br') {
        carry(child);
        runs.push(runProps(childNamed(child, 'a:rPr'), ctx, fonts, '\n'));
      }
    }
    const endSize = sizeAttr(childNamed(p, 'a:endParaRPr'));
    const levelSize = inheritedRun(levelStyles, sizeAttr) ?? defaults.levelSizes[level] ?? defaults.size;
    const look = level === 0 ? bodyLook : inheritedLook(levelStyles, ctx, fonts);
    // An empty paragraph is as tall as its end mark says.
    if (runs.length === 0) runs.push({ text: '' });
    for (const run of runs) {
      if (run.size === undefined && endSize !== null && endSize !== levelSize) run.size = endSize;
      if (run.size === undefined && levelSize !== defaults.size) run.size = levelSize;
      if (run.color === undefined && look.color !== undefined && look.color !== bodyColor) run.color = look.color;
      if (run.bold === undefined && look.bold !== undefined && look.bold !== bodyBold) run.bold = look.bold;
      if (run.italic === undefined && look.italic !== undefined && look.italic !== bodyItalic) run.italic = look.italic;
      if (run.font === undefined && look.font !== undefined && look.font !== bodyFont) run.font = look.font;
    }
    if (runs.some((r) => !isBlank(r.text))) anyText = true;
    paragraphs.push(importParagraph(runs, pPr, levelStyles, level, defaults));
  }
  if (!anyText) return null;

  const bodyPr = childNamed(txBody, 'a:bodyPr');
  const fontScaleRaw = numAttr(childNamed(bodyPr, 'a:normAutofit'), 'fontScale', 100000) / 100000;
  const fontScale = fontScaleRaw > 0 ? fontScaleRaw : 1;
  for (const p of paragraphs) {
    for (const run of p.runs) {
      if (run.size === undefined) continue;
      run.size = round1(run.size * scale);
      if (fontScale < 1) run.size = round1(run.size * fontScale);
    }
  }
  const body: TextBody = {
    paragraphs,
    valign: anchorOf(attrOf(bodyPr, 'anchor')) ?? 'top',
    size: round1(defaults.size * scale * Math.min(1, fontScale)),
    color: bodyColor,
    font: bodyFont,
    inset: insetOf(bodyPr, 'lIns', 91440, scale),
  };
  // The other sides as the file gives them: the top one decides where the first line starts.
  const insets = {
    top: insetOf(bodyPr, 'tIns', 45720, scale),
    right: insetOf(bodyPr, 'rIns', 91440, scale),
    bottom: insetOf(bodyPr, 'bIns', 45720, scale),
  };
  if (insets.top !== body.inset || insets.right !== body.inset || insets.bottom !== body.inset) body.insets = insets;
  if (bodyBold) body.bold = true;
  if (bodyItalic) body.italic = true;
  return body;
}

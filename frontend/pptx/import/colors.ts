// DrawingML colours of an imported package: theme scheme, colour map, colour elements with their
// transforms, fills and their transparency.
import { applyColorTransforms, hslToRgb, normalizeHex, rgbToHex, type ColorTransform } from '../../design/colors';
import { attrOf, carry, childNamed, childrenOf, nodeAtPath, type XmlNode } from '../package';

export interface ColorContext {
  scheme: Record<string, string>;
  map: Record<string, string>;
}

export interface ThemeFonts {
  major: string | null;
  minor: string | null;
}

export const emptyColorContext = (): ColorContext => ({ scheme: {}, map: {} });

export const presetColorNames: Readonly<Record<string, string>> = Object.freeze({
  black: '#000000',
  white: '#FFFFFF',
  red: '#FF0000',
  green: '#008000',
  blue: '#0000FF',
  yellow: '#FFFF00',
  gray: '#808080',
  grey: '#808080',
  orange: '#FFA500',
  purple: '#800080',
});

const COLOR_ELEMENTS: ReadonlySet<string> = new Set([
  'a:srgbClr',
  'a:schemeClr',
  'a:sysClr',
  'a:prstClr',
  'a:scrgbClr',
  'a:hslClr',
]);
const TRANSFORMS: ReadonlySet<string> = new Set(['a:lumMod', 'a:lumOff', 'a:tint', 'a:shade']);
const ALPHAS: ReadonlySet<string> = new Set(['a:alpha', 'a:alphaMod', 'a:alphaOff']);
const ALIASES: Readonly<Record<string, string>> = { bg1: 'lt1', tx1: 'dk1', bg2: 'lt2', tx2: 'dk2' };

const has = (record: Record<string, string>, key: string) => Object.hasOwn(record, key);

export function schemeColor(name: string, ctx: ColorContext): string | null {
  const key = has(ctx.map, name) ? ctx.map[name] : has(ALIASES, name) ? ALIASES[name] : name;
  return has(ctx.scheme, key) ? ctx.scheme[key] : null;
}

export function colorElementOf(node: XmlNode | null | undefined, elements: ReadonlySet<string> = COLOR_ELEMENTS): XmlNode | null {
  if (!node) return null;
  for (const child of node.children) if (elements.has(child.name)) return carry(child);
  return null;
}

const numberOf = (value: string | undefined): number => {
  const n = Number(value);
  return value === undefined || value.trim() === '' || !Number.isFinite(n) ? 0 : n;
};

/** scRGB channels are linear light: they are brought to sRGB with its transfer curve. */
export function linearToSrgbChannel(value: number): number {
  const c = Math.min(1, Math.max(0, value / 100000));
  const s = c <= 0.0031308 ? 12.92 * c : 1.055 * c ** (1 / 2.4) - 0.055;
  return Math.round(s * 255);
}

function scrgbHex(el: XmlNode): string {
  return rgbToHex([linearToSrgbChannel(numberOf(attrOf(el, 'r'))), linearToSrgbChannel(numberOf(attrOf(el, 'g'))), linearToSrgbChannel(numberOf(attrOf(el, 'b')))]);
}

function hslHex(el: XmlNode): string {
  const hue = ((numberOf(attrOf(el, 'hue')) / 60000 / 360) % 1 + 1) % 1;
  const clamp = (v: number) => Math.min(1, Math.max(0, v / 100000));
  return rgbToHex(hslToRgb([hue, clamp(numberOf(attrOf(el, 'sat'))), clamp(numberOf(attrOf(el, 'lum')))]));
}

function baseColor(el: XmlNode, ctx: ColorContext, placeholder: string | null): string | null {
  switch (el.name) {
    case 'a:srgbClr':
      return normalizeHex(attrOf(el, 'val'));
    case 'a:sysClr':
      return normalizeHex(attrOf(el, 'lastClr')) ?? (attrOf(el, 'val') === 'window' ? '#FFFFFF' : '#000000');
    case 'a:prstClr':
    {
      const name = attrOf(el, 'val') ?? '';
      return has(presetColorNames, name) ? presetColorNames[name] : null;
    }
    case 'a:schemeClr': {
      const name = attrOf(el, 'val');
      if (name === 'phClr') return placeholder;
      return name === undefined ? null : schemeColor(name, ctx);
    }
    case 'a:scrgbClr':
      return scrgbHex(el);
    case 'a:hslClr':
      return hslHex(el);
    default:
      return null;
  }
}

/** Applies the lightness transforms of a colour element to a colour. */
export function withTransforms(color: string, el: XmlNode, transforms: ReadonlySet<string> = TRANSFORMS): string {
  const list: ColorTransform[] = [];
  for (const child of childrenOf(el)) {
    if (transforms.has(child.name)) list.push({ name: child.name.slice(2), val: attrOf(carry(child), 'val') });
  }
  return (list.length > 0 ? applyColorTransforms(color, list) : color).toUpperCase();
}

/** The colour of the colour element inside the node, "#RRGGBB", or null. */
export function colorOf(node: XmlNode | null | undefined, ctx: ColorContext, placeholder: string | null = null): string | null {
  const el = colorElementOf(node);
  if (!el) return null;
  const base = baseColor(el, ctx, placeholder);
  return base ? withTransforms(base, el) : null;
}

/** Opacity 0..1 of the colour element inside the node (its alpha transforms); 1 when it has none. */
export function alphaOf(node: XmlNode | null | undefined): number {
  const el = colorElementOf(node);
  if (!el) return 1;
  let alpha = 1;
  for (const child of childrenOf(el)) {
    if (!ALPHAS.has(child.name)) continue;
    const v = Number(attrOf(carry(child), 'val')) / 100000;
    if (!Number.isFinite(v)) continue;
    if (child.name === 'a:alpha') alpha = v;
    else if (child.name === 'a:alphaMod') alpha *= v;
    else if (child.name === 'a:alphaOff') alpha += v;
  }
  return Math.min(1, Math.max(0, alpha));
}

export type Fill = 'none' | string | null;

/**
 * The node that carries a fill's colour: the solid fill, the first stop of a gradient, or the
 * foreground of a pattern (the flat colour the deck shows in their place).
 */
export function fillColorHolder(node: XmlNode | null | undefined): XmlNode | null {
  const solid = childNamed(node, 'a:solidFill');
  if (solid) return solid;
  const gradient = childNamed(node, 'a:gradFill');
  if (gradient) return nodeAtPath(gradient, 'a:gsLst/a:gs');
  return nodeAtPath(node, 'a:pattFill/a:fgClr');
}

export function fillOf(node: XmlNode | null | undefined, ctx: ColorContext, placeholder: string | null = null): Fill {
  if (!node) return null;
  if (childNamed(node, 'a:noFill')) return 'none';
  const holder = fillColorHolder(node);
  return holder ? colorOf(holder, ctx, placeholder) : null;
}

/** Opacity of a fill: of the colour `fillColorHolder` finds; 1 for anything else. */
export function fillAlphaOf(node: XmlNode | null | undefined): number {
  if (!node || childNamed(node, 'a:noFill')) return 1;
  return alphaOf(fillColorHolder(node));
}

// ---- theme ----------------------------------------------------------------------------------------

/** The theme's colour scheme by slot name, read with `readColor`; the four base slots always filled. */
export function themeColors(
  theme: XmlNode | null,
  readColor: (node: XmlNode, ctx: ColorContext) => string | null = colorOf,
): Record<string, string> {
  const scheme: Record<string, string> = {};
  const empty = emptyColorContext();
  for (const child of nodeAtPath(theme, 'a:themeElements/a:clrScheme')?.children ?? []) {
    const color = readColor(child, empty);
    if (color) scheme[child.name.startsWith('a:') ? child.name.slice(2) : child.name] = color;
  }
  scheme.dk1 ??= '#000000';
  scheme.lt1 ??= '#FFFFFF';
  scheme.dk2 ??= scheme.dk1;
  scheme.lt2 ??= scheme.lt1;
  return scheme;
}

export function themeFonts(theme: XmlNode | null): ThemeFonts {
  const scheme = nodeAtPath(theme, 'a:themeElements/a:fontScheme');
  const face = (name: string) => {
    const typeface = attrOf(nodeAtPath(scheme, `${name}/a:latin`), 'typeface');
    return typeface ? typeface : null;
  };
  return { major: face('a:majorFont'), minor: face('a:minorFont') };
}

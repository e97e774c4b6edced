// Colours as the company template reader reads them: the import's rules with fewer preset names,
// no HSL colours and no placeholder colour.
import { normalizeHex, rgbToHex } from '../../design/colors';
import { childNamed, type XmlNode } from '../package';
import { colorElementOf, linearToSrgbChannel, schemeColor, themeColors, withTransforms, type ColorContext } from '../import/colors';

const ELEMENTS: ReadonlySet<string> = new Set(['a:srgbClr', 'a:schemeClr', 'a:sysClr', 'a:prstClr', 'a:scrgbClr']);
const PRESETS: Readonly<Record<string, string>> = { black: '#000000', white: '#FFFFFF', red: '#FF0000', blue: '#0000FF' };

export function companyColorOf(node: XmlNode | null | undefined, ctx: ColorContext): string | null {
  const el = colorElementOf(node, ELEMENTS);
  if (!el) return null;
  let base: string | null = null;
  const val = el.attrs.val;
  switch (el.name) {
    case 'a:srgbClr':
      base = normalizeHex(val);
      break;
    case 'a:sysClr':
      base = normalizeHex(el.attrs.lastClr) ?? (val === 'window' ? '#FFFFFF' : '#000000');
      break;
    case 'a:prstClr':
      base = val !== undefined && Object.hasOwn(PRESETS, val) ? PRESETS[val] : null;
      break;
    case 'a:schemeClr':
      base = val === undefined || val === 'phClr' ? null : schemeColor(val, ctx);
      break;
    case 'a:scrgbClr': {
      // Linear-light channels, brought to sRGB as the import does.
      const channel = (v: string | undefined) => linearToSrgbChannel(Number.isFinite(Number(v)) && v !== undefined && v.trim() !== '' ? Number(v) : 0);
      base = rgbToHex([channel(el.attrs.r), channel(el.attrs.g), channel(el.attrs.b)]);
      break;
    }
    default:
      base = null;
  }
  return base ? withTransforms(base, el) : null;
}

export function solidFillColor(node: XmlNode | null | undefined, ctx: ColorContext): string | null {
  return companyColorOf(childNamed(node, 'a:solidFill'), ctx);
}

/** The scheme of a theme with the reader's colour rules. */
export function companyThemeColors(theme: XmlNode | null): Record<string, string> {
  return themeColors(theme, companyColorOf);
}

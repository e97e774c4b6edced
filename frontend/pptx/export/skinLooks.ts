// The colours and heading case, style and weight a curated skin draws its slides with. The deck
// stylesheet's skin blocks draw these on screen whatever the template's own tokens say, so the
// written file takes them too.
import type { ResolvedTheme } from '../../design/themes';

type PaletteKey = 'bgSolid' | 'fg' | 'muted' | 'accent' | 'accentText' | 'accent2' | 'surface' | 'sectionBg' | 'sectionFg';
export const paletteKeys: readonly PaletteKey[] = ['bgSolid', 'fg', 'muted', 'accent', 'accentText', 'accent2', 'surface', 'sectionBg', 'sectionFg'];

// The colours in the order of paletteKeys, then the heading case, style and weight; kept equal to
// skins.css and kitSkins.css by skinLooks.test.ts.
const rows: readonly (readonly [string, string])[] = [
  ['emerald-editorial', '#0F3B2E #F3EBDD #C9BFA9 #D8B45A #D8B45A #7FB69A #164A3A #F3EBDD #0F3B2E none normal 500'],
  ['bold-poster', '#FFE9D2 #1B1B1B #5B4B3F #E4352B #E4352B #1F4FD8 #FFF6EC #E4352B #FFE9D2 none normal 400'],
  ['editorial-forest', '#F4F1E8 #1F2B20 #5D665A #2F6B3A #2F6B3A #B8862B #E8E3D3 #1F3B26 #F4F1E8 none normal 600'],
  ['blue-professional', '#FFFFFF #0E1E3A #52607A #1F5FD6 #1F5FD6 #0FB5C9 #EEF3FB #0E2A5C #FFFFFF none normal 700'],
  ['sunlit', '#FFF7E8 #2E2212 #7A6548 #F2A516 #F2A516 #E46A3A #FFEFD0 #F2A516 #2E2212 none normal 600'],
  ['folio', '#F2EEE6 #141414 #5E5A53 #D9381E #D9381E #141414 #E7E1D5 #141414 #F2EEE6 uppercase normal 400'],
  ['greenhouse', '#EEF3E6 #1E3322 #56695A #3C8D4E #3C8D4E #E0A33B #DFEAD5 #1E3322 #EEF3E6 none normal 600'],
  ['gazette', '#F6F3EC #111111 #55524B #9E1B1B #9E1B1B #111111 #ECE7DB #111111 #F6F3EC none normal 800'],
  ['horizon', '#0D1B2A #F1F5F9 #A3B3C5 #FF8A3D #FF8A3D #4CC9F0 #16283C #FF8A3D #0D1B2A none normal 700'],
  ['cobalt', '#F4F6FB #0B1A4A #4E5B80 #1438C8 #1438C8 #FF5A36 #E3E8F6 #1438C8 #FFFFFF none normal 800'],
  ['overprint', '#F5EFE3 #1D2A6B #55608F #FF4F86 #FF4F86 #FFC92E #FFFFFF #FF4F86 #1D2A6B none normal 400'],
  ['grid', '#FFFFFF #111111 #5A5A5A #FF3B00 #FF3B00 #111111 #F2F2F2 #111111 #FFFFFF none normal 700'],
  ['noir', '#0B0B0C #F2EFE9 #A39E94 #C8A15A #C8A15A #8E1B1B #18181A #C8A15A #0B0B0C uppercase normal 400'],
  ['blueprint', '#0F3D7A #EAF2FF #A9C2E8 #FFFFFF #FFFFFF #FFD34D #174A8F #EAF2FF #0F3D7A uppercase normal 600'],
  ['field-notes', '#EFE6D2 #2C2A24 #6A6455 #B5542C #B5542C #4C6B4A #E4D8BE #4C6B4A #EFE6D2 none normal 600'],
  ['launchpad', '#0E0B2A #F4F2FF #B0A9D9 #7C5CFF #7C5CFF #2EE6A6 #1B1645 #7C5CFF #FFFFFF none normal 800'],
  ['terracotta', '#F6EDE3 #3A2218 #7A5D50 #C4623A #C4623A #6E8B5B #EEDDCD #C4623A #FFF6EE none normal 400'],
  ['atelier', '#FAF7F2 #1A1714 #6B645B #8C6A43 #8C6A43 #1A1714 #F0EAE0 #1A1714 #FAF7F2 none normal 500'],
  ['crayon', '#FFFBEF #2B2B2B #666055 #FF6B6B #FF6B6B #4D96FF #FFF1C9 #4D96FF #FFFFFF none normal 600'],
  ['terminal', '#0C0F0A #C8F7C5 #7FA97A #39FF14 #39FF14 #FFB000 #131A11 #39FF14 #0C0F0A none normal 700'],
  ['boardroom', '#FFFFFF #14213D #5C6780 #0A7C86 #0A7C86 #F4A300 #F1F4F8 #14213D #FFFFFF none normal 700'],
  ['zine', '#F1ECE1 #151515 #514C44 #FF2E63 #FF2E63 #08D9D6 #FFFFFF #151515 #F1ECE1 uppercase normal 400'],
  ['gallery', '#F7F7F5 #161616 #6B6B68 #161616 #161616 #B9A37E #EDEDEA #161616 #F7F7F5 none normal 400'],
  ['gilded', '#14110B #F3E6C4 #BBA97F #D4AF37 #D4AF37 #8C6D1F #201B12 #D4AF37 #14110B uppercase normal 600'],
];

export interface SkinLook {
  readonly colours: Readonly<Record<PaletteKey, string>>;
  readonly caps: boolean;
  readonly italic: boolean;
  readonly headingWeight: number;
}

export const skinLooks: ReadonlyMap<string, SkinLook> = new Map(
  rows.map(([id, row]) => {
    const values = row.split(' ');
    const colours = Object.freeze(Object.fromEntries(paletteKeys.map((key, i) => [key, values[i]])) as Record<PaletteKey, string>);
    const [headingCase, headingStyle, headingWeight] = values.slice(paletteKeys.length);
    return [id, Object.freeze({ colours, caps: headingCase === 'uppercase', italic: headingStyle === 'italic', headingWeight: Number(headingWeight) })];
  }),
);

/** The theme in its skin's look; unchanged without a curated skin or with company rules, which win on screen. */
export function withSkinLook(theme: Readonly<ResolvedTheme>): Readonly<ResolvedTheme> {
  if (theme.corporate || typeof theme.skin !== 'string') return theme;
  const look = skinLooks.get(theme.skin);
  return look ? { ...theme, ...look.colours, caps: look.caps, italic: look.italic, headingWeight: look.headingWeight } : theme;
}

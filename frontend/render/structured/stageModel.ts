// Everything a structured slide's stage carries, derived from the slide and the deck theme.
import { structuredLayouts, type DeckTheme, type FooterParts, type Slide, type ThemeBrand } from '../../deck/types';
import type { TemplateStyle } from '../../design/catalog';
import { applyBrand, resolveTheme, themeClassNames, themeCssVars, type ResolvedTheme } from '../../design/themes';
import { isKitSkin } from '../../design/skins';
import { placeSlidePhoto, stringHash31 } from '../../design/photoPlacement';
import { patternChrome } from '../../design/patterns';
import { templatePhotoUrl, type PhotoSize } from '../../design/photoUrls';
import { patternFontUrls, scriptFontUrls, scriptPatternVars } from '../../design/typography';
import { scriptOfText, type ScriptName } from '../../design/fonts';
import { cssUrl } from '../cssValues';
import { applyGradientToTheme, decodeGradient } from '../../design/gradient';

export interface StageInput {
  slide: Slide;
  theme?: DeckTheme['preset'] | string;
  themeStyle?: TemplateStyle | Record<string, unknown> | null;
  brand?: ThemeBrand | null;
  background?: string | null;
  index?: number;
  position?: number;
  footerParts?: FooterParts | null;
  photoSize?: PhotoSize;
}

export interface StageModel {
  theme: ResolvedTheme;
  stageTheme: ResolvedTheme;
  position: number;
  className: string;
  style: Record<string, string>;
  dataIndex?: string;
  dataScript?: string;
  gradientId: string | null;
  mainPhotoUrl: string | null;
  modeWord: string | null;
  cardPhotoUrls: (string | null)[];
  chrome: string | null;
  chromeText: string;
  fontUrls: string[];
  showFooter: boolean;
  logoUrl: string | null;
}

const bleedText = { fg: '#FFFFFF', muted: '#ECECEC', accentText: '#FFFFFF', sectionFg: '#FFFFFF' } as const;

/** The position that rotates photos: the given one, else index − 1, else a hash of the slide id. */
export function slidePosition(slide: Slide, position?: number, index?: number): number {
  if (typeof position === 'number' && Number.isFinite(position)) return position;
  if (typeof index === 'number' && Number.isFinite(index)) return index - 1;
  return stringHash31(typeof slide.id === 'string' ? slide.id : '');
}

function footerShown(parts: FooterParts | null | undefined, layout: string): boolean {
  if (!parts || layout === 'image-text') return false;
  return Boolean(parts.text) || Boolean(parts.number);
}

function chromeTextOf(slide: Slide): string {
  return slide.eyebrow || slide.title || slide.subtitle || '';
}

export function stageModel(input: StageInput): StageModel {
  const { slide } = input;
  const layout = String(slide.layout);
  const theme = applyBrand(resolveTheme(input.theme as never, (input.themeStyle ?? undefined) as never), input.brand ?? undefined);
  const position = slidePosition(slide, input.position, input.index);
  const placement = placeSlidePhoto(theme.photos ?? null, layout, position, theme.skin ?? null, theme.pattern ?? null);
  const photoSize = input.photoSize ?? 'lg';
  const mainPhotoUrl = placement && placement.mode !== 'cards' ? templatePhotoUrl(placement.id, photoSize) : null;
  const cardPhotoUrls =
    placement && placement.mode === 'cards' ? placement.cardIds.map((id) => templatePhotoUrl(id, 'sm')) : [];
  const effectiveMode = mainPhotoUrl || cardPhotoUrls.length > 0 ? placement!.mode : null;
  const kit = isKitSkin(theme.skin);
  const modeWord = effectiveMode && kit && effectiveMode !== 'cards' ? 'skin' : effectiveMode;
  const secondPhotoUrl = kit && placement ? templatePhotoUrl(placement.cardIds[0] ?? '', 'sm') : null;
  const gradientId = typeof input.background === 'string' && decodeGradient(input.background) ? input.background : null;
  const company = Boolean(theme.corporate);

  // White text over a full-bleed photo, else text colours adapted to the animated background.
  const stageTheme: ResolvedTheme =
    effectiveMode === 'bleed' && !theme.skin ? { ...theme, ...bleedText } : applyGradientToTheme(theme, gradientId);

  const script: ScriptName | null = theme.pattern ? scriptOfText(JSON.stringify(slide)) : null;
  const fontUrls = company
    ? []
    : script
      ? scriptFontUrls(theme.pattern ?? null, script)
      : patternFontUrls(theme.skin ?? null, theme.pattern ?? null);
  const chrome = company ? null : patternChrome(theme.pattern ?? null);

  // Only known layout names become classes; anything else draws as the bare stage.
  const layoutClass = (structuredLayouts as readonly string[]).includes(layout) ? `deck-l-${layout}` : '';
  const classes = ['deck-stage', themeClassNames(stageTheme), layoutClass];
  if (modeWord) classes.push(`has-photo pm-${modeWord}`);
  if (position % 2 === 1 || position % 2 === -1) classes.push('deck-alt');

  const style: Record<string, string> = { ...themeCssVars(stageTheme) };
  if (kit && mainPhotoUrl) style['--d-photo'] = cssUrl(mainPhotoUrl);
  if (kit && secondPhotoUrl) style['--d-photo2'] = cssUrl(secondPhotoUrl);
  if (!company) Object.assign(style, scriptPatternVars(theme.pattern ?? null, script));

  const logo = input.brand?.logoUrl;
  return {
    theme,
    stageTheme,
    position,
    className: classes.filter(Boolean).join(' '),
    style,
    dataIndex: typeof input.index === 'number' ? String(input.index).padStart(2, '0') : undefined,
    dataScript: script ?? undefined,
    gradientId,
    mainPhotoUrl,
    modeWord,
    cardPhotoUrls,
    chrome,
    chromeText: chrome === 'ticker' ? chromeTextOf(slide) : '',
    fontUrls,
    showFooter: footerShown(input.footerParts, layout),
    logoUrl: typeof logo === 'string' && logo ? logo : null,
  };
}

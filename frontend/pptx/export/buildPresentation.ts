// The presentation of an export: the writer set up, the media read up front, and every slide drawn
// one after another through the caller's hook.
import type { Deck, FooterParts, MediaRef, Slide } from '../../deck/types';
import type { CustomProperty } from '../import/customProperties';
import { applyGradientToTheme, gradientToJpeg } from '../../design/gradient';
import { applyBrand, resolveTheme, type ResolvedTheme } from '../../design/themes';
import { withSkinLook } from './skinLooks';
import { companyTextSizes, type SlideDrawContext } from './context';
import { loadWriter, type Presentation, type PresentationSlide } from './library';
import { loadSlideImages, reencodeTemplatePhoto } from './media';
import { drawStructuredSlide } from './structuredSlide';
import { xmlText } from './units';
import type { SlideGradient } from '../../render/slideBackground';

export const COMPANY_NAME = 'Tessaron Slides';

export interface RenderSlideArgs {
  pptxSlide: PresentationSlide;
  pptx: Presentation;
  slide: Slide;
  index: number;
  /** Draws the slide as a structured slide; gives the gradient its background still needs, or null. */
  renderDefault: () => SlideGradient | null;
}

/** Document properties of the written file; absent ones are those of a new file. */
export interface WrittenProperties {
  /** The author the opened file named; a new file names this program. */
  author?: string | null;
  subject?: string | null;
  /** Custom document properties of the opened file, written back as they were. */
  custom?: readonly CustomProperty[];
}

export interface BuildOptions {
  properties?: WrittenProperties;
  loadImage: (ref: MediaRef | string) => Promise<string | null>;
  footer?: (index: number) => FooterParts | null;
  renderSlide?: (args: RenderSlideArgs) => Promise<void> | void;
}

export interface BuiltPresentation {
  pptx: Presentation;
  missingImages: number[];
  missingLogo: boolean;
}

function templatePhotoIds(photos: { ids?: readonly string[]; cards?: readonly string[] | null } | null | undefined): string[] {
  if (!photos) return [];
  const all = [...(Array.isArray(photos.ids) ? photos.ids : []), ...(Array.isArray(photos.cards) ? photos.cards : [])];
  return [...new Set(all.filter((id): id is string => typeof id === 'string' && id !== ''))];
}

/** The theme structured slides are written with: the deck's, with brand, gradient and skin look. */
export function structuredTheme(deck: Deck): Readonly<ResolvedTheme> {
  // A curated skin's colours and heading case win over brand and gradient on screen; the file follows the screen.
  return withSkinLook(
    applyGradientToTheme(applyBrand(resolveTheme(deck.theme.preset, deck.theme.style), deck.theme.brand ?? null), deck.theme.background ?? null),
  );
}

export async function buildPresentation(title: string, deck: Deck, options: BuildOptions): Promise<BuiltPresentation> {
  const Writer = await loadWriter();
  const pptx = new Writer();
  pptx.layout = 'LAYOUT_WIDE';
  pptx.title = xmlText(title);
  pptx.company = COMPANY_NAME;
  // The writer library would name itself as author and subject.
  pptx.author = xmlText(options.properties?.author || COMPANY_NAME);
  pptx.subject = xmlText(options.properties?.subject ?? '');

  const theme = structuredTheme(deck);
  const backgroundImage = deck.theme.background ? (gradientToJpeg(deck.theme.background) ?? undefined) : undefined;
  const logoUrl = (deck.theme.brand?.logoUrl ?? '').trim();
  const photoIds = templatePhotoIds(theme.photos);

  const [slideImages, logo, photoList] = await Promise.all([
    loadSlideImages(deck.slides, options.loadImage),
    logoUrl ? options.loadImage(logoUrl).catch(() => null) : Promise.resolve(null),
    Promise.all(photoIds.map(async (id) => [id, await reencodeTemplatePhoto(id)] as const)),
  ]);
  const photos = new Map<string, string>();
  for (const [id, data] of photoList) if (data) photos.set(id, data);
  const corp = theme.corporate ? companyTextSizes(theme.corporate) : null;

  for (let index = 0; index < deck.slides.length; index++) {
    const slide = deck.slides[index];
    const pptxSlide = pptx.addSlide();
    const context: SlideDrawContext = {
      theme,
      pptx,
      ...(backgroundImage ? { backgroundImage } : {}),
      ...(slideImages.images.has(index) ? { image: slideImages.images.get(index) } : {}),
      ...(logo ? { logo } : {}),
      photos,
      position: index,
      corp,
      footer: options.footer ? options.footer(index) : null,
    };
    const renderDefault = () => drawStructuredSlide(pptxSlide, context, slide);
    if (options.renderSlide) await options.renderSlide({ pptxSlide, pptx, slide, index, renderDefault });
    else renderDefault();
  }
  return { pptx, missingImages: slideImages.missing, missingLogo: logoUrl !== '' && !logo };
}

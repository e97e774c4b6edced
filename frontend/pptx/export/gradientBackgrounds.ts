// Slide backgrounds the writer cannot express: a theme's gradient, written as the slide's own
// native gradient fill into the slide XML once the writer is done.
import type { SlideGradient } from '../../render/slideBackground';
import { pptxColor } from './units';

const per = (fraction: number) => Math.round(fraction * 100000);

/** The DrawingML gradient fill of a CSS gradient (angles and stops as CSS lays them out). */
function gradientFillXml(gradient: SlideGradient): string {
  const stops = gradient.stops.map((stop) => `<a:gs pos="${per(stop.at)}"><a:srgbClr val="${pptxColor(stop.color)}"/></a:gs>`).join('');
  // CSS measures from upwards, DrawingML from rightwards, both clockwise.
  const shade =
    gradient.kind === 'linear'
      ? `<a:lin ang="${Math.round((((gradient.angle - 90) % 360) + 360) % 360) * 60000}" scaled="0"/>`
      : `<a:path path="circle"><a:fillToRect l="${per(gradient.x)}" t="${per(gradient.y)}" r="${per(1 - gradient.x)}" b="${per(1 - gradient.y)}"/></a:path>`;
  return `<a:gradFill rotWithShape="1"><a:gsLst>${stops}</a:gsLst>${shade}</a:gradFill>`;
}

const SLIDE_PART = /^ppt\/slides\/slide(\d+)\.xml$/;

/** A patcher of slide XML that puts each gradient in place of the solid fill the writer gave its slide (numbered from 1). */
export function gradientBackgroundPatcher(gradients: ReadonlyMap<number, SlideGradient>): (name: string, xml: string) => string {
  return (name, xml) => {
    const number = SLIDE_PART.exec(name)?.[1];
    const gradient = number === undefined ? undefined : gradients.get(Number(number));
    if (!gradient) return xml;
    return xml.replace(/(<p:bg><p:bgPr>)<a:solidFill>[\s\S]*?<\/a:solidFill>/, (_all, head: string) => head + gradientFillXml(gradient));
  };
}

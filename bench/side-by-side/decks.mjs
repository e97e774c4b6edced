// The files the side-by-side benches open, made from corpus packages with JSZip.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const JSZip = createRequire(path.join(repo, 'frontend', 'package.json'))('jszip');

/** A colour no interface around a slide uses, to find where each program shows the slide. */
export const MARK = 0xff00ff;

const GROUP_START =
  '<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>' +
  '<p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr>';

function rect(id, name, x, y, cx, cy, fill, text = null) {
  const body = text
    ? `<p:txBody><a:bodyPr lIns="0" tIns="0" rIns="0" bIns="0"/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" sz="800"/><a:t>${text}</a:t></a:r></a:p></p:txBody>`
    : '';
  const fillXml = fill ? `<a:solidFill><a:srgbClr val="${fill}"/></a:solidFill>` : '<a:noFill/>';
  return (
    `<p:sp><p:nvSpPr><p:cNvPr id="${id}" name="${name}"/><p:cNvSpPr${text ? ' txBox="1"' : ''}/><p:nvPr/></p:nvSpPr>` +
    `<p:spPr><a:xfrm><a:off x="${Math.round(x)}" y="${Math.round(y)}"/><a:ext cx="${Math.round(cx)}" cy="${Math.round(cy)}"/></a:xfrm>` +
    `<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>${fillXml}<a:ln><a:noFill/></a:ln></p:spPr>${body}</p:sp>`
  );
}

async function slideSize(pkg) {
  const presentation = await pkg.file('ppt/presentation.xml').async('string');
  const m = /<p:sldSz cx="(\d+)" cy="(\d+)"/.exec(presentation);
  return { cx: Number(m[1]), cy: Number(m[2]) };
}

async function firstSlideName(pkg) {
  const rels = await pkg.file('ppt/_rels/presentation.xml.rels').async('string');
  const presentation = await pkg.file('ppt/presentation.xml').async('string');
  const firstId = /<p:sldId [^>]*r:id="([^"]+)"/.exec(presentation)[1];
  const target = new RegExp(`<Relationship [^>]*Id="${firstId}"[^>]*>`).exec(rels)[0];
  return 'ppt/' + /Target="([^"]+)"/.exec(target)[1].replace(/^\/?ppt\//, '');
}

async function replaceFirstSlideShapes(source, target, shapes) {
  const pkg = await JSZip.loadAsync(fs.readFileSync(source));
  const name = await firstSlideName(pkg);
  const size = await slideSize(pkg);
  const xml = await pkg.file(name).async('string');
  const tree = `<p:spTree>${GROUP_START}${shapes(size)}</p:spTree>`;
  pkg.file(name, xml.replace(/<p:spTree>[\s\S]*<\/p:spTree>/, tree));
  fs.writeFileSync(target, await pkg.generateAsync({ type: 'nodebuffer', compression: 'DEFLATE' }));
  return target;
}

/** The same package with its first slide covered by one rectangle of the marking colour. */
export function writeMarkedCopy(source, target) {
  const hex = MARK.toString(16).padStart(6, '0').toUpperCase();
  return replaceFirstSlideShapes(source, target, ({ cx, cy }) => rect(2, 'Mark', 0, 0, cx, cy, hex));
}

/**
 * The same package with `count` small shapes on its first slide in a grid: the first one, to drag,
 * an orange rectangle; then filled rectangles and text boxes in turn.
 */
export function writeDeckOfElements(source, count, target) {
  return replaceFirstSlideShapes(source, target, ({ cx, cy }) => {
    const columns = 20;
    const rows = Math.ceil(count / columns);
    const w = cx / columns;
    const h = cy / rows;
    let shapes = '';
    for (let i = 0; i < count; i++) {
      const [x, y] = [(i % columns) * w + w * 0.1, Math.floor(i / columns) * h + h * 0.1];
      if (i === 0) shapes += rect(10, 'Drag', x, y, w * 0.8, h * 0.8, 'F59E0B');
      else if (i % 2 === 0) shapes += rect(10 + i, `Box ${i}`, x, y, w * 0.8, h * 0.8, '2563EB');
      else shapes += rect(10 + i, `Label ${i}`, x, y, w * 0.8, h * 0.8, null, `Item ${i}`);
    }
    return shapes;
  });
}

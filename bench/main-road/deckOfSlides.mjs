// A presentation of exactly N slides made from a corpus file by repeating its slides in order, for
// benches that need a deck of a given length from a real-world package.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const JSZip = createRequire(path.join(repo, 'frontend', 'package.json'))('jszip');
export const corpusDir = path.resolve(repo, '..', 'shared', 'corpus', 'pptx');

const SLIDE_TYPE = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide';
const SLIDE_CONTENT = 'application/vnd.openxmlformats-officedocument.presentationml.slide+xml';

export async function writeDeckOfSlides(source, count, target) {
  const pkg = await JSZip.loadAsync(fs.readFileSync(source));
  const numbers = Object.keys(pkg.files)
    .map((name) => /^ppt\/slides\/slide(\d+)\.xml$/.exec(name)?.[1])
    .filter(Boolean)
    .map(Number)
    .sort((a, b) => a - b);
  if (numbers.length === 0) throw new Error(`${source} has no slides`);
  let types = await pkg.file('[Content_Types].xml').async('string');
  let rels = await pkg.file('ppt/_rels/presentation.xml.rels').async('string');
  let presentation = await pkg.file('ppt/presentation.xml').async('string');
  const maxId = Math.max(...[...presentation.matchAll(/<p:sldId [^>]*id="(\d+)"/g)].map((m) => Number(m[1])), 255);
  let added = '';
  for (let i = numbers.length; i < count; i++) {
    const from = numbers[i % numbers.length];
    const name = `slide${1000 + i}.xml`;
    pkg.file(`ppt/slides/${name}`, await pkg.file(`ppt/slides/slide${from}.xml`).async('string'));
    const slideRels = pkg.file(`ppt/slides/_rels/slide${from}.xml.rels`);
    if (slideRels) {
      // A copy must not share the original's notes page.
      const text = (await slideRels.async('string')).replace(/<Relationship [^>]*notesSlide[^>]*\/>/g, '');
      pkg.file(`ppt/slides/_rels/${name}.rels`, text);
    }
    types = types.replace('</Types>', `<Override PartName="/ppt/slides/${name}" ContentType="${SLIDE_CONTENT}"/></Types>`);
    const rid = `rIdCopy${i}`;
    rels = rels.replace('</Relationships>', `<Relationship Id="${rid}" Type="${SLIDE_TYPE}" Target="slides/${name}"/></Relationships>`);
    added += `<p:sldId id="${maxId + 1 + i}" r:id="${rid}"/>`;
  }
  presentation = presentation.replace('</p:sldIdLst>', `${added}</p:sldIdLst>`);
  pkg.file('[Content_Types].xml', types);
  pkg.file('ppt/_rels/presentation.xml.rels', rels);
  pkg.file('ppt/presentation.xml', presentation);
  fs.writeFileSync(target, await pkg.generateAsync({ type: 'nodebuffer', compression: 'DEFLATE' }));
  return target;
}

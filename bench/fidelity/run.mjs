// How our drawing matches LibreOffice's: every file of the public corpus as the import opens it,
// and one deck per curated template as the export writes it. LibreOffice converts each file to PDF,
// our print path prints the opened (or the template's own) deck; both PDFs' text lines are matched
// by text and their pages compared as pictures. `node bench/fidelity/run.mjs [--only name,...]`;
// `--compare` compares the PDFs of the last run again without drawing or converting.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from '../../frontend/e2e-browser/chromium.mjs';
import { frontendDir, startViteServer } from '../../frontend/e2e-browser/viteServer.mjs';
import { comparePage, frameOf, pdfPages } from './pdfLines.mjs';
import { crop, pagePicture, pagePictures, pictureDifference, writeSideBySide } from './pictures.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const corpusDir = process.env.FIDELITY_CORPUS ?? join(root, '..', 'shared', 'corpus', 'pptx');
const out = join(root, 'build', 'bench-fidelity');
const JSZip = createRequire(join(frontendDir, 'package.json'))('jszip');
const onlyArg = process.argv.indexOf('--only');
const only = onlyArg > 0 ? new Set(process.argv[onlyArg + 1].split(',')) : null;
const WORST_PAGES = 6;
// Picture size of a whole 16:9 page: small enough to forgive anti-aliasing, large enough for layout.
const PICTURE = [240, 135];

/** Visible slides in show order, each with whether it holds a chart, SmartArt or an embedded object. */
async function slideKinds(bytes) {
  const pkg = await JSZip.loadAsync(bytes);
  const text = async (name) => (await pkg.file(name)?.async('string')) ?? '';
  const presentation = await text('ppt/presentation.xml');
  const rels = await text('ppt/_rels/presentation.xml.rels');
  const targets = new Map([...rels.matchAll(/<Relationship\b[^>]*>/g)].map(([tag]) => [/Id="([^"]+)"/.exec(tag)?.[1], /Target="([^"]+)"/.exec(tag)?.[1]]));
  const slides = [];
  for (const [, id] of presentation.matchAll(/<p:sldId\b[^>]*r:id="([^"]+)"/g)) {
    const target = targets.get(id);
    if (!target) continue;
    const xml = await text(target.startsWith('/') ? target.slice(1) : join('ppt', target));
    if (/<p:sld\b[^>]*\sshow="(0|false)"/.test(xml)) continue;
    slides.push({ leftOut: /drawingml\/2006\/(chart|diagram)|<p:oleObj\b/.test(xml) });
  }
  return slides;
}

function convertWithLibreOffice(inputs, outDir) {
  const profile = mkdtempSync(join(tmpdir(), 'lo-profile-'));
  try {
    execFileSync(
      'soffice',
      [`-env:UserInstallation=${pathToFileURL(profile).href}`, '--headless', '--norestore', '--nolockcheck', '--convert-to', 'pdf', '--outdir', outDir, ...inputs],
      { stdio: 'pipe', timeout: 900_000 },
    );
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
}

async function printOurs(page, pdfPath) {
  await page.evaluate(() => window.bench.holdPrint());
  await page.pdf({ path: pdfPath, width: '13.333in', height: '7.5in', printBackground: true, preferCSSPageSize: true });
  await page.evaluate(() => window.bench.releasePrint());
}

/** Opens and prints every input; gives each set's entries with the files to compare. */
async function drawOurs(page, corpusFiles, templates) {
  const entries = [];
  for (const file of corpusFiles) {
    const name = basename(file, '.pptx');
    const bytes = readFileSync(file);
    const entry = { set: 'corpus', name, pptx: join(out, 'corpus', `${name}.pptx`), ours: join(out, 'corpus', `${name}.ours.pdf`) };
    writeFileSync(entry.pptx, bytes);
    try {
      entry.kinds = await slideKinds(bytes);
      await page.evaluate((b64) => window.bench.openPptx(b64), bytes.toString('base64'));
      await printOurs(page, entry.ours);
    } catch (error) {
      entry.error = String(error.message ?? error).split('\n')[0];
    }
    entries.push(entry);
  }
  for (const id of templates) {
    const entry = { set: 'templates', name: id, pptx: join(out, 'templates', `${id}.pptx`), ours: join(out, 'templates', `${id}.ours.pdf`) };
    try {
      const { base64 } = await page.evaluate((i) => window.bench.openTemplate(i), id);
      const bytes = Buffer.from(base64, 'base64');
      writeFileSync(entry.pptx, bytes);
      entry.kinds = await slideKinds(bytes);
      await printOurs(page, entry.ours);
    } catch (error) {
      entry.error = String(error.message ?? error).split('\n')[0];
    }
    entries.push(entry);
  }
  return entries;
}

function compareEntry(entry) {
  const theirsPdf = join(dirname(entry.pptx), 'lo', `${entry.name}.pdf`);
  if (!existsSync(theirsPdf)) return { ...entry, error: entry.error ?? 'LibreOffice wrote no PDF' };
  if (entry.error) return entry;
  const theirs = pdfPages(theirsPdf);
  const ours = pdfPages(entry.ours);
  const pages = [];
  const count = Math.min(theirs.length, ours.length);
  if (count === 0) return { ...entry, theirsPdf, theirPages: theirs.length, ourPages: ours.length, pages };
  // Every page of one file has the file's slide size, so one frame serves them all.
  const frame = frameOf(theirs[0], ours[0]);
  const px = PICTURE[0] / ours[0].width;
  const box = [Math.round(frame.dx * px), Math.round(frame.dy * px), Math.round(frame.width * px), Math.round(theirs[0].height * frame.scale * px)];
  const ourPictures = pagePictures(entry.ours, ...PICTURE);
  const theirPictures = pagePictures(theirsPdf, box[2], box[3]);
  for (let i = 0; i < count; i++) {
    const difference = pictureDifference(crop(ourPictures[i], ...box), theirPictures[i]);
    pages.push({ index: i + 1, leftOut: entry.kinds?.[i]?.leftOut ?? false, difference, ...comparePage(theirs[i], ours[i]) });
  }
  return { ...entry, theirsPdf, theirPages: theirs.length, ourPages: ours.length, pages };
}

const pct = (n, d) => (d === 0 ? '   -  ' : `${((100 * n) / d).toFixed(1).padStart(5)} %`);

function summarize(set, results) {
  const files = results.filter((r) => r.set === set);
  const compared = files.filter((r) => !r.error);
  const pagesEqual = compared.filter((r) => r.theirPages === r.ourPages).length;
  const textPages = compared.flatMap((r) => r.pages.filter((p) => !p.leftOut));
  const sum = (f) => textPages.reduce((n, p) => n + f(p), 0);
  const distances = textPages.flatMap((p) => p.distances);
  const allPages = compared.flatMap((r) => r.pages.map((p) => ({ ...p, file: r })));
  const worst = allPages.sort((a, b) => b.difference - a.difference);
  console.log(`\n${set}: ${files.length} files, ${compared.length} compared${files.length > compared.length ? ` (not: ${files.filter((r) => r.error).map((r) => `${r.name}: ${r.error}`).join('; ')})` : ''}`);
  console.log(`  pages equal                     ${pagesEqual} / ${compared.length} files`);
  console.log(`  text pages                      ${textPages.length} (${allPages.length - textPages.length} with charts, SmartArt or embedded objects apart)`);
  console.log(`  LibreOffice's words drawn       ${pct(sum((p) => p.wordsDrawn), sum((p) => p.words))}  (${sum((p) => p.wordsDrawn)} / ${sum((p) => p.words)})`);
  console.log(`  lines matched by text           ${pct(distances.length, sum((p) => p.lines))}  (${distances.length} / ${sum((p) => p.lines)})`);
  console.log(`  matched lines within 2 %        ${pct(distances.filter((d) => d <= 2).length, distances.length)}`);
  console.log(`  matched lines within 5 %        ${pct(distances.filter((d) => d <= 5).length, distances.length)}`);
  console.log(`  pages differing > 15 %          ${allPages.filter((p) => p.difference > 0.15).length} / ${allPages.length}`);
  console.log(`  worst pages (picture difference):`);
  for (const p of worst.slice(0, WORST_PAGES)) {
    const png = join(out, `${set}-${p.file.name}-${p.index}.png`);
    const ourFull = pagePicture(p.file.ours, p.index, 640, 360);
    const theirs = pagePicture(p.file.theirsPdf, p.index, 640, 360);
    writeSideBySide(png, [theirs, ourFull]);
    console.log(`    ${(100 * p.difference).toFixed(1).padStart(5)} %  ${p.file.name} page ${p.index}  (${basename(png)}: LibreOffice left, ours right)`);
  }
}

/** The last run's entries, read back from its files. */
async function lastRun() {
  const entries = [];
  for (const set of ['corpus', 'templates']) {
    for (const file of readdirSync(join(out, set)).filter((f) => f.endsWith('.pptx')).sort()) {
      const name = basename(file, '.pptx');
      const pptx = join(out, set, file);
      const entry = { set, name, pptx, ours: join(out, set, `${name}.ours.pdf`), kinds: await slideKinds(readFileSync(pptx)) };
      if (!existsSync(entry.ours)) entry.error = 'not drawn';
      entries.push(entry);
    }
  }
  return entries;
}

async function main() {
  if (process.argv.includes('--compare')) return report(await lastRun());
  rmSync(out, { recursive: true, force: true });
  for (const dir of ['corpus/lo', 'templates/lo']) mkdirSync(join(out, dir), { recursive: true });
  const corpusFiles = readdirSync(corpusDir)
    .filter((f) => f.endsWith('.pptx') && (!only || only.has(basename(f, '.pptx'))))
    .sort()
    .map((f) => join(corpusDir, f));

  const started = await startViteServer('pptx/testing/fidelity/index.html', { configFile: join(frontendDir, 'render', 'fixtures', 'vite.config.ts') });
  const browser = await launchChromium();
  let entries;
  try {
    const page = await browser.newPage();
    let loadErrors = 0;
    page.on('pageerror', (error) => {
      loadErrors += 1;
      console.error('page error: ' + error.message);
    });
    page.on('console', (msg) => msg.type() === 'error' && console.error('page: ' + msg.text()));
    await page.route('https://media.test/**', async (route) => {
      const data = await page.evaluate((url) => window.bench.storedMedia(url), route.request().url());
      await (data === null ? route.abort() : route.fulfill({ body: Buffer.from(data, 'base64') }));
    });
    await page.goto(started.url);
    // A first load may make Vite bundle the page's dependencies anew, which fails the modules already
    // asked for (the page never gets ready, or gets ready with two copies of React): one reload then
    // finds them.
    const ready = (timeout) => page.waitForSelector('body[data-ready]', { state: 'attached', timeout });
    const firstLoad = await ready(300_000).then(() => loadErrors === 0, () => false);
    if (!firstLoad) {
      loadErrors = 0;
      await page.reload();
      await ready(600_000);
    }
    const curated = await page.evaluate(() => window.bench.curated);
    const templates = curated.filter((id) => !only || only.has(id));
    entries = await drawOurs(page, corpusFiles, templates);
  } finally {
    await browser.close();
    await started.server.close();
  }
  for (const set of ['corpus', 'templates']) {
    const inputs = entries.filter((e) => e.set === set && existsSync(e.pptx)).map((e) => e.pptx);
    if (inputs.length > 0) convertWithLibreOffice(inputs, join(out, set, 'lo'));
  }
  report(entries);
}

function report(entries) {
  const results = entries.map(compareEntry);
  writeFileSync(join(out, 'results.json'), JSON.stringify(results.map(({ kinds, ...r }) => r), null, 1));
  for (const set of ['corpus', 'templates']) if (results.some((r) => r.set === set)) summarize(set, results);
  console.log(`\nPictures and PDFs in ${out}`);
}

await main();

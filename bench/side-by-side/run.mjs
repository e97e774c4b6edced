// Tessaron Slides beside LibreOffice Impress on the same files in the same run, measured the same
// way on both sides, printed as one table. Never fails on a time.
// Run through ./bench/side-by-side/run.sh [startup] [memory] [drag] [files] [--repeats N] [--frames DIR]
// (no part named: all of them).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { corpusDir, writeDeckOfSlides } from '../main-road/deckOfSlides.mjs';
import { writeDeckOfElements } from './decks.mjs';
import { startDisplay } from './display.mjs';
import { dragRun } from './drag.mjs';
import { whilePinned } from './processes.mjs';
import { editor, impress } from './programs.mjs';
import { libreOfficeRoundTrips, loadPageModules, median, ourRoundTrips } from './roundTrip.mjs';
import { memoryRuns, startupRuns } from './startup.mjs';

const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const i = argv.indexOf(name);
  if (i < 0) return fallback;
  const value = argv[i + 1];
  argv.splice(i, 2);
  return value;
};
const repeats = Number(option('--repeats', 3));
const frames = option('--frames', null);
const cpus = option('--cpus', '0,1');
const parts = new Set(argv.length ? argv : ['startup', 'memory', 'drag', 'files']);
if (frames) fs.mkdirSync(frames, { recursive: true });
keepOffCpus(cpus);

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-side-by-side-'));
const corpus = fs.readdirSync(corpusDir).filter((n) => n.endsWith('.pptx')).map((name) => ({ name, path: path.join(corpusDir, name), size: fs.statSync(path.join(corpusDir, name)).size }));
const largest = corpus.reduce((a, b) => (b.size > a.size ? b : a));
const twenty = await writeDeckOfSlides(path.join(corpusDir, 'ph-populated-placeholders.pptx'), 20, path.join(work, 'Twenty slides.pptx'));
const largestCopy = path.join(work, largest.name);
fs.copyFileSync(largest.path, largestCopy);

const rows = [];
const ms = (n) => (n == null ? '-' : `${Math.round(n)} ms`);
const mib = (n) => `${Math.round(n)} MiB`;
const s = (n) => `${n.toFixed(2)} s`;
const ratio = (a, b) => (a / b).toFixed(2);
const row = (what, ours, theirs, r = '', goal = '') => rows.push([what, ours, theirs, r, goal]);
const med = (runs, key) => median(runs.map((x) => x[key]));

const version = execFileSync(impress.binary, ['--version'], { encoding: 'utf8' }).trim().split(' ').slice(0, 2).join(' ');
const display = await startDisplay({ cpus });
const options = { screen: display.screen, display: display.display, cpus, repeats, work, frames };
try {
  if (parts.has('startup')) {
    const files = [
      { label: '20-slide file', file: twenty },
      { label: `largest corpus file (${largest.name})`, file: largestCopy },
    ];
    const results = await startupRuns([editor, impress], files.map((f) => f.file), options);
    for (const { label, file } of files) {
      const { ours, libreoffice } = results[file];
      const pollMs = med([...ours, ...libreoffice], 'pollMs');
      row(`start to first slide painted, ${label}`, ms(med(ours, 'paintedMs')), ms(med(libreoffice, 'paintedMs')), ratio(med(ours, 'paintedMs'), med(libreoffice, 'paintedMs')), '<= 0.50');
      row(`  start to settled (screen still 3 s; polled every ${Math.round(pollMs)} ms)`, ms(med(ours, 'settledMs')), ms(med(libreoffice, 'settledMs')), ratio(med(ours, 'settledMs'), med(libreoffice, 'settledMs')));
      row('  CPU seconds of the process tree', s(med(ours, 'cpuSeconds')), s(med(libreoffice, 'cpuSeconds')), ratio(med(ours, 'cpuSeconds'), med(libreoffice, 'cpuSeconds')), '<= 2');
      row('  memory once settled (PSS of the tree)', mib(med(ours, 'pssMiB')), mib(med(libreoffice, 'pssMiB')), ratio(med(ours, 'pssMiB'), med(libreoffice, 'pssMiB')));
      row('  of it private to the tree (USS)', mib(med(ours, 'privateMiB')), mib(med(libreoffice, 'privateMiB')), ratio(med(ours, 'privateMiB'), med(libreoffice, 'privateMiB')));
    }
  }
  if (parts.has('memory')) {
    // The foreign file: the corpus file with the most slides among those without charts, diagrams or
    // embedded objects (which the editor leaves out, so both programs show the same content).
    const seed = corpus
      .map((f) => ({ ...f, ...packageParts(f.path) }))
      .filter((f) => !f.leftOut)
      .reduce((a, b) => (b.slides > a.slides || (b.slides === a.slides && b.size > a.size) ? b : a));
    const hundred = await writeDeckOfSlides(path.join(corpusDir, 'ph-populated-placeholders.pptx'), 100, path.join(work, 'Hundred slides.pptx'));
    const foreign = await writeDeckOfSlides(seed.path, 48, path.join(work, `Forty-eight slides.pptx`));
    // Started with no file, the two programs show different screens (the editor its home screen): a
    // file with one empty slide is the blank deck both open alike.
    const blank = path.join(work, 'Blank.pptx');
    fs.copyFileSync(path.join(corpusDir, 'sld-blank.pptx'), blank);
    const cases = [
      { label: 'blank deck (sld-blank.pptx, one empty slide)', file: blank },
      { label: '100-slide deck', file: hundred },
      { label: `48-slide foreign file (${seed.name}, ${seed.slides} slides repeated)`, file: foreign },
    ];
    const results = await memoryRuns([editor, impress], cases, hundred, options);
    for (const { label } of cases) {
      const { ours, libreoffice } = results[label];
      row(`memory, ${label}`, mib(med(ours, 'pssMiB')), mib(med(libreoffice, 'pssMiB')), ratio(med(ours, 'pssMiB'), med(libreoffice, 'pssMiB')), label.startsWith('blank') ? 'ours <= 350 MiB' : '');
      row('  of it private to the tree (USS)', mib(med(ours, 'privateMiB')), mib(med(libreoffice, 'privateMiB')), ratio(med(ours, 'privateMiB'), med(libreoffice, 'privateMiB')));
      row('  start to settled; CPU seconds', `${ms(med(ours, 'settledMs'))}; ${s(med(ours, 'cpuSeconds'))}`, `${ms(med(libreoffice, 'settledMs'))}; ${s(med(libreoffice, 'cpuSeconds'))}`);
    }
  }
  if (parts.has('drag')) {
    const deck = await writeDeckOfElements(path.join(corpusDir, 'ph-populated-placeholders.pptx'), 400, path.join(work, 'Four hundred elements.pptx'));
    const runs = [];
    for (let r = 0; r < repeats; r++) runs.push(await dragRun({ deck, count: 400, display: display.display, cpus }));
    const pick = (k, q) => median(runs.map((x) => x[k][q]));
    row(`drag among ${runs[0].elements} elements: input to frame drawn, p50 / p95 / max`, `${ms(pick('latency', 'p50'))} / ${ms(pick('latency', 'p95'))} / ${ms(pick('latency', 'max'))}`, '', '', 'p95 < 33 ms');
    row(`  frame to frame, p50 / p95 / max (${runs[0].moves} moves${runs[0].stamped ? '' : '; input time taken in the handler'})`, `${ms(pick('frameGap', 'p50'))} / ${ms(pick('frameGap', 'p95'))} / ${ms(pick('frameGap', 'max'))}`, '');
  }
  if (parts.has('files')) {
    const files = corpus.map((f) => ({ ...f, bytes: new Uint8Array(fs.readFileSync(f.path)) }));
    const page = await loadPageModules();
    let ours;
    try {
      ours = await whilePinned(cpus, () => ourRoundTrips(page, files, repeats));
    } finally {
      await page.close();
    }
    const theirs = await libreOfficeRoundTrips(files, repeats, cpus);
    row(`open + save .pptx, ${files.length} corpus files (warm; start-up out on both sides)`, ms(ours.totalMs), ms(theirs.totalMs), ratio(ours.totalMs, theirs.totalMs));
    row('  CPU seconds', s(ours.cpuSeconds), s(theirs.cpuSeconds), ratio(ours.cpuSeconds, theirs.cpuSeconds));
    row(`  per file (LibreOffice's start-up, taken out: ${ms(theirs.startMs)})`, ms(ours.totalMs / files.length), ms(theirs.totalMs / files.length));
  }
} finally {
  await display.stop();
  fs.rmSync(work, { recursive: true, force: true });
}

/** Moves this process (the screen poller) off the CPUs the programs are pinned to, when there are others. */
function keepOffCpus(list) {
  const taken = new Set(list.split(',').flatMap((part) => {
    const [a, b = a] = part.split('-').map(Number);
    return Array.from({ length: b - a + 1 }, (_, i) => a + i);
  }));
  const rest = Array.from({ length: os.availableParallelism() }, (_, i) => i).filter((c) => !taken.has(c));
  if (rest.length > 0) execFileSync('taskset', ['-cp', rest.join(','), String(process.pid)], { stdio: 'ignore' });
}

function packageParts(file) {
  const names = execFileSync('unzip', ['-Z1', file], { encoding: 'utf8' }).split('\n');
  return {
    slides: names.filter((n) => /^ppt\/slides\/slide\d+\.xml$/.test(n)).length,
    leftOut: names.some((n) => /^ppt\/(charts|diagrams|embeddings)\//.test(n)),
  };
}

console.log(`\nTessaron Slides beside ${version}: same files, same display (Xvfb ${display.screen.width}x${display.screen.height}), same run.`);
console.log(`Medians of ${repeats} runs; programs and the display pinned to CPUs ${cpus}; the machine may be busy, so figures are noisy.`);
console.log('Start-up: spawned as a user starts them (our build/tessaron-slides without test hooks; soffice --impress),');
console.log('each with a fresh private profile set up by two untimed starts; "painted" = the first screen capture from');
console.log("which on the slide's area matches the finished slide. CPU: user + system seconds of the whole process tree");
console.log("from spawn to the end of the run; memory: proportional set size of the tree (its libraries' share falls while");
console.log('other programs map the same ones, so compare it between quiet runs only) and, the same on a busy machine, the');
console.log("pages private to the tree (USS). Ratio = ours / LibreOffice's.");
const widths = [0, 1, 2, 3, 4].map((i) => Math.max(...[['', 'Tessaron Slides', 'LibreOffice', 'ratio', 'goal'], ...rows].map((r) => String(r[i]).length)));
const line = (r) => r.map((c, i) => (i === 0 || i === 4 ? String(c).padEnd(widths[i]) : String(c).padStart(widths[i]))).join('  ');
console.log(line(['', 'Tessaron Slides', 'LibreOffice', 'ratio', 'goal']));
for (const r of rows) console.log(line(r));

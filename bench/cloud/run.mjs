// The cloud figures in one run, against the real service (build/tessaron-service) and the editor a
// user runs (build/tessaron-slides) on a private Xvfb display:
//   1. a 20-slide .pptx opened from the cloud browser against the same file opened from disk;
//   2. cloud_upload and cloud_download of 30 MiB through the page against curl;
//   3. the service's sign-in + refresh + listing under concurrent clients.
// Never fails on a time. Run through ./bench/run.sh cloud [open] [transfers] [service] [--repeats N]
// [--seconds S] [--clients C] (no part named: all of them).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { corpusDir, writeDeckOfSlides } from '../main-road/deckOfSlides.mjs';
import { writeMarkedCopy } from '../side-by-side/decks.mjs';
import { startDisplay } from '../side-by-side/display.mjs';
import { median } from '../side-by-side/roundTrip.mjs';
import { printRun, scryptMs, serviceLoad } from '../service/service.bench.mjs';
import { signIn, startService } from '../service/service.mjs';
import { startKeyring } from './keyring.mjs';
import { signInFromOpenPage, startEditor } from './editorSession.mjs';
import { addRecent, openRoads } from './openRoads.mjs';
import { TRANSFER_BYTES, transfers } from './transfers.mjs';

const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const i = argv.indexOf(name);
  if (i < 0) return fallback;
  const value = Number(argv[i + 1]);
  argv.splice(i, 2);
  return value;
};
const repeats = option('--repeats', 5);
const load = { seconds: option('--seconds', 20), clients: option('--clients', 50) };
const parts = new Set(argv.length ? argv : ['open', 'transfers', 'service']);

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-cloud-'));
const rows = [];
const row = (what, ours, baseline = '', ratio = '', goal = '') => rows.push([what, ours, baseline, ratio, goal]);
const ms = (n) => `${Math.round(n)} ms`;

async function uploadToCloud(service, file, folder) {
  const { accessToken } = await signIn(service.base, service.email, service.password);
  const form = new FormData();
  form.append('file', new Blob([fs.readFileSync(file)], { type: 'application/vnd.openxmlformats-officedocument.presentationml.presentation' }), path.basename(file));
  const reply = await fetch(`${service.base}/storage/upload?path=${encodeURIComponent(folder)}`, {
    method: 'POST',
    headers: { authorization: `Bearer ${accessToken}` },
    body: form,
  });
  if (!reply.ok) throw new Error(`upload of ${file} failed: ${reply.status} ${await reply.text()}`);
}

// Everything started is ended on the way out, also when the run is interrupted.
const cleanups = [];
const cleanUp = async () => {
  while (cleanups.length) await cleanups.pop()().catch((error) => console.error(`clean-up: ${error.message}`));
};
for (const signal of ['SIGINT', 'SIGTERM']) process.once(signal, () => void cleanUp().finally(() => process.exit(130)));
const step = (text) => console.error(`[cloud bench] ${text}`);

let display;
try {
  cleanups.push(async () => fs.rmSync(work, { recursive: true, force: true }));
  const keyring = await startKeyring();
  cleanups.push(() => keyring.stop());
  const service = await startService();
  cleanups.push(() => service.stop());
  display = await startDisplay();
  cleanups.push(() => display.stop());

  const twenty = await writeDeckOfSlides(path.join(corpusDir, 'ph-populated-placeholders.pptx'), 20, path.join(work, 'Twenty slides.pptx'));
  const marked = await writeMarkedCopy(twenty, path.join(work, 'Twenty slides marked.pptx'));
  for (const file of [twenty, marked]) await uploadToCloud(service, file, 'Slides');

  step('starting the editor and signing in');
  const editor = await startEditor({ display: display.display, apiUrl: service.base });
  let editorRunning = true;
  const stopEditor = async () => {
    if (editorRunning) await editor.stop();
    editorRunning = false;
  };
  cleanups.push(stopEditor);
  await addRecent(editor.session, [marked, twenty]);
  await signInFromOpenPage(editor.session, service.email, service.password);

  if (parts.has('open')) {
    step(`opening the 20-slide file from the cloud and from disk, ${repeats} times each`);
    const env = { session: editor.session, screen: display.screen };
    const opened = await openRoads(env, { markedPath: marked, filePath: twenty, cloudName: path.basename(twenty) }, repeats);
    const painted = (road) => median(opened[road].map((r) => r.paintedMs));
    const settled = (road) => median(opened[road].map((r) => r.settledMs));
    const spread = (road) => opened[road].map((r) => Math.round(r.paintedMs)).join(', ');
    step(`painted, each run (ms): cloud ${spread('cloud')}; disk ${spread('disk')}`);
    row('20-slide .pptx, click on the Open page to first slide painted: cloud browser / recent file', ms(painted('cloud')), ms(painted('disk')), (painted('cloud') / painted('disk')).toFixed(2), '<= 1.30');
    row('  click to settled (screen still 3 s)', ms(settled('cloud')), ms(settled('disk')), (settled('cloud') / settled('disk')).toFixed(2));
  }

  if (parts.has('transfers')) {
    step(`moving 30 MiB through the page and with curl, ${repeats} times each`);
    const moved = await transfers({ session: editor.session, service, work, repeats });
    const mib = TRANSFER_BYTES / 1024 / 1024;
    const rate = (t) => `${Math.round(t)} ms (${(mib / (t / 1000)).toFixed(0)} MiB/s)`;
    for (const [label, ours, theirs] of [
      ['cloud_upload', median(moved.pageUpload), median(moved.curlUpload)],
      ['cloud_download', median(moved.pageDownload), median(moved.curlDownload)],
    ]) {
      row(`${label} of ${mib} MiB from the page / curl on the same service and file`, rate(ours), rate(theirs), (ours / theirs).toFixed(2), '<= 1.50');
    }
    row(`  the page's byte channel alone, same bytes: file_write / file_read of a local .pptx`, rate(median(moved.fileWrite)), rate(median(moved.fileRead)));
  }
  await stopEditor();

  if (parts.has('service')) {
    step(`the service under ${load.clients} clients for ${load.seconds} s`);
    const road = await serviceLoad(service, load);
    row(`service: sign-in + refresh + listing, ${load.clients} clients for ${load.seconds} s`, `${road.requestsPerSecond.toFixed(1)} requests/s, p99 ${ms(road.p99)}, ${road.errors} errors`, '', '', 'no error');
    row('  one scrypt password check (N=32768, r=8) on this machine now, for scale', ms(scryptMs()));
    console.log('');
    printRun('service under load', road, load);
  }
} finally {
  await cleanUp();
}

console.log(`\nCloud figures: the editor a user runs (build/tessaron-slides) driven through WebKitWebDriver on a private`);
console.log(`Xvfb ${display.screen.width}x${display.screen.height}, the real service on 127.0.0.1 with an account made by --add-user. Medians of ${repeats}.`);
console.log('"Painted" = the first capture of the framebuffer from which on the slide area matches the settled slide;');
console.log('both roads start with the Open page shown and one click on the file\'s row. The machine may be busy.');
const header = ['', 'ours', 'baseline', 'ratio', 'goal'];
const widths = header.map((_, i) => Math.max(...[header, ...rows].map((r) => String(r[i]).length)));
const line = (r) => r.map((c, i) => (i === 0 || i === 4 ? String(c).padEnd(widths[i]) : String(c).padStart(widths[i]))).join('  ');
console.log(line(header));
for (const r of rows) console.log(line(r));

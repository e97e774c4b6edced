// Runs every *.spec.mjs in this folder (or the ones named as arguments), one per two cores at once (a
// check file keeps about two busy with its browser's processes; at most four files; BROWSER_CHECK_JOBS
// sets it), each file's output printed whole when it ends; on two or three cores, with no number set,
// the WebKitGTK files run one at a time beside the others (see webkitLane);
// exits non-zero when any fails. Ends with each check file's time, slowest first. The page servers the
// check files share run for the whole run, and the editor page is built once for it (editorBundle.mjs).
import { spawn } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { buildEditorBundle } from './editorBundle.mjs';
import { removeStaleCaches, startSharedViteServers } from './viteServer.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const only = process.argv.slice(2);

// The longest check files start first, so that no long one is left to run alone at the end.
const longestFirst = [
  'template-titles-webkit.spec.mjs',
  'template-titles.spec.mjs',
  'screens-backstage.spec.mjs',
  'shell-root.spec.mjs',
  'walk-canvas.spec.mjs',
  'account-cloud.spec.mjs',
  'gallery.spec.mjs',
  'render-structured-webkit.spec.mjs',
  'panels-ribbon.spec.mjs',
];
const rank = (name) => (longestFirst.includes(name) ? longestFirst.indexOf(name) : longestFirst.length);
const specs = readdirSync(here)
  .filter((name) => name.endsWith('.spec.mjs') && (only.length === 0 || only.includes(name)))
  .sort((a, b) => rank(a) - rank(b) || a.localeCompare(b));
const requestedJobs = Number(process.env.BROWSER_CHECK_JOBS);
const jobsSet = Number.isInteger(requestedJobs) && requestedJobs > 0;
const jobs = jobsSet ? requestedJobs : Math.max(1, Math.min(4, Math.floor(availableParallelism() / 2)));
// WebKitGTK lays out and runs a page on one thread of one process, so a WebKit file keeps about one
// core busy, and one at a time on two cores leaves the other mostly idle through its longest files.
// There the WebKit files take a lane of their own beside the other files' one.
const webkitLane = !jobsSet && jobs === 1 && availableParallelism() >= 2;
const isWebKitFile = (spec) => spec.endsWith('-webkit.spec.mjs');
const lanes = webkitLane ? 2 : jobs;
const failed = [];
const times = [];

// Asynchronous, so the shared servers in this process keep answering while check files run. Resolves
// with the exit status, the file's output and the CPU seconds it and its browsers used (cpuReport.mjs).
function runSpec(spec, env) {
  return new Promise((resolve) => {
    const child = spawn(process.execPath, ['--import', pathToFileURL(join(here, 'cpuReport.mjs')).href, join(here, spec)], {
      stdio: ['ignore', 'pipe', 'pipe', 'pipe'],
      env: { ...env, TESSARON_CPU_REPORT_FD: '3' },
    });
    // One file at a time prints as it goes; files side by side print whole when each ends.
    const output = [];
    const keep = (chunk) => (lanes === 1 ? process.stdout.write(chunk) : output.push(chunk));
    child.stdout.on('data', keep);
    child.stderr.on('data', keep);
    let cpu = '';
    child.stdio[3].on('data', (chunk) => (cpu += chunk));
    const finish = (status) => resolve({ status, output: Buffer.concat(output).toString(), cpu: cpu ? Number(cpu) : null });
    // Output closes after exit, unless something the file started still holds it: then two seconds on.
    let done = false;
    const settle = (code, signal) => {
      if (done) return;
      done = true;
      finish(signal ? 1 : code);
    };
    child.once('error', (error) => {
      keep(Buffer.from(`${error.message}\n`));
      settle(1, null);
    });
    child.once('close', settle);
    child.once('exit', (code, signal) => setTimeout(() => settle(code, signal), 2000).unref());
  });
}

async function runAll(env) {
  const worker = async (queue) => {
    for (let spec = queue.shift(); spec !== undefined; spec = queue.shift()) {
      const started = Date.now();
      if (lanes === 1) console.log(`\n== ${spec}`);
      const { status, output, cpu } = await runSpec(spec, env);
      const seconds = (Date.now() - started) / 1000;
      const heading = `== ${spec} (${seconds.toFixed(1)} s, ${status === 0 ? 'passed' : 'failed'})`;
      process.stdout.write(lanes === 1 ? `${heading}\n` : `\n${heading}\n${output}`);
      times.push({ spec, seconds, cpu });
      if (status !== 0) failed.push(spec);
    }
  };
  if (webkitLane) {
    const webkit = specs.filter(isWebKitFile);
    const others = specs.filter((spec) => !isWebKitFile(spec));
    console.log(`running ${specs.length} check files: ${webkit.length} WebKitGTK files one at a time beside the other ${others.length} one at a time`);
    await Promise.all([webkit, others].filter((queue) => queue.length > 0).map(worker));
    return;
  }
  const queue = [...specs];
  console.log(`running ${specs.length} check files, ${jobs} at a time`);
  await Promise.all(Array.from({ length: Math.min(jobs, specs.length) }, () => worker(queue)));
}

removeStaleCaches();
const bundle = await buildEditorBundle();
const shared = await startSharedViteServers().catch(async (error) => {
  await bundle.close();
  throw error;
});
try {
  await runAll({ ...process.env, ...bundle.env, ...shared.env });
} finally {
  await shared.close();
  await bundle.close();
}
console.log('\ntime by check file (wall, CPU)');
for (const { spec, seconds, cpu } of times.sort((a, b) => b.seconds - a.seconds)) {
  const cpuText = cpu === null ? '' : `${cpu.toFixed(1).padStart(8)}s CPU`;
  console.log(`  ${spec.padEnd(40)} ${seconds.toFixed(1).padStart(6)}s${cpuText}`);
}
console.log(`\n${specs.length - failed.length} of ${specs.length} browser check files passed`);
if (failed.length > 0) {
  console.error('failed: ' + failed.join(', '));
  process.exit(1);
}

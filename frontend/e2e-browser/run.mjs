// Runs every *.spec.mjs in this folder (or the ones named as arguments), one after another; exits
// non-zero when any fails. Ends with each test file's time, slowest first. The page servers the
// check files share run for the whole run, and the editor page is built once for it (editorBundle.mjs).
import { spawn } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildEditorBundle } from './editorBundle.mjs';
import { startSharedViteServers } from './viteServer.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const only = process.argv.slice(2);
const specs = readdirSync(here)
  .filter((name) => name.endsWith('.spec.mjs') && (only.length === 0 || only.includes(name)))
  .sort();
const failed = [];
const times = [];

// CPU seconds spent so far by the finished check files and everything they started (Linux's
// children times, in its usual 100 ticks a second); null where there is no /proc. Steadier than wall
// time on a busy machine.
function childrenCpuSeconds() {
  if (!existsSync('/proc/self/stat')) return null;
  const fields = readFileSync('/proc/self/stat', 'utf8').split(') ')[1].split(' ');
  return (Number(fields[13]) + Number(fields[14])) / 100;
}

// Asynchronous, so the shared servers in this process keep answering while a check file runs.
function runSpec(spec, env) {
  return new Promise((resolve) => {
    const child = spawn(process.execPath, [join(here, spec)], { stdio: 'inherit', env });
    child.once('error', () => resolve(1));
    child.once('exit', (code, signal) => resolve(signal ? 1 : code));
  });
}

const bundle = await buildEditorBundle();
const shared = await startSharedViteServers().catch(async (error) => {
  await bundle.close();
  throw error;
});
try {
  const env = { ...process.env, ...bundle.env, ...shared.env };
  for (const spec of specs) {
    console.log(`\n== ${spec}`);
    const started = Date.now();
    const cpuBefore = childrenCpuSeconds();
    const status = await runSpec(spec, env);
    const cpuAfter = childrenCpuSeconds();
    times.push({ spec, seconds: (Date.now() - started) / 1000, cpu: cpuAfter === null ? null : cpuAfter - cpuBefore });
    if (status !== 0) failed.push(spec);
  }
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

// Runs every *.spec.mjs in this folder (or the ones named as arguments), one after another; exits
// non-zero when any fails. Ends with each test file's time, slowest first. The page servers the
// check files share run for the whole run.
import { spawn } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startSharedViteServers } from './viteServer.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const only = process.argv.slice(2);
const specs = readdirSync(here)
  .filter((name) => name.endsWith('.spec.mjs') && (only.length === 0 || only.includes(name)))
  .sort();
const failed = [];
const times = [];

// Asynchronous, so the shared servers in this process keep answering while a check file runs.
function runSpec(spec, env) {
  return new Promise((resolve) => {
    const child = spawn(process.execPath, [join(here, spec)], { stdio: 'inherit', env });
    child.once('error', () => resolve(1));
    child.once('exit', (code, signal) => resolve(signal ? 1 : code));
  });
}

const shared = await startSharedViteServers();
try {
  const env = { ...process.env, ...shared.env };
  for (const spec of specs) {
    console.log(`\n== ${spec}`);
    const started = Date.now();
    const status = await runSpec(spec, env);
    times.push({ spec, seconds: (Date.now() - started) / 1000 });
    if (status !== 0) failed.push(spec);
  }
} finally {
  await shared.close();
}
console.log('\ntime by browser spec');
for (const { spec, seconds } of times.sort((a, b) => b.seconds - a.seconds)) {
  console.log(`  ${spec.padEnd(40)} ${seconds.toFixed(1).padStart(6)}s`);
}
console.log(`\n${specs.length - failed.length} of ${specs.length} browser specs passed`);
if (failed.length > 0) {
  console.error('failed: ' + failed.join(', '));
  process.exit(1);
}

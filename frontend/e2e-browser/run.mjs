// Runs every *.spec.mjs in this folder, one after another; exits non-zero when any fails. Ends with
// each test file's time, slowest first.
import { spawnSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const specs = readdirSync(here).filter((name) => name.endsWith('.spec.mjs')).sort();
const failed = [];
const times = [];
for (const spec of specs) {
  console.log(`\n== ${spec}`);
  const started = Date.now();
  const result = spawnSync(process.execPath, [join(here, spec)], { stdio: 'inherit' });
  times.push({ spec, seconds: (Date.now() - started) / 1000 });
  if (result.status !== 0) failed.push(spec);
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

// Runs every *.spec.mjs in this folder, one after another; exits non-zero when any fails.
import { spawnSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const specs = readdirSync(here).filter((name) => name.endsWith('.spec.mjs')).sort();
const failed = [];
for (const spec of specs) {
  console.log(`\n== ${spec}`);
  const result = spawnSync(process.execPath, [join(here, spec)], { stdio: 'inherit' });
  if (result.status !== 0) failed.push(spec);
}
console.log(`\n${specs.length - failed.length} of ${specs.length} browser specs passed`);
if (failed.length > 0) {
  console.error('failed: ' + failed.join(', '));
  process.exit(1);
}

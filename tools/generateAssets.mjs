// Brings the generated page assets up to date: bundled web fonts and the empty-state pictures.
// Each comes from the build cache (tools/lib/buildCache.mjs) when nothing it depends on has changed,
// else from its generator, whose output is then cached for the next build. Template photos and
// avatars are not among them: the window draws each when it is first asked for.
// Run: node tools/generateAssets.mjs
import { execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { cachedOutput, inputsHash, programVersion } from './lib/buildCache.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
// The generators are pure JavaScript on Node's own maths: its major version is part of the key.
const node = `node ${process.versions.node.split('.')[0]}`;

const generated = [
  {
    name: 'fonts',
    outDir: 'frontend/assets/fonts',
    keep: ['.gitignore'],
    inputs: ['tools/fonts', 'tools/lib', 'frontend/design/data/fontRegistry.ts', 'frontend/package-lock.json'],
    // The Office-metric faces come from Debian's packages: their versions are part of the key.
    extra: [node, programVersion('dpkg-query', ['-W', '-f=${Version} ', 'fonts-crosextra-carlito', 'fonts-crosextra-caladea', 'fonts-liberation2'])],
    script: 'tools/fonts/bundle.mjs',
    quiet: true,
  },
  {
    name: 'illustrations',
    outDir: 'frontend/assets/illustrations',
    inputs: ['tools/illustrations', 'tools/png', 'tools/lib'],
    extra: [node],
    script: 'tools/illustrations/generate.mjs',
  },
];

for (const g of generated) {
  cachedOutput({
    name: g.name,
    hash: inputsHash(root, g.inputs, g.extra),
    outDir: join(root, g.outDir),
    keep: g.keep,
    generate: () =>
      execFileSync(process.execPath, [join(root, g.script)], { cwd: root, stdio: ['ignore', g.quiet ? 'ignore' : 'inherit', 'inherit'] }),
  });
}

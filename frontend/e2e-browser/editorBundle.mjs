// The editor page, and the panels test page, built once per run for the check files that load them
// afresh in every test: a page load then reads finished modules instead of waiting on the dev
// server's transforms. Each module keeps its own file at the address the dev server gives it
// (/deck/store.ts, /editor/main.tsx), so a check that imports one of the editor's modules, or looks at
// which ones a page fetched, sees the same addresses and the same module instances the app uses.
// React stays in its development build, as under the dev server. What the run command builds for
// users is not touched: this is a separate build into a temporary folder.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { defaultConfigFile, frontendDir } from './viteServer.mjs';

// Where run.mjs tells its check files the bundle is.
const EDITOR_BUNDLE = 'TESSARON_E2E_EDITOR_BUNDLE';
// The pages built, relative to frontend/.
const bundledPages = ['index.html', 'e2e-browser/panels/index.html'];
// The files of the bundle that are modules, whatever their names end in (a .json module is code).
const MODULE_LIST = 'modules.json';

/** The output name of a module: its path under frontend/ as the dev server addresses it. */
function moduleFileName(chunk) {
  const id = chunk.facadeModuleId ?? '';
  if (id.startsWith(frontendDir + sep) && !id.includes('\0')) return relative(frontendDir, id).split(sep).join('/');
  return `${chunk.name.replace(/[^\w/.-]/g, '_')}.js`;
}

/** Builds the pages into `outDir` (in this process; run through `buildEditorBundle`). */
async function buildInto(outDir) {
  const { build } = await import('vite');
  const result = await build({
    root: frontendDir,
    configFile: defaultConfigFile,
    logLevel: 'error',
    publicDir: false,
    build: {
      outDir,
      emptyOutDir: true,
      minify: false,
      sourcemap: false,
      reportCompressedSize: false,
      rollupOptions: {
        input: bundledPages.map((page) => join(frontendDir, page)),
        output: { preserveModules: true, preserveModulesRoot: frontendDir, entryFileNames: moduleFileName, chunkFileNames: moduleFileName },
      },
    },
  });
  const outputs = (Array.isArray(result) ? result : [result]).flatMap((r) => r.output);
  const modules = outputs.filter((o) => o.type === 'chunk').map((o) => '/' + o.fileName);
  writeFileSync(join(outDir, MODULE_LIST), JSON.stringify(modules));
}

/**
 * Builds the editor page once for a run, in a process of its own (React's development build needs
 * NODE_ENV=development while it builds). Resolves with the environment that points the check files at
 * it and a `close` that removes it.
 */
export async function buildEditorBundle() {
  const outDir = mkdtempSync(join(tmpdir(), 'tessaron-editor-bundle-'));
  const status = await new Promise((resolve) => {
    const child = spawn(process.execPath, [fileURLToPath(import.meta.url), outDir], {
      stdio: 'inherit',
      env: { ...process.env, NODE_ENV: 'development' },
    });
    child.once('error', () => resolve(1));
    child.once('exit', (code, signal) => resolve(signal ? 1 : code));
  });
  if (status !== 0) {
    rmSync(outDir, { recursive: true, force: true });
    throw new Error('the editor page did not build for the browser checks');
  }
  return { env: { [EDITOR_BUNDLE]: outDir }, close: async () => rmSync(outDir, { recursive: true, force: true }) };
}

const contentTypes = { '.css': 'text/css', '.html': 'text/html', '.svg': 'image/svg+xml', '.woff2': 'font/woff2', '.png': 'image/png' };

/**
 * A Vite plugin that answers `page` (a path under frontend/) and its modules from the run's bundle,
 * ahead of the dev server's transforms; every other address (fonts, pictures, stand-in routes) goes on
 * to the dev server. Only for a server of bundled pages: a page from the sources must not get a
 * bundled module. Null outside a run that built the bundle, so the page is then served from the sources.
 */
export function editorBundlePlugin(page = 'index.html') {
  const dir = process.env[EDITOR_BUNDLE];
  if (!dir || !bundledPages.includes(page) || !existsSync(join(dir, MODULE_LIST))) return null;
  const modules = new Set(JSON.parse(readFileSync(join(dir, MODULE_LIST), 'utf8')));
  const serve = (req, res, next) => {
    const path = decodeURIComponent(new URL(req.url ?? '/', 'http://localhost').pathname);
    const file = path === '/' ? '/index.html' : path;
    const local = join(dir, file);
    if (!local.startsWith(dir + sep) || file.endsWith('/') || !existsSync(local)) return next();
    const extension = /\.[a-z0-9]+$/.exec(file)?.[0] ?? '';
    res.setHeader('content-type', modules.has(file) ? 'text/javascript' : contentTypes[extension] ?? 'application/octet-stream');
    res.setHeader('cache-control', 'no-cache');
    res.end(readFileSync(local));
  };
  return {
    name: 'e2e-editor-bundle',
    configureServer(server) {
      server.middlewares.use(serve);
    },
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await buildInto(process.argv[2]);

// The built page (frontend/dist) starts from a small entry: the template catalog, its photo ids and
// the .pptx writer library sit in chunks that the page fetches when first needed, and index.html
// preloads nothing beyond what the entry itself imports.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join, posix } from 'node:path';
import { fileURLToPath } from 'node:url';

const frontend = fileURLToPath(new URL('../../frontend/', import.meta.url));
const dist = join(frontend, 'dist');

const read = (pagePath) => readFileSync(join(dist, pagePath), 'utf8');

/** Page paths of the modules a script imports statically (not `import()`), resolved from its own path. */
function staticImports(pagePath) {
  const code = read(pagePath);
  const found = new Set();
  for (const match of code.matchAll(/(?:^|[;}\s])import\s*(?:[\w$*{}\s,]+?from\s*)?["']([^"']+\.js)["']/g)) {
    found.add(posix.join(posix.dirname(pagePath), match[1]));
  }
  return [...found];
}

function closureOf(pagePath, seen = new Set()) {
  if (seen.has(pagePath)) return seen;
  seen.add(pagePath);
  for (const next of staticImports(pagePath)) closureOf(next, seen);
  return seen;
}

function pageScripts() {
  return readdirSync(join(dist, 'assets')).filter((name) => name.endsWith('.js')).map((name) => posix.join('assets', name));
}

const html = () => read('index.html');
const hrefPath = (href) => href.replace(/^\//, '');
const entryScripts = () => [...html().matchAll(/<script[^>]*type="module"[^>]*src="([^"]+)"/g)].map((m) => hrefPath(m[1]));
const entryClosure = () => new Set(entryScripts().flatMap((entry) => [...closureOf(entry)]));

// What may only arrive later: the generated templates' ids, any template photo id, the writer library.
const generatedIds = [...readFileSync(join(frontend, 'design/data/generated.ts'), 'utf8').matchAll(/^\s*\["([a-z0-9-]+)",/gm)].map((m) => m[1]);
const quoted = (code, id) => code.includes(`"${id}"`) || code.includes(`'${id}'`) || code.includes(`\`${id}\``);
const markers = {
  'template ids': (code) => generatedIds.some((id) => quoted(code, id)),
  'photo ids': (code) => /photo-[0-9]{9,16}-[0-9a-f]{6,20}/.test(code),
  'writer library': (code) => code.includes('PptxGenJS'),
};

describe('built page chunks', { skip: !existsSync(join(dist, 'index.html')) && 'the page is not built' }, () => {
  it('has one entry script whose static imports exist', () => {
    assert.equal(entryScripts().length, 1);
    for (const script of entryClosure()) assert.ok(existsSync(join(dist, script)), script);
  });

  it('keeps the catalog, the photo ids and the writer library out of the entry and its static imports', () => {
    assert.ok(generatedIds.length > 100, 'generated template ids read from the catalog data');
    const entry = entryClosure();
    for (const [what, holds] of Object.entries(markers)) {
      const inEntry = [...entry].filter((script) => holds(read(script)));
      assert.deepEqual(inEntry, [], `${what} in the entry`);
      // The markers must find what they look for somewhere, or the check above proves nothing.
      assert.ok(pageScripts().some((script) => !entry.has(script) && holds(read(script))), `${what} in a later chunk`);
    }
  });

  it('preloads only what the entry imports', () => {
    const entry = entryClosure();
    const preloaded = [...html().matchAll(/<link[^>]*rel="modulepreload"[^>]*href="([^"]+)"/g)].map((m) => hrefPath(m[1]));
    assert.deepEqual(preloaded.filter((script) => !entry.has(script)), []);
  });
});

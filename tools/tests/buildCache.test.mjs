// The build cache of generated files: an empty cache generates and stores, a hit restores the same
// files without generating, and a changed input generates again without touching the earlier entry.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { cachedOutput, inputsHash } from '../lib/buildCache.mjs';

function workspace() {
  const dir = mkdtempSync(join(tmpdir(), 'build-cache-'));
  const src = join(dir, 'src');
  mkdirSync(join(src, 'gen'), { recursive: true });
  writeFileSync(join(src, 'gen', 'draw.mjs'), 'v1');
  const out = join(dir, 'out');
  mkdirSync(out);
  writeFileSync(join(out, '.gitignore'), '*\n');
  let runs = 0;
  const generate = () => {
    runs++;
    mkdirSync(join(out, 'sub'), { recursive: true });
    writeFileSync(join(out, 'sub', 'a.bin'), readFileSync(join(src, 'gen', 'draw.mjs')));
    writeFileSync(join(out, '.stamp'), '1');
  };
  const build = () =>
    cachedOutput({ name: 'thing', hash: inputsHash(src, ['gen']), outDir: out, keep: ['.gitignore'], generate, root: join(dir, 'cache'), log: () => {} });
  return { src, out, cache: join(dir, 'cache'), build, runs: () => runs };
}

describe('build cache', () => {
  it('generates into an empty cache, then restores a fresh checkout from it without generating', () => {
    const w = workspace();
    assert.equal(w.build(), 'generated');
    assert.equal(readdirSync(w.cache).length, 1);
    // A fresh checkout: the output folder holds only its tracked file.
    rmSync(join(w.out, 'sub'), { recursive: true });
    rmSync(join(w.out, '.stamp'));
    writeFileSync(join(w.out, 'stale.bin'), 'x');
    assert.equal(w.build(), 'cached');
    assert.equal(w.runs(), 1);
    assert.equal(readFileSync(join(w.out, 'sub', 'a.bin'), 'utf8'), 'v1');
    assert.equal(readFileSync(join(w.out, '.stamp'), 'utf8'), '1');
    assert.equal(readFileSync(join(w.out, '.gitignore'), 'utf8'), '*\n');
    assert.equal(existsSync(join(w.out, 'stale.bin')), false);
  });

  it('generates again when an input changes, leaving the earlier entry as it was', () => {
    const w = workspace();
    w.build();
    writeFileSync(join(w.src, 'gen', 'draw.mjs'), 'v2');
    assert.equal(w.build(), 'generated');
    assert.equal(readFileSync(join(w.out, 'sub', 'a.bin'), 'utf8'), 'v2');
    const entries = readdirSync(w.cache).sort();
    assert.equal(entries.length, 2);
    const texts = entries.map((e) => readFileSync(join(w.cache, e, 'sub', 'a.bin'), 'utf8')).sort();
    assert.deepEqual(texts, ['v1', 'v2']);
  });
});

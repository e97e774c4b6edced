// Start-up as a process: the mode choice and the start-up failures, seen from outside.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');

function run(args, { env = {}, display = false, argv0, input = '' } = {}) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-proc-'));
  const base = { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache'), ...env };
  if (!display) {
    delete base.DISPLAY;
    delete base.WAYLAND_DISPLAY;
  }
  return new Promise((resolve, reject) => {
    const child = spawn(binary, args, { env: base, argv0 });
    let stdout = '';
    let stderr = '';
    child.stdout.on('data', (d) => (stdout += d));
    child.stderr.on('data', (d) => (stderr += d));
    child.on('error', reject);
    child.on('exit', (code) => resolve({ code, stdout, stderr, root }));
    child.stdin.end(input);
  });
}

describe('mode choice', () => {
  const bridge = [
    { name: '"--mcp" alone', args: ['--mcp'] },
    { name: 'a presentation path, then "--mcp"', args: ['/tmp/deck.pptx', '--mcp'] },
    { name: '"--mcp" after other switches', args: ['--MCP', '-x', '--mcp'] },
  ];
  for (const c of bridge) {
    it(`runs the bridge for ${c.name}: empty input ends it with exit code 0 and no window`, async () => {
      const r = await run(c.args);
      assert.equal(r.code, 0, r.stderr);
      assert.equal(r.stdout, '');
    });
  }

  // Without a display, window mode shows itself by failing to open the window.
  const windowMode = [
    { name: 'no arguments', args: [] },
    { name: 'upper-case switch', args: ['--MCP'] },
    { name: 'switch with a value', args: ['--mcp=1'] },
    { name: 'single hyphen', args: ['-mcp'] },
    { name: 'switch with a blank after it', args: ['--mcp '] },
    { name: 'program path equal to the switch', args: [], argv0: '--mcp' },
  ];
  for (const c of windowMode) {
    it(`opens a window for ${c.name}`, async () => {
      const r = await run(c.args, { argv0: c.argv0 });
      assert.equal(r.code, 101);
      assert.match(r.stderr, /^error while running Tessaron Slides: /);
    });
  }
});

describe('setup failure', () => {
  it('stops with "Failed to setup app: " when the data folder cannot be made, removing nothing', async () => {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-proc-'));
    const blocker = path.join(root, 'not-a-folder');
    fs.writeFileSync(blocker, 'x');
    const r = await run([], { env: { APPDATA: blocker }, display: true });
    assert.equal(r.code, 101);
    assert.match(r.stderr, /^Failed to setup app: .+/);
    assert.equal(fs.readFileSync(blocker, 'utf8'), 'x');
  });
});

// AI apps on this computer edit the open deck: the official MCP client over Streamable HTTP and over
// "--mcp" stdio against the real window, HTTP/2 with prior knowledge, the endpoint's refusals, and the
// bridge that starts the editor when nothing listens.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startSession } from './webdriver.mjs';
import { Client, StreamableHTTPClientTransport, StdioClientTransport } from './mcpSdk.mjs';
import { inPage } from './page.mjs';
import { setTimeout as sleep } from 'node:timers/promises';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');
const KEY = 'c0ffee'.repeat(10) + 'c0ff';

function freshHome(enabled = true) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-mcp-'));
  const appdata = path.join(root, 'appdata');
  fs.mkdirSync(path.join(appdata, 'kr.tessaron.slides'), { recursive: true });
  fs.writeFileSync(path.join(appdata, 'kr.tessaron.slides', 'mcp.json'), JSON.stringify({ enabled, port: 0, token: KEY }));
  const env = { ...process.env, APPDATA: appdata, XDG_CACHE_HOME: path.join(root, 'cache') };
  return { root, appdata, env, config: () => JSON.parse(fs.readFileSync(path.join(appdata, 'kr.tessaron.slides', 'mcp.json'), 'utf8')) };
}

const toolText = (result) => result.content[0].text;
const toolJson = (result) => {
  assert.equal(result.isError, false, toolText(result));
  return JSON.parse(toolText(result));
};

describe('AI app connection in the real window', () => {
  const home = freshHome();
  let session;
  let port;
  let http;

  const waitFor = async (fn, what, ...args) => {
    for (let i = 0; i < 600; i++) {
      if (await inPage(session, `return (${fn})(...args);`, args).catch(() => false)) return;
      await sleep(100);
    }
    throw new Error('timed out waiting for ' + what);
  };
  const railCount = () => inPage(session, `return document.querySelectorAll('[data-testid="rail-item"]').length;`);
  const stageText = () => inPage(session, `return document.querySelector('[data-testid="stage"]')?.textContent ?? '';`);
  const press = (...parts) =>
    session.command('POST', '/actions', {
      actions: [{ type: 'key', id: 'kb', actions: [...parts.map((value) => ({ type: 'keyDown', value })), ...[...parts].reverse().map((value) => ({ type: 'keyUp', value }))] }],
    });

  before(async () => {
    session = await startSession({ binary, env: home.env });
    await session.setScriptTimeout(60_000);
    await waitFor(() => document.getElementById('root')?.childElementCount > 0, 'the page');
    await sleep(500);
    await press('\uE009', 'n');
    await waitFor(() => document.querySelectorAll('[data-testid="rail-item"]').length === 1, 'a new presentation');
    for (let i = 0; i < 100 && !(home.config().port > 0); i++) await sleep(100);
    port = home.config().port;
    assert.ok(port > 0, 'the endpoint saved the port it bound');
    http = new Client({ name: 'e2e-http', version: '1.0.0' });
    await http.connect(
      new StreamableHTTPClientTransport(new URL(`http://127.0.0.1:${port}/mcp`), { requestInit: { headers: { Authorization: `Bearer ${KEY}` } } }),
    );
  });

  after(async () => {
    await http?.close().catch(() => {});
    await session?.quit();
    fs.rmSync(home.root, { recursive: true, force: true });
  });

  it('lists the 16 tools over Streamable HTTP', async () => {
    const { tools } = await http.listTools();
    assert.equal(tools.length, 16);
    assert.equal(tools[0].name, 'get_presentation');
    assert.match(http.getInstructions(), /^Tessaron Slides desktop app tools\./);
  });

  it('adds slides that the window shows at once, and one undo takes them back', async () => {
    const added = toolJson(await http.callTool({ name: 'add_slides', arguments: { slides: [{ layout: 'bullets', title: 'From the AI', bullets: ['one', 'two'] }, { layout: 'free' }] } }));
    assert.deepEqual(added.added.map((a) => a.number), [2, 3]);
    await waitFor(() => document.querySelectorAll('[data-testid="rail-item"]').length === 3, 'three slides in the rail');
    await waitFor(() => document.querySelector('[data-testid="stage"]')?.textContent.includes('From the AI'), 'the new slide on the stage');
    await press('\uE009', 'z');
    await waitFor(() => document.querySelectorAll('[data-testid="rail-item"]').length === 1, 'one undo step');
    await press('\uE009', 'y');
    await waitFor(() => document.querySelectorAll('[data-testid="rail-item"]').length === 3, 'redo');
  });

  it('adds and edits a text element, applies a template and saves to a path', async () => {
    const { added } = toolJson(await http.callTool({ name: 'add_elements', arguments: { slide: 3, elements: [{ kind: 'text', text: 'Hello there', x: 100, y: 100, w: 500, h: 80 }] } }));
    await waitFor(() => document.querySelector('[data-testid="stage"]')?.textContent.includes('Hello there'), 'the new text box');
    toolJson(await http.callTool({ name: 'update_elements', arguments: { slide: 3, elements: [{ id: added[0].id, text: 'Edited by the AI' }] } }));
    await waitFor(() => document.querySelector('[data-testid="stage"]')?.textContent.includes('Edited by the AI'), 'the edited text');
    assert.ok(!(await stageText()).includes('Hello there'));
    await press('\uE009', 'z');
    await waitFor(() => document.querySelector('[data-testid="stage"]')?.textContent.includes('Hello there'), 'the edit undone');
    await press('\uE009', 'y');

    const { templates } = toolJson(await http.callTool({ name: 'list_layouts_and_templates', arguments: {} }));
    toolJson(await http.callTool({ name: 'apply_template', arguments: { template: templates[3].id } }));
    const summary = toolJson(await http.callTool({ name: 'get_presentation', arguments: {} }));
    assert.equal(summary.design.template.id, templates[3].id);
    assert.equal(summary.slideCount, 3);
    assert.equal(summary.unsavedChanges, true);

    const target = path.join(home.root, 'from-ai');
    const saved = toolJson(await http.callTool({ name: 'save_presentation', arguments: { path: target } }));
    assert.equal(saved.saved, target + '.pptx');
    assert.equal(fs.readFileSync(target + '.pptx').subarray(0, 2).toString(), 'PK');
    const refused = await http.callTool({ name: 'save_presentation', arguments: { path: 'C:\\deck.pptx' } });
    assert.equal(refused.isError, true);
    assert.equal(toolText(refused), '`path` must be an absolute file path.');
  });

  it('serves the same tools over --mcp stdio', async () => {
    const client = new Client({ name: 'e2e-stdio', version: '1.0.0' });
    await client.connect(new StdioClientTransport({ command: binary, args: ['--mcp'], env: home.env, stderr: 'pipe' }));
    try {
      assert.equal((await client.listTools()).tools.length, 16);
      toolJson(await client.callTool({ name: 'go_to_slide', arguments: { slide: 1 } }));
      const summary = toolJson(await client.callTool({ name: 'get_presentation', arguments: {} }));
      assert.equal(summary.currentSlide, 1);
      assert.equal(summary.unsavedChanges, false);
    } finally {
      await client.close();
    }
  });

  it('speaks HTTP/2 with prior knowledge and refuses what it must', async () => {
    const url = `http://127.0.0.1:${port}/mcp`;
    const init = '{"jsonrpc":"2.0","id":1,"method":"initialize"}';
    const curl = (...args) =>
      execFileSync('curl', ['-s', '-o', '/dev/null', '-w', '%{http_version} %{http_code}', '--noproxy', '*', ...args], { encoding: 'utf8' });
    assert.equal(curl('--http2-prior-knowledge', '-H', `Authorization: Bearer ${KEY}`, '-d', init, url), '2 200');
    assert.equal(curl('-d', init, url), '1.1 401');
    assert.equal(curl('-H', `Authorization: Bearer ${'0'.repeat(64)}`, '-d', init, url), '1.1 401');
    assert.equal(curl('-H', `Authorization: Bearer ${KEY}`, '-H', 'Origin: https://evil.example', '-d', init, url), '1.1 401');
    assert.equal(curl('-H', `Authorization: Bearer ${KEY}`, '-H', 'Host: attacker.example', '-d', init, url), '1.1 401');
    assert.equal(curl('--http2-prior-knowledge', '-H', `Authorization: Bearer ${KEY}`, '-H', 'Origin: null', '-d', init, url), '2 401');
    assert.equal(curl('-X', 'GET', url), '1.1 405');
    assert.equal(curl('-X', 'DELETE', url), '1.1 405');
    assert.equal(curl('-d', init, `http://127.0.0.1:${port}/other`), '1.1 404');
  });
});

/** The editors that a bridge of this test started, found by their data folder, not by name. */
function editorsUsing(appdata) {
  const found = [];
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      if (fs.readlinkSync(`/proc/${pid}/exe`) !== binary) continue;
      const cmdline = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
      if (cmdline.includes('--mcp')) continue;
      if (fs.readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0').includes(`APPDATA=${appdata}`)) found.push(Number(pid));
    } catch {
      // gone, or not ours
    }
  }
  return found;
}

describe('the --mcp bridge with no editor running', () => {
  it('starts the editor once and completes the call', async () => {
    const home = freshHome();
    const client = new Client({ name: 'e2e-launch', version: '1.0.0' });
    // Variables of the AI app (and test hooks) stay with the bridge.
    const env = { ...home.env, FOO: 'bar', TESSARON_TEST_DIALOGS: path.join(home.root, 'answers.json') };
    await client.connect(new StdioClientTransport({ command: binary, args: ['--mcp'], env, stderr: 'pipe' }));
    try {
      assert.deepEqual(editorsUsing(home.appdata), []);
      const summary = toolJson(await client.callTool({ name: 'get_presentation', arguments: {} }, undefined, { timeout: 60_000 }));
      assert.equal(typeof summary.open, 'boolean');
      assert.equal(editorsUsing(home.appdata).length, 1);
      const names = fs.readFileSync(`/proc/${editorsUsing(home.appdata)[0]}/environ`, 'utf8').split('\0').map((e) => e.split('=')[0]);
      assert.ok(names.includes('DISPLAY') && names.includes('HOME'), names.join(' '));
      assert.ok(!names.includes('FOO') && !names.includes('TESSARON_TEST_DIALOGS'), names.join(' '));
      toolJson(await client.callTool({ name: 'list_layouts_and_templates', arguments: {} }));
      assert.equal(editorsUsing(home.appdata).length, 1, 'a second call starts nothing');
    } finally {
      await client.close();
      for (const pid of editorsUsing(home.appdata)) process.kill(pid, 'SIGTERM');
      fs.rmSync(home.root, { recursive: true, force: true });
    }
  });

  it('says on standard error why the editor could not start when there is no display', async () => {
    const home = freshHome();
    // Something must refuse: the port in mcp.json is one where nothing listens.
    fs.writeFileSync(path.join(home.appdata, 'kr.tessaron.slides', 'mcp.json'), JSON.stringify({ enabled: true, port: 1, token: KEY }));
    const env = { ...home.env };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const transport = new StdioClientTransport({ command: binary, args: ['--mcp'], env, stderr: 'pipe' });
    let stderr = '';
    transport.stderr.on('data', (d) => (stderr += d));
    const client = new Client({ name: 'e2e-no-display', version: '1.0.0' });
    await client.connect(transport);
    try {
      const result = await client.callTool({ name: 'get_presentation', arguments: {} }, undefined, { timeout: 60_000 });
      assert.equal(result.isError, true);
      assert.match(toolText(result), /^Could not reach Tessaron Slides \(.*\)\. Open the app and try again\.$/);
      assert.match(stderr, /Tessaron Slides could not be started: it exited with code \d+ \(no display/);
    } finally {
      await client.close();
      fs.rmSync(home.root, { recursive: true, force: true });
    }
  });

  it('answers at once when the connection is off, starting nothing', async () => {
    const home = freshHome(false);
    const client = new Client({ name: 'e2e-off', version: '1.0.0' });
    await client.connect(new StdioClientTransport({ command: binary, args: ['--mcp'], env: home.env, stderr: 'pipe' }));
    try {
      const result = await client.callTool({ name: 'get_presentation', arguments: {} });
      assert.equal(result.isError, true);
      assert.match(toolText(result), /^AI app connection is off\./);
      assert.deepEqual(editorsUsing(home.appdata), []);
    } finally {
      await client.close();
      fs.rmSync(home.root, { recursive: true, force: true });
    }
  });
});

// The same free views and edits in WebKitGTK (MiniBrowser driven by WebKitWebDriver under a private
// Xvfb display): the views stay inside their stage, and WebKit's editing markup reads back into the
// same paragraphs as chromium's.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { editScenarios, execInEditor, joinScenario, selectInEditor } from './free-views/editScenarios.mjs';
import { artifactsDir, startHarnessServer } from './free-views/harnessServer.mjs';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const has = (cmd) => spawnSync('sh', ['-c', `command -v ${cmd}`]).status === 0;
const missing = [
  !has('WebKitWebDriver') && 'WebKitWebDriver',
  !has('Xvfb') && 'Xvfb',
  !existsSync(MINIBROWSER) && 'MiniBrowser',
].filter(Boolean);

const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
let server;
let xvfb;
let driver;
let base;
let session;

async function wd(method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const json = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(json.value ?? json)}`);
  return json.value;
}

async function startDriver(display) {
  for (let attempt = 0; attempt < 5; attempt++) {
    const port = 20000 + Math.floor(Math.random() * 20000);
    driver = spawn('WebKitWebDriver', [`--port=${port}`], { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
    base = `http://127.0.0.1:${port}`;
    for (let i = 0; i < 40; i++) {
      await delay(100);
      try {
        if ((await fetch(base + '/status')).ok) return;
      } catch {
        // not listening yet
      }
    }
    driver.kill();
  }
  throw new Error('WebKitWebDriver did not start');
}

const inPage = (fn, arg) => wd('POST', `/session/${session}/execute/sync`, { script: `return (${fn})(arguments[0]);`, args: [arg] });

// WebDriver key codes.
const KEYS = { Control: '\uE009', Shift: '\uE008', Enter: '\uE007', End: '\uE010', Backspace: '\uE003' };

function chord(text) {
  const parts = text.split('+').map((k) => KEYS[k] ?? k.toLowerCase());
  return [...parts.map((value) => ({ type: 'keyDown', value })), ...parts.reverse().map((value) => ({ type: 'keyUp', value }))];
}

const keyActions = (actions) =>
  wd('POST', `/session/${session}/actions`, { actions: [{ type: 'key', id: 'keyboard', actions }] });

async function run(scenario) {
  await inPage((b) => window.freeViews.load(b), scenario.body);
  for (const step of scenario.steps) {
    if (step.select) await inPage(selectInEditor, step.select);
    else if (step.press) await keyActions(chord(step.press));
    else if (step.type) await keyActions([...step.type].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]));
    else if (step.exec) await inPage(execInEditor, step.exec);
  }
}

const read = () => inPage(() => window.freeViews.read());
const html = () => inPage(() => window.freeViews.html());

if (missing.length > 0) {
  console.log(`# skipped: ${missing.join(', ')} not installed`);
} else {
  before(async () => {
    mkdirSync(artifactsDir, { recursive: true });
    const started = await startHarnessServer();
    server = started.server;
    const display = ':' + (100 + Math.floor(Math.random() * 400));
    xvfb = spawn('Xvfb', [display, '-screen', '0', '1600x1300x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
    await delay(700);
    await startDriver(display);
    const created = await wd('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } },
    });
    session = created.sessionId;
    await wd('POST', `/session/${session}/window/rect`, { width: 1500, height: 1250 }).catch(() => {});
    await wd('POST', `/session/${session}/url`, { url: started.url });
    for (let i = 0; i < 100 && !(await inPage(() => !!document.querySelector('[data-testid="stage"] .sv-layer'))); i++) {
      await delay(100);
    }
    await inPage(() => document.fonts.ready.then(() => true));
  });

  after(async () => {
    if (session) await wd('DELETE', `/session/${session}`).catch(() => {});
    driver?.kill();
    xvfb?.kill();
    await server?.close();
  });

  describe('free slide view in WebKit', () => {
    it('keeps a 16:9 stage with every element and text inside it', async () => {
      const report = await inPage(() => {
        const result = {};
        for (const id of ['stage', 'thumb']) {
          const stage = document.querySelector(`[data-testid="${id}"] .sv`).getBoundingClientRect();
          const outside = [];
          for (const el of document.querySelectorAll(`[data-testid="${id}"] :is(.sv-el, .sv-text, .sv-footer)`)) {
            const r = el.getBoundingClientRect();
            if (r.left < stage.left - 1 || r.top < stage.top - 1 || r.right > stage.right + 1 || r.bottom > stage.bottom + 1) {
              outside.push(el.className);
            }
          }
          result[id] = { width: stage.width, height: stage.height, outside };
        }
        return result;
      });
      assert.equal(Math.round(report.stage.width), 1280);
      assert.equal(Math.round(report.stage.height), 720);
      assert.deepEqual(report.stage.outside, []);
      assert.deepEqual(report.thumb.outside, []);
      const png = await wd('GET', `/session/${session}/screenshot`);
      writeFileSync(join(artifactsDir, 'free-slide-webkit.png'), Buffer.from(png, 'base64'));
    });

    it('scales text with the view width and loads pictures', async () => {
      const sizes = await inPage(() =>
        ['stage', 'thumb'].map((id) => parseFloat(getComputedStyle(document.querySelector(`[data-testid="${id}"] .sv-text`)).fontSize)),
      );
      assert.ok(Math.abs(sizes[0] / sizes[1] - 1280 / 240) < 0.02, `font sizes ${sizes}`);
      assert.equal(await inPage(() => document.querySelector('[data-testid="stage"] img').naturalWidth > 0), true);
    });
  });

  describe('reading back WebKit editing', () => {
    for (const scenario of editScenarios) {
      it(scenario.name, async () => {
        await run(scenario);
        assert.deepEqual(await read(), scenario.expected, await html());
      });
    }

    it('Backspace joining two paragraphs keeps both texts and the first one style', async () => {
      await run(joinScenario);
      const paragraphs = await read();
      const markup = await html();
      assert.equal(paragraphs.length, 1, markup);
      assert.equal(paragraphs[0].align, 'center', markup);
      assert.deepEqual(paragraphs[0].runs[0], { text: 'ab', size: 30, color: '#FF0000' }, markup);
      assert.equal(paragraphs[0].runs.map((r) => r.text).join(''), 'abcd', markup);
    });
  });
}

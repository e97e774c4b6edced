// The same free views and edits in WebKitGTK (MiniBrowser driven by WebKitWebDriver under a private
// Xvfb display): the views stay inside their stage, and WebKit's editing markup reads back into the
// same paragraphs as chromium's.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { execInEditor, selectInEditor } from './free-views/editScenarios.mjs';
import { editingCases, stageReport, textSizes } from './free-views/pageChecks.mjs';
import { artifactsDir, startHarnessServer } from './free-views/harnessServer.mjs';
import { describeWebKit, openWebKit } from './webkit/harness.mjs';

let server;
let webkit;
let session;

const inPage = (fn, arg) => session.execute(fn, arg);

// WebDriver key codes.
const KEYS = { Control: '\uE009', Shift: '\uE008', Enter: '\uE007', End: '\uE010', Backspace: '\uE003' };

function chord(text) {
  const parts = text.split('+').map((k) => KEYS[k] ?? k.toLowerCase());
  return [...parts.map((value) => ({ type: 'keyDown', value })), ...parts.reverse().map((value) => ({ type: 'keyUp', value }))];
}

async function run(scenario) {
  await inPage((b) => window.freeViews.load(b), scenario.body);
  for (const step of scenario.steps) {
    if (step.select) await inPage(selectInEditor, step.select);
    else if (step.press) await session.keyActions(chord(step.press));
    else if (step.type) await session.keyActions([...step.type].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]));
    else if (step.exec) await inPage(execInEditor, step.exec);
  }
}

const read = () => inPage(() => window.freeViews.read());
const html = () => inPage(() => window.freeViews.html());

describeWebKit('free slide views in WebKitGTK', () => {
  before(async () => {
    mkdirSync(artifactsDir, { recursive: true });
    const started = await startHarnessServer();
    server = started.server;
    webkit = await openWebKit({ width: 1500, height: 1250 });
    session = webkit.session;
    await session.navigate(started.url);
    await session.waitForMark('[data-testid="stage"] .sv-layer', { what: 'the free views' });
    await inPage(() => document.fonts.ready.then(() => true));
  });

  after(async () => {
    await webkit?.close();
    await server?.close();
  });

  describe('free slide view in WebKit', () => {
    it('keeps a 16:9 stage with every element and text inside it', async () => {
      const report = { stage: await inPage(stageReport, 'stage'), thumb: await inPage(stageReport, 'thumb') };
      assert.equal(Math.round(report.stage.width), 1280);
      assert.equal(Math.round(report.stage.height), 720);
      assert.deepEqual(report.stage.outside, []);
      assert.deepEqual(report.thumb.outside, []);
      await session.screenshot(join(artifactsDir, 'free-slide-webkit.png'));
    });

    it('scales text with the view width and loads pictures', async () => {
      const sizes = await inPage(textSizes);
      assert.ok(Math.abs(sizes[0] / sizes[1] - 1280 / 240) < 0.02, `font sizes ${sizes}`);
      assert.equal(await inPage(() => document.querySelector('[data-testid="stage"] img').naturalWidth > 0), true);
    });
  });

  describe('reading back WebKit editing', () => {
    editingCases({ run, read, html });
  });
});

// Template titles in WebKitGTK, the engine of the editor window: as in chromium, a title is made
// smaller before any of its words is broken across two lines, and no text of a template slide
// lands past the slide's edge.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, it } from 'node:test';
import { assertTitlesFit, titlePageReport, titlePageSettled } from './titleChecks.mjs';
import { frontendDir, startViteServer } from './viteServer.mjs';
import { consoleHookPlugin, describeWebKit, openWebKit } from './webkit/harness.mjs';

describeWebKit('template titles in WebKitGTK', () => {
  let server;
  let webkit;
  let base;

  before(async () => {
    const started = await startViteServer('render/fixtures/titles/index.html', {
      configFile: join(frontendDir, 'design', 'gallery', 'fixture', 'vite.config.ts'),
      plugins: [consoleHookPlugin()],
    });
    server = started.server;
    base = started.url;
    webkit = await openWebKit({ width: 1400, height: 900 });
    await webkit.session.setScriptTimeout(120_000);
  });

  after(async () => {
    await webkit?.close();
    await server?.close();
  });

  async function report(query, options) {
    const session = webkit.session;
    await session.navigate(`${base}${query}`);
    const inPage = (fn, arg) => session.execute(fn, arg);
    await titlePageSettled(inPage);
    const result = await titlePageReport(inPage, options);
    const problems = (await session.takeProblems()).filter((p) => p.startsWith('page error') || p.startsWith('unhandled'));
    assert.deepEqual(problems, []);
    return result;
  }

  it('keeps every word of a cover title whole and every cover text on the slide, in gallery pictures', async () => {
    const found = await report('?every=5&offset=2&width=320', { words: '.deck-h' });
    assert.ok(found.slides > 400, `${found.slides} covers`);
    assertTitlesFit(found);
  });

  it('keeps every word of a title whole and the text beside it on the slide in every layout, on the editing stage', async () => {
    const found = await report('?every=40&offset=23&slides=all&width=960', { words: '.deck-h' });
    assert.ok(found.slides > 300, `${found.slides} slides`);
    assertTitlesFit(found);
  });

  // Where a photo takes half the slide these bodies share the other half with their heading; cards
  // and steps share the slide's width, and a comparison puts "vs" in a narrow column.
  it('keeps every word of an agenda, stats, timeline, columns or comparison slide whole and its text on the slide, in every second template', async () => {
    const found = await report('?every=2&layouts=agenda,stats,timeline,columns,comparison&slides=all&width=960', { words: '.deck-body', needless: false });
    assert.ok(found.slides > 2500, `${found.slides} slides`);
    assertTitlesFit(found, { checkNeedless: false });
  });
});

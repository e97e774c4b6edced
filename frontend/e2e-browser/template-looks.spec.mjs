// Template looks in Debian's chromium: decorations sit where their look places them, not over the
// slide's text. The Chalkboard look's confetti dots once all drew at the centre of every slide.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { frontendDir, startViteServer } from './viteServer.mjs';
import { countColourPixels, decorationOnly } from './looksChecks.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

let server;
let browser;
let page;

before(async () => {
  const started = await startViteServer('render/fixtures/looks/index.html?template=chalkboard', {
    configFile: join(frontendDir, 'design', 'gallery', 'fixture', 'vite.config.ts'),
  });
  server = started.server;
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1000, height: 800 } });
  await openPageAndWait(page, started.url, '[data-look-slide] .deck-stage', { what: 'the slides' });
  await page.waitForFunction(() => document.querySelectorAll('[data-look-slide] .deck-stage').length > 0);
  await page.evaluate(decorationOnly);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

describe('the Chalkboard decoration', () => {
  it('keeps its confetti dots near the edges of every slide, none in the middle', async () => {
    const slides = page.locator('[data-look-slide]');
    const count = await slides.count();
    assert.ok(count >= 4, `${count} slides`);
    for (let i = 0; i < count; i++) {
      const png = (await slides.nth(i).screenshot()).toString('base64');
      // The accent (#F2D479) and the second accent (#9ED8DB) of the look.
      const dots = await page.evaluate(countColourPixels, { png, colours: ['#F2D479', '#9ED8DB'] });
      const layout = await slides.nth(i).getAttribute('data-look-slide');
      assert.ok(dots.all > 0, `${layout}: the confetti is drawn`);
      assert.equal(dots.middle, 0, `${layout}: no dot in the middle of the slide`);
    }
  });
});

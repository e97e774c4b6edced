// The template pictures of the start screen in Debian's chromium over a stand-in host, with the
// template faces slow to arrive as at a first start: no picture shows before its faces are in.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { standInHost, startEditorServer } from './screens-host.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

const suite = chromiumWithServer(startEditorServer);
const FACE_DELAY_MS = 1500;

describe('template pictures at first start', () => {
  it('show only once the faces of their text are in', async () => {
    const page = await suite.browser.newPage({ viewport: { width: 1280, height: 800 } });
    try {
      await standInHost(page);
      await page.route('**/fonts/**/*.woff2', async (route) => {
        await new Promise((resolve) => setTimeout(resolve, FACE_DELAY_MS));
        await route.continue();
      });
      await openPageAndWait(page, suite.url, '[data-testid="template-list"] .deck-h', { what: 'the gallery' });

      // Every frame for a while: a picture on screen whose title's faces are still loading is drawn
      // in fallback faces and will redraw.
      const early = await page.evaluate(
        (watchMs) =>
          new Promise((resolve) => {
            const seen = new Set();
            const end = performance.now() + watchMs;
            const look = () => {
              for (const title of document.querySelectorAll('[data-testid="template-list"] .deck-h')) {
                if (getComputedStyle(title).visibility !== 'visible' || !title.textContent) continue;
                const s = getComputedStyle(title);
                if (!document.fonts.check(`${s.fontStyle} ${s.fontWeight} ${s.fontSize} ${s.fontFamily}`, title.textContent)) {
                  seen.add(title.textContent);
                }
              }
              if (performance.now() < end) requestAnimationFrame(look);
              else resolve([...seen]);
            };
            look();
          }),
        FACE_DELAY_MS + 500,
      );
      assert.deepEqual(early, [], 'pictures shown before their faces');

      await page.waitForFunction(() => {
        const titles = [...document.querySelectorAll('[data-testid="template-list"] .deck-h')];
        return titles.length > 0 && titles.every((t) => getComputedStyle(t).visibility === 'visible');
      });
    } finally {
      await page.close();
    }
  });
});

// Template titles in Debian's chromium: a title is made smaller before any of its words is broken
// across two lines, and no text of a template slide lands past the slide's edge (a tall title once
// pushed its eyebrow off the top). Checked over a sample of the catalog, as the gallery draws its
// pictures and as the editing stage draws every layout.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { assertTitlesFit, titlePageReport, titlePageSettled } from './titleChecks.mjs';
import { frontendDir, startViteServer } from './viteServer.mjs';

const suite = chromiumWithServer(() =>
  startViteServer('render/fixtures/titles/index.html', {
    configFile: join(frontendDir, 'design', 'gallery', 'fixture', 'vite.config.ts'),
  }),
);

/** The report of the title page drawn with `query`. */
async function report(query, options) {
  const page = await suite.browser.newPage({ viewport: { width: 1400, height: 900 } });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  try {
    await page.goto(`${suite.url}${query}`, { waitUntil: 'commit' });
    const inPage = (fn, arg) => page.evaluate(fn, arg);
    await titlePageSettled(inPage);
    const result = await titlePageReport(inPage, options);
    assert.deepEqual(problems, []);
    return result;
  } finally {
    await page.close();
  }
}

describe('template titles', () => {
  it('keeps every word of a cover title whole and every cover text on the slide, in gallery pictures', async () => {
    const found = await report('?every=3&width=320', { words: '.deck-h' });
    assert.ok(found.slides > 700, `${found.slides} covers`);
    assertTitlesFit(found);
  });

  it('keeps every word of a title whole and the text beside it on the slide in every layout, on the editing stage', async () => {
    const found = await report('?every=40&offset=7&slides=all&width=960', { words: '.deck-h' });
    assert.ok(found.slides > 300, `${found.slides} slides`);
    assertTitlesFit(found);
  });

  // Where a photo takes half the slide these bodies share the other half with their heading, and a
  // comparison puts "vs" in a narrow column between its cards. The WebKit run checks columns too.
  it('keeps every word of an agenda, stats, timeline or comparison slide whole and its text on the slide, in every template', async () => {
    const found = await report('?layouts=agenda,stats,timeline,comparison&slides=all&width=960', { words: '.deck-body', needless: false });
    assert.ok(found.slides > 3000, `${found.slides} slides`);
    assertTitlesFit(found, { checkNeedless: false });
  });

  it('keeps an agenda of eight items on the slide, beside, under or without a photo, in every template', async () => {
    const found = await report('?layouts=agenda&slides=all&items=8&width=960', { words: '.deck-body', needless: false });
    assert.ok(found.slides > 150, `${found.slides} slides`);
    assertTitlesFit(found, { checkNeedless: false });
  });
});

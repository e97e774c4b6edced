// The template gallery in Debian's chromium: the grid's layout, filters and paging through real
// clicks, the detail with its samples, Apply over an open document, the home row, and a clean console.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { cardDrawn, showStripOfCard, strips } from './gallery/partlyInSight.mjs';
import { startViteServer } from './viteServer.mjs';
import { openPageAndWait, playwrightInPage, waitWhileLoading } from './waitWithProgress.mjs';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..');
const artifacts = join(frontend, '..', 'artifacts', 'gallery');
const fixture = join(frontend, 'design', 'gallery', 'fixture');

let server;
let browser;
let base;
const problems = [];

async function openPage(view) {
  const page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
  page.on('console', (msg) => {
    if (msg.type() === 'error' || msg.type() === 'warning') problems.push(`${view} ${msg.type()}: ${msg.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`${view} page error: ${error.message}`));
  await openPageAndWait(page, new URL(`design/gallery/fixture/index.html?view=${view}`, base).href, '[data-testid="template-list"]', { what: 'the gallery' });
  await page.waitForSelector('[data-testid="template-list"]');
  return page;
}

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  ({ server } = await startViteServer('design/gallery/fixture/index.html', { configFile: join(fixture, 'vite.config.ts') }));
  base = server.resolvedUrls.local[0];
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const cardCount = (page) => page.locator('[data-testid="template-list"] > [data-testid^="template-"]').count();
const chip = (page, row, name) => page.getByRole('group', { name: row }).getByRole('button', { name, exact: true });

async function pressMoreUntilGone(page) {
  let presses = 0;
  while ((await page.getByTestId('template-more').count()) > 0) {
    await page.getByTestId('template-more').click();
    presses++;
  }
  return presses;
}

describe('template gallery in the templates dialog', () => {
  let page;
  before(async () => {
    page = await openPage('dialog');
  });

  it('lays out 60 cards in columns of at least 190 px with 16 px gaps', async () => {
    assert.equal(await cardCount(page), 60);
    const boxes = await page.$$eval('[data-testid="template-list"] > button', (cards) =>
      cards.slice(0, 6).map((c) => {
        const r = c.getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width };
      }),
    );
    const firstRow = boxes.filter((b) => Math.abs(b.top - boxes[0].top) < 1);
    assert.ok(firstRow.length >= 2, 'several columns');
    for (const b of firstRow) assert.ok(b.width >= 190, `card width ${b.width}`);
    assert.ok(Math.abs(firstRow[1].left - (firstRow[0].left + firstRow[0].width) - 16) < 0.5);
    // Each thumbnail is a 16:9 slide preview whose small photo loads.
    const thumb = await page.$eval('[data-testid="template-sunlit"] .thumb', (el) => {
      const r = el.getBoundingClientRect();
      return r.width / r.height;
    });
    assert.ok(Math.abs(thumb - 16 / 9) < 0.02);
    await page.waitForFunction(() => {
      const img = document.querySelector('[data-testid="template-sunlit"] .deck-photo img');
      return img && img.complete && img.naturalWidth > 0;
    });
    assert.match(await page.getAttribute('[data-testid="template-sunlit"] .deck-photo img', 'src'), /-480\.webp$/);
    await page.screenshot({ path: join(artifacts, 'first-page.png') });
  });

  it('draws the pictures near sight at once and the others when scrolled to, every card at its size meanwhile', async () => {
    const cards = () =>
      page.$$eval('[data-testid="template-list"] > button', (list) =>
        list.map((c) => {
          const r = c.querySelector('.thumb').getBoundingClientRect();
          const frame = c.querySelector('.deck-frame');
          return { top: r.top, ratio: r.width / r.height, width: r.width, drawn: !!frame, shown: !!frame && getComputedStyle(frame).visibility === 'visible' };
        }),
      );
    const height = await page.evaluate(() => innerHeight);
    const first = await cards();
    assert.equal(first.length, 60);
    for (const c of first) assert.ok(c.width >= 190 && Math.abs(c.ratio - 16 / 9) < 0.02, `empty frame ${c.width} wide, ratio ${c.ratio}`);
    assert.ok(first.filter((c) => c.top < height).every((c) => c.drawn), 'every picture in sight is drawn');
    const far = first.filter((c) => c.top > height * 2);
    assert.ok(far.length > 0 && far.every((c) => !c.drawn), 'pictures far below are not drawn yet');

    await page.locator('[data-testid="template-list"] > button').last().scrollIntoViewIfNeeded();
    await page.waitForFunction(() => {
      const frame = document.querySelector('[data-testid="template-list"] > button:last-child .deck-frame');
      return frame && getComputedStyle(frame).visibility === 'visible';
    });
    await page.evaluate(() => scrollTo(0, 0));
  });

  it('raises the hovered card by 2 px', async () => {
    await page.hover('[data-testid="template-folio"]');
    await page.waitForFunction(
      () => getComputedStyle(document.querySelector('[data-testid="template-folio"] .thumb')).transform === 'matrix(1, 0, 0, 1, 0, -2)',
    );
    await page.mouse.move(0, 0);
  });

  it('pages the whole catalog: 36 presses of More templates', async () => {
    assert.equal(await pressMoreUntilGone(page), 36);
    assert.equal(await cardCount(page), 2212);
  });

  it('filters: business 329, festive 63, business with playful none', async () => {
    await chip(page, 'Filter templates', 'Business').click();
    assert.equal(await cardCount(page), 60);
    assert.equal(await pressMoreUntilGone(page), 5);
    assert.equal(await cardCount(page), 329);

    await chip(page, 'Filter templates', 'All').click();
    await chip(page, 'Styles', 'Festive & seasonal').click();
    assert.equal(await cardCount(page), 60);
    assert.equal(await pressMoreUntilGone(page), 1);
    assert.equal(await cardCount(page), 63);

    await chip(page, 'Filter templates', 'Business').click();
    await chip(page, 'Styles', 'Playful & cute').click();
    assert.equal(await cardCount(page), 0);
    assert.equal(await page.getByTestId('template-more').count(), 0);
    assert.equal(await chip(page, 'Styles', 'Playful & cute').getAttribute('aria-pressed'), 'true');
  });

  it('opens a detail with six samples, goes back to the same list, and applies a template', async () => {
    await chip(page, 'Filter templates', 'All').click();
    await chip(page, 'Styles', 'All styles').click();
    await page.getByTestId('template-more').click();
    await page.getByTestId('template-gazette').click();
    const detail = page.getByTestId('template-detail');
    await detail.waitFor();
    // Sample slides are decorative: the template's name is the only heading people hear.
    assert.deepEqual(await detail.getByRole('heading').allTextContents(), ['Gazette']);
    assert.equal(await detail.locator('.thumb .deck-stage').count(), 6);
    await page.screenshot({ path: join(artifacts, 'detail.png') });

    await page.getByRole('button', { name: '← All templates' }).click();
    assert.equal(await cardCount(page), 120);

    const before = await page.evaluate(() => window.galleryHarness.theme());
    await page.getByTestId('template-gazette').click();
    await page.getByTestId('template-apply').click();
    await page.getByTestId('dialog-closed').waitFor();
    const theme = await page.evaluate(() => window.galleryHarness.theme());
    assert.equal(theme.templateId, 'gazette');
    assert.equal(theme.preset, before.preset);
    assert.notDeepEqual(theme.style, before.style);
    assert.equal(await page.evaluate(() => window.galleryHarness.history()), 1);
  });

  after(() => page?.close());
});

describe('home row', () => {
  it('shows the first 7 templates without chips or paging; a detail has the two use buttons', async () => {
    const page = await openPage('home');
    const ids = await page.$$eval('[data-testid="template-list"] > button', (cards) => cards.map((c) => c.dataset.testid));
    assert.deepEqual(ids, ['sunlit', 'folio', 'greenhouse', 'gazette', 'horizon', 'cobalt', 'overprint'].map((id) => 'template-' + id));
    assert.equal(await page.getByRole('group').count(), 0);
    assert.equal(await page.getByTestId('template-more').count(), 0);
    await page.getByTestId('template-horizon').click();
    assert.equal(await page.getByTestId('template-apply').count(), 0);
    await page.getByTestId('template-blank').click();
    await page.getByTestId('template-samples').click();
    assert.deepEqual(await page.evaluate(() => window.galleryHarness.used()), [
      ['horizon', false],
      ['horizon', true],
    ]);
    await page.close();
  });
});

describe('a padded scrolling area, as the File screen holds the gallery', () => {
  for (const { edge, strip } of strips) {
    it(`draws a card with only ${strip} px of its picture showing at the ${edge}`, async () => {
      const page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
      await openPageAndWait(page, new URL('design/gallery/fixture/index.html?view=scroller', base).href, '[data-testid="template-list"]', { what: 'the gallery' });
      await page.waitForSelector('[data-testid="template-list"]');
      const { testId, drawnBefore } = await page.evaluate(showStripOfCard, { edge, strip });
      assert.equal(drawnBefore, false);
      await waitWhileLoading(playwrightInPage(page), cardDrawn, testId, { what: `${testId} to be drawn` });
      await page.close();
    });
  }
});

describe('console', () => {
  it('logs no errors or warnings', () => {
    assert.deepEqual(problems, []);
  });
});

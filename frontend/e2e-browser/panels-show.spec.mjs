// The slide show in Debian's chromium: keys on the window, blank screens, number jumps, mouse clicks,
// the pointer timer, the frame size and the return to the editor.
import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { chromiumWithServer, openHarnessPage } from './browserSuite.mjs';
import { startHarnessServer } from './panels/harnessServer.mjs';

const suite = chromiumWithServer(startHarnessServer);
let page;
const problems = [];

beforeEach(async () => {
  page = await openHarnessPage(suite, { viewport: { width: 1000, height: 800 }, problems, ready: '[data-testid="status-bar"]' });
  // Slide 3 of 5 is hidden, as in a deck prepared for a talk.
  await page.evaluate(() => {
    const doc = window.__panels.doc.getState();
    doc.apply([{ type: 'updateSlide', id: 's3', patch: { hidden: true } }]);
    doc.apply([{ type: 'deleteSlides', ids: ['s6'] }]);
  });
  await page.getByRole('button', { name: 'From current slide' }).click();
  await page.waitForSelector('[data-testid="slideshow"]');
});

const live = () => page.locator('.show-live').textContent();
const showOpen = () => page.locator('[data-testid="slideshow"]').count();

describe('slide show keys', () => {
  it('steps over the hidden slide and ends after the last', async () => {
    const seen = [await live()];
    for (let i = 0; i < 3; i++) {
      await page.keyboard.press('ArrowRight');
      seen.push(await live());
    }
    assert.deepEqual(seen, ['Slide 1 of 5', 'Slide 2 of 5', 'Slide 4 of 5', 'Slide 5 of 5']);
    await page.keyboard.press('Space');
    assert.equal(await showOpen(), 0);
    assert.equal(await page.evaluate(() => window.__panels.doc.getState().slideId), 's1');
  });

  it('jumps by number, ignores a hidden number, goes Home and End', async () => {
    await page.keyboard.type('4');
    await page.keyboard.press('Enter');
    assert.equal(await live(), 'Slide 4 of 5');
    await page.keyboard.type('3');
    await page.keyboard.press('Enter');
    assert.equal(await live(), 'Slide 4 of 5');
    await page.keyboard.press('Home');
    assert.equal(await live(), 'Slide 1 of 5');
    await page.keyboard.press('End');
    assert.equal(await live(), 'Slide 5 of 5');
    await page.keyboard.press('p');
    assert.equal(await live(), 'Slide 4 of 5');
  });

  it('blanks to black and white, a key restores without moving, Escape ends even while blank', async () => {
    await page.keyboard.press('b');
    assert.equal(await page.getByTestId('show-blank').evaluate((el) => getComputedStyle(el).backgroundColor), 'rgb(0, 0, 0)');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.getByTestId('show-blank').count(), 0);
    assert.equal(await live(), 'Slide 1 of 5');
    await page.keyboard.press('w');
    assert.equal(await page.getByTestId('show-blank').evaluate((el) => getComputedStyle(el).backgroundColor), 'rgb(255, 255, 255)');
    await page.keyboard.press('Escape');
    assert.equal(await showOpen(), 0);
  });
});

describe('slide show and the editor beneath it', () => {
  it('keys of the show, the last one ending it, change nothing in the editor', async () => {
    await page.keyboard.press('Escape');
    await page.evaluate(() => {
      const doc = window.__panels.doc.getState();
      doc.goTo('s2');
      doc.select(['e2']);
      window.__keysBeneath = [];
      window.addEventListener('keydown', (event) => window.__keysBeneath.push(event.key));
    });
    // The rail keeps the focus, as after a click on a thumbnail.
    await page.getByTestId('slide-rail').focus();
    await page.evaluate(() => window.__panels.ui.getState().startShow(0));
    await page.waitForSelector('[data-testid="slideshow"]');
    for (const key of ['ArrowDown', 'ArrowRight', 'Backspace', 'Enter', 'ArrowRight', 'ArrowRight']) await page.keyboard.press(key);
    assert.equal(await showOpen(), 0);
    const editor = await page.evaluate(() => {
      const doc = window.__panels.doc.getState();
      const slides = doc.doc.content.slides;
      return { slideId: doc.slideId, selected: doc.selected, slides: slides.length, x: slides[1].elements[0].x, keys: window.__keysBeneath };
    });
    assert.deepEqual(editor, { slideId: 's2', selected: ['e2'], slides: 5, x: 60, keys: [] });
  });
});

describe('slide show mouse and frame', () => {
  it('fills the window width at 16:9 and steps with clicks and right-clicks', async () => {
    const box = await page.locator('.show-frame').boundingBox();
    assert.equal(Math.round(box.width), 1000);
    assert.equal(Math.round(box.height * 10) / 10, 562.5);
    await page.mouse.click(500, 400, { button: 'right' });
    assert.equal(await live(), 'Slide 1 of 5');
    await page.mouse.click(500, 400);
    assert.equal(await live(), 'Slide 2 of 5');
    await page.mouse.click(500, 400, { button: 'right' });
    assert.equal(await live(), 'Slide 1 of 5');
  });

  it('shows the controls on mouse movement and hides them 2 s after it', async () => {
    await page.mouse.move(300, 300);
    await page.mouse.move(310, 310);
    assert.equal(await page.getByTestId('show-position').textContent(), '1 / 4');
    assert.equal(await page.getByTestId('slideshow').getAttribute('data-pointer'), 'true');
    await page.getByRole('button', { name: 'Next slide' }).click();
    assert.equal(await page.getByTestId('show-position').textContent(), '2 / 4');
    await page.waitForTimeout(2400);
    assert.equal(await page.getByTestId('show-position').count(), 0);
    assert.equal(await page.getByTestId('slideshow').getAttribute('data-pointer'), null);
  });

  it('ends from its end control', async () => {
    await page.mouse.move(300, 300);
    await page.getByTestId('show-end').click();
    assert.equal(await showOpen(), 0);
  });

  it('the page threw nothing', () => {
    assert.deepEqual(problems, []);
  });
});

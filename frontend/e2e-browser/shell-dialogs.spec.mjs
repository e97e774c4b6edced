// Dialogs and focus handling in Debian's chromium: the unsaved-changes question and the templates
// dialog with their focus traps, a popover's closing rules and a tab strip's keys.
import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { startShellServer } from './shell/shellServer.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

let page;
const errors = [];
chromiumWithServer(
  () => startShellServer('e2e-browser/shell/dialogs.html'),
  async ({ browser, url }) => {
    page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    page.on('pageerror', (error) => errors.push(error.message));
    await openPageAndWait(page, url, { global: 'harnessReady' }, { what: 'the dialogs harness' });
    await page.waitForFunction(() => window.harnessReady === true && document.querySelector('[data-testid="outside"]'));
  },
);

const testId = (id) => page.getByTestId(id);
const focusedTestId = () => page.evaluate(() => document.activeElement?.getAttribute('data-testid') ?? document.activeElement?.textContent);

beforeEach(async () => {
  await page.keyboard.press('Escape');
  await page.evaluate(() => {
    window.windowKeys.length = 0;
    window.answers.length = 0;
  });
});

describe('unsaved-changes dialog', () => {
  it('opens with the focus on Save; Tab and Shift+Tab wrap between Save and Cancel', async () => {
    await testId('outside').focus();
    await page.evaluate(() => window.ask('Q3 plan'));
    await testId('unsaved-dialog').waitFor();
    assert.equal(await page.getByRole('heading').textContent(), 'Save changes to “Q3 plan”?');
    assert.equal(await focusedTestId(), 'unsaved-save');
    await page.keyboard.press('Tab');
    assert.equal(await focusedTestId(), 'Cancel');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focusedTestId(), 'unsaved-save');
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('[data-testid="unsaved-dialog"]').parentElement).zIndex), '130');
  });

  it('Escape answers cancel, reaches no window handler and gives the focus back', async () => {
    await testId('outside').focus();
    await page.evaluate(() => window.ask('Deck'));
    await testId('unsaved-dialog').waitFor();
    await page.keyboard.press('Escape');
    await testId('unsaved-dialog').waitFor({ state: 'detached' });
    assert.deepEqual(await page.evaluate(() => window.answers), ['Deck:cancel']);
    assert.deepEqual(await page.evaluate(() => window.windowKeys), []);
    assert.equal(await focusedTestId(), 'outside');
  });

  it('a press on the surround does nothing; each button gives its answer', async () => {
    for (const [button, answer] of [
      ['unsaved-discard', 'discard'],
      ['unsaved-save', 'save'],
    ]) {
      await page.evaluate(() => window.ask('Deck'));
      await page.mouse.click(5, 5);
      await testId(button).click();
      await testId('unsaved-dialog').waitFor({ state: 'detached' });
      assert.deepEqual(await page.evaluate(() => window.answers.splice(0)), [`Deck:${answer}`]);
    }
  });

  it('a second question answers the first with cancel and shows the second title', async () => {
    await page.evaluate(() => {
      window.ask('First');
      window.ask('Second');
    });
    await testId('unsaved-dialog').waitFor();
    assert.equal(await page.getByRole('heading').textContent(), 'Save changes to “Second”?');
    await testId('unsaved-save').click();
    await page.waitForFunction(() => window.answers.length === 2);
    assert.deepEqual(await page.evaluate(() => window.answers), ['First:cancel', 'Second:save']);
  });
});

describe('templates dialog', () => {
  it('Escape closes it without reaching the window', async () => {
    await page.evaluate(() => window.setTemplatesOpen(true));
    await testId('templates-dialog').waitFor();
    await page.keyboard.press('Escape');
    await testId('templates-dialog').waitFor({ state: 'detached' });
    assert.deepEqual(await page.evaluate(() => window.windowKeys), []);
  });

  it('a press on the surround closes it; a press inside released on the surround does not', async () => {
    await page.evaluate(() => window.setTemplatesOpen(true));
    const box = await testId('templates-dialog').boundingBox();
    await page.mouse.move(box.x + 40, box.y + 120);
    await page.mouse.down();
    await page.mouse.move(3, 3);
    await page.mouse.up();
    assert.equal(await page.evaluate(() => window.templatesOpen()), true);
    await page.mouse.click(3, 3);
    assert.equal(await page.evaluate(() => window.templatesOpen()), false);
  });

  it('applying a template restyles the open deck as one undo step and closes the dialog', async () => {
    await page.evaluate(() => window.openBlank());
    await page.evaluate(() => window.setTemplatesOpen(true));
    await testId('template-list').locator('[data-testid^="template-"]').first().click();
    await testId('template-apply').click();
    await testId('templates-dialog').waitFor({ state: 'detached' });
    const applied = await page.evaluate(() => window.docState());
    assert.equal(applied.dirty, true);
    assert.equal(applied.history, 1);
    assert.ok(applied.templateId);
    await page.evaluate(() => window.undo());
    assert.equal((await page.evaluate(() => window.docState())).templateId, null);
  });

  it('using a template over unsaved changes asks first, and Cancel keeps the dialog open', async () => {
    await page.evaluate(() => window.openBlank());
    await page.evaluate(() => {
      window.setTemplatesOpen(true);
    });
    // Make the document dirty through the dialog itself: apply, then reopen.
    await testId('template-list').locator('[data-testid^="template-"]').first().click();
    await testId('template-apply').click();
    await page.evaluate(() => window.setTemplatesOpen(true));
    await testId('template-list').locator('[data-testid^="template-"]').first().click();
    await testId('template-samples').click();
    await testId('unsaved-dialog').waitFor();
    await page.getByRole('button', { name: 'Cancel' }).click();
    await testId('unsaved-dialog').waitFor({ state: 'detached' });
    assert.equal(await page.evaluate(() => window.templatesOpen()), true);
    await page.keyboard.press('Escape');
  });
});

describe('focus trap without focusable content', () => {
  it('keeps the focus on the dialog container, and Tab does nothing', async () => {
    await testId('open-empty').click();
    await testId('empty-dialog').waitFor();
    assert.equal(await focusedTestId(), 'empty-dialog');
    await page.keyboard.press('Tab');
    assert.equal(await focusedTestId(), 'empty-dialog');
    await page.keyboard.press('Escape');
    await testId('empty-dialog').waitFor({ state: 'detached' });
    assert.equal(await focusedTestId(), 'open-empty');
  });
});

describe('popover', () => {
  it('Escape closes it and returns the focus to the trigger; the key still travels on', async () => {
    await testId('menu-trigger').click();
    await testId('menu-first').focus();
    await page.keyboard.press('Escape');
    await testId('menu-panel').waitFor({ state: 'detached' });
    assert.equal(await focusedTestId(), 'menu-trigger');
    assert.deepEqual(await page.evaluate(() => window.windowKeys), ['Escape']);
  });

  it('a press elsewhere closes it and leaves the focus where the press put it', async () => {
    await testId('menu-trigger').click();
    assert.equal(await testId('menu-trigger').getAttribute('aria-expanded'), 'true');
    assert.equal(await testId('menu-trigger').getAttribute('aria-controls'), await testId('menu-panel').getAttribute('id'));
    await testId('outside').click();
    await testId('menu-panel').waitFor({ state: 'detached' });
    assert.equal(await focusedTestId(), 'outside');
  });

  it('tabbing out of the last item to a control outside closes it', async () => {
    await testId('menu-trigger').click();
    await testId('menu-last').focus();
    await page.keyboard.press('Tab');
    await testId('menu-panel').waitFor({ state: 'detached' });
  });
});

describe('tab strip keys', () => {
  const selected = () => page.evaluate(() => document.querySelector('[role="tab"][aria-selected="true"]').dataset.tab);
  it('ArrowLeft on the first tab selects and focuses the last; End and Home; ArrowRight wraps', async () => {
    await page.locator('[data-tab="home"]').focus();
    await page.keyboard.press('ArrowLeft');
    assert.equal(await selected(), 'view');
    await page.waitForFunction(() => document.activeElement?.dataset.tab === 'view');
    await page.keyboard.press('ArrowRight');
    assert.equal(await selected(), 'home');
    await page.keyboard.press('End');
    assert.equal(await selected(), 'view');
    await page.keyboard.press('Home');
    assert.equal(await selected(), 'home');
    await page.keyboard.press('a');
    assert.equal(await selected(), 'home');
  });
});

describe('page', () => {
  it('raised no script error', () => assert.deepEqual(errors, []));
});

// The AI panel in Debian's chromium over a stand-in host and service: where it sits, how the
// message box answers Enter, Shift+Enter and an input method, the limits while typing, and which
// controls a running job blocks.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { aiStandIn } from './shell/aiStandIn.mjs';
import { startShellServer } from './shell/shellServer.mjs';
import { openEditor } from './shell/standInHost.mjs';
import { playwrightInPage, waitForPageMark } from './waitWithProgress.mjs';

const suite = chromiumWithServer(() => startShellServer('index.html'));

const kim = { id: 'u1', email: 'kim@example.com', name: 'Kim Lee', profileImageThumbnail: null };
const acme = { id: 'tpl-1', name: 'Acme', organizationId: null, locked: false, corporate: { fileName: 'acme.pptx', notes: [] } };

async function withPanel(options, run) {
  const stand = aiStandIn({ user: kim, ...options });
  const app = await openEditor(suite.browser, suite.url, { handlers: stand.handlers });
  try {
    // The first page of a run waits for the dev server to compile the editor.
    await waitForPageMark(playwrightInPage(app.page), '[data-testid="backstage"]', { what: 'the backstage' });
    await app.page.getByTestId('new-blank').click();
    await app.page.getByTestId('editor').waitFor();
    await app.page.getByTestId('account-menu').waitFor();
    await app.page.keyboard.press('Control+j');
    await app.page.getByTestId('ai-panel').waitFor();
    await run(app, stand.state);
    assert.deepEqual(app.errors, [], 'script errors in the page');
  } finally {
    await app.close();
  }
}

const box = (locator) => locator.boundingBox();

describe('AI panel', () => {
  it('sits 340 px wide at the right edge, sends on Enter, breaks the line on Shift+Enter, and Ctrl+J closes it', async () => {
    await withPanel({}, async ({ page }, state) => {
      const panel = page.getByTestId('ai-panel');
      const frame = await box(panel);
      const viewport = page.viewportSize();
      assert.equal(Math.round(frame.width), 340);
      assert.equal(Math.round(frame.x + frame.width), viewport.width);
      const canvasRight = await page.evaluate(() => {
        const main = document.querySelector('main');
        return main.getBoundingClientRect().right;
      });
      assert.ok(canvasRight <= frame.x + 1, 'the slide area ends where the panel starts');
      assert.equal(await page.getByTestId('ai-credits').textContent(), '50 credits');
      await page.getByText('Each reply uses about 2 credits.').waitFor();
      const chips = page.locator('[data-testid^="ai-chip-"]');
      assert.equal(await chips.count(), 4);
      const messages = await box(page.getByTestId('ai-messages'));
      const inputBox = await box(page.getByTestId('ai-input'));
      const send = await box(page.getByTestId('ai-send'));
      assert.ok(inputBox.y > messages.y + messages.height - 1, 'the message box is under the messages');
      assert.ok(inputBox.height >= 44);
      assert.deepEqual([Math.round(send.width), Math.round(send.height)], [40, 40]);
      assert.equal(await page.getByTestId('ai-send').isDisabled(), true, 'nothing to send yet');

      // Enter sends, Shift+Enter breaks the line, a blank Enter does nothing.
      const input = page.getByTestId('ai-input');
      await input.click();
      await page.keyboard.press('Enter');
      await input.type('   ');
      await page.keyboard.press('Enter');
      assert.equal(state.chats.length, 0);
      await input.fill('');
      await input.type('Pitch for a bakery');
      await page.keyboard.press('Shift+Enter');
      await input.type('with two shops');
      assert.equal(await input.inputValue(), 'Pitch for a bakery\nwith two shops');
      await page.keyboard.press('Enter');
      await page.getByTestId('ai-msg-assistant').filter({ hasText: 'Who will watch it?' }).waitFor();
      assert.equal(state.chats.length, 1);
      assert.deepEqual(state.chats[0].messages, [{ role: 'user', content: 'Pitch for a bakery\nwith two shops' }]);
      assert.equal(state.chats[0].uiLanguage, 'en');
      assert.equal(await input.inputValue(), '');
      assert.equal(await page.getByTestId('ai-msg-user').innerText(), 'Pitch for a bakery\nwith two shops');
      assert.equal(await page.getByTestId('ai-quick-reply').count(), 4, 'at most four quick replies');
      assert.equal(await input.getAttribute('placeholder'), 'Reply…');
      await input.blur();
      await page.keyboard.press('Control+j');
      await panel.waitFor({ state: 'detached' });
    });
  });

  it('leaves Enter to an input method, holds the limits while typing, and blocks the controls during a request and a job', async () => {
    let answerChat;
    const chatHeld = new Promise((resolve) => (answerChat = resolve));
    await withPanel({ templates: [acme], hold: { chat: chatHeld } }, async ({ page }, state) => {
      await page.getByTestId('ai-company-template').waitFor();

      // An input method's Enter stays with it; its text may run over the limit until it ends.
      const input = page.getByTestId('ai-input');
      await input.click();
      const cdp = await page.context().newCDPSession(page);
      await cdp.send('Input.imeSetComposition', { text: '한', selectionStart: 1, selectionEnd: 1 });
      // The keydown an input method's Enter delivers while it composes.
      await page.evaluate(() => {
        const area = document.querySelector('[data-testid="ai-input"]');
        area.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', keyCode: 229, isComposing: true, bubbles: true, cancelable: true }));
      });
      await cdp.send('Input.insertText', { text: '한국' });
      assert.equal(await input.inputValue(), '한국');
      assert.equal(state.chats.length, 0, 'the composing Enter sent nothing');

      await input.fill('x'.repeat(4100));
      assert.equal((await input.inputValue()).length, 4000, 'typing stops at 4,000 characters');
      await input.fill('x'.repeat(3999));
      await input.press('End');
      await cdp.send('Input.imeSetComposition', { text: '가나다', selectionStart: 3, selectionEnd: 3 });
      assert.equal((await input.inputValue()).length, 4002, 'the composition may run over');
      await cdp.send('Input.insertText', { text: '가나다' });
      assert.equal((await input.inputValue()).length, 4000, 'cut when the composition ends');
      assert.equal(state.chats.length, 0);

      // A chip sends its own text and empties the message box.
      await page.getByTestId('ai-chip-pitch').click();
      assert.equal(await input.inputValue(), '');
      await page.getByTestId('ai-thinking').waitFor();
      assert.equal(await page.getByTestId('ai-input').isDisabled(), true, 'no second message while one is answered');
      assert.equal(await page.locator('#ai-company-template').isDisabled(), true);
      answerChat();
      await page.getByTestId('ai-quick-reply').first().click();
      const summary = page.getByTestId('ai-summary');
      await summary.waitFor();
      assert.equal(await page.locator('input[name="ai-mode"][value="replace"]').isChecked(), true, 'a blank file is replaced');
      const count = page.getByTestId('ai-slide-count');
      assert.equal(await count.getAttribute('max'), '20');
      await count.fill('');
      assert.equal(await count.inputValue(), '5');
      const audience = summary.getByLabel('Audience');
      await audience.fill('a'.repeat(250));
      assert.equal((await audience.inputValue()).length, 200);
      await page.getByTestId('ai-generate').click();
      const job = page.getByTestId('ai-job');
      await job.waitFor();
      assert.equal(state.generated.length, 1);
      assert.equal(state.generated[0].slideCount, 5);
      assert.equal(await summary.count(), 0, 'the summary hides while the job runs');
      assert.equal(await page.getByTestId('ai-input').isDisabled(), true);
      assert.equal(await page.getByTestId('ai-send').isDisabled(), true);
      assert.equal(await page.getByRole('button', { name: 'Start over' }).isDisabled(), true);
      assert.equal(await page.locator('#ai-company-template').isDisabled(), true);
      assert.equal(await page.locator('[data-testid^="ai-chip-"]').count(), 0);
      assert.equal(await page.getByTestId('ai-quick-reply').count(), 0);
      await job.getByText(/^[1-9]\d*s · /).waitFor();
      await job.getByRole('button', { name: 'Stop waiting' }).click();
      await job.waitFor({ state: 'detached' });
      assert.equal(await page.getByTestId('ai-input').isDisabled(), false);
      await summary.waitFor();
    });
  });

  it('starts a fresh conversation with an empty message box for every new document', async () => {
    await withPanel({}, async ({ page }) => {
      const input = page.getByTestId('ai-input');
      const talkAndLeaveTyped = async () => {
        await input.fill('Pitch for a bakery');
        await page.keyboard.press('Enter');
        await page.getByTestId('ai-msg-assistant').first().waitFor();
        await input.fill('not sent yet');
      };
      const assertFresh = async (how) => {
        await page.getByTestId('ai-panel').waitFor();
        await page.locator('[data-testid^="ai-msg-"]').first().waitFor({ state: 'detached', timeout: 5000 });
        assert.equal(await page.locator('[data-testid^="ai-chip-"]').count(), 4, `${how}: the starter suggestions`);
        assert.equal(await input.inputValue(), '', `${how}: an empty message box`);
      };

      await talkAndLeaveTyped();
      await page.getByTestId('tab-home').click();
      await page.keyboard.press('Control+n');
      await assertFresh('Ctrl+N');

      await talkAndLeaveTyped();
      await page.getByTestId('tab-file').click();
      await page.getByTestId('template-sunlit').click();
      await page.getByTestId('template-samples').click();
      await page.getByTestId('backstage').waitFor({ state: 'detached' });
      await assertFresh('a template');
    });
  });
});

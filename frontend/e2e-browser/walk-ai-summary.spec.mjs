// The AI panel's brief summary in Debian's chromium over a stand-in host and service: every purpose
// shows whole in its field, and the create button's estimate says its unit.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { chromiumWithServer } from './browserSuite.mjs';
import { aiStandIn } from './shell/aiStandIn.mjs';
import { startShellServer } from './shell/shellServer.mjs';
import { openEditor } from './shell/standInHost.mjs';

const suite = chromiumWithServer(() => startShellServer('index.html'));

const kim = { id: 'u1', email: 'kim@example.com', name: 'Kim Lee', profileImageThumbnail: null };

describe('AI brief summary', () => {
  it('shows every purpose whole and the estimate in credits', async () => {
    const stand = aiStandIn({ user: kim });
    const app = await openEditor(suite.browser, suite.url, { handlers: stand.handlers });
    try {
      const { page } = app;
      await page.getByTestId('backstage').waitFor({ timeout: 120000 });
      await page.getByTestId('new-blank').click();
      await page.getByTestId('editor').waitFor();
      await page.getByTestId('account-menu').waitFor();
      await page.keyboard.press('Control+j');
      await page.getByTestId('ai-chip-pitch').click();
      await page.getByTestId('ai-quick-reply').first().click();
      const summary = page.getByTestId('ai-summary');
      await summary.waitFor();

      const purpose = summary.locator('select').first();
      const values = await purpose.locator('option').evaluateAll((options) => options.map((o) => o.value));
      const cut = [];
      for (const value of values) {
        await purpose.selectOption(value);
        // The shown text, its paddings and the drop-down arrow (about 20 px) must fit in the field.
        const fit = await purpose.evaluate((select) => {
          const style = getComputedStyle(select);
          const context = document.createElement('canvas').getContext('2d');
          context.font = style.font;
          const text = select.selectedOptions[0].textContent;
          const needed = context.measureText(text).width + parseFloat(style.paddingLeft) + parseFloat(style.paddingRight) + 20;
          return { text, needed, width: select.clientWidth };
        });
        if (fit.needed > fit.width) cut.push(`${fit.text}: ${Math.ceil(fit.needed)} px in ${fit.width} px`);
      }
      assert.deepEqual(cut, []);

      assert.match(await page.getByTestId('ai-generate').innerText(), /^Create \d+ slides\s*· ≈ [\d.]+ credits$/);
      assert.deepEqual(app.errors, [], 'script errors in the page');
    } finally {
      await app.close();
    }
  });
});

// Checks shared by the chromium and WebKitGTK runs of the free views. The in-page functions run in
// the page and use only what they are given, so either driver can send them.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { editScenarios, joinScenario } from './editScenarios.mjs';

/** In page: the size of view `id`'s stage and the classes of its elements that leave it. */
export function stageReport(id) {
  const stage = document.querySelector(`[data-testid="${id}"] .sv`).getBoundingClientRect();
  const outside = [];
  for (const el of document.querySelectorAll(`[data-testid="${id}"] :is(.sv-el, .sv-text, .sv-footer)`)) {
    const r = el.getBoundingClientRect();
    if (r.left < stage.left - 1 || r.top < stage.top - 1 || r.right > stage.right + 1 || r.bottom > stage.bottom + 1) {
      outside.push(el.className);
    }
  }
  return { width: stage.width, height: stage.height, outside };
}

/** In page: the text size of the stage view and of the thumbnail. */
export function textSizes() {
  return ['stage', 'thumb'].map((id) => parseFloat(getComputedStyle(document.querySelector(`[data-testid="${id}"] .sv-text`)).fontSize));
}

/**
 * Declares the editing cases: each scenario is played by the engine's own `run` and must read back
 * (`read`, with `html` shown on failure) as expected.
 */
export function editingCases({ run, read, html }) {
  for (const scenario of editScenarios) {
    it(scenario.name, async () => {
      await run(scenario);
      assert.deepEqual(await read(), scenario.expected, await html());
    });
  }

  it('Backspace joining two paragraphs keeps both texts and the first one style', async () => {
    await run(joinScenario);
    const paragraphs = await read();
    const markup = await html();
    assert.equal(paragraphs.length, 1, markup);
    assert.equal(paragraphs[0].align, 'center', markup);
    assert.deepEqual(paragraphs[0].runs[0], { text: 'ab', size: 30, color: '#FF0000' }, markup);
    assert.equal(paragraphs[0].runs.map((r) => r.text).join(''), 'abcd', markup);
  });
}

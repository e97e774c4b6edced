// The shared wait over long work: it lasts as long as the work advances, however long that is, and
// fails once the work stops, saying how far it got.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { progressText, scaledTimeout, waitWithProgress } from './waitWithProgress.mjs';

const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

describe('waitWithProgress', () => {
  it('outlasts its stall time many times over while the progress keeps changing', async () => {
    const started = Date.now();
    let reads = 0;
    const answer = await waitWithProgress(
      async () => {
        reads++;
        return { done: Date.now() - started > 600, progress: reads };
      },
      { what: 'the counter', stallMs: 100, pollMs: 10 },
    );
    assert.equal(answer.done, true);
  });

  it('counts a change of activity as advancing without naming it', async () => {
    const started = Date.now();
    const answer = await waitWithProgress(async () => ({ done: Date.now() - started > 400, progress: 0, activity: Date.now() }), {
      what: 'the files',
      stallMs: 100,
      pollMs: 10,
    });
    assert.equal(answer.progress, 0);
  });

  it('fails once nothing has advanced for the stall time, naming how far it got', async () => {
    let reads = 0;
    await assert.rejects(
      waitWithProgress(async () => ({ done: false, progress: Math.min(++reads, 3), total: 2212 }), {
        what: 'the templates',
        unit: 'templates checked',
        stallMs: 150,
        pollMs: 10,
      }),
      { message: 'the templates: 3 of 2,212 templates checked, no progress for 0 s' },
    );
  });

  it('counts a read that never answers, or fails, as no progress', async () => {
    await assert.rejects(
      waitWithProgress(() => new Promise(() => {}), { what: 'a busy page', stallMs: 100 }),
      /^Error: a busy page: nothing reported, no progress for 0 s \(no answer\)$/,
    );
    await assert.rejects(
      waitWithProgress(
        async () => {
          await delay(5);
          throw new Error('context destroyed');
        },
        { what: 'a page', stallMs: 100, pollMs: 10 },
      ),
      /no progress for 0 s \(last error: context destroyed\)/,
    );
  });

  it('writes progress with or without a total and a unit', () => {
    assert.equal(progressText(1234, 2212, 'templates checked'), '1,234 of 2,212 templates checked');
    assert.equal(progressText(12, null, 'files loaded'), '12 files loaded');
    assert.equal(progressText(undefined, 5, 'slides'), 'nothing reported');
    assert.equal(progressText([3, 4]), '3,4');
  });

  it('scales a step that cannot report progress with its work', () => {
    assert.equal(scaledTimeout(0, { perUnit: 2_000 }), 30_000);
    assert.equal(scaledTimeout(45.5, { perUnit: 2_000 }), 121_000);
    assert.equal(scaledTimeout(-1, { base: 1_000, perUnit: 10 }), 1_000);
  });
});

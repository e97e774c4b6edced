// The whole-program harness itself, against a stand-in driver session: a click that closes the
// window may be answered with an error by the driver as the window goes away, and a click the driver
// refuses while its element moves out of view is tried again.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { click, clickToClose } from './pageActions.mjs';

/**
 * A driver session whose click fails with `clickError` (the first `failures` clicks only, when given)
 * and whose window closes on a click when `closes`. `clicks` counts the clicks asked for.
 */
function standInSession({ clickError, closes, failures = Infinity }) {
  let open = true;
  return {
    clicks: 0,
    async command(method, path) {
      if (path === '/element') return { 'element-6066-11e4-a52e-4f735466cecf': 'e1' };
      if (path.endsWith('/click')) {
        this.clicks += 1;
        if (closes) open = false;
        if (clickError && this.clicks <= failures) throw new Error(`${method} ${path}: ${clickError}`);
        return null;
      }
      throw new Error(`unexpected ${method} ${path}`);
    },
    async execute() {
      if (!open) throw new Error('POST /execute/sync: invalid session id');
      return 1;
    },
  };
}

describe('clicking a control that closes the window', () => {
  const cases = [
    { name: 'the driver answers the click, then the window goes', clickError: null, closes: true, gone: true },
    { name: 'the window goes while the driver answers the click', clickError: 'unknown error', closes: true, gone: true },
    { name: 'the click answers and the window stays', clickError: null, closes: false, gone: false },
  ];
  for (const c of cases) {
    it(c.name, async () => {
      assert.equal(await clickToClose(standInSession(c), '#close', 500), c.gone);
    });
  }

  it('reports the click failure when the window stays', async () => {
    await assert.rejects(clickToClose(standInSession({ clickError: 'element not interactable', closes: false }), '#close', 500), /element not interactable/);
  });
});

describe('clicking a control', () => {
  it('tries again while the driver finds the control out of view, and clicks once it is there', async () => {
    const session = standInSession({ clickError: 'element not interactable', failures: 2 });
    await click(session, '#create', 2_000);
    assert.equal(session.clicks, 3);
  });

  it('gives up on a control that stays out of view, and at once on any other refusal', async () => {
    const hidden = standInSession({ clickError: 'element not interactable' });
    await assert.rejects(click(hidden, '#create', 300), /element not interactable/);
    assert.ok(hidden.clicks > 1);
    const gone = standInSession({ clickError: 'stale element reference' });
    await assert.rejects(click(gone, '#create', 300), /stale element reference/);
    assert.equal(gone.clicks, 1);
  });
});

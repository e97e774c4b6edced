// The whole-program harness itself, against a stand-in driver session: a click that closes the
// window may be answered with an error by the driver as the window goes away.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { clickToClose } from './pageActions.mjs';

/** A driver session whose click fails with `clickError` and whose window closes on a click when `closes`. */
function standInSession({ clickError, closes }) {
  let open = true;
  return {
    async command(method, path) {
      if (path === '/element') return { 'element-6066-11e4-a52e-4f735466cecf': 'e1' };
      if (path.endsWith('/click')) {
        if (closes) open = false;
        if (clickError) throw new Error(`${method} ${path}: ${clickError}`);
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

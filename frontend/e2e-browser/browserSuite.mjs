// One chromium and one page server for a whole spec file: started before its first test, closed after
// its last.
import { after, before } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

/**
 * Registers the file's start and close hooks around `startServer` (which resolves with `server` and
 * `url`); the returned object holds `browser`, `server` and `url` while the tests run. File-wide set-up
 * that needs the browser goes in `onStarted`: a second top-level `before` in the file may run
 * before this one has finished.
 */
export function chromiumWithServer(startServer, onStarted = async () => {}) {
  const suite = { browser: undefined, server: undefined, url: undefined };
  before(async () => {
    ({ server: suite.server, url: suite.url } = await startServer());
    suite.browser = await launchChromium();
    await onStarted(suite);
  });
  after(async () => {
    await suite.browser?.close();
    await suite.server?.close();
  });
  return suite;
}

/** A new page at the suite's address, its script errors pushed to `problems`, once `ready` is shown. */
export async function openHarnessPage(suite, { viewport, problems, ready }) {
  const page = await suite.browser.newPage({ viewport });
  page.on('pageerror', (error) => problems.push(error.message));
  await openPageAndWait(page, suite.url, ready);
  await page.waitForSelector(ready);
  return page;
}

// The web-link handler of the account tests' private XDG folder: opens the link in Debian's chromium,
// headless, and acts as the user on the service's sign-in page, as `mode` in its folder says:
// {"action":"sign-in","email","password"} fills and sends the form, {"action":"cancel"} presses
// Cancel, {"action":"error","error"} goes straight back to the editor with that error, as an
// identity provider that refused would.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const [dir, url] = process.argv.slice(2);
const log = (line) => fs.appendFileSync(path.join(dir, 'log'), `${line}\n`);

async function main() {
  const { launchChromium } = await import(path.join(here, '..', 'frontend', 'e2e-browser', 'chromium.mjs'));
  const mode = JSON.parse(fs.readFileSync(path.join(dir, 'mode'), 'utf8'));
  const { action } = mode;
  const page0 = new URL(url);
  log(`opened ${page0.pathname} (${action})`);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    const back = page0.searchParams.get('redirect_uri');
    if (action === 'error') {
      const target = new URL(back);
      target.searchParams.set('error', mode.error);
      target.searchParams.set('state', page0.searchParams.get('state'));
      await page.goto(target.href);
    } else {
      await page.goto(url);
      if (action === 'cancel') {
        await page.getByRole('button', { name: 'Cancel' }).click();
      } else {
        await page.getByLabel('Email').fill(mode.email);
        await page.getByLabel('Password').fill(mode.password);
        await page.getByRole('button', { name: 'Sign in' }).click();
      }
      await page.waitForURL((next) => next.href.startsWith(back), { timeout: 60_000 });
    }
    log(`came back: ${(await page.locator('body').innerText()).replace(/\s+/g, ' ').trim()}`);
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  log(`failed: ${error.stack || error}`);
  process.exit(1);
});

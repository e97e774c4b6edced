// The editor a user runs (build/tessaron-slides, no test hooks) on the bench's display, driven
// through WebKitWebDriver, with a private profile and pointed at the bench's service.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startTracedSession } from '../../e2e/webdriver.mjs';
import { byTestId, click, typeInto, waitFor } from '../../e2e/pageActions.mjs';
import { freshProfile } from '../side-by-side/programs.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const editorBinary = process.env.TESSARON_BINARY ?? path.join(repo, 'build', 'tessaron-slides');

/** Starts the editor and waits for its File screen. Resolves with the session and its profile. */
export async function startEditor({ display, apiUrl }) {
  const profile = freshProfile('cloud');
  const env = {
    ...process.env,
    ...profile.env,
    DISPLAY: display,
    // Without an accessibility bus on the private session bus, GTK would wait for it to time out.
    NO_AT_BRIDGE: '1',
    TESSARON_API_URL: apiUrl,
  };
  const session = await startTracedSession({ binary: editorBinary, env, dir: profile.root });
  try {
    await session.setScriptTimeout(600_000);
    await waitFor(session, byTestId('backstage'));
  } catch (error) {
    await session.quit();
    profile.remove();
    throw error;
  }
  return {
    session,
    async stop() {
      await session.quit();
      profile.remove();
    },
  };
}

/** Signs in with email and password the way a user does: the Open page's button, then the dialog. */
export async function signInFromOpenPage(session, email, password) {
  await showOpenPage(session);
  await click(session, '[data-testid="open-cloud-sign-in"]');
  await waitFor(session, byTestId('signin-email'));
  await typeInto(session, '[data-testid="signin-email"]', email);
  await typeInto(session, '[data-testid="signin-password"]', password);
  await click(session, '[data-testid="signin-submit"]');
  await waitFor(session, `${byTestId('cloud-browser')} || ${byTestId('signin-error')}?.textContent`);
  const refused = await session.execute(`return document.querySelector('[data-testid="signin-error"]')?.textContent ?? null;`);
  if (refused) throw new Error(`sign-in refused: ${refused}`);
}

/** The File screen's Open page, from wherever the editor is. */
export async function showOpenPage(session) {
  const inBackstage = await session.execute(`return Boolean(document.querySelector('[data-testid="nav-open"]'));`);
  if (!inBackstage) await click(session, '[data-testid="tab-file"]');
  await waitFor(session, byTestId('nav-open'));
  await click(session, '[data-testid="nav-open"]');
  await waitFor(session, byTestId('open-browse'));
}

// The account in the real window against the real service and a real keyring: email sign-in that
// lasts across restarts, sign-out that clears the keyring, the profile image, browser sign-in through
// the service's own page in Debian's chromium (done, cancelled, refused), a stopped service, and a
// keyring that never answers. One program start per restart the cases need.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import { encodePng } from '../tools/png/png.mjs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { setTimeout as sleep } from 'node:timers/promises';
import { inPage } from './page.mjs';
import { startSession } from './webdriver.mjs';
import { byTestId, chord, click, CONTROL, newBlank, typeInto, waitFor as waitInPage, waitWhileAdvancing } from './pageActions.mjs';
import { browserHandlerHome, startKeyring, startSilentKeyring, TestService } from './accountPeers.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');
const JSZip = createRequire(path.join(repo, 'frontend', 'package.json'))('jszip');

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-account-'));
const appdata = path.join(root, 'appdata');
const service = new TestService(path.join(root, 'service'));
const browser = browserHandlerHome(path.join(root, 'browser'));
let keyring;
let session;
let savedAvatar;

const EMAIL = 'ada@example.org';
const PASSWORD = 'correct horse battery';
const texts = {
  wrongPassword: 'The email or password is incorrect.',
  network: 'Cannot reach the server. Check your connection and try again.',
  emailExists: 'An account with this email already exists. Please sign in with your email.',
  signedOut: 'Signed out. Your files on this PC are unchanged.',
  expired: "Your session ended. You're now working without an account.",
  saved: 'Saved Cloud Deck.pptx to Tessaron Cloud',
  notKept: 'Your keyring did not save this sign-in, so you will need to sign in again the next time you open Tessaron Slides.',
};

/** waitFor that tells, when it fails, what the window showed. */
async function waitFor(page, condition, timeoutMs) {
  try {
    return await waitInPage(page, `!!(${condition})`, timeoutMs);
  } catch (error) {
    const shown = await page.execute('return document.body.innerText.replace(/\\s+/g, " ").slice(0, 1500);').catch(() => '?');
    throw new Error(`${error.message}\nwaiting for: ${condition}\nthe window showed: ${shown}`);
  }
}

/**
 * Waits for `condition` over work of the service and the sign-in browser: as long as the service
 * gets requests or the browser's log grows, and tells what the window showed when it stops.
 */
async function waitWhileServed(page, condition, what) {
  try {
    return await waitWhileAdvancing(page, condition, {
      progress: async () => [(await service.requests()).length, browser.log().length],
      what,
      unit: 'requests to the service and lines of the browser',
      // Starting the sign-in browser on a busy machine shows no progress for a while.
      stallMs: 120_000,
    });
  } catch (error) {
    const shown = await page.execute('return document.body.innerText.replace(/\\s+/g, " ").slice(0, 1500);').catch(() => '?');
    throw new Error(`${error.message}\nwaiting for: ${condition}\nthe window showed: ${shown}`);
  }
}

function programEnv(bus) {
  return {
    ...process.env,
    ...browser.env,
    APPDATA: appdata,
    XDG_CACHE_HOME: path.join(root, 'cache'),
    DBUS_SESSION_BUS_ADDRESS: bus,
    TESSARON_API_URL: service.url,
  };
}

async function startProgram(bus = keyring.address) {
  await session?.quit();
  session = await startSession({ binary, env: programEnv(bus) });
  await session.setScriptTimeout(180_000);
  await newBlank(session);
}

const signedInAs = (email) => `${byTestId('account-menu')} && ${byTestId('status-account')}.textContent === 'Signed in as ${email}'`;
const signedOut = `${byTestId('account-sign-in')} && ${byTestId('status-account')}.textContent !== '' && !${byTestId('status-account')}.textContent.startsWith('Signed in')`;
const errorLine = (text) => `${byTestId('signin-error')}?.textContent === ${JSON.stringify(text)}`;

async function signInByEmail(email, password) {
  await waitFor(session, byTestId('signin-dialog'));
  await typeInto(session, '[data-testid="signin-email"]', email);
  await typeInto(session, '[data-testid="signin-password"]', password);
  await click(session, '[data-testid="signin-submit"]');
}

async function signOut() {
  await click(session, '[data-testid="account-menu"]');
  await waitFor(session, byTestId('sign-out'));
  await click(session, '[data-testid="sign-out"]');
  await waitFor(session, `${signedOut} && document.body.innerText.includes(${JSON.stringify(texts.signedOut)})`);
}

const notices = () => session.execute(`return [...document.querySelectorAll('[data-sonner-toast]')].map((t) => t.textContent);`);
const noticeShown = (text) => `[...document.querySelectorAll('[data-sonner-toast]')].some((t) => t.textContent.includes(${JSON.stringify(text)}))`;
const slideCount = (n) => `document.querySelectorAll('.rail-item').length === ${n}`;

async function openFilePage(page) {
  await click(session, '[data-testid="tab-file"]');
  await click(session, `[data-testid="nav-${page}"]`);
}

async function addSlide(count) {
  await chord(session, [CONTROL, 'm']);
  await waitFor(session, `${slideCount(count)} && document.title.startsWith('\u2022')`);
}

/** A small opaque PNG picture of one colour. */
function onePicture(width, height, rgb) {
  return encodePng({ width, height, pixels: Buffer.from(Array.from({ length: width * height }, () => rgb).flat()) });
}

/** Puts files straight into the account's storage, as another device would. */
async function storageToken() {
  const login = await fetch(`${service.url}/auth/login`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ email: EMAIL, password: PASSWORD }),
  });
  return (await login.json()).accessToken;
}

async function downloadFromStorage(file) {
  const reply = await fetch(`${service.url}/storage/download?path=${encodeURIComponent(file)}`, { headers: { authorization: `Bearer ${await storageToken()}` } });
  assert.equal(reply.ok, true, `${file}: ${reply.status}`);
  return Buffer.from(await reply.arrayBuffer());
}

async function uploadToStorage(files) {
  const accessToken = await storageToken();
  for (const [name, bytes] of files) {
    const form = new FormData();
    form.append('file', new Blob([bytes]), name);
    const reply = await fetch(`${service.url}/storage/upload?path=`, { method: 'POST', headers: { authorization: `Bearer ${accessToken}` }, body: form });
    assert.equal(reply.ok, true, await reply.text());
  }
}

/** Every file under `dir` whose bytes hold `text`. */
function filesHolding(dir, text) {
  const found = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true, recursive: true })) {
    if (!entry.isFile()) continue;
    const file = path.join(entry.parentPath ?? entry.path, entry.name);
    if (fs.readFileSync(file).includes(text)) found.push(file);
  }
  return found;
}

before(async () => {
  fs.mkdirSync(service.dataDir);
  await service.start();
  await service.addUser(EMAIL, PASSWORD, 'Ada Lovelace');
  keyring = await startKeyring(path.join(root, 'keyring'));
});

after(async () => {
  await session?.quit();
  await service.stop();
  keyring?.stop();
  fs.rmSync(root, { recursive: true, force: true });
});

describe('the account in the real window', () => {
  it('signs in by email, keeps the refresh token only in the keyring, and changes the avatar on the service', async () => {
    await startProgram();
    await waitFor(session, signedOut);
    await click(session, '[data-testid="account-sign-in"]');
    await signInByEmail(EMAIL, 'wrong password');
    await waitFor(session, errorLine(texts.wrongPassword));
    await signInByEmail(EMAIL, PASSWORD);
    await waitFor(session, `${signedInAs(EMAIL)} && !${byTestId('signin-dialog')}`);
    // The service names the avatar in the public image folder; the window draws it itself.
    const avatarBase = '/avatars/';
    const shownAvatar = () => session.execute(`return document.querySelector('[data-testid="account-menu"] img')?.getAttribute('src') ?? null;`);
    assert.ok((await shownAvatar())?.startsWith(avatarBase), 'the account shows its avatar');
    await waitFor(session, `document.querySelector('[data-testid="account-menu"] img')?.naturalWidth > 0`);

    const item = await keyring.search();
    assert.match(item, /attribute\.user = refresh-token/);
    const token = /secret = (\S+)/.exec(item)?.[1];
    assert.ok(token && token.length > 20, 'the keyring holds the refresh token');
    assert.deepEqual(filesHolding(appdata, token), [], 'the refresh token is in no file');

    // The profile image: loaded from and saved to the service through the host.
    await click(session, '[data-testid="account-menu"]');
    await click(session, '[data-testid="open-avatar"]');
    await waitFor(session, byTestId('avatar-save'));
    const saved = await session.execute(`return ${byTestId('avatar-save')}.disabled;`);
    assert.equal(saved, true, 'nothing to save before a change');
    const pick = await session.execute(`
      const current = document.querySelector('[data-testid="avatar-dialog"] button[aria-pressed="true"][aria-label^="Color"]');
      const other = [...document.querySelectorAll('[data-testid="avatar-dialog"] button[aria-label^="Color"]')].find((b) => b !== current);
      other.setAttribute('data-e2e-pick', '');
      return other.getAttribute('aria-label');`);
    assert.match(pick, /^Color \d+$/);
    await click(session, '[data-e2e-pick]');
    const before = await shownAvatar();
    await click(session, '[data-testid="avatar-save"]');
    await waitFor(session, `document.querySelector('[data-testid="account-menu"] img')?.getAttribute('src') !== ${JSON.stringify(before)}`);
    const patches = (await service.requests()).filter((r) => r.method === 'PATCH' && r.path === '/users/me/avatar');
    assert.equal(patches.length, 1);
    const spec = JSON.parse(patches[0].body).spec;
    savedAvatar = `${avatarBase}${spec}.webp`;
    await waitFor(session, `document.querySelector('[data-testid="account-menu"] img')?.getAttribute('src') === ${JSON.stringify(savedAvatar)}`);
    await click(session, '[data-testid="avatar-dialog"] button[aria-label="Close"]');
  });

  it('is still signed in after a restart, and saves to and opens from the cloud', async () => {
    await startProgram();
    await waitFor(session, signedInAs(EMAIL));
    // The profile read at start shows the avatar chosen last time.
    await waitFor(session, `document.querySelector('[data-testid="account-menu"] img')?.getAttribute('src') === ${JSON.stringify(savedAvatar)}`);
    await typeInto(session, '[data-testid="doc-title"]', 'Cloud Deck\uE007');
    await addSlide(2);
    await openFilePage('save-as');
    await click(session, '[data-testid="save-as-cloud"]');
    await waitFor(session, `${noticeShown(texts.saved)} && !${byTestId('backstage')} && !document.title.startsWith('\u2022')`);

    // Edits made while a slow upload runs stay unsaved.
    await addSlide(3);
    await service.fault({ method: 'POST', path: '/storage/upload', delayMs: 5000 });
    await openFilePage('save-as');
    await click(session, '[data-testid="save-as-cloud"]');
    await waitFor(session, `document.body.innerText.includes('Saving to Tessaron Cloud')`);
    await click(session, '[data-testid="backstage-back"]');
    await addSlide(4);
    await waitWhileServed(session, `${noticeShown(texts.saved)} && !document.body.innerText.includes('Saving to Tessaron Cloud')`, 'the slow upload');
    assert.match(await session.execute('return document.title;'), /^\u2022 Cloud Deck/);
    assert.equal((await service.requests()).filter((r) => r.path === '/storage/upload').length, 2);

    // Saved again, closed, and opened from the Open page: the same deck.
    await openFilePage('save-as');
    await click(session, '[data-testid="save-as-cloud"]');
    await waitFor(session, `!${byTestId('backstage')} && !document.title.startsWith('\u2022')`);
    await openFilePage('close');
    await waitFor(session, `!${byTestId('editor')}`);
    // The cloud browser starts in the folder of the first cloud save.
    await click(session, '[data-testid="nav-open"]');
    const file = `[...document.querySelectorAll('[data-testid="cloud-item"]')].find((b) => b.textContent.includes('Cloud Deck.pptx'))`;
    await waitFor(session, file);
    await session.execute(`${file}.click();`);
    await waitFor(session, `${byTestId('editor')} && ${slideCount(4)} && document.title.startsWith('Cloud Deck')`);
    assert.deepEqual((await notices()).filter((text) => /fail|could not|couldn't/i.test(text)), []);

    // A download that breaks off after its bytes began to reach the page fails with the command's own text.
    const downloads = async () => (await service.requests()).filter((r) => r.path === '/storage/download').length;
    const before = await downloads();
    await service.fault({ method: 'GET', path: '/storage/download', delivery: 'trickle', chunkBytes: 256, intervalMs: 1000 });
    await openFilePage('open');
    await waitFor(session, file);
    await session.execute(`${file}.click();`);
    while ((await downloads()) === before) await sleep(100);
    await sleep(1500);
    await service.stop();
    try {
      await waitFor(session, noticeShown(texts.network));
    } finally {
      await service.start();
    }
    await click(session, '[data-testid="backstage-back"]');
    await waitFor(session, `${byTestId('editor')} && ${slideCount(4)}`);
  });

  it('joins an upload whose parts come out of order into the one file it stores', async () => {
    const r = await inPage(
      session,
      `const [size, name] = args;
       const bytes = pptxShaped(noise(size, 3));
       const count = 3;
       const tags = { 'x-parts': String(count), 'x-total': String(bytes.length) };
       const opened = await callRaw('cloud_upload', new Uint8Array(0), { 'x-name': name, 'x-folder': '', ...tags });
       const part = Math.ceil(bytes.length / count);
       const statuses = [];
       for (const i of [2, 0, 1]) {
         const sent = await callRaw('cloud_upload', bytes.subarray(i * part, (i + 1) * part), { ...tags, 'x-transfer': opened.body.transfer, 'x-part': String(i) });
         statuses.push(sent.status);
       }
       const stored = await call('cloud_download', { path: name });
       return { statuses, same: stored.status === 200 && (await sha256(stored.body)) === (await sha256(bytes)) };`,
      [1 << 20, 'In parts.pptx'],
    );
    // Each part is taken at once; the one that completes the body carries the upload's answer.
    assert.deepEqual(r.statuses, [202, 202, 200]);
    assert.ok(r.same);
  });

  it('puts a cloud picture and a cloud video on a slide from the picker', async () => {
    await uploadToStorage([
      // Noise, so that the deck it goes into is large enough to be saved in parts.
      ['Sunset.png', encodePng({ width: 1300, height: 1100, pixels: randomBytes(1300 * 1100 * 3) })],
      ['Sunrise clip.webm', fs.readFileSync(path.join(repo, 'e2e', 'fixtures', 'tiny.webm'))],
      ['Sunny notes.txt', Buffer.from('not a picture')],
    ]);
    await click(session, '[data-testid="tab-insert"]');
    await click(session, '[data-testid="rb-assets"]');
    await typeInto(session, '[data-testid="asset-search"]', 'sun');
    const tiles = `[...document.querySelectorAll('[data-testid="asset-item"]')]`;
    // The picker searches as each letter is typed: the tiles are read once the query is whole and in
    // the same look, since a search for "su" can show them and the next one clear them while it runs.
    const names = `${tiles}.map((t) => t.textContent.trim()).sort().join('|')`;
    await waitFor(session, `${byTestId('asset-search')}.value === 'sun' && ${names} === 'Sunrise clip.webm|Sunset.png'`);
    // The picture's tile shows its thumbnail, drawn from the service's copy.
    await waitFor(session, `${tiles}.find((t) => t.textContent.includes('Sunset'))?.querySelector('img')?.naturalWidth > 0`);
    await session.execute(`${tiles}.find((t) => t.textContent.includes('Sunset')).click();`);
    await waitFor(session, `${noticeShown('Added to the slide')} && ${byTestId('el-image')}`);

    await click(session, '[data-testid="rb-assets"]');
    // The query outlives closing. The new one goes in as the box's own input event: the driver's clear
    // and keys raced the picker's reply and focus, leaving the old query under the new keys.
    await waitFor(session, `${byTestId('asset-search')}.value === 'sun' && ${tiles}.length === 2`);
    await session.execute(`const box = ${byTestId('asset-search')};
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(box, 'clip');
      box.dispatchEvent(new Event('input', { bubbles: true }));`);
    await waitFor(session, `${byTestId('asset-search')}.value === 'clip'`);
    await waitFor(session, `${tiles}.length === 1`);
    await session.execute(`${tiles}[0].click();`);
    await waitFor(session, byTestId('el-video'));
    assert.equal(await session.execute(`return document.querySelectorAll('[data-testid="el-image"]').length;`), 1);

    // The page sends a deck this large in parts; the service takes it as one file.
    await openFilePage('save-as');
    await click(session, '[data-testid="save-as-cloud"]');
    await waitFor(session, `${noticeShown(texts.saved)} && !${byTestId('backstage')} && !document.title.startsWith('\u2022')`);
    const upload = (await service.requests()).filter((r) => r.path === '/storage/upload').at(-1);
    assert.ok(upload.bodyBytes > 4 * 1024 * 1024, `${upload.bodyBytes} bytes`);
    const folder = new URL(upload.target, service.url).searchParams.get('path');
    const stored = await JSZip.loadAsync(await downloadFromStorage(`${folder ? `${folder}/` : ''}Cloud Deck.pptx`), { checkCRC32: true });
    const media = await Promise.all(stored.file(/^ppt\/media\//).map((f) => f.async('nodebuffer')));
    assert.ok(media.some((bytes) => bytes.length > 4 * 1000 * 1000), 'the picture is in the stored deck');
  });

  it('signs out, which clears the keyring even when the service is gone', async () => {
    await service.stop();
    try {
      await signOut();
      assert.equal(await keyring.search(), '', 'the keyring item is gone');
      // Signing in while the service is away tells so.
      await click(session, '[data-testid="account-sign-in"]');
      await signInByEmail(EMAIL, PASSWORD);
      await waitFor(session, errorLine(texts.network));
    } finally {
      await service.start();
    }
  });

  it('starts signed out after a sign-out, and signs in through the service page in the browser', async () => {
    await startProgram();
    await waitFor(session, signedOut);
    const restores = (await service.requests()).filter((r) => r.path === '/auth/refresh');
    assert.equal(restores.length, 0, 'nothing to restore');

    await click(session, '[data-testid="account-sign-in"]');
    await waitFor(session, byTestId('signin-google'));

    // Cancelled on the service's page: back to the dialog with nothing to tell.
    browser.setMode({ action: 'cancel' });
    await click(session, '[data-testid="signin-google"]');
    await waitFor(session, byTestId('signin-waiting'));
    await waitWhileServed(session, `!${byTestId('signin-waiting')} && !${byTestId('signin-google')}.disabled`, 'the cancelled sign-in');
    assert.equal(await session.execute(`return ${byTestId('signin-error')};`), null);

    // The provider refuses because the email has a password account.
    browser.setMode({ action: 'error', error: 'This email is already registered with a password.' });
    await click(session, '[data-testid="signin-google"]');
    await waitWhileServed(session, errorLine(texts.emailExists), 'the refused sign-in');

    // Signed in on the service's page: the editor takes the session by itself.
    browser.setMode({ action: 'sign-in', email: EMAIL, password: PASSWORD });
    await click(session, '[data-testid="signin-apple"]');
    await waitWhileServed(session, `${signedInAs(EMAIL)} && !${byTestId('signin-dialog')}`, 'the sign-in in the browser');
    // The browser's page tells the user to go back (it may finish after the editor, and the page of the
    // refused sign-in before may finish after this one opened).
    const cameBack = /opened \/auth\/desktop\/apple \(sign-in\)\n(?:.*\n)*?came back: You're signed in/;
    for (let waited = 0; waited < 60_000 && !cameBack.test(browser.log()); waited += 200) await sleep(200);
    assert.match(browser.log(), cameBack);
    assert.match(await keyring.search(), /attribute\.user = refresh-token/);

    // A web deck made on the service opens as a document.
    const content = { version: '2.0', theme: {}, meta: {}, slides: [{ id: 's1', layout: 'cover', title: 'Made on the web' }, { id: 's2' }, { id: 's3' }] };
    await service.control('POST', 'web-decks', { email: EMAIL, title: 'Web Plan', content });
    await service.control('POST', 'web-decks', { email: EMAIL, title: 'Still cooking', status: 'generating' });
    await openFilePage('open');
    await click(session, '[data-testid="cloud-tab-decks"]');
    const deck = `[...document.querySelectorAll('[data-testid="cloud-deck"]')].find((b) => b.textContent.includes('Web Plan'))`;
    await waitFor(session, deck);
    await session.execute(`${deck}.click();`);
    await waitFor(session, `${byTestId('editor')} && ${slideCount(3)} && document.title.startsWith('Web Plan')`);

    // The service refuses the refresh that a listing needs: the session ends with the expired text.
    await service.control('POST', 'expire-access-tokens');
    await service.fault({ method: 'POST', path: '/auth/refresh', status: 401, body: { error: { code: 'INVALID_REFRESH_TOKEN', message: 'Session expired' } } });
    await click(session, '[data-testid="tab-file"]');
    await click(session, '[data-testid="nav-open"]');
    await waitFor(session, `${noticeShown(texts.expired)} && ${byTestId('open-cloud-sign-in')}`);
    await click(session, '[data-testid="backstage-back"]');
    await waitFor(session, signedOut);
    assert.equal(await keyring.search(), '', 'the ended session left its token in the keyring');
  });

  it('signs in by email behind a keyring that never answers, without waiting for it', async () => {
    const silent = await startSilentKeyring(path.join(root, 'silent'));
    try {
      await startProgram(silent.address);
      await waitFor(session, signedOut, 60_000);
      await click(session, '[data-testid="account-sign-in"]');
      await signInByEmail(EMAIL, PASSWORD);
      // The keyring's calls wait five minutes: a sign-in that waited for them would time out here.
      await waitFor(session, signedInAs(EMAIL), 60_000);
      // The sign-in lasts only for this run, and the user is told so.
      await waitFor(session, noticeShown(texts.notKept));
    } finally {
      await session?.quit();
      session = undefined;
      silent.stop();
    }
  });
});

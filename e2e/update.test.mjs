// Updates end to end: a program installed from its installer into a private home finds a release
// made by scripts/release.sh on a server on 127.0.0.1, downloads it, and on request hands over to
// the installer, which puts the new program in place and starts it.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { createHash, randomBytes } from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { startTracedSession as startTraced } from './webdriver.mjs';
import { byTestId, click, waitFor } from './pageActions.mjs';
import { inPage } from './page.mjs';
import { plainDeck } from '../frontend/e2e-browser/shell/plainDeck.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-update-'));
const home = path.join(root, 'home');
const cache = path.join(root, 'cache');
const installed = path.join(home, '.local', 'bin', 'tessaron-slides');
const logFile = path.join(cache, 'kr.tessaron.slides', 'updates', 'install.log');
const arch = os.arch() === 'arm64' ? 'aarch64' : 'x86_64';
const current = /^TESSARON_VERSION:STRING=(.*)$/m.exec(fs.readFileSync(path.join(repo, 'build', 'CMakeCache.txt'), 'utf8'))[1];
const newer = '99.0.0';

const JSZip = createRequire(path.join(repo, 'frontend', 'package.json'))('jszip');

const digest = (bytes) => createHash('sha512').update(bytes).digest('base64');

// The release server: the manifest of the moment and the files it names, with a count per path.
const served = { manifest: null, files: new Map(), hits: new Map() };
const server = http.createServer((request, response) => {
  served.hits.set(request.url, (served.hits.get(request.url) ?? 0) + 1);
  const body = request.url === '/latest.json' ? served.manifest : served.files.get(request.url);
  if (body === undefined || body === null) return response.writeHead(404).end();
  response.writeHead(200, { 'content-length': Buffer.byteLength(body) }).end(body);
});
let base = '';

function release(version, out) {
  const r = spawnSync(path.join(repo, 'scripts', 'release.sh'), [version, out, `${base}/files`], {
    env: { ...process.env, RELEASE_BUILD_DIR: 'build', RELEASE_SKIP_PAGE: '1', BUILD_JOBS: process.env.BUILD_JOBS ?? '2' },
    encoding: 'utf8',
  });
  assert.equal(r.status, 0, r.stderr);
  const manifest = JSON.parse(fs.readFileSync(path.join(out, `latest-linux-${arch}.json`), 'utf8'));
  const bytes = fs.readFileSync(path.join(out, path.basename(manifest.url)));
  assert.equal(manifest.size, bytes.length);
  assert.equal(manifest.sha512, digest(bytes));
  return { manifest, bytes };
}

function serveRelease({ manifest, bytes }, overrides = {}) {
  const name = `/files/${path.basename(manifest.url)}`;
  served.files.set(name, bytes);
  served.manifest = JSON.stringify({ ...manifest, ...overrides });
  return name;
}

const env = () => ({
  ...process.env,
  HOME: home,
  APPDATA: path.join(root, 'appdata'),
  XDG_CACHE_HOME: cache,
  XDG_DATA_HOME: path.join(home, '.local', 'share'),
  SLIDES_UPDATE_MANIFEST_URL: `${base}/latest.json`,
});

async function startTracedSession(options) {
  const session = await startTraced(options);
  await session.setScriptTimeout(120_000);
  return session;
}

async function openAccountPage(session) {
  await waitFor(session, byTestId('backstage'));
  await inPage(session, `[...document.querySelectorAll('[data-testid="backstage"] button')].find((b) => b.textContent.trim() === 'Account').click();`);
  return waitFor(session, byTestId('update-card'));
}

const slideCount = async (file) => (await JSZip.loadAsync(fs.readFileSync(file))).file(/^ppt\/slides\/slide\d+\.xml$/).length;
const cardText = (session) => inPage(session, `return document.querySelector('[data-testid="update-card"]')?.textContent ?? '';`);
const alive = (pid) => {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
};

describe('updates', () => {
  let releaseA;
  let releaseB;

  before(async () => {
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    base = `http://127.0.0.1:${server.address().port}`;
    releaseA = release(current, path.join(root, 'a'));
    releaseB = release(newer, path.join(root, 'b'));
    // Version A, installed the way a user installs it.
    const installer = path.join(root, 'a', path.basename(releaseA.manifest.url));
    const r = spawnSync(installer, [], { env: env(), encoding: 'utf8' });
    assert.equal(r.status, 0, r.stderr);
    assert.ok(fs.statSync(installed).mode & 0o100);
    assert.ok(fs.existsSync(path.join(home, '.local', 'share', 'applications', 'kr.tessaron.slides.desktop')));
  });

  after(() => {
    server.close();
    fs.rmSync(root, { recursive: true, force: true });
  });

  it('refuses a wrong digest, reports an installer that cannot start, and finds a ready one again on reload', async () => {
    const name = serveRelease(releaseB, { sha512: digest(Buffer.from('something else')) });
    const dir = fs.mkdtempSync(path.join(root, 'session-'));
    const session = await startTracedSession({ binary: installed, env: env(), dir });
    try {
      await openAccountPage(session);
      // The download ends refused: the release is still offered, but nothing can be installed.
      await waitFor(session, `document.querySelector('[data-testid="update-status"]')?.textContent === 'Version ${newer} is available'`, 60_000);
      assert.equal(await inPage(session, `return document.querySelector('[data-testid="update-install"]').disabled;`), true);
      assert.equal(served.hits.get(name), 1);
      assert.equal(await inPage(session, `return !!${byTestId('chrome-update')};`), false);
      assert.deepEqual(fs.readdirSync(path.join(cache, 'kr.tessaron.slides', 'updates')), []);

      // A release whose installer is no program: downloaded and verified, but it cannot start.
      const broken = randomBytes(4096);
      served.files.set('/files/broken.sh', broken);
      served.manifest = JSON.stringify({ ...releaseB.manifest, url: `${base}/files/broken.sh`, size: broken.length, sha512: digest(broken) });
      await session.command('POST', '/refresh', {});
      await waitFor(session, byTestId('chrome-update'), 60_000);
      await click(session, '[data-testid="chrome-update"]');
      await waitFor(session, `[...document.querySelectorAll('[data-sonner-toast]')].some((t) => t.textContent.includes("Couldn't install the update. Try again later."))`);
      await waitFor(session, byTestId('chrome-update'));
      assert.ok(alive(session.pid()));
      assert.equal(fs.existsSync(logFile), false);

      // After a reload the installer is ready at once: nothing is fetched again.
      await session.command('POST', '/refresh', {});
      await waitFor(session, byTestId('chrome-update'), 30_000);
      assert.equal(served.hits.get('/files/broken.sh'), 1);
    } finally {
      await session.quit();
    }
  });

  it('asks about unsaved work, saves it, then installs the new version and starts it', async () => {
    serveRelease(releaseB);
    // A presentation opened the way a double click opens it: named on the installed program's command line.
    const deck = path.join(home, 'Documents', 'Update Deck.pptx');
    fs.mkdirSync(path.dirname(deck), { recursive: true });
    // A file the deck holds whole, so that Save writes over it without asking where.
    fs.writeFileSync(deck, await plainDeck(['Agenda', 'Plan', 'Budget']));
    const slidesBefore = await slideCount(deck);
    const dir = fs.mkdtempSync(path.join(root, 'session-'));
    const session = await startTracedSession({ binary: installed, args: [deck], env: env(), dir });
    let started = null;
    try {
      // Unsaved work: a slide added to the opened file.
      await waitFor(session, `document.querySelectorAll('[data-testid="rail-item"]').length === ${slidesBefore}`);
      await click(session, '[data-testid="rb-duplicate-slide"]');
      await waitFor(session, `document.querySelectorAll('[data-testid="rail-item"]').length === ${slidesBefore + 1}`);
      await waitFor(session, byTestId('chrome-update'), 60_000);

      await click(session, '[data-testid="chrome-update"]');
      await waitFor(session, byTestId('unsaved-dialog'));
      await click(session, '[data-testid="unsaved-dialog"] .btn-ghost');
      await waitFor(session, `!${byTestId('unsaved-dialog')} && ${byTestId('chrome-update')}`);
      assert.equal(fs.existsSync(logFile), false, 'nothing started after Cancel');
      assert.equal(await slideCount(deck), slidesBefore, 'nothing saved after Cancel');

      // Save writes the opened file without asking where, then the editor hands over.
      await click(session, '[data-testid="chrome-update"]');
      await waitFor(session, byTestId('unsaved-dialog'));
      try {
        await click(session, '[data-testid="unsaved-save"]');
      } catch {
        // the program may end before the driver answers
      }
      assert.equal(await session.waitExit(60_000), 0);
      assert.equal(await slideCount(deck), slidesBefore + 1, 'the edit is in the file');

      for (let waited = 0; waited < 60_000 && !/started .*\(process \d+\)/.test(fs.existsSync(logFile) ? fs.readFileSync(logFile, 'utf8') : ''); waited += 200) {
        await sleep(200);
      }
      const log = fs.readFileSync(logFile, 'utf8');
      assert.match(log, new RegExp(`installed ${newer.replaceAll('.', '\\.')} as ${installed}`));
      started = Number(/\(process (\d+)\)/.exec(log)[1]);
      assert.ok(alive(started));
      assert.equal(fs.readlinkSync(`/proc/${started}/exe`), installed);
      assert.ok(fs.readFileSync(installed).includes(Buffer.from(newer)));
    } finally {
      await session.quit();
      if (started && alive(started)) process.kill(started, 'SIGTERM');
    }

    // The program now in place reports the new version and finds itself up to date.
    const again = await startTracedSession({ binary: installed, env: env(), dir: fs.mkdtempSync(path.join(root, 'session-')) });
    try {
      await openAccountPage(again);
      await waitFor(again, `document.querySelector('[data-testid="update-status"]')?.textContent === "You're on the latest version."`, 60_000);
      assert.ok((await cardText(again)).includes(`Version ${newer}`));
      assert.equal(await inPage(again, `return !!${byTestId('chrome-update')};`), false);
    } finally {
      await again.quit();
    }
  });

  it('names the version it was built with to AI apps and to the service', async () => {
    // Release B installed the way a user installs it, into a home of its own.
    const homeB = path.join(root, 'home-b');
    const installer = path.join(root, 'b', path.basename(releaseB.manifest.url));
    const envB = { ...env(), HOME: homeB, XDG_DATA_HOME: path.join(homeB, '.local', 'share'), XDG_CACHE_HOME: path.join(root, 'cache-b') };
    const installedB = path.join(homeB, '.local', 'bin', 'tessaron-slides');
    assert.equal(spawnSync(installer, [], { env: envB, encoding: 'utf8' }).status, 0);

    const initialize = { jsonrpc: '2.0', id: 1, method: 'initialize', params: { protocolVersion: '2025-06-18', capabilities: {}, clientInfo: { name: 't', version: '1' } } };
    const mcp = spawnSync(installedB, ['--mcp'], { env: envB, input: JSON.stringify(initialize) + '\n', encoding: 'utf8', timeout: 30_000 });
    assert.equal(JSON.parse(mcp.stdout.split('\n')[0]).result.serverInfo.version, newer, mcp.stderr);

    // The service sees the version in the user agent of a sign-in.
    const agents = [];
    const service = http.createServer((request, response) => {
      agents.push(request.headers['user-agent']);
      request.resume();
      response.writeHead(401, { 'content-type': 'application/json' }).end('{"code":"INVALID_CREDENTIALS","message":"no"}');
    });
    await new Promise((resolve) => service.listen(0, '127.0.0.1', resolve));
    const session = await startTracedSession({
      binary: installedB,
      env: { ...envB, APPDATA: path.join(homeB, 'appdata'), TESSARON_API_URL: `http://127.0.0.1:${service.address().port}` },
      dir: fs.mkdtempSync(path.join(root, 'session-')),
    });
    try {
      await waitFor(session, byTestId('backstage'));
      await inPage(session, `return (await call('auth_login', { email: 'a@example.org', password: 'secret' })).status;`);
      assert.ok(agents.length > 0, 'the sign-in reached the service');
      assert.deepEqual([...new Set(agents)], [`TessaronSlidesDesktop/${newer}`]);
    } finally {
      await session.quit();
      service.close();
    }
  });
});

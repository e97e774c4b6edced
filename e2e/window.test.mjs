// The real executable in a real window, driven through WebKitWebDriver: every check goes through the
// page, its IPC and the schemes, exactly as the editor uses them.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { click, newBlank, typeInto, waitFor } from './pageActions.mjs';
import { startSession, startTracedSession } from './webdriver.mjs';
import { inPage, sha256Hex } from './page.mjs';
import { setTimeout as sleep } from 'node:timers/promises';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = process.env.TESSARON_BINARY || path.join(repo, 'build', 'test', 'tessaron-slides');
const JSZip = createRequire(path.join(repo, 'frontend', 'package.json'))('jszip');

// The text of the first error notice the editor shows within 15 s, or null.
function errorNotice(session) {
  return inPage(
    session,
    `for (let i = 0; i < 300; i++) {
       const toast = document.querySelector('[data-sonner-toast][data-type="error"]');
       if (toast) return toast.textContent;
       await new Promise((r) => setTimeout(r, 50));
     }
     return null;`,
  );
}

function freshRoot() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-e2e-'));
  const env = { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache') };
  return { root, env, dataDir: path.join(root, 'appdata', 'kr.tessaron.slides') };
}

// A loopback server that counts every request, to prove the page never reached it.
async function countingServer() {
  let hits = 0;
  const server = http.createServer((req, res) => {
    hits++;
    res.setHeader('access-control-allow-origin', '*');
    res.end('reached');
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return { url: `http://127.0.0.1:${server.address().port}/`, hits: () => hits, close: () => server.close() };
}

// The user's default program for https addresses: a script that writes down what it was given.
function recordingBrowser(root) {
  const apps = path.join(root, 'data', 'applications');
  fs.mkdirSync(apps, { recursive: true });
  fs.mkdirSync(path.join(root, 'config'), { recursive: true });
  const record = path.join(root, 'browser-saw.txt');
  const script = path.join(root, 'browser.sh');
  fs.writeFileSync(script, `#!/bin/sh\n{ echo "url=$1"; env; } > "${record}.part" && mv "${record}.part" "${record}"\n`, { mode: 0o755 });
  fs.writeFileSync(path.join(apps, 'recording-browser.desktop'), `[Desktop Entry]\nType=Application\nName=Recording browser\nExec=${script} %u\nMimeType=x-scheme-handler/https;\n`);
  fs.writeFileSync(path.join(root, 'config', 'mimeapps.list'), '[Default Applications]\nx-scheme-handler/https=recording-browser.desktop\n');
  return { env: { XDG_DATA_HOME: path.join(root, 'data'), XDG_CONFIG_HOME: path.join(root, 'config') }, record };
}

describe('the editor window', () => {
  const { root, env: baseEnv, dataDir } = freshRoot();
  const browser = recordingBrowser(root);
  // Drawing without GL, as on a machine without a GPU, whatever this one has.
  const env = { ...baseEnv, ...browser.env, TESSARON_HARDWARE_ACCELERATION: 'never' };
  const files = path.join(root, 'files');
  let session;
  let outside;

  before(async () => {
    fs.mkdirSync(files);
    fs.writeFileSync(path.join(files, 'Opening Deck.PPTX'), Buffer.from('PK\x03\x04start'));
    fs.writeFileSync(path.join(files, 'notes.txt'), 'not a deck');
    outside = await countingServer();
    session = await startTracedSession({
      binary,
      env,
      dir: root,
      args: [path.join(files, 'Opening Deck.PPTX'), '-x.pptx', path.join(files, 'missing.pptx'), path.join(files, 'notes.txt'), '--MCP', '--mcp=1'],
    });
    await session.setScriptTimeout(180_000);
  });

  after(async () => {
    outside?.close();
    await session?.quit();
  });

  describe('start-up', () => {
    it('shows the embedded page on its own origin with the events registry installed first', async () => {
      assert.equal(await session.url(), 'tessaron://localhost/index.html');
      const page = await inPage(
        session,
        `for (let i = 0; i < 100 && !document.getElementById('root')?.childElementCount; i++) await new Promise((r) => setTimeout(r, 50));
         return { registry: typeof window.__tessaronEvents, frozen: Object.isFrozen(window.__tessaronEvents),
                  rendered: document.getElementById('root').childElementCount > 0, secure: window.isSecureContext };`,
      );
      assert.deepEqual(page, { registry: 'object', frozen: true, rendered: true, secure: true });
    });

    it('hands the presentation named on the command line to the page once, and "--MCP" or "--mcp=1" do not switch modes', async () => {
      // The editor takes the start-up list as it boots and tries to open the file, which is no real
      // deck here: its error notice shows the page got it. Which paths count is a host unit test.
      const notice = await errorNotice(session);
      assert.ok(notice, 'the editor shows an error notice for the start-up file it could not open');
      assert.deepEqual(await inPage(session, `return (await call('startup_files')).body;`), []);
    });
  });

  describe('content security policy', () => {
    it('is sent with the page', async () => {
      const policy = await inPage(session, `return (await fetch('/index.html')).headers.get('content-security-policy');`);
      assert.match(policy, /^default-src 'self'; script-src 'self'; /);
      assert.match(policy, /; img-src 'self' data: blob: asset: asset:\/\/localhost https:;/);
      const loopback = new URL(await inPage(session, `return window.__tessaronCommandBase;`)).origin;
      const socket = loopback.replace(/^http:/, 'ws:');
      assert.ok(policy.endsWith(`; connect-src 'self' asset: asset://localhost data: blob: ${loopback} ${socket}`), policy);
      assert.ok(policy.includes(`; media-src 'self' blob: asset: asset://localhost ${loopback};`), policy);
    });

    it('refuses a fetch to another origin before any request leaves', async () => {
      const result = await inPage(
        session,
        `const violations = [];
         document.addEventListener('securitypolicyviolation', (e) => violations.push(e.effectiveDirective));
         let outcome;
         try { await fetch(args[0]); outcome = 'fetched'; } catch (e) { outcome = e.name; }
         await new Promise((r) => setTimeout(r, 200));
         return { outcome, violations };`,
        [outside.url],
      );
      assert.equal(result.outcome, 'TypeError');
      assert.deepEqual(result.violations, ['connect-src']);
      assert.equal(outside.hits(), 0);
    });

    it('refuses a picture from a plain-http address before any request leaves', async () => {
      const violations = await inPage(
        session,
        `const violations = [];
         document.addEventListener('securitypolicyviolation', (e) => violations.push(e.effectiveDirective));
         const img = new Image();
         img.src = args[0];
         await new Promise((r) => setTimeout(r, 300));
         return violations;`,
        [outside.url + 'picture.png'],
      );
      assert.deepEqual(violations, ['img-src']);
      assert.equal(outside.hits(), 0);
    });

    it('does not run inline script or follow the page away from its origin', async () => {
      const ran = await inPage(
        session,
        `const s = document.createElement('script'); s.textContent = 'window.__inlineRan = true';
         document.head.appendChild(s);
         await new Promise((r) => setTimeout(r, 100));
         return window.__inlineRan === true;`,
      );
      assert.equal(ran, false);
      await session.execute('location.href = arguments[0]; return null;', [outside.url]);
      await new Promise((r) => setTimeout(r, 500));
      assert.equal(await session.url(), 'tessaron://localhost/index.html');
      assert.equal(outside.hits(), 0);
    });
  });

  describe('command channel', () => {
    const cases = [
      { name: 'unknown command, letter case differs', command: 'recent_lisT', args: {}, status: 400, body: 'Command recent_lisT not found' },
      { name: 'unknown command, letter added', command: 'recent_lists', args: {}, status: 400, body: 'Command recent_lists not found' },
      { name: 'missing key', command: 'recent_add', args: {}, status: 400,
        body: 'invalid args `path` for command `recent_add`: command recent_add missing required key path' },
      { name: 'framework service outside the grants', command: 'window:set_size', args: { width: 10 }, status: 400, body: 'window:set_size not allowed' },
      { name: 'framework service', command: 'app:version', args: {}, status: 200, body: '0.1.10' },
    ];
    for (const c of cases) {
      it(`answers ${c.name}`, async () => {
        const r = await inPage(session, `return await call(args[0], args[1]);`, [c.command, c.args]);
        assert.equal(r.status, c.status);
        assert.equal(r.type, 'application/json');
        assert.deepEqual(r.body, c.body);
      });
    }

    it('reports the JSON reader for a value of the wrong type, and a bytes payload where keys are expected', async () => {
      const r = await inPage(
        session,
        `return [await call('recent_add', { path: 5 }), await callRaw('file_read', new Uint8Array([1, 2]))];`,
      );
      assert.equal(r[0].status, 400);
      assert.match(r[0].body, /^invalid args `path` for command `recent_add`: .+/);
      assert.equal(
        r[1].body,
        'invalid args `path` for command `file_read`: command file_read expected a value for key path but the IPC call used a bytes payload',
      );
    });

    it('answers JSON commands over the script message channel as over the scheme, only with the token', async () => {
      const r = await inPage(
        session,
        `const h = window.webkit.messageHandlers.tessaron;
         const token = window.__tessaronChannelToken;
         const viaMessage = async (command, a) => h.postMessage({ token, command, args: a });
         const out = [];
         for (const [command, a] of args[0]) out.push([await viaMessage(command, a), await call(command, a)]);
         const refusals = [];
         for (const message of [{ command: 'recent_list', args: {} }, { token: token.replace(/./, 'x'), command: 'recent_list', args: {} }, 'recent_list']) {
           try { await h.postMessage(message); refusals.push('answered'); } catch (e) { refusals.push(e.message); }
         }
         return { out, refusals, enumerable: Object.keys(window).includes('__tessaronChannelToken') };`,
        [[
          ['path_exists', { path: files }],
          ['recent_add', { path: 5 }],
          ['recent_lisT', {}],
          ['app:version', {}],
          ['window:set_size', { width: 10 }],
          ['asset_read', { name: 'A'.repeat(32) + '.png' }],
        ]],
      );
      for (const [message, scheme] of r.out) {
        assert.deepEqual(message, scheme.status === 200 ? { ok: true, value: scheme.body } : { ok: false, error: scheme.body });
      }
      assert.deepEqual(r.refusals, ['forbidden', 'forbidden', 'forbidden']);
      assert.equal(r.enumerable, false);
    });

    it('takes commands only as POST', async () => {
      const status = await inPage(session, `return (await fetch('/__ipc/recent_list')).status;`);
      assert.equal(status, 405);
    });
  });

  describe('files', () => {
    it('round-trips a 50 MiB presentation package through file_write and file_read', async () => {
      const target = path.join(files, 'Big Übersicht.pptx');
      const result = await inPage(
        session,
        `const media = noise(50 * 1024 * 1024, 7);
         const pkg = pptxShaped(media);
         const written = await callRaw('file_write', pkg, { 'x-path': args[0] });
         const read = await call('file_read', { path: args[0] });
         return { writeStatus: written.status, writeBody: written.body, readStatus: read.status, readType: read.type,
                  size: pkg.length, sent: await sha256(pkg), received: await sha256(read.body), media: await sha256(media) };`,
        [target],
      );
      assert.equal(result.writeStatus, 200);
      assert.equal(result.writeBody, null);
      assert.equal(result.readStatus, 200);
      assert.equal(result.readType, 'application/octet-stream');
      assert.ok(result.size > 50 * 1024 * 1024);
      assert.equal(result.received, result.sent);
      const onDisk = fs.readFileSync(target);
      assert.equal(sha256Hex(onDisk), result.sent);
      const pkg = await JSZip.loadAsync(onDisk);
      assert.deepEqual(Object.keys(pkg.files).sort(), ['[Content_Types].xml', 'ppt/media/blob.bin', 'ppt/presentation.xml']);
      assert.equal(sha256Hex(await pkg.file('ppt/media/blob.bin').async('nodebuffer')), result.media);
      assert.deepEqual(fs.readdirSync(files).filter((n) => n.startsWith('.~')), []);
    });

    it('carries bodies that outgrow the first read buffer intact over the page scheme', async () => {
      const result = await inPage(
        session,
        `const out = [];
         for (const size of [100 * 1024, 3 * 1024 * 1024]) {
           const pkg = pptxShaped(noise(size, size));
           const target = args[0] + '/scheme-' + size + '.pptx';
           const post = (name, headers, body) => fetch('/__ipc/' + name, { method: 'POST', headers, body });
           const written = await post('file_write', { 'content-type': 'application/octet-stream', 'x-path': encodeURIComponent(target) }, pkg);
           const read = await post('file_read', { 'content-type': 'application/json' }, JSON.stringify({ path: target }));
           out.push([written.status, read.status, await sha256(pkg), await sha256(await read.arrayBuffer())]);
         }
         return out;`,
        [files],
      );
      for (const [writeStatus, readStatus, sent, received] of result) assert.deepEqual([writeStatus, readStatus, received], [200, 200, sent]);
    });

    it('answers file errors as command error values', async () => {
      const r = await inPage(
        session,
        `return [await callRaw('file_write', new Uint8Array([0x50, 0x4b, 3, 4]), { 'x-path': args[0] + '/deck.ppsx' }),
                 await call('file_read', { path: args[0] + '/gone.pptx' })];`,
        [files],
      );
      assert.equal(r[0].status, 400);
      assert.deepEqual(r[0].body, { code: 'VALIDATION_ERROR', details: null, message: 'Only .pptx files can be saved', status: 400 });
      assert.equal(r[1].status, 404);
      assert.equal(r[1].body.code, 'FILE_NOT_FOUND');
    });
  });

  describe('assets', () => {
    // A 1 x 1 PNG.
    const png = Buffer.from(
      '89504e470d0a1a0a0000000d4948445200000001000000010806000000' +
        '1f15c4890000000d4944415478da63f8cfc0f01f0005000201a5f4f3f20000000049454e44ae426082',
      'hex',
    );
    const expectedName = sha256Hex(png).slice(0, 32) + '.png';

    it('stores bytes under their SHA-256 name and serves them on the asset scheme', async () => {
      const r = await inPage(
        session,
        `const bytes = new Uint8Array(args[0]);
         const put = await callRaw('asset_put', bytes, { 'x-ext': 'PNG' });
         const dir = (await call('asset_dir')).body;
         const url = 'asset://localhost/' + encodeURIComponent(dir.dir + dir.sep + put.body);
         const got = await fetch(url);
         const served = new Uint8Array(await got.arrayBuffer());
         const part = await fetch(url, { headers: { range: 'bytes=1-3' } });
         const img = new Image();
         const loaded = await new Promise((r) => { img.onload = () => r(img.naturalWidth); img.onerror = () => r(-1); img.src = url; });
         return { put, dir, status: got.status, type: got.headers.get('content-type'), nosniff: got.headers.get('x-content-type-options'),
                  same: served.length === bytes.length && served.every((b, i) => b === bytes[i]),
                  partStatus: part.status, partRange: part.headers.get('content-range'), part: [...new Uint8Array(await part.arrayBuffer())],
                  loaded };`,
        [[...png]],
      );
      assert.equal(r.put.status, 200);
      assert.equal(r.put.body, expectedName);
      assert.equal(r.dir.dir, path.join(dataDir, 'assets'));
      assert.ok(fs.readFileSync(path.join(dataDir, 'assets', expectedName)).equals(png));
      assert.deepEqual([r.status, r.type, r.nosniff, r.same], [200, 'image/png', 'nosniff', true]);
      assert.deepEqual([r.partStatus, r.partRange, r.part], [206, `bytes 1-3/${png.length}`, [...png.subarray(1, 4)]]);
      assert.equal(r.loaded, 1);
    });

    it('serves a stored SVG only under a sandboxing policy', async () => {
      const svg = '<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><script>alert(1)</script></svg>';
      const r = await inPage(
        session,
        `const put = await callRaw('asset_put', new TextEncoder().encode(args[0]), { 'x-ext': 'svg' });
         const dir = (await call('asset_dir')).body;
         const got = await fetch('asset://localhost/' + encodeURIComponent(dir.dir + dir.sep + put.body));
         return [got.headers.get('content-type'), got.headers.get('content-security-policy')];`,
        [svg],
      );
      assert.deepEqual(r, ['image/svg+xml', "default-src 'none'; style-src 'unsafe-inline'; sandbox"]);
    });

    it('plays a stored video from the loopback media address, which serves nothing else', async () => {
      const webm = fs.readFileSync(path.join(repo, 'e2e', 'fixtures', 'tiny.webm'));
      const r = await inPage(
        session,
        `const put = await callRaw('asset_put', new Uint8Array(args[0]), { 'x-ext': 'webm' });
         const base = window.__tessaronMediaBase;
         const v = document.createElement('video'); v.muted = true; v.preload = 'auto';
         const meta = await new Promise((r) => { v.onloadedmetadata = () => r([v.videoWidth, v.videoHeight]);
           v.onerror = () => r('error ' + (v.error && v.error.code)); v.src = base + put.body; });
         return { name: put.body, base, meta };`,
        [[...webm]],
      );
      assert.equal(r.name, sha256Hex(webm).slice(0, 32) + '.webm');
      assert.match(r.base, /^http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]{32}\/$/);
      assert.deepEqual(r.meta, [64, 48]);
      const status = async (url, headers = {}) => {
        const res = await fetch(url, { headers });
        await res.arrayBuffer();
        return res.status;
      };
      const origin = new URL(r.base).origin;
      assert.equal(await status(r.base + r.name), 200);
      assert.equal(await status(r.base + r.name, { range: 'bytes=0-9' }), 206);
      await assert.rejects(status(`${origin}/${'0'.repeat(32)}/${r.name}`));  // closed without an answer
      assert.equal(await status(r.base + expectedName), 404);
      assert.equal(await status(r.base + '..%2Fslides.db'), 404);
    });

    it('refuses every address that is not a stored asset name directly in the assets folder', async () => {
      const assets = path.join(dataDir, 'assets');
      fs.writeFileSync(path.join(dataDir, 'a'.repeat(32) + '.png'), png);
      const candidates = [
        path.join(files, 'Big Übersicht.pptx'),
        path.join(dataDir, 'slides.db'),
        path.join(dataDir, 'a'.repeat(32) + '.png'),
        // Written out, not joined: a ".." must reach the host, which refuses it even where it would
        // lead back to the stored file itself.
        `${assets}/../${'a'.repeat(32)}.png`,
        `${assets}/../assets/${expectedName}`,
        `${assets}/sub/../${expectedName}`,
        path.join(assets, expectedName.toUpperCase()),
        'assets/' + expectedName,
      ];
      const statuses = await inPage(
        session,
        `const out = [];
         for (const p of args[0]) {
           try { out.push((await fetch('asset://localhost/' + encodeURIComponent(p))).status); } catch (e) { out.push(e.name); }
         }
         return out;`,
        [candidates],
      );
      assert.deepEqual(statuses, candidates.map(() => 404));
      // The same file under its plain address is served: the refusals above are the host's own.
      const plain = await inPage(session, `return (await fetch('asset://localhost/' + encodeURIComponent(args[0]))).status;`, [
        `${assets}/${expectedName}`,
      ]);
      assert.equal(plain, 200);
    });
  });

  describe('loopback command channel', () => {
    const PAGE = 'tessaron://localhost';
    let base;
    before(async () => {
      base = await inPage(session, `return window.__tessaronCommandBase;`);
    });

    // One request from outside the page, with exactly the headers given; the body may be declared
    // longer than what is sent before the answer arrives.
    const request = (url, { method = 'POST', headers = {}, body, declared } = {}) =>
      new Promise((resolve, reject) => {
        const req = http.request(url, { method, headers: declared ? { ...headers, 'content-length': declared } : headers }, (res) => {
          const chunks = [];
          res.on('data', (c) => chunks.push(c));
          res.on('end', () => {
            const text = Buffer.concat(chunks).toString();
            const json = (res.headers['content-type'] || '').startsWith('application/json') ? JSON.parse(text) : text;
            resolve({ status: res.statusCode, headers: res.headers, body: json });
          });
        });
        req.on('error', reject);
        if (declared) {
          // Stream zeros up to the declared length; stop quietly once the server has answered and closed.
          const chunk = Buffer.alloc(4 * 1024 * 1024);
          let left = declared;
          const pump = () => {
            while (left > 0) {
              const n = Math.min(left, chunk.length);
              left -= n;
              if (!req.write(n === chunk.length ? chunk : chunk.subarray(0, n))) return req.once('drain', pump);
            }
            req.end();
          };
          req.on('error', () => {});
          pump();
        } else {
          req.end(body);
        }
      });

    it('is a per-run token address on the loopback origin that also serves videos', async () => {
      const media = await inPage(session, `return window.__tessaronMediaBase;`);
      assert.match(base, /^http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]{32}\/__ipc\/$/);
      assert.equal(base, media + '__ipc/');
    });

    it('answers the page exactly as the scheme channel does', async () => {
      const r = await inPage(
        session,
        `const viaScheme = async (name, init) => {
           const res = await fetch('/__ipc/' + name, { method: 'POST', ...init });
           return { status: res.status, type: res.headers.get('content-type'), body: await res.text() };
         };
         const viaLoopback = async (name, init) => {
           const res = await fetch(window.__tessaronCommandBase + name, { method: 'POST', ...init });
           return { status: res.status, type: res.headers.get('content-type'), body: await res.text() };
         };
         // The WebSocket road of byte results: the arguments out, binary messages and the outcome back.
         const viaSocket = (name, text) => new Promise((resolve, reject) => {
           const socket = new WebSocket(window.__tessaronCommandBase.replace(/^http:/, 'ws:') + name);
           socket.binaryType = 'arraybuffer';
           const parts = [];
           socket.onopen = () => socket.send(text);
           socket.onmessage = (e) => {
             if (typeof e.data === 'string') resolve({ outcome: JSON.parse(e.data), parts });
             else parts.push(new Uint8Array(e.data));
           };
           socket.onclose = (e) => reject(new Error('closed ' + e.code));
         });
         const json = (args) => ({ headers: { 'content-type': 'application/json' }, body: JSON.stringify(args) });
         const raw = (bytes, headers) => ({ headers: { 'content-type': 'application/octet-stream', ...headers }, body: bytes });
         // A deck of a few MiB, read back by every road.
         const deck = pptxShaped(noise(3 * 1024 * 1024 + 5, 11));
         await viaLoopback('file_write', raw(deck, { 'x-path': encodeURIComponent(args[0] + '/Socket Deck.pptx') }));
         const socketReads = [];
         for (const [name, init] of [['file_read', json({ path: args[0] + '/Socket Deck.pptx' })], ['file_read', json({ path: args[0] + '/gone.pptx' })],
                                     ['file_read', json({ path: 5 })], ['file_read', { body: '{not json' }], ['asset_read', json({ name: 'a'.repeat(32) + '.png' })]]) {
           const { outcome, parts } = await viaSocket(name, init.body);
           const scheme = await fetch('/__ipc/' + name, { method: 'POST', headers: { 'content-type': 'application/json' }, body: init.body });
           const schemeBody = scheme.ok ? await sha256(await scheme.arrayBuffer()) : await scheme.json();
           const joined = new Uint8Array(parts.reduce((size, part) => size + part.length, 0));
           let at = 0;
           for (const part of parts) { joined.set(part, at); at += part.length; }
           socketReads.push({ name, outcome, sizes: parts.map((part) => part.length), bytes: await sha256(joined), scheme: schemeBody });
         }
         const cases = [
           ['file_write', raw(new Uint8Array([0x50, 0x4b, 3, 4]), { 'x-path': encodeURIComponent(args[0] + '/deck.ppsx') })],
           ['file_write', raw(new Uint8Array([1, 2, 3, 4]), { 'x-path': encodeURIComponent(args[0] + '/deck.pptx') })],
           ['file_write', raw(new Uint8Array([0x50, 0x4b, 3, 4]), {})],
           ['file_read', json({ path: args[0] + '/gone.pptx' })],
           ['file_read', json({ path: 5 })],
           ['file_read', { headers: { 'content-type': 'application/json' }, body: '{not json' }],
           ['file_read', raw(new Uint8Array([1]), {})],
           ['file_read', json({ path: args[0] + '/Opening Deck.PPTX' })],
           ['asset_put', raw(new Uint8Array([1, 2, 3]), { 'x-ext': 'tiff' })],
           ['asset_put', raw(new Uint8Array(0), { 'x-ext': 'png' })],
           ['asset_read', json({ name: 'A'.repeat(32) + '.png' })],
           ['asset_read', json({ name: 'a'.repeat(32) + '.png' })],
         ];
         const out = [];
         for (const [name, init] of cases) out.push([name, await viaScheme(name, init), await viaLoopback(name, init)]);
         return { out, socketReads, deck: await sha256(deck) };`,
        [files],
      );
      // Over the socket: the deck in whole messages of 1 MiB, byte for byte; a failure is the same value.
      const [deck, ...failures] = r.socketReads;
      assert.deepEqual(deck.outcome, { ok: true });
      assert.deepEqual(deck.sizes, [1048576, 1048576, 1048576, deck.sizes[3]]);
      assert.equal(deck.bytes, r.deck);
      assert.equal(deck.scheme, r.deck);
      assert.equal(failures[0].outcome.error.code, 'FILE_NOT_FOUND');
      for (const f of failures) assert.deepEqual(f.outcome, { ok: false, error: f.scheme }, f.name);
      const out = r.out;
      for (const [name, scheme, loopback] of out) assert.deepEqual(loopback, scheme, name);
      assert.deepEqual(out.map(([, s]) => s.status), [400, 400, 400, 404, 400, 400, 400, 200, 400, 400, 400, 404]);
    });

    it('refuses callers and requests it does not carry', async () => {
      const wrongToken = base.replace(/\/[0-9a-f]{32}\//, `/${'0'.repeat(32)}/`);
      // A WebSocket's opening request, refused or taken by the same checks as any command.
      const upgrade = { connection: 'Upgrade', upgrade: 'websocket', 'sec-websocket-version': '13', 'sec-websocket-key': 'dGhlIHNhbXBsZSBub25jZQ==' };
      for (const refused of [
        { headers: { origin: PAGE, 'content-type': 'application/json' }, body: '{}' },
        { method: 'GET', headers: { origin: PAGE, ...upgrade } },
      ])
        await assert.rejects(request(wrongToken + 'file_read', refused), /socket hang up|ECONNRESET/);
      const json = { 'content-type': 'application/json' };
      const opening = { 'content-type': 'application/octet-stream', 'x-name': 'a.pptx', 'x-parts': '2', 'x-total': '10' };
      const part = { 'content-type': 'application/octet-stream', 'x-transfer': '0'.repeat(32), 'x-part': '0', 'x-parts': '2', 'x-total': '10' };
      const cases = [
        { name: 'another origin', url: base + 'file_read', headers: { origin: 'http://127.0.0.1:1', ...json }, status: 403 },
        { name: 'a look-alike origin', url: base + 'file_read', headers: { origin: PAGE + '.evil', ...json }, status: 403 },
        { name: 'no origin', url: base + 'file_read', headers: json, status: 403 },
        { name: 'an upload part from another origin', url: base + 'cloud_upload', headers: { origin: 'http://127.0.0.1:1', ...part }, status: 403 },
        { name: 'an upload part without origin', url: base + 'cloud_upload', headers: part, status: 403 },
        { name: 'a part of no upload', url: base + 'cloud_upload', headers: { origin: PAGE, ...part }, status: 400, body: { code: 'VALIDATION_ERROR', message: 'No such upload' } },
        { name: 'an upload in parts over the limit', url: base + 'cloud_upload', headers: { origin: PAGE, ...opening, 'x-total': '31457281' }, status: 413, body: { code: 'CLOUD_FILE_TOO_LARGE' } },
        { name: 'GET', url: base + 'file_read', method: 'GET', headers: { origin: PAGE }, status: 405 },
        { name: 'a JSON command', url: base + 'recent_list', headers: { origin: PAGE, ...json }, status: 400, body: 'Command recent_list not found' },
        { name: 'a framework service', url: base + 'app%3Aversion', headers: { origin: PAGE, ...json }, status: 400, body: 'Command app:version not found' },
        { name: 'a socket from another origin', url: base + 'file_read', method: 'GET', headers: { origin: 'http://127.0.0.1:1', ...upgrade }, status: 403 },
        { name: 'a socket without origin', url: base + 'file_read', method: 'GET', headers: upgrade, status: 403 },
        { name: 'a socket with a bad key', url: base + 'file_read', method: 'GET', headers: { origin: PAGE, ...upgrade, 'sec-websocket-key': 'short' }, status: 400 },
        { name: 'a socket for a body command', url: base + 'file_write', method: 'GET', headers: { origin: PAGE, ...upgrade }, status: 404 },
      ];
      for (const c of cases) {
        const socket = c.headers.upgrade !== undefined;
        const r = await request(c.url, { method: c.method, headers: c.headers, body: socket ? undefined : JSON.stringify({ path: path.join(files, 'Opening Deck.PPTX') }) });
        assert.equal(r.status, c.status, c.name);
        if (typeof c.body === 'string') assert.equal(r.body, c.body, c.name);
        else if (c.body) assert.deepEqual(Object.fromEntries(Object.keys(c.body).map((k) => [k, r.body[k]])), c.body, c.name);
        assert.equal(r.headers['access-control-allow-origin'], c.status === 403 || c.status === 404 || socket ? undefined : PAGE, c.name);
      }
    });

    it('refuses request framings that could make it read a body other than the declared one', async () => {
      const { port, pathname } = new URL(base);
      const raw = (lines) =>
        new Promise((resolve, reject) => {
          const socket = net.connect(Number(port), '127.0.0.1', () => socket.end(lines.join('\r\n')));
          let text = '';
          socket.on('data', (d) => (text += d));
          socket.on('end', () => resolve(Number(text.split(' ')[1])));
          socket.on('error', reject);
        });
      const start = [`POST ${pathname}file_read HTTP/1.1`, `Host: 127.0.0.1:${port}`, `Origin: ${PAGE}`, 'Content-Type: application/json'];
      const cases = [
        { name: 'two lengths', lines: [...start, 'Content-Length: 2', 'Content-Length: 40', '', '{}'], status: 400 },
        { name: 'chunked', lines: [...start, 'Transfer-Encoding: chunked', '', '2', '{}', '0', '', ''], status: 411 },
        { name: 'signed length', lines: [...start, 'Content-Length: +2', '', '{}'], status: 400 },
        { name: 'folded header', lines: [...start, 'Content-Length: 2', ' x', '', '{}'], status: 400 },
      ];
      for (const c of cases) assert.equal(await raw(c.lines), c.status, c.name);
    });

    it('lets only the page origin preflight, for POST and the headers the commands send', async () => {
      const preflight = (origin, method, headers) =>
        request(base + 'file_write', {
          method: 'OPTIONS',
          headers: { origin, 'access-control-request-method': method, 'access-control-request-headers': headers },
        });
      const ok = await preflight(PAGE, 'POST', 'content-type,x-path,x-transfer,x-part,x-parts,x-total');
      assert.equal(ok.status, 204);
      assert.equal(ok.headers['access-control-allow-origin'], PAGE);
      assert.equal(ok.headers['access-control-allow-methods'], 'POST');
      assert.match(ok.headers['access-control-allow-headers'], /x-path/);
      assert.equal((await preflight('https://example.com', 'POST', 'x-path')).status, 403);
      assert.equal((await preflight(PAGE, 'PUT', 'x-path')).status, 403);
      assert.equal((await preflight(PAGE, 'POST', 'x-path, authorization')).status, 403);
    });

    it('closes a connection as soon as its request line shows a wrong token, and a slow head at its deadline', async () => {
      const { port, pathname } = new URL(base);
      // Resolves with how long the server kept the connection and what it sent before closing it.
      const held = (writes) =>
        new Promise((resolve, reject) => {
          const started = Date.now();
          let received = '';
          const timers = [];
          const socket = net.connect(Number(port), '127.0.0.1', () => {
            for (const [at, text] of writes) timers.push(setTimeout(() => socket.writable && socket.write(text), at));
          });
          socket.on('data', (d) => (received += d));
          socket.on('error', () => {});
          socket.on('close', () => {
            timers.forEach(clearTimeout);
            resolve({ ms: Date.now() - started, received });
          });
          setTimeout(() => reject(new Error('still open after 20 s')), 20_000);
        });
      const wrong = await held([[0, `GET /${'0'.repeat(32)}/x HTTP/1.1\r\n`]]);
      assert.equal(wrong.received, '');
      assert.ok(wrong.ms < 1000, `wrong token held ${wrong.ms} ms`);
      const junk = await held([[0, '\x16\x03\x01\x00']]);
      assert.ok(junk.ms < 1000, `a request that is not HTTP held ${junk.ms} ms`);
      // The right token, one byte every 400 ms: the head never completes and the deadline ends it.
      const line = `POST ${pathname}file_read HTTP/1.1\r\nOrigin: ${PAGE}\r\n`;
      const trickle = await held([...line].map((ch, i) => [i * 400, ch]));
      assert.equal(trickle.received, '');
      assert.ok(trickle.ms >= 2500 && trickle.ms < 8000, `a trickling head held ${trickle.ms} ms`);
    });

    it('bounds the connections it holds open, and serves again once they close', async () => {
      const { port, pathname } = new URL(base);
      const connect = () =>
        new Promise((resolve, reject) => {
          const socket = net.connect(Number(port), '127.0.0.1', () => resolve(socket));
          socket.on('error', reject);
        });
      const ask = () =>
        new Promise((resolve) => {
          const socket = net.connect(Number(port), '127.0.0.1', () => socket.write(`POST ${pathname}file_read HTTP/1.1\r\nHost: x\r\n\r\n`));
          let text = '';
          socket.on('data', (d) => (text += d));
          socket.on('close', () => resolve(Number(text.split(' ')[1]) || 0));
          socket.on('error', () => {});
        });
      // Idle callers that send half a request head and then nothing.
      const idle = [];
      for (let i = 0; i < 64; i++) {
        const socket = await connect();
        socket.on('error', () => {});
        socket.write('GET /');
        idle.push(socket);
      }
      assert.equal(await ask(), 503);
      for (const socket of idle) socket.destroy();
      let status = 503;
      for (let i = 0; i < 200 && status === 503; i++) {
        await new Promise((r) => setTimeout(r, 25));
        status = await ask();
      }
      assert.equal(status, 403);
    });

    it('reads no more than one byte past the size limit before the command refuses the body', async () => {
      const target = path.join(files, 'too big.pptx');
      const r = await request(base + 'file_write', {
        headers: { origin: PAGE, 'content-type': 'application/octet-stream', 'x-path': encodeURIComponent(target) },
        declared: 524_288_000 + 8 * 1024 * 1024,
      });
      assert.equal(r.status, 413);
      assert.deepEqual(r.body, { code: 'FILE_TOO_LARGE', details: null, message: 'The presentation is too large', status: 413 });
      assert.equal(fs.existsSync(target), false);
    });
  });

  describe('recent files and drafts', () => {
    it('round-trips a recent file', async () => {
      const deck = path.join(files, 'Big Übersicht.pptx');
      const r = await inPage(
        session,
        `const add = await call('recent_add', { path: args[0] });
         const listed = (await call('recent_list')).body;
         await call('recent_remove', { path: args[0] });
         return { add: add.status, listed, after: (await call('recent_list')).body };`,
        [deck],
      );
      assert.equal(r.add, 200);
      assert.equal(r.listed.length, 1);
      assert.deepEqual({ ...r.listed[0], openedMs: 0 }, { path: deck, name: 'Big Übersicht.pptx', openedMs: 0, exists: true });
      assert.ok(Math.abs(r.listed[0].openedMs - Date.now()) < 600_000);
      assert.deepEqual(r.after, []);
    });

    it('round-trips a recovery draft', async () => {
      const content = JSON.stringify({ format: '2.0', slides: [{ id: 's_0123456789abcdef', title: 'Hallo 👋' }] });
      const r = await inPage(
        session,
        `const input = { id: 'doc_e2e-1', title: 'Quarterly review', path: null, content: args[0] };
         const saved = await call('draft_save', { input });
         const list = (await call('draft_list')).body;
         const got = (await call('draft_get', { id: 'doc_e2e-1' })).body;
         await call('draft_delete', { id: 'doc_e2e-1' });
         return { saved: saved.status, list, got, gone: (await call('draft_get', { id: 'doc_e2e-1' })).body };`,
        [content],
      );
      assert.equal(r.saved, 200);
      assert.deepEqual(r.list.map(({ id, title, path: p }) => ({ id, title, path: p })), [{ id: 'doc_e2e-1', title: 'Quarterly review', path: null }]);
      assert.equal(r.got, content);
      assert.equal(r.gone, null);
    });
  });

  describe('events', () => {
    it('delivers an emitted event to the listeners with its payload as a value', async () => {
      const payload = { text: '"); window.__pwned = 1; ("</script>', n: 12.5, list: [true, null, 'ü'] };
      const r = await inPage(
        session,
        `const seen = [];
         const stop = window.__tessaronEvents.listen('e2e-ping', (p) => seen.push(p));
         const arrived = new Promise((resolve) => window.__tessaronEvents.listen('e2e-ping', resolve));
         await call('event:emit', { event: 'e2e-ping', payload: args[0] });
         await arrived;
         stop();
         await call('event:emit', { event: 'e2e-ping', payload: 2 });
         await new Promise((r) => setTimeout(r, 200));
         return { seen, pwned: window.__pwned === 1 };`,
        [payload],
      );
      assert.deepEqual(r, { seen: [payload], pwned: false });
    });
  });

  describe('opener', () => {
    const refused = ['http://tessaron.kr/pricing', 'https://evil.example/.tessaron.kr/', 'https://tessaron.kr.evil.example/x', 'file:///etc/passwd', 'https://user@tessaron.kr/'];
    it('refuses addresses outside the service domain over https', async () => {
      const r = await inPage(session, `const out = []; for (const url of args[0]) out.push(await call('opener:open_url', { url })); return out;`, [refused]);
      assert.deepEqual(r.map((x) => x.status), refused.map(() => 400));
      assert.deepEqual(r.map((x) => x.body), refused.map((u) => `Not allowed to open url ${u}`));
    });

    it("opens a service address in the user's default browser, which gets the user's own environment", async () => {
      const url = 'https://tessaron.kr/pricing';
      const r = await inPage(session, `return await call('opener:open_url', { url: args[0] });`, [url]);
      assert.equal(r.status, 200, r.body);
      for (let waited = 0; waited < 10_000 && !fs.existsSync(browser.record); waited += 50) await sleep(50);
      const seen = fs.readFileSync(browser.record, 'utf8').split('\n');
      assert.equal(seen[0], `url=${url}`);
      // Without GL compositing (and without a GPU render node) the editor turns GL off for itself and
      // its web process only.
      const webProcess = fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p)).find((p) => {
        try {
          const stat = fs.readFileSync(`/proc/${p}/stat`, 'utf8');
          return stat.includes('(WebKitWebProces)') && Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === session.pid();
        } catch {
          return false;
        }
      });
      assert.ok(webProcess, 'the web process');
      const webEnv = fs.readFileSync(`/proc/${webProcess}/environ`, 'utf8').split('\0');
      for (const setting of ['GDK_GL=disable', 'WEBKIT_DISABLE_DMABUF_RENDERER=1', 'WEBKIT_WEB_RENDER_DEVICE_FILE=/dev/null']) {
        assert.ok(webEnv.includes(setting), setting);
        assert.ok(!seen.some((line) => line.startsWith(setting.split('=')[0] + '=')), `the browser got ${setting}`);
      }
    });
  });

  describe('closing', () => {
    it('saves the window state and ends the process when the page closes the window', async () => {
      // The close starts after the script has answered, and the test waits for the process to end.
      await session.execute(`setTimeout(() => fetch('/__ipc/window%3Aclose', { method: 'POST', body: '{}' }), 200); return null;`);
      assert.equal(await session.waitExit(), 0);
      const state = JSON.parse(fs.readFileSync(path.join(dataDir, '.window-state.json'), 'utf8'));
      assert.deepEqual(
        { ...state.main, x: typeof state.main.x, y: typeof state.main.y },
        { width: 1440, height: 900, x: 'number', y: 'number', maximized: false, visible: true, fullscreen: false },
      );
    });
  });
});

describe('window state on the next start', () => {
  const cases = [
    { name: 'reopens at the saved size', saved: { width: 1280, height: 720 }, inner: [1280, 720] },
    { name: 'never below the minimum size', saved: { width: 600, height: 300 }, inner: [1024, 640] },
  ];
  for (const c of cases) {
    it(c.name, async () => {
      const { env, dataDir } = freshRoot();
      fs.mkdirSync(dataDir, { recursive: true });
      fs.writeFileSync(path.join(dataDir, '.window-state.json'),
        JSON.stringify({ main: { ...c.saved, x: 10, y: 20, maximized: false, visible: true, fullscreen: false } }));
      const session = await startSession({ binary, env });
      try {
        const inner = await session.execute('return [window.innerWidth, window.innerHeight];');
        assert.deepEqual(inner, c.inner);
      } finally {
        await session.quit();
      }
    });
  }
});

// One process per case, traced: the launcher records its pid and how it ended.
async function traced(t, { args = [], env: extraEnv = {}, rawArgs = [] } = {}) {
  const { root, env, dataDir } = freshRoot();
  const session = await startTracedSession({ binary, args, rawArgs, env: { ...env, ...extraEnv }, dir: root });
  await session.setScriptTimeout(120_000);
  t.after(async () => {
    await session.quit();
    // A process whose web view broke (out of descriptors) may outlive its driver.
    try {
      process.kill(session.pid(), 'SIGKILL');
    } catch {
      // already gone
    }
  });
  return { session, root, dataDir };
}

const procStatus = (pid) =>
  Object.fromEntries(
    fs.readFileSync(`/proc/${pid}/status`, 'utf8').split('\n').filter(Boolean).map((l) => [l.split(':')[0], l.split(':')[1].trim()]),
  );
const cpuTicks = (pid) => {
  const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return Number(fields[11]) + Number(fields[12]);  // utime + stime
};
const alive = (session) => session.url().then(() => true, () => false);
const isRunning = (pid) => {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
};
/** The web content processes the host started. */
const webProcessesOf = (pid) =>
  fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name)).map(Number).filter((child) => {
    try {
      const parent = Number(fs.readFileSync(`/proc/${child}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
      return parent === pid && fs.readFileSync(`/proc/${child}/cmdline`, 'utf8').includes('WebKitWebProcess');
    } catch {
      return false;
    }
  });

describe('closing the window', () => {
  it('closes once when closes pile up (two page closes and a destroy), without a GTK critical', async (t) => {
    const { session } = await traced(t, { env: { G_DEBUG: 'fatal-criticals' } });
    await session.execute(
      `setTimeout(() => { for (const n of ['window%3Aclose', 'window%3Aclose', 'window%3Adestroy']) fetch('/__ipc/' + n, { method: 'POST', body: '{}' }); }, 200);
       return null;`,
    );
    assert.equal(await session.waitExit(), 0);
  });

  it('asks the page while it holds the close guard, once per request, and closes when the page destroys the window', async (t) => {
    const { session } = await traced(t, { env: { G_DEBUG: 'fatal-criticals' } });
    // The editor answers close requests too: with unsaved changes it holds the window (its
    // unsaved-changes dialog), so only the host decides what happens here.
    await newBlank(session);
    await typeInto(session, '[data-testid="doc-title"]', 'Held\uE007');
    await waitFor(session, `document.title.startsWith('\u2022 ')`);
    const asked = await inPage(
      session,
      `window.__asked = 0;
       window.__tessaronEvents.listen('close-requested', () => window.__asked++);
       await call('window:set_close_guard', { guarded: true });
       await call('window:close');
       await call('window:close');
       for (let i = 0; i < 100 && window.__asked < 2; i++) await new Promise((r) => setTimeout(r, 20));
       return window.__asked;`,
    );
    assert.equal(asked, 2);
    await sleep(300);
    assert.equal(await alive(session), true, 'the page kept the window');
    await session.execute(`setTimeout(() => fetch('/__ipc/window%3Adestroy', { method: 'POST', body: '{}' }), 200); return null;`);
    assert.equal(await session.waitExit(), 0);
  });

  it('shows the unsaved-changes prompt at the first click on the close button, every time, selecting nothing', async (t) => {
    const { session } = await traced(t);
    const closeOnce = async () => {
      const at = await inPage(session, `const r = document.querySelector('.tx-chrome-close').getBoundingClientRect();
        return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };`);
      await session.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
        { type: 'pointerMove', origin: 'viewport', ...at }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] });
      await session.command('DELETE', '/actions');
      await waitFor(session, `document.querySelector('[data-testid="unsaved-dialog"]')`, 10_000);
      assert.equal(await inPage(session, 'return String(getSelection());'), '', 'no text is selected');
    };
    // Right after start, while typing in a new text box.
    await newBlank(session);
    await click(session, '[data-testid="tab-insert"]');
    await click(session, '[data-testid="rb-textbox"]');
    await waitFor(session, `document.activeElement?.getAttribute('data-testid') === 'text-editor'`);
    await session.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: [...'Hi'].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]) }] });
    await closeOnce();
    await click(session, '[data-testid="unsaved-dialog"] .btn-ghost');
    await waitFor(session, `!document.querySelector('[data-testid="unsaved-dialog"]')`);
    // Again after another edit, and this time the changes go.
    await typeInto(session, '[data-testid="doc-title"]', 'Held\uE007');
    await closeOnce();
    await click(session, '[data-testid="unsaved-discard"]');
    assert.equal(await session.waitExit(), 0);
  });

  it('lifts the guard when the page reloads, so the window can always be closed', async (t) => {
    const { session } = await traced(t);
    await inPage(session, `await call('window:set_close_guard', { guarded: true }); return null;`);
    await session.execute('location.reload(); return null;');
    await sleep(1000);
    await session.execute(`setTimeout(() => fetch('/__ipc/window%3Aclose', { method: 'POST', body: '{}' }), 200); return null;`);
    assert.equal(await session.waitExit(), 0);
  });
});

describe('native pieces the editor relies on', () => {
  it('shows the title the page sets on the window', async (t) => {
    const { session } = await traced(t);
    const title = 'Quarterly review – Tessaron Slides';
    // The editor sets its own title as it boots: set ours once it has.
    await inPage(
      session,
      `for (let i = 0; i < 200 && !(document.title && document.getElementById('root')?.childElementCount); i++)
         await new Promise((r) => setTimeout(r, 50));
       await new Promise((r) => setTimeout(r, 300));
       await call('window:set_title', { title: args[0] });
       return null;`,
      [title],
    );
    const { execFileSync } = await import('node:child_process');
    let tree = '';
    for (let i = 0; i < 40 && !tree.includes(`"${title}"`); i++) {
      tree = execFileSync('xwininfo', ['-root', '-tree'], { encoding: 'utf8' });
      if (!tree.includes(`"${title}"`)) await new Promise((r) => setTimeout(r, 50));
    }
    assert.ok(tree.includes(`"${title}"`), 'no window with the title');
  });

  it('answers native dialogs from the test answers file and logs each question', async (t) => {
    const { root } = freshRoot();
    const answers = path.join(root, 'dialogs.json');
    const latin1 = Buffer.concat([Buffer.from(root + '/Caf'), Buffer.from([0xe9]), Buffer.from('.pptx')]);
    fs.writeFileSync(latin1, 'PK\x03\x04old bytes');
    const asText = root + '/Caf' + String.fromCodePoint(0x10ffe9) + '.pptx';
    fs.writeFileSync(answers, JSON.stringify({ open: asText, save: root + '/Saved.pptx', confirm: false, message: null }));
    const { session } = await traced(t, { env: { TESSARON_TEST_DIALOGS: answers } });
    const r = await inPage(
      session,
      `const open = (await call('dialog:open', { title: 'Open', filters: [{ name: 'Decks', extensions: ['pptx'] }] })).body;
       const many = (await call('dialog:open', { multiple: true })).body;
       const read = await call('file_read', { path: open });
       return { open, many, read: read.status === 200 ? new TextDecoder().decode(read.body) : read.body,
                save: (await call('dialog:save', { defaultPath: 'Deck.pptx' })).body,
                confirm: (await call('dialog:confirm', { message: 'Sure?' })).body,
                message: (await call('dialog:message', { message: 'Done' })).body };`,
    );
    assert.deepEqual(r, {
      open: asText,
      many: [asText],
      read: 'PK\x03\x04old bytes',
      save: root + '/Saved.pptx',
      confirm: false,
      message: null,
    });
    const asked = fs.readFileSync(answers + '.asked', 'utf8').trim().split('\n').map((l) => JSON.parse(l));
    assert.deepEqual(asked.map((a) => a.kind), ['open', 'open', 'save', 'confirm', 'message']);
    assert.equal(asked[2].question.defaultPath, 'Deck.pptx');
  });

  it('hands the page start-up files whose names are not UTF-8 in a form that opens them', async (t) => {
    const { root } = freshRoot();
    const euckr = Buffer.concat([Buffer.from(root + '/'), Buffer.from([0xb0, 0xa1]), Buffer.from('.pptx')]);
    fs.writeFileSync(euckr, 'PK\x03\x04korean name');
    const { session } = await traced(t, { rawArgs: [euckr] });
    // The page takes the start-up list as it boots and reads the file, which is no real deck: an
    // error notice other than "not found" shows the name it was handed opened the file.
    const notice = await errorNotice(session);
    assert.ok(notice, 'the editor shows an error notice for the start-up file it could not open');
    assert.ok(!notice.includes('could not be found'), notice);
    const handed = root + '/' + String.fromCodePoint(0x10ffb0, 0x10ffa1) + '.pptx';
    const r = await inPage(
      session,
      `const read = await call('file_read', { path: args[0] });
       return { files: (await call('startup_files')).body, text: new TextDecoder().decode(read.body), exists: (await call('path_exists', { path: args[0] })).body };`,
      [handed],
    );
    assert.deepEqual(r, { files: [], text: 'PK\x03\x04korean name', exists: true });
  });
});

describe('host resources under pressure', () => {
  it('streams a large stored asset without holding it in memory, with a few reader threads for many requests', async (t) => {
    const { session, dataDir } = await traced(t);
    const { createHash } = await import('node:crypto');
    const bytes = Buffer.alloc(256 * 1024 * 1024, 7);
    const name = createHash('sha256').update(bytes).digest('hex').slice(0, 32) + '.mp4';
    fs.writeFileSync(path.join(dataDir, 'assets', name), bytes);
    const url = 'asset://localhost/' + encodeURIComponent(path.join(dataDir, 'assets', name));
    const pid = session.pid();
    const before = procStatus(pid);
    const whole = await inPage(session, `const r = await fetch(args[0]); return [r.status, (await r.arrayBuffer()).byteLength];`, [url]);
    assert.deepEqual(whole, [200, bytes.length]);
    const grew = (parseInt(procStatus(pid).VmHWM) - parseInt(before.VmHWM)) / 1024;
    assert.ok(grew < 100, `the host's peak memory grew by ${grew.toFixed(0)} MiB`);

    // 40 range requests at once: the host's thread count stays bounded while they are served.
    let maxThreads = 0;
    let done = false;
    const sampling = (async () => {
      while (!done) {
        maxThreads = Math.max(maxThreads, Number(procStatus(pid).Threads));
        await sleep(2);
      }
    })();
    const statuses = await inPage(
      session,
      `const all = [];
       for (let i = 0; i < 40; i++)
         all.push(fetch(args[0], { headers: { range: 'bytes=' + (i * 4194304) + '-' } }).then((r) => { r.body.cancel(); return r.status; }));
       return Promise.all(all);`,
      [url],
    );
    done = true;
    await sampling;
    assert.ok(statuses.every((s) => s === 206), JSON.stringify(statuses));
    assert.ok(maxThreads - Number(before.Threads) < 30, `threads grew from ${before.Threads} to ${maxThreads}`);
  });

  it('neither spins nor ends when the process runs out of file descriptors, and serves again once it has them', async (t) => {
    const { session } = await traced(t);
    const pid = session.pid();
    const base = await inPage(session, `return window.__tessaronCommandBase;`);
    const { port } = new URL(base);
    // Squeeze an editor at rest: while the page still loads its faces, the web view itself needs
    // descriptors for every request.
    await inPage(session, `await document.fonts.ready; return true;`);
    await sleep(1500);
    const { execFileSync } = await import('node:child_process');
    const limit = execFileSync('prlimit', ['--pid', String(pid), '--nofile', '--output', 'SOFT,HARD', '--noheadings'], { encoding: 'utf8' })
      .trim().split(/\s+/);
    const open = fs.readdirSync(`/proc/${pid}/fd`).length;
    execFileSync('prlimit', ['--pid', String(pid), `--nofile=${open}:${limit[1]}`]);
    const sockets = [];
    try {
      for (let i = 0; i < 3; i++) {
        const socket = net.connect(Number(port), '127.0.0.1');
        socket.on('error', () => {});
        sockets.push(socket);
      }
      await sleep(300);
      const start = cpuTicks(pid);
      await sleep(2000);
      const used = cpuTicks(pid) - start;
      assert.ok(used < 60, `the host used ${used} clock ticks in 2 s with no descriptors left`);
      // The web view's process dies of it: the host must wait for descriptors before starting another.
      for (const child of webProcessesOf(pid)) process.kill(child, 'SIGKILL');
      await sleep(1500);
      assert.ok(isRunning(pid), 'the host outlived its web process while out of descriptors');
    } finally {
      execFileSync('prlimit', ['--pid', String(pid), `--nofile=${limit[0]}:${limit[1]}`]);
      sockets.forEach((s) => s.destroy());
    }
    // The web view itself may not survive running out of descriptors; the loopback server must.
    const ask = () =>
      new Promise((resolve) => {
        const socket = net.connect(Number(port), '127.0.0.1', () => socket.write(`POST ${new URL(base).pathname}file_read HTTP/1.1\r\nHost: x\r\n\r\n`));
        let text = '';
        socket.on('data', (d) => (text += d));
        socket.on('close', () => resolve(Number(text.split(' ')[1]) || 0));
        socket.on('error', () => {});
      });
    let answered = 0;
    for (let i = 0; i < 20 && answered === 0; i++) {
      answered = await ask();
      if (answered === 0) await sleep(100);
    }
    assert.equal(answered, 403);
  });
});

// What one account can take from another through the model threads, the database and the memory
// budget: another user's deck open while one account floods a slow model with chats or with rewrites
// that end refused; another user's storage usage while 64 listings walk to the last page of a
// 20,000-entry folder, and while 16 searches find nothing; and the service's peak memory under 64
// slow readers of a 29 MiB download and 64 of its thumbnail, and while 16 uploads of 30 MB arrive at once.
import { execFileSync } from 'node:child_process';
import http from 'node:http';
import net from 'node:net';
import { memoryOf } from './hostile.mjs';
import { percentile } from './percentile.mjs';
import { addUser, signIn, startService } from './service.mjs';

const MiB = 1024 * 1024;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const OTHER = { email: 'other@example.org', password: 'other password' };

/** A chat-completions stand-in that answers every call after `delayMs` with a chat reply. */
function slowModel(delayMs) {
  const content = JSON.stringify({ message: 'Noted.', brief: {}, quickReplies: [], ready: false });
  const server = http.createServer((request, reply) => {
    request.resume();
    request.on('end', () => setTimeout(() => {
      reply.writeHead(200, { 'content-type': 'application/json' });
      reply.end(JSON.stringify({ id: 'x', choices: [{ index: 0, message: { role: 'assistant', content } }] }));
    }, delayMs));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/v1/chat/completions`,
    close: () => { server.closeAllConnections(); server.close(); },
  })));
}

function call(base, method, route, token, body) {
  return fetch(base + route, {
    method,
    headers: { authorization: `Bearer ${token}`, ...(body ? { 'content-type': 'application/json' } : {}) },
    body: body ? JSON.stringify(body) : undefined,
    signal: AbortSignal.timeout(120_000),
  });
}

/** `count` loops of `step` until `stop()` says so; resolves with their answers by status. */
function keepSending(count, step, stop) {
  const statuses = new Map();
  const loops = Array.from({ length: count }, async () => {
    while (!stop()) {
      const status = await step().then(async (r) => (await r.arrayBuffer(), r.status), () => 0);
      statuses.set(status, (statuses.get(status) ?? 0) + 1);
      if (status === 0 || status === 429) await sleep(200);
    }
  });
  return { statuses, done: Promise.all(loops) };
}

/** Times (ms) of `tries` calls of `step` one after the other, `pauseMs` apart. */
async function timed(tries, step, pauseMs = 200) {
  const times = [];
  for (let i = 0; i < tries; i++) {
    const started = performance.now();
    const reply = await step();
    await reply.arrayBuffer();
    times.push(performance.now() - started);
    await sleep(pauseMs);
  }
  return times;
}

const statusText = (statuses) => [...statuses].map(([status, n]) => `${n}x ${status || 'error'}`).join(', ');

/**
 * With a model that takes 5 s a call: another user's deck opens (GET /slides/{id}) while one account
 * keeps 20 chats, then 32 rewrites that end refused (422), in flight.
 */
export async function modelFlood(binary) {
  const model = await slowModel(5000);
  const service = await startService({ binary, args: ['--ai-model-url', model.url, '--ai-model', 'slow', '--ai-model-timeout', '30', '--ai-credits', '1000000000'],
    env: { TESSARON_AI_MODEL_KEY: 'bench-key' } });
  try {
    addUser(binary, service.data, OTHER.email, OTHER.password);
    const a = (await signIn(service.base, service.email, service.password)).accessToken;
    const b = (await signIn(service.base, OTHER.email, OTHER.password)).accessToken;
    const slide = { id: 't1', layout: 'statement', title: 'Solar power' };
    const aDeck = (await (await call(service.base, 'POST', '/slides/blank', a, { title: 'A', slides: [slide] })).json()).id;
    const bDeck = (await (await call(service.base, 'POST', '/slides/blank', b, { title: 'B', slides: [slide] })).json()).id;
    const chat = { messages: [{ role: 'user', content: 'A pitch deck' }], brief: null, template: { kind: 'none' }, uiLanguage: 'en' };
    const floods = [
      ['32 refused rewrites', 32, () => call(service.base, 'POST', `/slides/${aDeck}/ai/slide`, a, { slide, action: 'expand' })],
      ['20 chats', 20, () => call(service.base, 'POST', '/slides/chat', a, chat)],
    ];
    const out = {};
    for (const [name, count, step] of floods) {
      let stop = false;
      const flood = keepSending(count, step, () => stop);
      await sleep(1500);
      const times = await timed(8, () => call(service.base, 'GET', `/slides/${bDeck}`, b));
      stop = true;
      await flood.done;
      out[name] = { median: percentile(times, 0.5), worst: Math.max(...times), flood: statusText(flood.statuses) };
    }
    return out;
  } finally {
    await service.stop();
    model.close();
  }
}

/** The account's rows for a folder "Big" of 10,000 subfolders and 10,000 files, written straight into the database. */
function fillBigFolder(data, email) {
  const user = `(SELECT id FROM users WHERE email = '${email}')`;
  const sql = `
    INSERT INTO folders(user_id, path, parent, name, updated_ms) VALUES(${user}, 'Big', '', 'Big', 0);
    WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999)
      INSERT INTO folders(user_id, path, parent, name, updated_ms)
      SELECT ${user}, 'Big/folder ' || printf('%05d', i), 'Big', 'folder ' || printf('%05d', i), 0 FROM n;
    WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999)
      INSERT INTO files(user_id, folder, name, size, blob, updated_ms)
      SELECT ${user}, 'Big', 'file ' || printf('%05d', i) || '.pptx', 1, 'missing.bin', 0 FROM n;`;
  execFileSync('sqlite3', [`${data}/service.db`], { input: sql });
}

/**
 * Another user's GET /storage/info (40 in a row) while 64 clients list the last page of a
 * 20,000-entry folder without pause, then while 16 clients search for a name nobody has.
 */
export async function databaseHold(binary) {
  const first = await startService({ binary });
  await first.stop({ keepData: true });
  addUser(binary, first.data, OTHER.email, OTHER.password);
  fillBigFolder(first.data, first.email);
  const service = await startService({ binary, data: first.data });
  try {
    const a = (await signIn(service.base, service.email, service.password)).accessToken;
    const b = (await signIn(service.base, OTHER.email, OTHER.password)).accessToken;
    // The last page's token, by walking the pages as the service gives them.
    let token = '';
    let pages = 0;
    for (;;) {
      const page = await (await call(service.base, 'GET', `/storage/list?path=Big${token ? `&pageToken=${encodeURIComponent(token)}` : ''}`, a)).json();
      pages++;
      if (!page.hasMore) break;
      token = page.nextPageToken;
    }
    const last = `/storage/list?path=Big&pageToken=${encodeURIComponent(token)}`;
    const floods = [
      ['64 last-page listings', 64, () => call(service.base, 'GET', last, a)],
      ['16 searches finding nothing', 16, () => call(service.base, 'GET', '/storage/search?q=nothing-by-this-name', a)],
    ];
    const out = { pages };
    for (const [name, count, step] of floods) {
      const alone = await timed(3, step, 0);
      let stop = false;
      const flood = keepSending(count, step, () => stop);
      await sleep(1000);
      const times = await timed(40, () => call(service.base, 'GET', '/storage/info', b), 50);
      stop = true;
      await flood.done;
      out[name] = { p95: percentile(times, 0.95), median: percentile(times, 0.5), floodAlone: percentile(alone, 0.5), flood: statusText(flood.statuses) };
    }
    return out;
  } finally {
    await service.stop();
  }
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (let i = 0; i < bytes.length; i++) c = crcTable[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

/** A ZIP of `parts` ({ name, bytes, deflate }). */
async function zipOf(parts) {
  const { deflateRawSync } = await import('node:zlib');
  const chunks = [];
  const directory = [];
  let offset = 0;
  for (const { name, bytes, deflate } of parts) {
    const data = deflate ? deflateRawSync(bytes) : bytes;
    const head = Buffer.alloc(30);
    const crc = crc32(bytes);
    head.writeUInt32LE(0x04034b50, 0); head.writeUInt16LE(20, 4); head.writeUInt16LE(deflate ? 8 : 0, 8);
    head.writeUInt32LE(crc, 14); head.writeUInt32LE(data.length, 18); head.writeUInt32LE(bytes.length, 22);
    head.writeUInt16LE(Buffer.byteLength(name), 26);
    const entry = Buffer.alloc(46);
    entry.writeUInt32LE(0x02014b50, 0); entry.writeUInt16LE(20, 4); entry.writeUInt16LE(20, 6); entry.writeUInt16LE(deflate ? 8 : 0, 10);
    entry.writeUInt32LE(crc, 16); entry.writeUInt32LE(data.length, 20); entry.writeUInt32LE(bytes.length, 24);
    entry.writeUInt16LE(Buffer.byteLength(name), 28); entry.writeUInt32LE(offset, 42);
    directory.push(entry, Buffer.from(name));
    chunks.push(head, Buffer.from(name), data);
    offset += 30 + Buffer.byteLength(name) + data.length;
  }
  const cd = Buffer.concat(directory);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0); end.writeUInt16LE(parts.length, 8); end.writeUInt16LE(parts.length, 10);
  end.writeUInt32LE(cd.length, 12); end.writeUInt32LE(offset, 16);
  return Buffer.concat([...chunks, cd, end]);
}

/** Peak memory (MiB) of the service under 64 slow readers of a 29 MiB download and 64 of its thumbnail (16 MiB unpacked). */
export async function slowReaders(binary) {
  const service = await startService({ binary });
  try {
    const a = (await signIn(service.base, service.email, service.password)).accessToken;
    const rels = '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
      '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail" Target="docProps/thumbnail.png"/></Relationships>';
    const filler = Buffer.alloc(29 * MiB);
    for (let i = 0; i < filler.length; i++) filler[i] = (i * 2654435761) >>> 13;
    const zip = await zipOf([{ name: '_rels/.rels', bytes: Buffer.from(rels) },
      { name: 'docProps/thumbnail.png', bytes: Buffer.alloc(16 * MiB - 64, 'p'), deflate: true }, { name: 'ppt/media/filler.bin', bytes: filler }]);
    const form = new FormData();
    form.append('file', new Blob([zip]), 'deck.pptx');
    const stored = await fetch(`${service.base}/storage/upload?path=Big`, { method: 'POST', headers: { authorization: `Bearer ${a}` }, body: form });
    if (!stored.ok) throw new Error(`upload failed: ${stored.status}`);
    await sleep(500);
    const before = memoryOf(service.pid).rss;
    const url = new URL(service.base);
    const sockets = [];
    for (const route of ['download', 'thumbnail']) {
      for (let i = 0; i < 64; i++) {
        const socket = net.connect({ host: url.hostname, port: Number(url.port) });
        socket.on('error', () => {});
        socket.on('connect', () => {
          socket.write(`GET /storage/${route}?path=Big%2Fdeck.pptx HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer ${a}\r\n\r\n`);
          socket.pause();
        });
        sockets.push(socket);
      }
    }
    let peak = 0;
    for (let i = 0; i < 40; i++) {
      await sleep(200);
      peak = Math.max(peak, memoryOf(service.pid).peak);
    }
    for (const socket of sockets) socket.destroy();
    return { peakMiB: peak, beforeMiB: before, fileMiB: zip.length / MiB };
  } finally {
    await service.stop();
  }
}

/**
 * Peak memory (MiB) of the service while `uploads` uploads of `mb` MB are in flight at once, from
 * `accounts` accounts each sending from an address of its own (an account and an address each hold at
 * most 128 MiB of bodies at once), and how they were answered.
 */
export async function parallelUploads(binary, { uploads = 16, accounts = 4, mb = 30 } = {}) {
  const service = await startService({ binary });
  try {
    const tokens = [];
    for (let a = 0; a < accounts; a++) {
      const email = `uploader${a}@example.org`;
      service.addUser(email, 'uploader password');
      tokens.push((await signIn(service.base, email, 'uploader password')).accessToken);
    }
    const boundary = 'bench-parallel-uploads';
    const bytes = Buffer.alloc(mb * 1e6);
    for (let i = 0; i < bytes.length; i++) bytes[i] = (i * 2654435761) >>> 13;
    const body = Buffer.concat([
      Buffer.from(`--${boundary}\r\nContent-Disposition: form-data; name="file"; filename="deck.pptx"\r\n\r\n`),
      bytes, Buffer.from(`\r\n--${boundary}--\r\n`)]);
    await sleep(500);
    const before = memoryOf(service.pid).rss;
    const url = new URL(service.base);
    let peak = 0;
    let sending = true;
    const watching = (async () => {
      while (sending) {
        peak = Math.max(peak, memoryOf(service.pid).peak);
        await sleep(100);
      }
    })();
    const answers = await Promise.all(Array.from({ length: uploads }, (_, i) => new Promise((resolve) => {
      const account = i % accounts;
      const request = http.request({
        host: url.hostname, port: Number(url.port), method: 'POST', path: `/storage/upload?path=Up${i}`,
        localAddress: `127.0.6.${account + 1}`,
        headers: { authorization: `Bearer ${tokens[account]}`, 'content-type': `multipart/form-data; boundary=${boundary}`, 'content-length': body.length },
      }, (reply) => {
        reply.resume();
        reply.on('end', () => resolve(reply.statusCode));
      });
      request.on('error', () => resolve(0));
      request.end(body);
    })));
    sending = false;
    await watching;
    peak = Math.max(peak, memoryOf(service.pid).peak);
    const statuses = new Map();
    for (const status of answers) statuses.set(status, (statuses.get(status) ?? 0) + 1);
    return { peakMiB: peak, beforeMiB: before, statuses: statusText(statuses) };
  } finally {
    await service.stop();
  }
}

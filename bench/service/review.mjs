// What one signed-in client can hold of the service, each on a fresh service: peak memory under
// listings of decks with enormous one-grapheme titles and under parallel deck styles of many empty
// arrays, how long a body or an answer that stalls after a fast start keeps its connection, how much
// the database grows under a refresh flood, and how many requests a client of another address gets
// answered while five addresses hold and reopen every connection they can. Each works on a build
// with or without the bounds: what the service refuses is counted, never assumed.
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import path from 'node:path';
import { memoryOf } from './hostile.mjs';
import { signIn } from './service.mjs';

const MiB = 1024 * 1024;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function address(base) {
  const url = new URL(base);
  return { host: url.hostname, port: Number(url.port) };
}

/** One request over a fresh connection from `localAddress`; resolves with the status (0: failed) and body size. */
function request(base, { method = 'GET', route, token, body, localAddress = '127.0.0.1', timeoutMs = 60_000 }) {
  const { port } = address(base);
  const headers = { connection: 'close' };
  if (token) headers.authorization = `Bearer ${token}`;
  if (body !== undefined) Object.assign(headers, { 'content-type': 'application/json', 'content-length': Buffer.byteLength(body) });
  return new Promise((resolve) => {
    const req = http.request({ host: '127.0.0.1', port, localAddress, method, path: route, headers, agent: false }, (reply) => {
      let size = 0;
      reply.on('data', (piece) => (size += piece.length));
      reply.on('end', () => resolve({ status: reply.statusCode, size }));
      reply.on('error', () => resolve({ status: 0, size }));
    });
    req.on('error', () => resolve({ status: 0, size: 0 }));
    req.setTimeout(timeoutMs, () => req.destroy());
    req.end(body);
  });
}

/** Resident memory (MiB) once the service has been left idle for `seconds` after a load. */
async function idleMemory(service, seconds = 3) {
  await sleep(seconds * 1000);
  return memoryOf(service.pid).rss;
}

const tally = (statuses) => {
  const counts = new Map();
  for (const s of statuses) counts.set(s || 'error', (counts.get(s || 'error') ?? 0) + 1);
  return [...counts].map(([s, n]) => `${n}x ${s}`).join(', ');
};

/**
 * `decks` decks whose titles are one letter and `marks` combining acute accents (one grapheme of
 * about 2 bytes a mark), then `parallel` listings of 50 at once, `rounds` times. Peak resident memory,
 * and resident memory 3 s after the last answer.
 */
export async function hugeTitleListings(service, { decks = 32, marks = 1_700_000, parallel = 8, rounds = 2 } = {}) {
  const { accessToken } = await signIn(service.base, service.email, service.password);
  const body = JSON.stringify({ title: 'a' + '\u0301'.repeat(marks) });
  const created = [];
  for (let i = 0; i < decks; i++) created.push((await request(service.base, { method: 'POST', route: '/slides/blank', token: accessToken, body })).status);
  const listed = [];
  for (let round = 0; round < rounds; round++) {
    const replies = await Promise.all(Array.from({ length: parallel }, () => request(service.base, { route: '/slides/my?limit=50', token: accessToken })));
    listed.push(...replies);
  }
  return {
    peakMiB: memoryOf(service.pid).peak,
    idleMiB: await idleMemory(service),
    created: tally(created),
    listed: tally(listed.map((r) => r.status)),
    largestAnswerMiB: Math.max(...listed.map((r) => r.size)) / MiB,
  };
}

/**
 * `parallel` deck bodies of about `mib` MiB whose style is a list of lists that each hold an empty list.
 * Peak resident memory, and resident memory 3 s after the last answer.
 */
export async function emptyArrayStyles(service, { parallel = 16, mib = 4 } = {}) {
  const { accessToken } = await signIn(service.base, service.email, service.password);
  const head = '{"title":"Style","style":{"layers":[';
  const count = Math.floor((mib * MiB - head.length - 8) / 5);
  const body = head + Array(count).fill('[[]]').join(',') + ']}}';
  const replies = await Promise.all(Array.from({ length: parallel }, () => request(service.base, { method: 'POST', route: '/slides/blank', token: accessToken, body })));
  const peakMiB = memoryOf(service.pid).peak;
  return { peakMiB, idleMiB: await idleMemory(service), answered: tally(replies.map((r) => r.status)), bodyMiB: body.length / MiB };
}

/** Whether the service's side of our loopback connection is still established (it closes when the service gives up). */
function serviceSideOpen(servicePort, clientPort) {
  const hex = (n) => n.toString(16).toUpperCase().padStart(4, '0');
  for (const file of ['/proc/net/tcp', '/proc/net/tcp6']) {
    let text = '';
    try {
      text = fs.readFileSync(file, 'utf8');
    } catch {
      continue;
    }
    for (const line of text.split('\n').slice(1)) {
      const [, local, remote, state] = line.trim().split(/\s+/);
      if (local?.endsWith(`:${hex(servicePort)}`) && remote?.endsWith(`:${hex(clientPort)}`)) return state === '01';
    }
  }
  return false;
}

/** Seconds from `since` until the service's end of `socket` is no longer established (capped). */
async function heldFor(service, socket, since, capSeconds) {
  const { port } = address(service.base);
  while ((performance.now() - since) / 1000 < capSeconds) {
    if (!serviceSideOpen(port, socket.localPort)) return (performance.now() - since) / 1000;
    await sleep(200);
  }
  return Infinity;
}

/**
 * An upload of the largest size whose first MiB comes at once and then nothing, and a download of
 * a stored file of that size read for its first MiB and then left; seconds each keeps its
 * connection after it stalls (Infinity: still held at the cap).
 */
export async function stalledTransfers(service, { capSeconds = 150 } = {}) {
  const { accessToken } = await signIn(service.base, service.email, service.password);
  const size = 31_457_280;
  const boundary = 'bench-boundary';
  const file = Buffer.alloc(size, 'p');
  const form = Buffer.concat([
    Buffer.from(`--${boundary}\r\nContent-Disposition: form-data; name="file"; filename="big.pptx"\r\nContent-Type: application/octet-stream\r\n\r\n`),
    file,
    Buffer.from(`\r\n--${boundary}--\r\n`),
  ]);
  const stored = await new Promise((resolve) => {
    const { port } = address(service.base);
    const req = http.request({ host: '127.0.0.1', port, method: 'POST', path: '/storage/upload?path=', agent: false,
      headers: { authorization: `Bearer ${accessToken}`, 'content-type': `multipart/form-data; boundary=${boundary}`, 'content-length': form.length } },
    (reply) => { reply.resume(); reply.on('end', () => resolve(reply.statusCode)); });
    req.on('error', () => resolve(0));
    req.end(form);
  });
  const { host, port } = address(service.base);
  const upload = net.connect({ host, port });
  upload.on('error', () => {});
  await new Promise((r) => upload.once('connect', r));
  upload.write(`POST /storage/upload?path= HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer ${accessToken}\r\n` +
    `Content-Type: multipart/form-data; boundary=${boundary}\r\nContent-Length: ${form.length}\r\n\r\n`);
  upload.write(form.subarray(0, MiB));
  const uploadStalled = performance.now();

  const download = net.connect({ host, port });
  download.on('error', () => {});
  await new Promise((r) => download.once('connect', r));
  let received = 0;
  const downloadStalled = await new Promise((resolve) => {
    download.on('data', (piece) => {
      received += piece.length;
      if (received >= MiB) {
        download.pause();
        resolve(performance.now());
      }
    });
    download.write(`GET /storage/download?path=big.pptx HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer ${accessToken}\r\n\r\n`);
  });
  const [bodySeconds, answerSeconds] = await Promise.all([
    heldFor(service, upload, uploadStalled, capSeconds),
    stored === 200 ? heldFor(service, download, downloadStalled, capSeconds) : Promise.resolve(NaN),
  ]);
  upload.destroy();
  download.destroy();
  return { bodySeconds, answerSeconds };
}

/** Sizes of the database and its log (bytes). */
function databaseBytes(data) {
  return ['service.db', 'service.db-wal'].reduce((sum, name) => {
    try {
      return sum + fs.statSync(path.join(data, name)).size;
    } catch {
      return sum;
    }
  }, 0);
}

/**
 * `loops` sessions of one account, each refreshing without pause (a refused refresh is tried again
 * at once) for `seconds`; the database's growth once the service has stopped (MiB) and the answers.
 */
export async function refreshFlood(service, { loops = 8, seconds = 15 } = {}) {
  const sessions = [];
  for (let i = 0; i < loops; i++) sessions.push(await signIn(service.base, service.email, service.password));
  const before = databaseBytes(service.data);
  const statuses = new Map();
  const end = performance.now() + seconds * 1000;
  const agent = new http.Agent({ keepAlive: true, maxSockets: loops });
  const { port } = address(service.base);
  const refresh = (token) => new Promise((resolve) => {
    const body = JSON.stringify({ refreshToken: token });
    const req = http.request({ host: '127.0.0.1', port, method: 'POST', path: '/auth/refresh', agent,
      headers: { 'content-type': 'application/json', 'content-length': Buffer.byteLength(body) } }, (reply) => {
      let text = '';
      reply.on('data', (piece) => (text += piece));
      reply.on('end', () => {
        let json = null;
        try { json = JSON.parse(text); } catch {}
        resolve({ status: reply.statusCode, token: json?.refreshToken });
      });
    });
    req.on('error', () => resolve({ status: 0 }));
    req.end(body);
  });
  await Promise.all(sessions.map(async (session) => {
    let token = session.refreshToken;
    while (performance.now() < end) {
      const reply = await refresh(token);
      statuses.set(reply.status, (statuses.get(reply.status) ?? 0) + 1);
      if (reply.status === 200 && reply.token) token = reply.token;
      if (reply.status === 0) await sleep(10);
    }
  }));
  agent.destroy();
  await service.stop({ keepData: true });
  const grownMiB = (databaseBytes(service.data) - before) / MiB;
  fs.rmSync(service.data, { recursive: true, force: true });
  return { grownMiB, answers: [...statuses].map(([s, n]) => `${n}x ${s || 'error'}`).join(', ') };
}

/**
 * Five addresses each keep `perAddress` connections with an unfinished head and reopen every one
 * the service closes; meanwhile a client at 127.0.0.1 sends `requests` requests, each on a new
 * connection. How many of them were answered (not refused, not failed).
 */
export async function slotsHeldByFewAddresses(service, { addresses = 5, perAddress = 128, requests = 40 } = {}) {
  const { accessToken } = await signIn(service.base, service.email, service.password);
  const { host, port } = address(service.base);
  let stop = false;
  let opened = 0;
  const sockets = new Set();
  const hold = (localAddress) => {
    if (stop) return;
    const socket = net.connect({ host, port, localAddress });
    opened++;
    sockets.add(socket);
    socket.on('error', () => {});
    socket.on('data', () => {});
    socket.on('connect', () => socket.write('POST /auth/login HTTP/1.1\r\nHost: x\r\n'));
    socket.on('close', () => {
      sockets.delete(socket);
      // At once, as a hostile client does; a refused connect waits a moment so this process keeps up.
      setImmediate(() => hold(localAddress));
    });
  };
  for (let a = 0; a < addresses; a++) for (let i = 0; i < perAddress; i++) hold(`127.0.0.${a + 2}`);
  await sleep(3000);
  const statuses = [];
  for (let i = 0; i < requests; i++) {
    statuses.push((await request(service.base, { route: '/storage/list?path=', token: accessToken, timeoutMs: 10_000 })).status);
    await sleep(100);
  }
  stop = true;
  for (const socket of sockets) socket.destroy();
  return { answered: statuses.filter((s) => s >= 200 && s < 300).length, requests, statuses: tally(statuses), opened };
}

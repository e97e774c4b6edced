// What one hostile client (one account or none, from one address or a few in 127.0.0.0/8) takes from
// another user, b (the bench account, signing in from 127.0.0.9), each on a fresh service at the
// default password hash cost: b's right password under another address's wrong ones, b's sign-in time
// while floods of sign-ins hold the password threads, b's new connections while pipelined sign-ins
// hold every slot, b's upload and download while one account's slow uploads from five addresses hold
// the body budget, and framings that smuggle a second request. Works on builds with or without the
// shares: what the service does is counted, never assumed.
import http from 'node:http';
import net from 'node:net';
import { percentile } from './percentile.mjs';

const MiB = 1024 * 1024;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const B = '127.0.0.9';

function portOf(base) {
  return Number(new URL(base).port);
}

/** One request over a fresh connection from `from`; resolves with the status (0: failed), the time and the body. */
function send(base, { method = 'GET', route, token, body, type = 'application/json', from = B, timeoutMs = 60_000 }) {
  const headers = { connection: 'close' };
  if (token) headers.authorization = `Bearer ${token}`;
  if (body !== undefined) Object.assign(headers, { 'content-type': type, 'content-length': Buffer.byteLength(body) });
  const started = performance.now();
  return new Promise((resolve) => {
    const done = (status, text) => resolve({ status, ms: performance.now() - started, text });
    const req = http.request({ host: '127.0.0.1', port: portOf(base), localAddress: from, method, path: route, headers, agent: false }, (reply) => {
      const pieces = [];
      reply.on('data', (piece) => pieces.push(piece));
      reply.on('end', () => done(reply.statusCode, Buffer.concat(pieces).toString()));
      reply.on('error', () => done(0, ''));
    });
    req.on('error', () => done(0, ''));
    req.setTimeout(timeoutMs, () => req.destroy());
    req.end(body);
  });
}

const login = (base, email, password, from) => send(base, { method: 'POST', route: '/auth/login', body: JSON.stringify({ email, password }), from });

const tally = (statuses) => {
  const counts = new Map();
  for (const s of statuses) counts.set(s || 'error', (counts.get(s || 'error') ?? 0) + 1);
  return [...counts].map(([s, n]) => `${n}x ${s}`).join(', ');
};

/** b's sign-ins, one every `everyMs`, until `until()`: their times and statuses. */
async function signInsOfB(service, until, everyMs = 500) {
  const times = [];
  const statuses = [];
  while (!until()) {
    const reply = await login(service.base, service.email, service.password, B);
    times.push(reply.ms);
    statuses.push(reply.status);
    await sleep(everyMs);
  }
  return { p95: percentile(times, 0.95), worst: Math.max(...times), statuses: tally(statuses), tries: times.length };
}

/**
 * 11 wrong passwords for b's email from one address (in case and width variants), then one wrong try
 * every 3 s from a new address; b's right password every 2 s from b's own address.
 */
export async function lockout(service, { seconds = 30 } = {}) {
  const variants = [service.email.toUpperCase(), service.email.replace('b', '\uff42'), service.email];
  for (let i = 0; i < 11; i++) await login(service.base, variants[i % variants.length], 'wrong', '127.0.0.2');
  const end = Date.now() + seconds * 1000;
  const attacker = (async () => {
    for (let i = 0; Date.now() < end; i++) {
      await login(service.base, variants[i % variants.length], 'wrong', `127.0.2.${(i % 250) + 1}`);
      await sleep(3000);
    }
  })();
  const statuses = [];
  const times = [];
  while (Date.now() < end) {
    const reply = await login(service.base, service.email, service.password, B);
    statuses.push(reply.status);
    times.push(reply.ms);
    await sleep(2000);
  }
  await attacker;
  return { refused: statuses.filter((s) => s === 429).length, tries: statuses.length, worst: Math.max(...times) };
}

/** `loops` sign-in loops per address of `addresses` (127.0.3.x) until the time is up, and b's sign-ins meanwhile. */
async function signInFlood(service, { addresses, loops, email, seconds }) {
  let stop = false;
  const flood = [];
  let sent = 0;
  for (let a = 0; a < addresses; a++) {
    for (let l = 0; l < loops; l++) {
      flood.push((async () => {
        for (let i = 0; !stop; i++) {
          await login(service.base, email(a, l, i), 'mallory password', `127.0.3.${a + 1}`);
          sent++;
        }
      })());
    }
  }
  await sleep(1000);
  const end = Date.now() + seconds * 1000;
  const b = await signInsOfB(service, () => Date.now() > end);
  stop = true;
  await Promise.all(flood);
  return { ...b, sent };
}

/** 64 connections from one address signing in to their own account without pause. */
export async function ownAccountFlood(service, { seconds = 15 } = {}) {
  service.addUser('mallory@example.org', 'mallory password');
  return signInFlood(service, { addresses: 1, loops: 64, email: () => 'mallory@example.org', seconds });
}

/** 180 sign-ins at once with made-up emails from 9 addresses. */
export async function madeUpEmailFlood(service, { seconds = 15 } = {}) {
  return signInFlood(service, { addresses: 9, loops: 20, email: (a, l, i) => `ghost-${a}-${l}-${i}@example.org`, seconds });
}

/** 512 connections from 4 addresses, each pipelining sign-ins; b opens 10 new connections meanwhile. */
export async function pipelinedSlots(service, { connections = 512, addresses = 4, tries = 10 } = {}) {
  service.addUser('mallory@example.org', 'mallory password');
  const body = JSON.stringify({ email: 'mallory@example.org', password: 'mallory password' });
  const one = `POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: ${body.length}\r\n\r\n${body}`;
  const sockets = [];
  for (let i = 0; i < connections; i++) {
    const socket = net.connect({ host: '127.0.0.1', port: portOf(service.base), localAddress: `127.0.4.${(i % addresses) + 1}` });
    socket.on('error', () => {});
    socket.on('data', () => {});
    socket.on('connect', () => socket.write(one.repeat(200)));
    sockets.push(socket);
  }
  await sleep(3000);
  const statuses = [];
  for (let i = 0; i < tries; i++) {
    statuses.push((await send(service.base, { route: '/users/me', timeoutMs: 10_000 })).status);
    await sleep(200);
  }
  for (const socket of sockets) socket.destroy();
  return { turnedAway: statuses.filter((s) => s === 503).length, tries, statuses: tally(statuses) };
}

const boundary = '----bench-boundary';
function multipartHead(name, size) {
  return `--${boundary}\r\nContent-Disposition: form-data; name="file"; filename="${name}"\r\n` +
    'Content-Type: application/vnd.openxmlformats-officedocument.presentationml.presentation\r\n\r\n' + 'x'.repeat(size) +
    `\r\n--${boundary}--\r\n`;
}

/** A body of `size` bytes sent at `bytesPerSecond`, as one account's upload; resolves when the service ends it (or at `capMs`). */
function slowUpload(service, { token, from, size, bytesPerSecond, capMs }) {
  const tail = `\r\n--${boundary}--\r\n`;
  const start = `--${boundary}\r\nContent-Disposition: form-data; name="file"; filename="slow.pptx"\r\nContent-Type: application/octet-stream\r\n\r\n`;
  const length = start.length + size + tail.length;
  const started = performance.now();
  return new Promise((resolve) => {
    const socket = net.connect({ host: '127.0.0.1', port: portOf(service.base), localAddress: from });
    let timer = null;
    let answer = '';
    const finish = () => {
      clearInterval(timer);
      socket.destroy();
      resolve({ heldMs: performance.now() - started, status: Number(answer.slice(9, 12)) || 0 });
    };
    socket.on('error', finish);
    socket.on('close', finish);
    socket.on('data', (piece) => (answer += piece));
    socket.on('connect', () => {
      socket.write(`POST /storage/upload?path= HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer ${token}\r\n` +
        `Content-Type: multipart/form-data; boundary=${boundary}\r\nContent-Length: ${length}\r\n\r\n${start}`);
      const piece = Buffer.alloc(Math.max(1, Math.floor(bytesPerSecond / 10)), 'x');
      timer = setInterval(() => socket.write(piece), 100);
    });
    setTimeout(finish, capMs);
  });
}

/**
 * One account uploads 31.5 MB files from 5 addresses, 4 at a time each, at 10 KiB/s apiece; b's 1 MiB
 * upload and 200 KiB download meanwhile. Then how long a 1 MiB body sent at 10 KiB/s holds its connection.
 */
export async function slowUploads(service, { perAddress = 4, addresses = 5, seconds = 10, capSeconds = 60 } = {}) {
  service.addUser('mallory@example.org', 'mallory password');
  const mallory = JSON.parse((await login(service.base, 'mallory@example.org', 'mallory password', '127.0.5.1')).text);
  const b = JSON.parse((await login(service.base, service.email, service.password, B)).text);
  const type = `multipart/form-data; boundary=${boundary}`;
  await send(service.base, { method: 'POST', route: '/storage/upload?path=', token: b.accessToken, type, body: multipartHead('small.pptx', 200 * 1024) });
  const uploads = [];
  for (let a = 0; a < addresses; a++) {
    for (let i = 0; i < perAddress; i++) {
      uploads.push(slowUpload(service, { token: mallory.accessToken, from: `127.0.5.${a + 1}`, size: 31.5e6, bytesPerSecond: 10 * 1024, capMs: (seconds + 5) * 1000 }));
    }
  }
  await sleep(2000);
  const statuses = [];
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const up = await send(service.base, { method: 'POST', route: '/storage/upload?path=', token: b.accessToken, type, body: multipartHead(`b-${statuses.length}.pptx`, MiB) });
    const down = await send(service.base, { route: `/storage/download?path=${encodeURIComponent('small.pptx')}`, token: b.accessToken });
    statuses.push(`${up.status}/${down.status}`);
    await sleep(1000);
  }
  const held = await Promise.all(uploads);
  const lone = await slowUpload(service, { token: mallory.accessToken, from: '127.0.5.9', size: MiB, bytesPerSecond: 10 * 1024, capMs: capSeconds * 1000 });
  return {
    bAnswers: tally(statuses),
    malloryRefused: held.filter((h) => h.status === 503).length,
    uploads: held.length,
    trickleSeconds: lone.heldMs >= capSeconds * 1000 - 100 ? Infinity : lone.heldMs / 1000,
  };
}

/** Framings that let a body be read as a second request: how many answers each draws (1 is right). */
export async function smuggling(service) {
  const next = 'GET /bench-smuggled HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n';
  const cases = {
    xchunked: `POST /auth/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: xchunked\r\nConnection: keep-alive\r\n\r\n${next}`,
    'chunked, identity': `POST /auth/login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked, identity\r\n\r\n${next}`,
    'Content-Length: 2, 2': `POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 2, 2\r\n\r\n{}${next}`,
    'HTTP/1.0 chunked': `POST /auth/login HTTP/1.0\r\nHost: x\r\nConnection: keep-alive\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n${next}`,
    'target without /': `GET users/me HTTP/1.1\r\nHost: x\r\n\r\n${next}`,
  };
  const out = {};
  for (const [name, bytes] of Object.entries(cases)) {
    out[name] = await new Promise((resolve) => {
      const socket = net.connect({ host: '127.0.0.1', port: portOf(service.base) });
      let text = '';
      const done = () => {
        socket.destroy();
        resolve(`${(text.match(/HTTP\/1\.1 \d{3}/g) ?? []).map((s) => s.slice(9)).join('+') || 'none'}`);
      };
      socket.on('data', (piece) => (text += piece));
      socket.on('close', done);
      socket.on('error', done);
      socket.on('connect', () => socket.write(bytes));
      setTimeout(done, 5000);
    });
  }
  return out;
}

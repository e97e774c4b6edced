// Hostile clients against the real service, each on a fresh service: the service's memory under an
// endless chunked framing and under large bodies from callers it does not know, and a real sign-in's
// time while another address floods the sign-in route. Loopback addresses other than 127.0.0.1 stand
// for other machines.
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import { percentile } from './percentile.mjs';

const MiB = 1024 * 1024;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** Resident memory of a process now and at its peak (MiB). */
export function memoryOf(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  const field = (name) => Number(status.match(new RegExp(`${name}:\\s+(\\d+)`))?.[1] ?? 0) / 1024;
  return { rss: field('VmRSS'), peak: field('VmHWM') };
}

function address(base) {
  const url = new URL(base);
  return { host: url.hostname, port: Number(url.port) };
}

/**
 * Opens `connections` sockets that each send `head` and then `filler` (`once`, or over and over for
 * as long as the socket takes it), until `seconds` pass, the service closed them all, or its memory
 * grew by `stopAtMiB`. Resolves with the growth of
 * its peak memory (MiB) and how many connections the service closed.
 */
async function flood(service, { head, filler, once = false, connections, seconds, stopAtMiB = 1024 }) {
  const before = memoryOf(service.pid).rss;
  const end = Date.now() + seconds * 1000;
  let closed = 0;
  let sent = 0;
  const sockets = [];
  for (let i = 0; i < connections; i++) {
    const socket = net.connect(address(service.base));
    socket.on('error', () => {});
    socket.on('close', () => closed++);
    socket.on('data', () => {});
    socket.on('connect', () => {
      socket.write(head);
      if (once) return socket.write(filler, () => sent++);
      const pump = () => {
        while (!socket.destroyed && Date.now() < end && socket.write(filler)) {}
      };
      socket.on('drain', pump);
      pump();
    });
    sockets.push(socket);
  }
  const done = () => closed >= connections || (once && sent >= connections);
  while (Date.now() < end && !done() && memoryOf(service.pid).rss - before < stopAtMiB) await sleep(100);
  await sleep(500);
  const grown = memoryOf(service.pid).peak - before;
  for (const socket of sockets) socket.destroy();
  return { grownMiB: grown, closedByService: closed };
}

/** `1;` and then an endless chunk extension, on `connections` sockets. */
export function chunkFlood(service, { connections = 4, seconds = 10 } = {}) {
  return flood(service, {
    head: 'POST /nowhere HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1;',
    filler: Buffer.alloc(64 * 1024, 'a'),
    connections,
    seconds,
  });
}

/** `count` uploads of `mib` MiB each, without a token, all at once. */
export function anonymousBodies(service, { count = 40, mib = 30, seconds = 60 } = {}) {
  const size = mib * MiB;
  const head = `POST /storage/upload?path=Slides HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: ${size}\r\n\r\n`;
  return flood(service, { head, filler: Buffer.alloc(size, 'b'), once: true, connections: count, seconds });
}

function postLogin(port, localAddress, agent, email, password) {
  const body = JSON.stringify({ email, password });
  return new Promise((resolve) => {
    const request = http.request(
      { host: '127.0.0.1', port, localAddress, agent, method: 'POST', path: '/auth/login',
        headers: { 'content-type': 'application/json', 'content-length': Buffer.byteLength(body) } },
      (reply) => {
        reply.resume();
        reply.on('end', () => resolve(reply.statusCode));
      },
    );
    request.on('error', () => resolve(0));
    request.setTimeout(30_000, () => request.destroy());
    request.end(body);
  });
}

/**
 * `connections` clients at 127.0.0.2 post sign-ins for unknown emails without pause; meanwhile the
 * real account signs in from 127.0.0.1 `tries` times. Resolves with the real sign-ins' times (ms),
 * their statuses and the flood's answers by status.
 */
export async function signInDuringFlood(service, { connections = 64, tries = 3 } = {}) {
  const { port } = address(service.base);
  const agent = new http.Agent({ keepAlive: true, maxSockets: connections });
  const statuses = new Map();
  let stop = false;
  const attacker = async (n) => {
    for (let i = 0; !stop; i++) {
      const status = await postLogin(port, '127.0.0.2', agent, `nobody-${n}-${i}@example.org`, 'guess');
      statuses.set(status, (statuses.get(status) ?? 0) + 1);
      if (status === 0) await sleep(50);
    }
  };
  const flooding = Promise.all(Array.from({ length: connections }, (_, n) => attacker(n)));
  await sleep(2000);
  const times = [];
  const real = [];
  const own = new http.Agent({ keepAlive: false });
  for (let i = 0; i < tries; i++) {
    const started = performance.now();
    real.push(await postLogin(port, '127.0.0.1', own, service.email, service.password));
    times.push(performance.now() - started);
    await sleep(500);
  }
  stop = true;
  await flooding;
  agent.destroy();
  return { times, median: percentile(times, 0.5), worst: Math.max(...times), real, flood: statuses };
}

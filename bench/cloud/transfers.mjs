// cloud_upload and cloud_download of one 30 MiB presentation, called from the editor's page the way
// its cloud actions call them (the byte command channel), against curl on the same service and file.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import { inPage } from '../../e2e/page.mjs';
import { signIn } from '../service/service.mjs';

const run = promisify(execFile);
export const TRANSFER_BYTES = 30 * 1024 * 1024;
const FOLDER = 'Bench';
const NAME = 'Thirty MiB.pptx';
const PRESENTATION = 'application/vnd.openxmlformats-officedocument.presentationml.presentation';

/** Makes the 30 MiB package in the page (kept there for the uploads); resolves with its SHA-256. */
async function makeInPage(session) {
  return inPage(
    session,
    `const size = args[0];
     const overhead = pptxShaped(new Uint8Array(0)).length;
     window.__benchPackage = pptxShaped(noise(size - overhead, 7));
     if (window.__benchPackage.length !== size) throw new Error('package of ' + window.__benchPackage.length + ' bytes');
     return sha256(window.__benchPackage);`,
    [TRANSFER_BYTES],
  );
}

// The editor's transport sends a body this large in parts, a few at once and in order
// (frontend/host/transport.ts): a request opens the transfer, the parts follow, and the part that
// completes the body answers.
const UPLOAD_PARTS = 16;
const PARTS_AT_ONCE = 4;

async function pageUpload(session) {
  return inPage(
    session,
    `const [name, folder, count, atOnce] = args;
     const bytes = window.__benchPackage;
     const started = performance.now();
     const tags = { 'x-parts': String(count), 'x-total': String(bytes.length) };
     const opened = await callRaw('cloud_upload', new Uint8Array(0), { 'x-name': name, 'x-folder': folder, ...tags });
     if (opened.status !== 200 || typeof opened.body?.transfer !== 'string') throw new Error('cloud_upload: ' + opened.status + ' ' + JSON.stringify(opened.body));
     const size = Math.ceil(bytes.length / count);
     const parts = [];
     let next = 0;
     await Promise.all(Array.from({ length: atOnce }, async () => {
       while (next < count) {
         const i = next++;
         parts.push(await callRaw('cloud_upload', bytes.subarray(i * size, Math.min(bytes.length, (i + 1) * size)),
           { ...tags, 'x-transfer': opened.body.transfer, 'x-part': String(i) }));
       }
     }));
     const ms = performance.now() - started;
     const answers = parts.filter((r) => r.status !== 202);
     if (answers.length === 0 || answers.some((r) => r.status !== 200)) throw new Error('cloud_upload: ' + JSON.stringify(answers.map((r) => [r.status, r.body])));
     return ms;`,
    [NAME, FOLDER, UPLOAD_PARTS, PARTS_AT_ONCE],
  );
}

// The editor's transport reads whole decks over a WebSocket at the loopback command address
// (frontend/host/transport.ts): the arguments out, binary messages and a last text outcome back.
const SOCKET_READ = String.raw`
const readOverSocket = (name, commandArgs) => new Promise((resolve, reject) => {
  const socket = new WebSocket(window.__tessaronCommandBase.replace(/^http:/, 'ws:') + name);
  socket.binaryType = 'arraybuffer';
  const parts = [];
  socket.onopen = () => socket.send(JSON.stringify(commandArgs));
  socket.onmessage = (e) => {
    if (typeof e.data !== 'string') return void parts.push(new Uint8Array(e.data));
    const outcome = JSON.parse(e.data);
    if (!outcome.ok) return resolve({ status: 500, body: outcome.error });
    const body = new Uint8Array(parts.reduce((size, part) => size + part.length, 0));
    let at = 0;
    for (const part of parts) { body.set(part, at); at += part.length; }
    resolve({ status: 200, body });
  };
  socket.onclose = (e) => reject(new Error(name + ': the socket closed (' + e.code + ')'));
});
`;

async function pageDownload(session, digest) {
  return inPage(
    session,
    `${SOCKET_READ}
     const started = performance.now();
     const r = await readOverSocket('cloud_download', { path: args[0] });
     const ms = performance.now() - started;
     if (r.status !== 200) throw new Error('cloud_download: ' + r.status + ' ' + JSON.stringify(r.body));
     if (await sha256(r.body) !== args[1]) throw new Error('cloud_download gave other bytes');
     return ms;`,
    [`${FOLDER}/${NAME}`, digest],
  );
}

// The page's byte channel alone with the same bytes: the share of each cloud figure that is the hop
// between the page and the host (a local .pptx written and read back).
async function pageChannel(session, file) {
  return inPage(
    session,
    `${SOCKET_READ}
     let started = performance.now();
     const written = await callRaw('file_write', window.__benchPackage, { 'x-path': args[0] });
     const writeMs = performance.now() - started;
     if (written.status !== 200) throw new Error('file_write: ' + written.status + ' ' + JSON.stringify(written.body));
     started = performance.now();
     const read = await readOverSocket('file_read', { path: args[0] });
     const readMs = performance.now() - started;
     if (read.status !== 200) throw new Error('file_read: ' + read.status + ' ' + JSON.stringify(read.body));
     return { writeMs, readMs };`,
    [file],
  );
}

const timed = async (work) => {
  const started = performance.now();
  await work();
  return performance.now() - started;
};

/**
 * `repeats` rounds of: upload from the page, upload with curl, download from the page, download with
 * curl (the same file), then file_write and file_read of the same bytes from the page. Resolves with
 * the times of each (ms).
 */
export async function transfers({ session, service, work, repeats }) {
  const digest = await makeInPage(session);
  const { accessToken } = await signIn(service.base, service.email, service.password);
  // The token goes to curl in a file, not on its command line.
  const headers = path.join(work, 'curl-headers');
  fs.writeFileSync(headers, `Authorization: Bearer ${accessToken}\n`, { mode: 0o600 });
  const local = path.join(work, 'curl-download.pptx');
  const url = (route) => `${service.base}${route}`;
  const curlDownload = () =>
    run('curl', ['-sS', '--fail', '-H', `@${headers}`, '-o', local, url(`/storage/download?path=${encodeURIComponent(`${FOLDER}/${NAME}`)}`)]);
  const curlUpload = () =>
    run('curl', ['-sS', '--fail', '-H', `@${headers}`, '-o', '/dev/null', '-F', `file=@${local};filename=${NAME};type=${PRESENTATION}`, url(`/storage/upload?path=${FOLDER}`)]);

  const times = { pageUpload: [], curlUpload: [], pageDownload: [], curlDownload: [], fileWrite: [], fileRead: [] };
  // Once untimed: the file exists and curl has the same bytes to send.
  await pageUpload(session);
  await curlDownload();
  if (createHash('sha256').update(fs.readFileSync(local)).digest('hex') !== digest) throw new Error('curl downloaded other bytes');
  for (let r = 0; r < repeats; r++) {
    times.pageUpload.push(await pageUpload(session));
    times.curlUpload.push(await timed(curlUpload));
    times.pageDownload.push(await pageDownload(session, digest));
    times.curlDownload.push(await timed(curlDownload));
    const channel = await pageChannel(session, path.join(work, 'page-channel.pptx'));
    times.fileWrite.push(channel.writeMs);
    times.fileRead.push(channel.readMs);
  }
  await inPage(session, 'delete window.__benchPackage; return null;');
  return times;
}

// The AI app connection, measured on the real window: the round trip of a read-only tool call over
// HTTP and over "--mcp" (against a ping the host answers alone), and an AI app adding 100 slides one
// call at a time against what a file-level tool must do instead: export the deck to .pptx and write
// it to disk after every slide (our own exportPptx, 100 times). Prints medians and totals; never fails
// on a time. Run: xvfb-run -a dbus-run-session -- node bench/mcp/mcp.bench.mjs [calls]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const binary = path.join(repo, 'build', 'tessaron-slides');
const frontend = path.join(repo, 'frontend');
const require = createRequire(path.join(frontend, 'package.json'));
const sdk = (sub) => import(pathToFileURL(require.resolve(`@modelcontextprotocol/sdk/${sub}`)).href);
const { Client } = await sdk('client/index.js');
const { StreamableHTTPClientTransport } = await sdk('client/streamableHttp.js');
const { StdioClientTransport } = await sdk('client/stdio.js');

const calls = Number(process.argv[2] ?? 200);
const KEY = 'be9c'.repeat(16);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (ms) => `${ms.toFixed(2).padStart(9)} ms`;

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-mcp-bench-'));
const dataDir = path.join(root, 'appdata', 'kr.tessaron.slides');
fs.mkdirSync(dataDir, { recursive: true });
fs.writeFileSync(path.join(dataDir, 'mcp.json'), JSON.stringify({ enabled: true, port: 0, token: KEY }));
const env = { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache') };
const editor = spawn(binary, [], { env, stdio: 'ignore' });

const clients = [];
try {
  let port = 0;
  for (let i = 0; i < 300 && !(port > 0); i++) {
    await sleep(100);
    try {
      port = JSON.parse(fs.readFileSync(path.join(dataDir, 'mcp.json'), 'utf8')).port;
    } catch {
      // not written yet
    }
  }
  if (!(port > 0)) throw new Error('the endpoint did not start');

  const http = new Client({ name: 'bench-http', version: '1' });
  await http.connect(new StreamableHTTPClientTransport(new URL(`http://127.0.0.1:${port}/mcp`), { requestInit: { headers: { Authorization: `Bearer ${KEY}` } } }));
  clients.push(http);
  const stdio = new Client({ name: 'bench-stdio', version: '1' });
  await stdio.connect(new StdioClientTransport({ command: binary, args: ['--mcp'], env, stderr: 'ignore' }));
  clients.push(stdio);

  const opened = await http.callTool({ name: 'new_presentation', arguments: {} }, undefined, { timeout: 60_000 });
  if (opened.isError) throw new Error(opened.content[0].text);

  async function timed(fn) {
    await fn(); // warm-up
    const times = [];
    for (let i = 0; i < calls; i++) {
      const t0 = performance.now();
      await fn();
      times.push(performance.now() - t0);
    }
    return median(times);
  }
  const readSlide = (client) => async () => {
    const r = await client.callTool({ name: 'get_slide', arguments: { slide: 1 } });
    if (r.isError) throw new Error(r.content[0].text);
  };
  const pingHttp = await timed(() => http.ping());
  const httpCall = await timed(readSlide(http));
  const stdioCall = await timed(readSlide(stdio));

  const slideInput = (i) => ({ layout: 'bullets', title: `Point ${i + 1}`, bullets: ['First reason', 'Second reason', 'Third reason'], notes: `Speaker notes ${i + 1}` });
  const t0 = performance.now();
  for (let i = 0; i < 100; i++) {
    const r = await http.callTool({ name: 'add_slides', arguments: { slides: [slideInput(i)], position: i + 2 } });
    if (r.isError) throw new Error(r.content[0].text);
  }
  const liveMs = performance.now() - t0;

  // What a file-level tool does for the same 100 slides: the whole file, exported and replaced each time.
  const { createServer } = require('vite');
  const server = await createServer({ root: frontend, logLevel: 'error', server: { middlewareMode: true, hmr: false, ws: false }, appType: 'custom' });
  const { exportPptx } = await server.ssrLoadModule('/pptx/export/index.ts');
  const { deckWith } = await server.ssrLoadModule('/pptx/testing/exportFixtures.ts');
  const target = path.join(root, 'file-tool.pptx');
  const slides = [{ id: 's_' + '0'.repeat(16), layout: 'cover', title: 'Deck', subtitle: 'Made by an AI app' }];
  await exportPptx('Warm-up', deckWith(slides), { readMedia: async () => null });
  const t1 = performance.now();
  for (let i = 0; i < 100; i++) {
    slides.push({ id: 's_' + String(i + 1).padStart(16, '0'), ...slideInput(i) });
    const { bytes } = await exportPptx('Deck', deckWith(slides), { readMedia: async () => null });
    fs.writeFileSync(target + '.part', bytes);
    fs.renameSync(target + '.part', target);
  }
  const fileMs = performance.now() - t1;
  await server.close();

  console.log(`AI app connection (median of ${calls} calls; editor window under Xvfb)`);
  console.log(`  ping over HTTP (host alone):          ${fmt(pingHttp)}`);
  console.log(`  get_slide over HTTP:                  ${fmt(httpCall)}  (${(httpCall / pingHttp).toFixed(1)}x ping)`);
  console.log(`  get_slide over --mcp:                 ${fmt(stdioCall)}  (${(stdioCall / pingHttp).toFixed(1)}x ping)`);
  console.log('100 slides added one at a time');
  console.log(`  100 add_slides calls, live editor:    ${fmt(liveMs)}`);
  console.log(`  100 exports + writes of the .pptx:    ${fmt(fileMs)}  (${(fileMs / liveMs).toFixed(1)}x the live calls)`);
} finally {
  for (const c of clients) await c.close().catch(() => {});
  editor.kill('SIGTERM');
  fs.rmSync(root, { recursive: true, force: true });
}
process.exit(0);

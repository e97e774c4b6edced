// Canvas responsiveness in WebKitGTK, the engine of the editor window (MiniBrowser on a private Xvfb
// display): the time from a pointer move to the next painted frame while dragging one element on a
// slide of 400 elements, against the same drag on an empty slide, and the time to switch slides in a
// 500-slide deck. Prints medians, 95th percentiles and ratios; never fails on a time. This is the canvas
// component alone in React's checking build; the drag users feel, in the real window on the production
// page, is the drag row of ./bench/run.sh all.
// Run: node bench/canvas/canvas-webkit.bench.mjs [moves]
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'frontend');
const { startCanvasServer } = await import(join(frontend, 'e2e-browser', 'canvas-harness', 'server.mjs'));
const { inCI, openWebKit, unavailableReason } = await import(join(frontend, 'e2e-browser', 'webkit', 'harness.mjs'));

const reason = unavailableReason();
if (reason !== null) {
  console.log(`canvas bench in WebKitGTK skipped: ${reason}`);
  process.exit(inCI ? 1 : 0);
}

const moves = Number(process.argv[2] ?? 200);
const { server, url } = await startCanvasServer();
let webkit;
const ms = (n) => n.toFixed(2).padStart(8) + ' ms';
try {
  webkit = await openWebKit({ width: 1400, height: 900 });
  const { session } = webkit;
  await session.setScriptTimeout(600_000);
  await session.navigate(url);
  await session.waitFor(() => !!document.querySelector('[data-element-id="rect"]'), { timeout: 60_000, what: 'the canvas page' });
  // A first run warms the page's code up.
  await session.execute((n) => window.__bench.dragTiming(400, n), 20);
  const idle = await session.execute((n) => window.__bench.idleTiming(n), 60);
  const empty = await session.execute((n) => window.__bench.dragTiming(1, n), moves);
  const busy = await session.execute((n) => window.__bench.dragTiming(400, n), moves);
  const switching = await session.execute(() => window.__bench.slideSwitchTiming(500, 60));
  console.log(`canvas in WebKitGTK under Xvfb (Vite dev server: React's checking build), ${moves} pointer moves per drag (one 60 Hz frame is 16.7 ms)`);
  console.log(`  idle frame (baseline)        median ${ms(idle.median)}   p95 ${ms(idle.p95)}`);
  console.log(`  drag on an empty slide       median ${ms(empty.median)}   p95 ${ms(empty.p95)}`);
  console.log(`  drag among 400 elements      median ${ms(busy.median)}   p95 ${ms(busy.p95)}   p95 ${(busy.p95 / empty.p95).toFixed(2)} x empty`);
  console.log(`  slide switch, 500-slide deck median ${ms(switching.median)}   p95 ${ms(switching.p95)}`);
} finally {
  await webkit?.close();
  await server.close();
}

// Dragging one element among many in the real window, on the page users get: the test build's
// window (the same embedded page, driven through WebKitWebDriver) opens a deck file, the pointer
// moves come in as real input through the driver, and the page records, by itself, when each move
// arrived, when the dragged element's change reached the document and when the frame that drew
// it was done. The record is read once at the end.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startSession } from '../../e2e/webdriver.mjs';
import { waitFor } from '../../e2e/pageActions.mjs';
import { whilePinned } from './processes.mjs';
import { freshProfile } from './programs.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

// Installed in the page before the drag. Each animation frame queues a zero-delay timer, which runs
// once that frame's style, layout and paint are done; that moment is the frame's end.
const RECORDER = `
  const log = { moves: [], handled: [], changes: [], frames: [], stamped: 0 };
  window.__dragLog = log;
  addEventListener('pointermove', (e) => {
    const now = performance.now();
    // The event's own time stamp (when the input arrived) when the engine gives one on the page's clock.
    const stamped = e.timeStamp > 0 && e.timeStamp <= now + 1 && now - e.timeStamp < 60000;
    if (stamped) log.stamped++;
    log.moves.push(stamped ? e.timeStamp : now);
    log.handled.push(now);
  }, { capture: true, passive: true });
  new MutationObserver(() => log.changes.push(performance.now()))
    .observe(document.querySelector('[data-testid="canvas-wrap"]'), { subtree: true, attributes: true, childList: true });
  const frame = (t) => {
    const entry = [t, 0];
    log.frames.push(entry);
    setTimeout(() => { entry[1] = performance.now(); }, 0);
    if (!log.stop) requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
`;

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};
const summary = (values) => ({ p50: percentile(values, 50), p95: percentile(values, 95), max: Math.max(...values), count: values.length });

/**
 * For each move: the end of the first frame begun after the move was handled, that is after the
 * change of the document it made, or after its dispatch when it changed nothing (a move that snaps to
 * the place already shown has nothing new to draw; counting it up to the next move's change would time
 * the gap between moves, not the editor).
 */
function latencies(log) {
  const out = [];
  log.moves.forEach((move, i) => {
    const handled = log.handled[i];
    const next = log.handled[i + 1] ?? Infinity;
    const change = log.changes.find((c) => c >= handled && c < next);
    const drawnFrom = change ?? handled;
    const frame = log.frames.find(([begun, ended]) => begun >= drawnFrom && ended > 0);
    if (frame) out.push(frame[1] - move);
  });
  return out;
}

/** Drags the first element of the first slide of `deck` (of `count` elements) by `moves` pointer moves, one every `gapMs`. */
export async function dragRun({ deck, count, moves = 200, gapMs = 16, display, cpus }) {
  const profile = freshProfile('drag');
  const binary = process.env.TESSARON_TEST_BINARY ?? path.join(repo, 'build', 'test', 'tessaron-slides');
  const env = { ...process.env, ...profile.env, DISPLAY: display, NO_AT_BRIDGE: '1' };
  // Pinned while starting: the driver, the program it starts and every process of that stay pinned.
  const session = await whilePinned(cpus, () => startSession({ binary, args: [deck], env }));
  try {
    await session.setScriptTimeout(120_000);
    const elements = await waitFor(session, `document.querySelectorAll('.hit[data-element-id]').length >= ${count} && document.querySelectorAll('.hit[data-element-id]').length`, 120_000);
    // Let pictures and fonts settle before the drag.
    await session.executeAsync(`const done = arguments[0]; document.fonts.ready.then(() => setTimeout(done, 1500));`);
    const box = await session.execute(`
      const r = document.querySelector('.hit[data-element-id]').getBoundingClientRect();
      return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };`);
    await session.execute(RECORDER);
    const actions = [{ type: 'pointerMove', x: box.x, y: box.y, origin: 'viewport', duration: 0 }, { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 200 }];
    for (let i = 1; i <= moves; i++) {
      actions.push({ type: 'pointerMove', x: box.x + Math.round(200 * Math.sin(i / 20)) + (i % 7), y: box.y + Math.round(150 * (1 - Math.cos(i / 25))), origin: 'viewport', duration: 0 });
      actions.push({ type: 'pause', duration: gapMs });
    }
    actions.push({ type: 'pointerUp', button: 0 });
    await session.execute(`window.__dragLog.begun = performance.now();`);
    await session.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
    await session.executeAsync(`const done = arguments[0]; window.__dragLog.ended = performance.now(); setTimeout(() => { window.__dragLog.stop = true; done(); }, 300);`);
    const log = await session.execute(`return window.__dragLog;`);
    const during = log.frames.filter(([t]) => t >= log.begun && t <= log.ended).map(([t]) => t);
    const gaps = during.slice(1).map((t, i) => t - during[i]);
    return { elements, moves: log.moves.length, stamped: log.stamped === log.moves.length, latency: summary(latencies(log)), frameGap: summary(gaps) };
  } finally {
    await session.quit();
    profile.remove();
  }
}

// Watches the screen from a program's spawn until it has painted what is expected and gone quiet.
import { cpuSeconds, privateMiB, pssMiB, processTree } from './processes.mjs';
import { difference, fingerprint, sample } from './screen.mjs';

/** The program went away by itself before the screen settled. */
export class EndedEarly extends Error {}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/**
 * Polls captures of `screen` every `pollMs` after the run's spawn.
 * - `painted`: the first capture from which on the slide's area (`region`) stays within `tolerance`
 *   of the expected picture (`expected`, a sample of the same area from an earlier start);
 * - `settled`: the first capture of the last unchanged stretch of the whole screen, once the screen
 *   has not changed for `quietMs` (and, with `expected`, the slide has been painted; with `until`,
 *   that holds for the capture).
 * CPU seconds and proportional and private memory of the program's process tree are read at the end.
 */
export async function watchStart(run, screen, { region = null, expected = null, until = null, quietMs = 3000, timeoutMs = 120_000, pollMs = 25, tolerance = 0.002 } = {}) {
  let lastPrint = null;
  let lastChange = 0;
  let lastFar = -1;
  let polls = 0;
  let capture;
  const far = [];
  for (;;) {
    const at = performance.now() - run.spawned;
    capture = screen.capture();
    polls++;
    const print = fingerprint(capture);
    if (print !== lastPrint) {
      lastPrint = print;
      lastChange = at;
    }
    if (expected) {
      const off = difference(sample(capture, region), expected);
      if (off > tolerance) lastFar = at;
      far.push([at, off]);
    }
    const paintedYet = !expected || lastFar < at;
    if (paintedYet && at - lastChange >= quietMs && (!until || until(capture))) break;
    if (polls % 40 === 0 && processTree(run.pid).length === 0) throw new EndedEarly(`${run.name} ended (${run.exit}) before it settled; see ${run.log}`);
    if (at > timeoutMs) {
      throw new Error(`${run.name}: nothing settled within ${timeoutMs / 1000} s (slide ${expected ? (paintedYet ? 'painted' : 'not painted') : 'not checked'})`);
    }
    await sleep(Math.max(0, pollMs - (performance.now() - run.spawned - at)));
  }
  const tree = processTree(run.pid);
  const painted = expected ? far.find(([at]) => at > lastFar)[0] : null;
  return {
    paintedMs: painted,
    settledMs: lastChange,
    cpuSeconds: cpuSeconds(tree),
    pssMiB: pssMiB(tree),
    privateMiB: privateMiB(tree),
    processes: tree.length,
    pollMs: (performance.now() - run.spawned) / polls,
    capture,
  };
}

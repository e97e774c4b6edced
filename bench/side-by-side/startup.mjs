// Start-up and memory, the same way on both sides: each program is spawned as a user starts it and
// the screen is read until the first slide shows as it finally will (painted) and nothing changes
// any more (settled).
import path from 'node:path';
import { MARK, writeMarkedCopy } from './decks.mjs';
import { freshProfile, start, stop } from './programs.mjs';
import { difference, largestArea, sample, writePng } from './screen.mjs';
import { watchStart } from './watch.mjs';

/**
 * One untimed start with the file's first slide marked, which sets the profile up and shows where the
 * program puts the slide; a second untimed start with the file itself, whose settled slide is the
 * picture the timed starts are compared with.
 */
async function prepare(program, file, { screen, display, cpus, work, frames }) {
  const profile = freshProfile('startup');
  const base = path.basename(file, '.pptx');
  const marked = await writeMarkedCopy(file, path.join(work, `${base}-marked.pptx`));
  let run = start(program, { profile, file: marked, display, cpus });
  const shown = (capture) => {
    const area = largestArea(capture, MARK);
    return area && area.w >= 100 && area.h >= 60 ? area : null;
  };
  let seen = await watchStart(run, screen, { quietMs: 3000, until: shown });
  const region = shown(seen.capture);
  await stop(run);
  // The slide's area must show something other than the empty display, and stay still for long: a
  // program that stalls on an empty window for seconds on a busy machine is not done.
  const empty = sample(screen.capture(), region);
  run = start(program, { profile, file, display, cpus });
  seen = await watchStart(run, screen, { quietMs: 12_000, until: (capture) => difference(sample(capture, region), empty) > 0.05 });
  const expected = sample(seen.capture, region);
  if (frames) writePng(seen.capture, path.join(frames, `${program.key}-${base}.png`));
  await stop(run);
  return { profile, region, expected };
}

/**
 * Start to first slide painted and to settled, CPU seconds and memory, for every file on every
 * program; the programs take turns in each of `repeats` rounds. Resolves with results by file and
 * program key: arrays of runs.
 */
export async function startupRuns(programs, files, options) {
  const results = {};
  for (const file of files) {
    const prepared = {};
    for (const program of programs) prepared[program.key] = await prepare(program, file, options);
    const byProgram = Object.fromEntries(programs.map((p) => [p.key, []]));
    for (let r = 0; r < options.repeats; r++) {
      for (const program of programs) {
        const { profile, region, expected } = prepared[program.key];
        const run = start(program, { profile, file, display: options.display, cpus: options.cpus });
        const seen = await watchStart(run, options.screen, { region, expected });
        await stop(run);
        delete seen.capture;
        byProgram[program.key].push(seen);
      }
    }
    for (const program of programs) prepared[program.key].profile.remove();
    results[file] = byProgram;
  }
  return results;
}

/**
 * Memory once settled, with no file (a new blank presentation) and with each of `files`; each program
 * has one profile set up by an untimed start. Resolves with results by case label and program key.
 */
export async function memoryRuns(programs, cases, options) {
  const profiles = {};
  for (const program of programs) {
    profiles[program.key] = freshProfile('memory');
    const run = start(program, { profile: profiles[program.key], file: null, display: options.display, cpus: options.cpus });
    await watchStart(run, options.screen, { quietMs: 3000 });
    await stop(run);
  }
  const results = {};
  for (const { label, file } of cases) {
    results[label] = Object.fromEntries(programs.map((p) => [p.key, []]));
    for (let r = 0; r < options.repeats; r++) {
      for (const program of programs) {
        const run = start(program, { profile: profiles[program.key], file, display: options.display, cpus: options.cpus });
        const seen = await watchStart(run, options.screen, { quietMs: 3000 });
        if (options.frames && r === 0) writePng(seen.capture, path.join(options.frames, `${program.key}-memory-${label.replace(/\W+/g, '-')}.png`));
        await stop(run);
        delete seen.capture;
        results[label][program.key].push(seen);
      }
    }
  }
  for (const program of programs) profiles[program.key].remove();
  return results;
}

// Start-up and memory, the same way on both sides: each program is spawned as a user starts it and
// the screen is read until the first slide shows as it finally will (painted) and nothing changes
// any more (settled).
import path from 'node:path';
import { MARK, writeMarkedCopy } from './decks.mjs';
import { freshProfile, start, stop } from './programs.mjs';
import { difference, largestArea, sample, writePng } from './screen.mjs';
import { EndedEarly, watchStart } from './watch.mjs';

/**
 * One untimed start with a copy of `file` whose first slide is marked: it sets the profile up, as a
 * user's first start does, and shows where the program puts the slide. Resolves with that area.
 */
async function markedStart(program, profile, file, { screen, display, cpus, work }) {
  const marked = await writeMarkedCopy(file, path.join(work, `${path.basename(file, '.pptx')}-marked.pptx`));
  const shown = (capture) => {
    const area = largestArea(capture, MARK);
    return area && area.w >= 100 && area.h >= 60 ? area : null;
  };
  const seen = await watchedStart(program, { profile, file: marked, screen, display, cpus }, { quietMs: 3000, until: shown });
  return shown(seen.capture);
}

/**
 * One untimed start with `file` whose settled look of `region` is what the timed starts
 * wait for. The area must show something other than the empty display, and stay still for long: a
 * program that stalls on an empty window for seconds on a busy machine is not done.
 */
async function referenceStart(program, profile, file, region, { screen, display, cpus, frames }, name) {
  const empty = sample(screen.capture(), region);
  const seen = await watchedStart(program, { profile, file, screen, display, cpus }, { quietMs: 12_000, until: (capture) => difference(sample(capture, region), empty) > 0.05 });
  const expected = sample(seen.capture, region);
  if (frames) writePng(seen.capture, path.join(frames, `${program.key}-${name.replace(/[^\w-]+/g, '-')}.png`));
  return expected;
}

/** A watched start; one that ends by itself before it settles (a first start setting its profile up may) is said and started once more. */
async function watchedStart(program, { profile, file, screen, display, cpus }, watch) {
  for (let attempt = 1; ; attempt++) {
    const run = start(program, { profile, file, display, cpus });
    try {
      return await watchStart(run, screen, watch);
    } catch (error) {
      if (!(error instanceof EndedEarly) || attempt > 1) throw error;
      console.warn(`${error.message}; starting it once more`);
    } finally {
      await stop(run);
    }
  }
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
    try {
      for (const program of programs) {
        const profile = freshProfile('startup');
        prepared[program.key] = { profile };
        const region = await markedStart(program, profile, file, options);
        const expected = await referenceStart(program, profile, file, region, options, path.basename(file, '.pptx'));
        prepared[program.key] = { profile, region, expected };
      }
      const byProgram = Object.fromEntries(programs.map((p) => [p.key, []]));
      for (let r = 0; r < options.repeats; r++) {
        for (const program of programs) {
          const { profile, region, expected } = prepared[program.key];
          const seen = await watchedStart(program, { profile, file, ...options }, { region, expected });
          delete seen.capture;
          byProgram[program.key].push(seen);
        }
      }
      results[file] = byProgram;
    } finally {
      for (const { profile } of Object.values(prepared)) profile.remove();
    }
  }
  return results;
}

/**
 * Memory once settled with each file of `cases`; each program has one profile, set up by a start with a marked copy of `seed`. A run is settled when its
 * whole screen matches that of an untimed start of the same case and has gone still. Resolves with
 * results by case label and program key.
 */
export async function memoryRuns(programs, cases, seed, options) {
  const whole = { x: 0, y: 0, w: options.screen.width, h: options.screen.height };
  const profiles = {};
  const results = {};
  try {
    for (const program of programs) {
      profiles[program.key] = freshProfile('memory');
      await markedStart(program, profiles[program.key], seed, options);
    }
    for (const { label, file } of cases) {
      const expected = {};
      for (const program of programs) expected[program.key] = await referenceStart(program, profiles[program.key], file, whole, options, `memory-${label}`);
      results[label] = Object.fromEntries(programs.map((p) => [p.key, []]));
      for (let r = 0; r < options.repeats; r++) {
        for (const program of programs) {
          const seen = await watchedStart(program, { profile: profiles[program.key], file, ...options }, { region: whole, expected: expected[program.key], tolerance: 0.005 });
          delete seen.capture;
          results[label][program.key].push(seen);
        }
      }
    }
  } finally {
    for (const profile of Object.values(profiles)) profile.remove();
  }
  return results;
}

// How each program is started the way a user starts it, with a private profile: the editor from
// build/tessaron-slides (no test hooks) and LibreOffice Impress. Both get the same private XDG
// folders; LibreOffice also its own user installation inside them.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { killTree, processTree } from './processes.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** A fresh private profile: everything a start may write lands below `root`. */
export function freshProfile(label) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), `bench-${label}-`));
  for (const dir of ['appdata', 'config', 'cache', 'data']) fs.mkdirSync(path.join(root, dir));
  return {
    root,
    env: {
      APPDATA: path.join(root, 'appdata'),
      XDG_CONFIG_HOME: path.join(root, 'config'),
      XDG_CACHE_HOME: path.join(root, 'cache'),
      XDG_DATA_HOME: path.join(root, 'data'),
    },
    remove: () => fs.rmSync(root, { recursive: true, force: true }),
  };
}

export const editor = {
  key: 'ours',
  name: 'Tessaron Slides',
  binary: process.env.TESSARON_BINARY ?? path.join(repo, 'build', 'tessaron-slides'),
  command(profile, file) {
    return { command: this.binary, args: file ? [file] : [] };
  },
};

export const impress = {
  key: 'libreoffice',
  name: 'LibreOffice Impress',
  binary: process.env.SOFFICE ?? '/usr/bin/soffice',
  command(profile, file) {
    const installation = path.join(profile.root, 'libreoffice');
    return {
      command: this.binary,
      args: [`-env:UserInstallation=${pathToFileURL(installation).href}`, '--impress', '--norestore', '--nologo', ...(file ? [file] : [])],
    };
  },
};

/**
 * Starts `program` on `display` in a session of its own (so its whole tree can be found), pinned to
 * `cpus`. Resolves with the process and the moment it was spawned (performance.now()).
 */
export function start(program, { profile, file, display, cpus }) {
  if (file) removeLocks(file);
  const { command, args } = program.command(profile, file);
  const env = {
    ...process.env,
    ...profile.env,
    DISPLAY: display,
    // Without an accessibility bus on the private session bus, GTK would wait for it to time out.
    NO_AT_BRIDGE: '1',
  };
  const [exe, argv] = cpus ? ['taskset', ['-c', cpus, command, ...args]] : [command, args];
  // What the program says goes to a log in its profile, for when a run goes wrong.
  const log = fs.openSync(path.join(profile.root, 'output.log'), 'a');
  const spawned = performance.now();
  const child = spawn(exe, argv, { env, detached: true, stdio: ['ignore', log, log] });
  fs.closeSync(log);
  const run = { child, spawned, pid: child.pid, name: program.name, log: path.join(profile.root, 'output.log'), exit: null };
  child.once('exit', (code, signal) => (run.exit = signal ?? code));
  return run;
}

/** Asks the program to end as a user closing it would (so its profile is written), then ends what is left. */
export async function stop(run) {
  for (const { pid } of processTree(run.pid)) {
    try {
      process.kill(pid, 'SIGTERM');
    } catch {
      // already gone
    }
  }
  for (let waited = 0; waited < 15_000 && processTree(run.pid).length > 0; waited += 100) await sleep(100);
  killTree(run.pid);
}

/** LibreOffice's lock file beside a document that an ended run left behind would ask the next run a question. */
function removeLocks(file) {
  const lock = path.join(path.dirname(file), `.~lock.${path.basename(file)}#`);
  fs.rmSync(lock, { force: true });
}

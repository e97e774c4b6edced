// A started program and everything it started: CPU time and proportional memory of the whole tree,
// read from /proc.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';

const TICKS = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }).trim()) || 100;

function stat(pid) {
  try {
    const text = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    // The command name may hold spaces and brackets: the fields start after the last ")".
    const f = text.slice(text.lastIndexOf(')') + 2).split(' ');
    return { pid, state: f[0], ppid: Number(f[1]), session: Number(f[3]), utime: Number(f[11]), stime: Number(f[12]), cutime: Number(f[13]), cstime: Number(f[14]) };
  } catch {
    return null; // ended meanwhile
  }
}

/**
 * The living processes below `root` (itself included), found by parent links and by session: a
 * process that was started in the root's session and then left its parent still counts.
 */
export function processTree(root) {
  const all = fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n)).map((n) => stat(Number(n))).filter((s) => s && s.state !== 'Z');
  const byParent = new Map();
  for (const s of all) byParent.set(s.ppid, [...(byParent.get(s.ppid) ?? []), s]);
  const found = new Map();
  const walk = (s) => {
    if (found.has(s.pid)) return;
    found.set(s.pid, s);
    for (const child of byParent.get(s.pid) ?? []) walk(child);
  };
  for (const s of all) if (s.pid === root || s.session === root) walk(s);
  return [...found.values()];
}

/**
 * CPU seconds (user + system) of the tree so far: each living process's own time plus the time of
 * the children it has already reaped.
 */
export function cpuSeconds(tree) {
  return tree.reduce((sum, s) => sum + s.utime + s.stime + s.cutime + s.cstime, 0) / TICKS;
}

/** The sum over the tree of `fields` of each process's smaps_rollup, in MiB. */
function rollupMiB(tree, fields) {
  let kib = 0;
  for (const { pid } of tree) {
    try {
      const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      for (const field of fields) kib += Number(new RegExp(`^${field}:\\s+(\\d+) kB`, 'm').exec(rollup)?.[1] ?? 0);
    } catch {
      // ended meanwhile
    }
  }
  return kib / 1024;
}

/**
 * Proportional set size of the tree, in MiB: shared pages split among the processes that map them,
 * so the libraries' share falls when other programs on the machine map the same ones.
 */
export function pssMiB(tree) {
  return rollupMiB(tree, ['Pss']);
}

/** Pages that only the tree's own processes map, each in one of them (unique set size), in MiB: the same however busy the machine is. */
export function privateMiB(tree) {
  return rollupMiB(tree, ['Private_Clean', 'Private_Dirty']);
}

/** Ends the tree at once; the bench has what it needs from it. */
export function killTree(root) {
  for (const { pid } of processTree(root)) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // already gone
    }
  }
}

/**
 * Runs `work` with this process's main thread pinned to `cpus` (what it spawns meanwhile inherits
 * that), then puts the thread back where it was.
 */
export async function whilePinned(cpus, work) {
  if (!cpus) return work();
  const before = /: (\S+)\s*$/.exec(execFileSync('taskset', ['-cp', String(process.pid)], { encoding: 'utf8' }))[1];
  execFileSync('taskset', ['-cp', cpus, String(process.pid)], { stdio: 'ignore' });
  try {
    return await work();
  } finally {
    execFileSync('taskset', ['-cp', before, String(process.pid)], { stdio: 'ignore' });
  }
}

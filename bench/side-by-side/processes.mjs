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

/** Proportional set size of the tree, in MiB: shared pages split among the processes that map them. */
export function pssMiB(tree) {
  let kib = 0;
  for (const { pid } of tree) {
    try {
      const match = /^Pss:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'));
      if (match) kib += Number(match[1]);
    } catch {
      // ended meanwhile
    }
  }
  return kib / 1024;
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

// A cache of generated files outside the checkout, shared by every clone on the machine: one folder
// per generator and hash of everything the output depends on (the generator's own sources, its
// inputs, the versions of the programs it runs). A hit links the cached files into the output folder
// instead of generating them again.
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import {
  copyFileSync,
  existsSync,
  linkSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  renameSync,
  rmSync,
  statSync,
  unlinkSync,
  writeFileSync,
} from 'node:fs';
import { homedir } from 'node:os';
import { join } from 'node:path';

const COMPLETE = '.build-cache-complete';

export function cacheRoot(env = process.env) {
  const base = env.XDG_CACHE_HOME || join(homedir(), '.cache');
  return join(base, 'tessaron-build');
}

/** Every file below `path` (or `path` itself), sorted, as paths relative to `root`. */
function filesUnder(root, path) {
  const full = join(root, path);
  if (!statSync(full).isDirectory()) return [path];
  return readdirSync(full, { withFileTypes: true })
    .map((entry) => join(path, entry.name))
    .sort()
    .flatMap((child) => filesUnder(root, child));
}

/** The hash of the named files and folders under `root` plus `extra` texts (program versions). */
export function inputsHash(root, inputs, extra = []) {
  const hash = createHash('sha256');
  for (const file of inputs.flatMap((input) => filesUnder(root, input))) {
    hash.update(file).update('\0').update(readFileSync(join(root, file))).update('\0');
  }
  for (const text of extra) hash.update(text).update('\0');
  return hash.digest('hex').slice(0, 24);
}

/** The first line a program prints for `args` (its version), or "missing". */
export function programVersion(program, args) {
  try {
    return `${program} ${execFileSync(program, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).split('\n')[0]}`;
  } catch {
    return `${program} missing`;
  }
}

function relativeFiles(dir, keep) {
  if (!existsSync(dir)) return [];
  return filesUnder(dir, '.').filter((f) => f !== COMPLETE && !keep.includes(f));
}

/**
 * Writes a file under a temporary name and renames it into place: a reader never sees half a file,
 * and a file linked from the build cache is replaced, never changed.
 */
export function replaceFile(path, data) {
  writeFileSync(`${path}.part-${process.pid}`, data);
  renameSync(`${path}.part-${process.pid}`, path);
}

// Hard links where the file systems allow it, copies elsewhere. The generators replace files by
// renaming, never in place, so a linked file is never changed under the cache.
function linkOrCopy(from, to) {
  try {
    linkSync(from, to);
  } catch (error) {
    if (error.code !== 'EXDEV' && error.code !== 'EPERM' && error.code !== 'EMLINK') throw error;
    copyFileSync(from, to);
  }
}

/** Makes `to` hold exactly the files of `from` (files named in `keep` stay untouched). */
export function mirror(from, to, keep = []) {
  mkdirSync(to, { recursive: true });
  const wanted = new Set(relativeFiles(from, keep));
  for (const file of relativeFiles(to, keep)) if (!wanted.has(file)) rmSync(join(to, file), { force: true });
  for (const file of wanted) {
    const source = join(from, file);
    const target = join(to, file);
    if (existsSync(target)) {
      const [a, b] = [statSync(source), statSync(target)];
      if (a.ino === b.ino && a.dev === b.dev) continue;
      unlinkSync(target);
    }
    mkdirSync(join(target, '..'), { recursive: true });
    linkOrCopy(source, target);
  }
  removeEmptyFolders(to);
}

function removeEmptyFolders(dir) {
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    if (!entry.isDirectory()) continue;
    const path = join(dir, entry.name);
    removeEmptyFolders(path);
    if (readdirSync(path).length === 0) rmSync(path, { recursive: true });
  }
}

/** Gives every file of `dir` that shares its bytes with another name (a cache entry) its own copy. */
export function detach(dir) {
  for (const file of relativeFiles(dir, [])) {
    const path = join(dir, file);
    if (statSync(path).nlink < 2) continue;
    copyFileSync(path, `${path}.detach`);
    renameSync(`${path}.detach`, path);
  }
}

/**
 * Brings `outDir` up to date for the given hash: from the cache when an entry is complete there,
 * else by running `generate` (which writes `outDir`) and storing its output. A cache that cannot be
 * written only costs the next build the same work again.
 */
export function cachedOutput({ name, hash, outDir, keep = [], generate, root = cacheRoot(), log = console.log }) {
  const entry = join(root, `${name}-${hash}`);
  if (existsSync(join(entry, COMPLETE))) {
    mirror(entry, outDir, keep);
    log(`${name}: from the build cache (${entry})`);
    return 'cached';
  }
  // The generator may write over files in place: never over those of another cache entry.
  detach(outDir);
  generate();
  const partial = `${entry}.part-${process.pid}`;
  try {
    rmSync(partial, { recursive: true, force: true });
    mirror(outDir, partial, keep);
    writeFileSync(join(partial, COMPLETE), '');
    // Another build may have stored the same entry meanwhile: either copy is right.
    if (!existsSync(entry)) renameSync(partial, entry);
  } catch (error) {
    log(`${name}: not stored in the build cache: ${error.message}`);
  } finally {
    rmSync(partial, { recursive: true, force: true });
  }
  return 'generated';
}

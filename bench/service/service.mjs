// The real Tessaron service for the benches: a fresh data folder, one account made with --add-user,
// listening on a free loopback port.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const serviceBinary = process.env.TESSARON_SERVICE_BINARY || path.join(repo, 'build', 'tessaron-service');

/** Adds an account to the data folder (beside a running service, too). */
export function addUser(binary, data, email, password) {
  const added = spawnSync(binary, ['--data', data, '--add-user', email], { input: `${password}\n` });
  if (added.status !== 0) throw new Error(`--add-user failed: ${added.stderr}`);
}

/**
 * Starts the service (`binary`, else `serviceBinary`); resolves with its address, the account, its
 * data folder and `stop()` (`stop({ keepData: true })` leaves the folder for the caller to read and remove).
 * `data` starts it on a folder kept from an earlier run (the account is already there); `args` and
 * `env` go to the service's command line and environment.
 */
export async function startService({ email = 'bench@example.org', password = 'bench password', logFile = null, binary = serviceBinary,
  data: kept = null, args = [], env = {} } = {}) {
  const data = kept ?? fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-service-bench-'));
  if (!kept) addUser(binary, data, email, password);
  // Its request log (one line per request, with the time it took) goes to `logFile` when given.
  const log = logFile ? fs.openSync(logFile, 'a') : 'ignore';
  const service = spawn(binary, ['--data', data, '--port', '0', ...args],
    { stdio: ['ignore', 'pipe', log], env: { ...process.env, ...env } });
  if (logFile) fs.closeSync(log);
  const lines = readline.createInterface({ input: service.stdout });
  const base = await new Promise((resolve, reject) => {
    lines.on('line', (line) => line.startsWith('listening on ') && resolve(line.slice('listening on '.length)));
    service.on('exit', () => reject(new Error('the service did not start')));
  });
  return {
    base,
    email,
    password,
    pid: service.pid,
    data,
    /** Adds another account beside the running service. */
    addUser(otherEmail, otherPassword) {
      const more = spawnSync(binary, ['--data', data, '--add-user', otherEmail], { input: `${otherPassword}\n` });
      if (more.status !== 0) throw new Error(`--add-user failed: ${more.stderr}`);
    },
    async stop({ keepData = false } = {}) {
      if (service.exitCode === null) {
        service.kill('SIGTERM');
        await new Promise((r) => service.once('exit', r));
      }
      if (!keepData) fs.rmSync(data, { recursive: true, force: true });
    },
  };
}

/** Signs in over plain HTTP; resolves with the reply ({ accessToken, refreshToken, user }). */
export async function signIn(base, email, password) {
  const reply = await fetch(base + '/auth/login', {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ email, password }),
  });
  if (!reply.ok) throw new Error(`sign-in failed: ${reply.status} ${await reply.text()}`);
  return reply.json();
}

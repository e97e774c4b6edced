// A private, unlocked keyring on the bench's session bus, as a signed-in desktop has: the editor keeps
// its refresh token there. Without it the bus would start one that asks for a password nobody types.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function secretServiceOwned() {
  try {
    const reply = execFileSync('dbus-send', ['--session', '--print-reply', '--dest=org.freedesktop.DBus', '/org/freedesktop/DBus',
      'org.freedesktop.DBus.NameHasOwner', 'string:org.freedesktop.secrets'], { encoding: 'utf8' });
    return /boolean true/.test(reply);
  } catch {
    return false;
  }
}

export async function startKeyring() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-keyring-'));
  const env = { ...process.env, XDG_DATA_HOME: root, XDG_RUNTIME_DIR: root };
  const daemon = spawn('gnome-keyring-daemon', ['--foreground', '--unlock', '--components=secrets'], { env, stdio: ['pipe', 'ignore', 'ignore'] });
  // The login keyring is made with this password and left unlocked.
  daemon.stdin.end('bench');
  for (let waited = 0; !secretServiceOwned(); waited += 100) {
    if (daemon.exitCode !== null || waited > 20_000) throw new Error('the keyring did not start');
    await sleep(100);
  }
  return {
    async stop() {
      if (daemon.exitCode === null) {
        daemon.kill('SIGTERM');
        await new Promise((r) => daemon.once('exit', r));
      }
      fs.rmSync(root, { recursive: true, force: true });
    },
  };
}

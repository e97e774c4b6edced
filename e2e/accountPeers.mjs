// The real peers of the account tests: the test build of the Tessaron service on 127.0.0.1:0, a
// private session bus with its own unlocked gnome-keyring (or a keyring that never answers), and a
// private XDG folder whose web-link handler is Debian's chromium, driven headless by
// e2e/browserHandler.mjs.
import { execFile, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..');
const run = promisify(execFile);

/** Reads `child`'s standard output until every prefix has been seen; their values by prefix. */
function linesAfter(child, prefixes, what) {
  return new Promise((resolve, reject) => {
    const found = {};
    const lines = readline.createInterface({ input: child.stdout });
    const fail = () => reject(new Error(`${what} did not start`));
    child.once('exit', fail);
    lines.on('line', (line) => {
      for (const prefix of prefixes) if (line.startsWith(prefix)) found[prefix] = line.slice(prefix.length).trim();
      if (prefixes.every((p) => p in found)) {
        child.off('exit', fail);
        resolve(found);
      }
    });
  });
}

export class TestService {
  /** `extraArgs`: more options of the service (its AI settings, for one). */
  constructor(dataDir, extraArgs = []) {
    this.dataDir = dataDir;
    this.extraArgs = extraArgs;
    this.port = 0;
  }

  /** Starts (again) on the port it had, so the editor's address stays valid across a restart. */
  async start() {
    this.child = spawn(path.join(repo, 'build', 'test', 'tessaron-service'),
      ['--port', String(this.port), '--data', this.dataDir, '--scrypt-n', '16', ...this.extraArgs],
      { stdio: ['ignore', 'pipe', fs.openSync(`${this.dataDir}.log`, 'a')] });
    const found = await linesAfter(this.child, ['listening on ', 'test control token '], 'the service');
    this.url = found['listening on '];
    this.token = found['test control token '];
    this.port = Number(new URL(this.url).port);
  }

  async stop() {
    if (!this.child || this.child.exitCode !== null) return;
    const exited = new Promise((r) => this.child.once('exit', r));
    this.child.kill('SIGTERM');
    await exited;
  }

  async control(method, route, body) {
    const response = await fetch(`${this.url}/__test/${route}`, {
      method,
      headers: { 'content-type': 'application/json', 'x-test-token': this.token },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    if (!response.ok) throw new Error(`${method} /__test/${route}: ${response.status} ${await response.text()}`);
    return response.status === 204 ? null : response.json();
  }

  addUser(email, password, name) {
    return this.control('POST', 'users', { email, password, name });
  }

  fault(fault) {
    return this.control('POST', 'faults', fault);
  }

  async requests() {
    return (await this.control('GET', 'requests')).requests;
  }
}

/** A session bus of its own; `serviceDir` adds bus-activated services, `startTimeoutMs` how long a start may take. */
async function startBus(dir, { serviceDir, startTimeoutMs } = {}) {
  fs.mkdirSync(dir, { recursive: true });
  const config = path.join(dir, 'bus.conf');
  fs.writeFileSync(config, `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=${dir}</listen>
  ${serviceDir ? `<servicedir>${serviceDir}</servicedir>` : ''}
  ${startTimeoutMs ? `<limit name="service_start_timeout">${startTimeoutMs}</limit>` : ''}
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
`);
  const child = spawn('dbus-daemon', [`--config-file=${config}`, '--nofork', '--print-address=1'], { stdio: ['ignore', 'pipe', 'ignore'] });
  const address = await new Promise((resolve, reject) => {
    child.once('exit', () => reject(new Error('dbus-daemon did not start')));
    readline.createInterface({ input: child.stdout }).once('line', resolve);
  });
  // Services the bus starts inherit this pipe: left open it would keep the test process alive.
  child.stdout.destroy();
  const stop = () => child.kill('SIGTERM');
  return { child, address, stop };
}

/** A private bus with an unlocked gnome-keyring on it. */
export async function startKeyring(dir) {
  const home = path.join(dir, 'home');
  const runtime = path.join(dir, 'run');
  fs.mkdirSync(path.join(home, 'data'), { recursive: true });
  fs.mkdirSync(runtime, { recursive: true, mode: 0o700 });
  const bus = await startBus(path.join(dir, 'bus'));
  const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: bus.address, HOME: home, XDG_DATA_HOME: path.join(home, 'data'), XDG_RUNTIME_DIR: runtime };
  // A keyring made and unlocked with a throw-away password; it ends with its bus.
  await new Promise((resolve, reject) => {
    const daemon = execFile('gnome-keyring-daemon', ['--unlock', '--components=secrets'], { env }, (error) => (error ? reject(error) : resolve()));
    daemon.stdin.end('keyring-test');
  });
  return {
    address: bus.address,
    env,
    /** What `secret-tool search` finds for the editor's refresh-token item ('' when nothing). */
    async search() {
      try {
        const { stdout, stderr } = await run('secret-tool', ['search', '--all', 'service', 'kr.tessaron.slides.desktop', 'user', 'refresh-token'], { env });
        return stdout + stderr;
      } catch (error) {
        return `${error.stdout ?? ''}${error.stderr ?? ''}`;
      }
    },
    stop: bus.stop,
  };
}

/** A private bus on which the Secret Service is started on demand and never takes its name: every call waits. */
export async function startSilentKeyring(dir) {
  const services = path.join(dir, 'services');
  fs.mkdirSync(services, { recursive: true });
  // The bus starts it apart from itself: it tells its process id so that it can be ended.
  const stuck = path.join(dir, 'stuck.sh');
  const stuckPid = path.join(dir, 'stuck.pid');
  fs.writeFileSync(stuck, `#!/bin/sh\necho $$ > '${stuckPid}'\nexec sleep 600\n`, { mode: 0o755 });
  fs.writeFileSync(path.join(services, 'org.freedesktop.secrets.service'),
    `[D-BUS Service]\nName=org.freedesktop.secrets\nExec=${stuck}\n`);
  const bus = await startBus(path.join(dir, 'bus'), { serviceDir: services, startTimeoutMs: 300_000 });
  const stop = () => {
    if (fs.existsSync(stuckPid)) {
      try {
        process.kill(Number(fs.readFileSync(stuckPid, 'utf8')), 'SIGTERM');
      } catch {
        // already gone
      }
    }
    bus.stop();
  };
  return { address: bus.address, stop };
}

/**
 * XDG folders whose handler of http links is e2e/browserHandler.mjs. What the handler does with the
 * next page is read from `mode` in `dir` (see there).
 */
export function browserHandlerHome(dir) {
  const config = path.join(dir, 'config');
  const data = path.join(dir, 'data');
  fs.mkdirSync(config, { recursive: true });
  fs.mkdirSync(path.join(data, 'applications'), { recursive: true });
  fs.writeFileSync(path.join(data, 'applications', 'tessaron-test-browser.desktop'),
    `[Desktop Entry]
Type=Application
Name=Test browser
Exec=${process.execPath} ${path.join(here, 'browserHandler.mjs')} ${dir} %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
NoDisplay=true
`);
  fs.writeFileSync(path.join(config, 'mimeapps.list'),
    `[Default Applications]\nx-scheme-handler/http=tessaron-test-browser.desktop\nx-scheme-handler/https=tessaron-test-browser.desktop\n`);
  return {
    env: { XDG_CONFIG_HOME: config, XDG_DATA_HOME: data },
    setMode: (mode) => fs.writeFileSync(path.join(dir, 'mode'), JSON.stringify(mode)),
    log: () => (fs.existsSync(path.join(dir, 'log')) ? fs.readFileSync(path.join(dir, 'log'), 'utf8') : ''),
  };
}

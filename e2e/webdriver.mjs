// A small WebDriver client for WebKitWebDriver: just the endpoints the whole-program tests use.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import { setTimeout as sleep } from 'node:timers/promises';

export async function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}


/** Every living process below `root`, read from /proc. */
function descendants(root) {
  const children = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
    } catch {
      continue; // ended meanwhile
    }
    // The command name may hold spaces and brackets: the fields start after the last ")".
    const [state, ppid] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    if (state === 'Z') continue;
    const list = children.get(Number(ppid)) ?? [];
    list.push(Number(name));
    children.set(Number(ppid), list);
  }
  const found = [];
  const walk = (pid) => {
    for (const child of children.get(pid) ?? []) {
      found.push(child);
      walk(child);
    }
  };
  walk(root);
  return found;
}

function alive(pid) {
  try {
    return !fs.readFileSync(`/proc/${pid}/stat`, 'utf8').includes(') Z ');
  } catch {
    return false;
  }
}

export class Session {
  constructor(base, id, driver) {
    this.base = base;
    this.id = id;
    this.driver = driver;
  }

  async command(method, path, body) {
    const response = await fetch(`${this.base}/session/${this.id}${path}`, {
      method,
      headers: body ? { 'content-type': 'application/json' } : undefined,
      body: body ? JSON.stringify(body) : undefined,
    });
    const data = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${data.value?.error}: ${data.value?.message}`);
    return data.value;
  }

  /** Runs a script in the page; its last argument is the callback that finishes it. */
  executeAsync(script, args = []) {
    return this.command('POST', '/execute/async', { script, args });
  }

  execute(script, args = []) {
    return this.command('POST', '/execute/sync', { script, args });
  }

  url() {
    return this.command('GET', '/url');
  }

  /**
   * The viewport as a base64 PNG. The driver takes it after the view's next drawn frame, and a view
   * drawn without GL compositing draws no frame while nothing on it changes: a transparent dot that
   * changes every animation frame keeps frames coming until the picture is taken.
   */
  async screenshot() {
    await this.execute(`
      const dot = document.createElement('div');
      dot.setAttribute('data-e2e-frames', '');
      dot.setAttribute('aria-hidden', 'true');
      dot.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;pointer-events:none;background:transparent';
      document.body.append(dot);
      let odd = false;
      const tick = () => {
        if (!dot.isConnected) return;
        odd = !odd;
        dot.style.opacity = odd ? '0.5' : '1';
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);`);
    try {
      return await this.command('GET', '/screenshot');
    } finally {
      await this.execute(`document.querySelectorAll('[data-e2e-frames]').forEach((dot) => dot.remove());`);
    }
  }

  setScriptTimeout(ms) {
    return this.command('POST', '/timeouts', { script: ms });
  }

  async quit() {
    // The program the driver started: a window that holds its close back (unsaved changes) would
    // otherwise outlive the session and keep the test run waiting.
    const program = this.driver.pid ? descendants(this.driver.pid) : [];
    try {
      await fetch(`${this.base}/session/${this.id}`, { method: 'DELETE' });
    } catch {
      // the driver may already have lost the browser
    } finally {
      this.driver.kill('SIGTERM');
      await new Promise((r) => (this.driver.exitCode !== null ? r() : this.driver.once('exit', r)));
      for (let waited = 0; waited < 2000 && program.some(alive); waited += 50) await sleep(50);
      for (const pid of program) {
        try {
          if (alive(pid)) process.kill(pid, 'SIGKILL');
        } catch {
          // already gone
        }
      }
    }
  }
}

/** Starts WebKitWebDriver and a session that launches `binary` with `args` and `env`. */
export async function startSession({ binary, args = [], env = process.env }) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let driverLog = '';
  driver.stderr.on('data', (d) => (driverLog += d));
  const base = `http://127.0.0.1:${port}`;
  for (let i = 0; ; i++) {
    try {
      const r = await fetch(`${base}/status`);
      if (r.ok) break;
    } catch {
      if (driver.exitCode !== null || i > 100) throw new Error(`WebKitWebDriver did not start: ${driverLog}`);
      await sleep(100);
    }
  }
  const response = await fetch(`${base}/session`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation', ...args] } } },
    }),
  });
  const data = await response.json();
  if (!response.ok) {
    driver.kill('SIGTERM');
    throw new Error(`session not created: ${JSON.stringify(data.value)} ${driverLog}`);
  }
  return new Session(base, data.value.sessionId, driver);
}

/**
 * startSession through a small launcher that records the program's process id and, when it ends,
 * its exit code (or the signal that ended it) in `dir`, so a test can wait for the process itself
 * instead of racing the driver.
 */
export async function startTracedSession({ binary, args = [], rawArgs = [], env = process.env, dir }) {
  const fs = await import('node:fs');
  const path = await import('node:path');
  const launcher = path.join(dir, 'launch.sh');
  const pidFile = path.join(dir, 'pid');
  const exitFile = path.join(dir, 'exit');
  // Arguments given as bytes (names that are not UTF-8) cannot travel through the driver's JSON.
  const raw = rawArgs.map((b) => `"$(printf '${[...b].map((x) => '\\' + x.toString(8).padStart(3, '0')).join('')}')"`).join(' ');
  fs.writeFileSync(
    launcher,
    `#!/bin/sh
# The program dies with the launcher, however the driver ends it.
setpriv --pdeathsig KILL "${binary}" "$@" ${raw} 2>>"${dir}/stderr" &
child=$!
echo $child > "${pidFile}"
trap 'kill $child 2>/dev/null' TERM INT
wait $child
code=$?
echo $code > "${exitFile}.part" && mv "${exitFile}.part" "${exitFile}"
exit $code
`,
    { mode: 0o755 },
  );
  const session = await startSession({ binary: launcher, args, env });
  session.pid = () => Number(fs.readFileSync(pidFile, 'utf8'));
  /** The exit status once the process has ended (128 + n for a signal), or null after `ms`. */
  session.waitExit = async (ms = 20_000) => {
    for (let waited = 0; waited < ms; waited += 50) {
      if (fs.existsSync(exitFile)) return Number(fs.readFileSync(exitFile, 'utf8'));
      await sleep(50);
    }
    return null;
  };
  return session;
}

// A small WebDriver client for WebKitWebDriver: just the endpoints the whole-program tests use.
import { spawn } from 'node:child_process';
import net from 'node:net';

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

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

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

  setScriptTimeout(ms) {
    return this.command('POST', '/timeouts', { script: ms });
  }

  async quit() {
    try {
      await fetch(`${this.base}/session/${this.id}`, { method: 'DELETE' });
    } catch {
      // the driver may already have lost the browser
    } finally {
      this.driver.kill('SIGTERM');
      await new Promise((r) => (this.driver.exitCode !== null ? r() : this.driver.once('exit', r)));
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

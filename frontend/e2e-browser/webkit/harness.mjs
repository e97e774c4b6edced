// WebKitGTK for browser checks: a private Xvfb display, WebKitWebDriver on a free port and a
// MiniBrowser session on it. MiniBrowser runs the same engine as the editor window, which itself
// only shows the embedded editor page, so test pages open here.
// Where a program is missing the checks are skipped, except in CI, where that is a failure.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { accessSync, constants, existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { delimiter, dirname, join } from 'node:path';
import { describe, it } from 'node:test';
import { freePort } from '../../../e2e/webdriver.mjs';
import { waitForPageMark } from '../waitWithProgress.mjs';
import { consoleHookSource } from './consoleHook.mjs';

export { consoleHookPlugin } from './consoleHook.mjs';

export const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
export const inCI = Boolean(process.env.CI) && process.env.CI !== 'false' && process.env.CI !== '0';

const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A run that dies before its clean-up must not leave a display or driver behind.
const running = new Set();
process.once('exit', () => {
  for (const child of running) child.kill('SIGTERM');
});
function track(child) {
  running.add(child);
  child.once('exit', () => running.delete(child));
  return child;
}

function onPath(program) {
  return (process.env.PATH ?? '').split(delimiter).some((dir) => {
    try {
      accessSync(join(dir || '.', program), constants.X_OK);
      return true;
    } catch {
      return false;
    }
  });
}

/** The programs a WebKitGTK check needs that this machine lacks. */
export function missingPrograms() {
  return [
    !onPath('WebKitWebDriver') && 'WebKitWebDriver (webkit2gtk-driver)',
    !onPath('Xvfb') && 'Xvfb',
    !existsSync(MINIBROWSER) && 'MiniBrowser (libwebkit2gtk-4.1-0)',
  ].filter(Boolean);
}

/** Why WebKitGTK checks cannot run here, or null when they can. */
export function unavailableReason() {
  const missing = missingPrograms();
  return missing.length > 0 ? `${missing.join(', ')} not installed` : null;
}

/**
 * A node:test suite that needs WebKitGTK: `body` declares its hooks and cases. Without the
 * programs it is one failing case in CI and one skipped case elsewhere.
 */
export function describeWebKit(name, body) {
  const reason = unavailableReason();
  describe(name, () => {
    if (reason === null) return body();
    if (inCI) it('has WebKitGTK, its driver and a display server', () => assert.fail(reason));
    else it('runs in WebKitGTK', { skip: reason }, () => {});
  });
}

/** A private display: Xvfb picks a free number and writes it to the descriptor it is given. */
export function startXvfb({ width = 1600, height = 1200 } = {}) {
  return new Promise((resolve, reject) => {
    const xvfb = track(spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'], {
      stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
    }));
    let errors = '';
    let number = '';
    const stop = async () => {
      if (xvfb.exitCode !== null || xvfb.signalCode !== null) return;
      const exited = new Promise((r) => xvfb.once('exit', r));
      xvfb.kill('SIGTERM');
      await exited;
    };
    xvfb.stderr.on('data', (d) => (errors += d));
    xvfb.stdio[3].on('data', (d) => {
      number += d;
      if (number.includes('\n')) resolve({ name: ':' + number.trim(), stop });
    });
    xvfb.once('error', reject);
    xvfb.once('exit', (code) => reject(new Error(`Xvfb exited with ${code}: ${errors}`)));
  });
}

async function request(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? undefined : { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const data = await response.json();
  if (!response.ok) {
    const v = data.value ?? data;
    throw new Error(`${method} ${path}: ${v.error ?? ''}: ${v.message ?? JSON.stringify(v)}`);
  }
  return data.value;
}

/** Starts WebKitWebDriver on `display`; retries on another port if one was taken meanwhile. */
async function startDriver(display) {
  let log = '';
  for (let attempt = 0; attempt < 3; attempt++) {
    const port = await freePort();
    const driver = track(
      spawn('WebKitWebDriver', [`--port=${port}`], {
        env: { ...process.env, DISPLAY: display },
        stdio: ['ignore', 'ignore', 'pipe'],
      }),
    );
    driver.stderr.on('data', (d) => (log += d));
    const base = `http://127.0.0.1:${port}`;
    for (let i = 0; i < 100 && driver.exitCode === null; i++) {
      try {
        if ((await fetch(base + '/status')).ok) return { driver, base };
      } catch {
        // not listening yet
      }
      await delay(100);
    }
    driver.kill('SIGTERM');
  }
  throw new Error(`WebKitWebDriver did not start: ${log}`);
}

export class WebKitSession {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  command(method, path, body) {
    return request(this.base, method, `/session/${this.id}${path}`, body);
  }

  /** Runs `fn` (a function or its source) in the page with `args`; a returned promise is awaited. */
  execute(fn, ...args) {
    const script = typeof fn === 'function' ? `return (${fn}).apply(null, arguments);` : fn;
    return this.command('POST', '/execute/sync', { script, args });
  }

  navigate(url) {
    return this.command('POST', '/url', { url });
  }

  setScriptTimeout(ms) {
    return this.command('POST', '/timeouts', { script: ms });
  }

  /** Runs `fn` in the page with one argument; the form the shared waits and checks call. */
  inPage(fn, arg) {
    return this.execute(fn, arg);
  }

  /**
   * Waits for a page that is loading to show `mark` (see waitForPageMark): fails only when it has
   * stopped loading, drawing and loading faces for a while.
   */
  waitForMark(mark, options) {
    return waitForPageMark((fn, arg) => this.execute(fn, arg), mark, options);
  }

  /** Polls `fn` in the page until it returns something truthy. */
  async waitFor(fn, { timeout = 30_000, what = 'the page' } = {}, ...args) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.execute(fn, ...args).catch(() => undefined);
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await delay(100);
    }
  }

  /** Sizes the window; MiniBrowser's toolbar takes part of it. */
  setWindowSize(width, height) {
    return this.command('POST', '/window/rect', { width, height });
  }

  /** Keeps the console hook from now on (for pages not served with consoleHookPlugin). */
  installConsoleHook() {
    return this.execute(consoleHookSource);
  }

  /** What the console hook has kept, and empties it. */
  takeProblems() {
    return this.execute(() => (window.__pageProblems ?? ['the console hook is not installed']).splice(0));
  }

  keyActions(actions) {
    return this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  /**
   * The viewport as PNG bytes, written to `file` when given. With `selector`, that element is
   * scrolled to the top first: the driver's element shots come out black below the first screen.
   */
  async screenshot(file, selector) {
    if (selector) {
      const found = await this.execute(
        (sel) => {
          const el = document.querySelector(sel);
          if (!el) return false;
          el.scrollIntoView({ block: 'start' });
          return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))));
        },
        selector,
      );
      if (!found) throw new Error(`no element for ${selector}`);
    }
    const png = await this.command('GET', '/screenshot');
    const bytes = Buffer.from(png, 'base64');
    if (file) {
      mkdirSync(dirname(file), { recursive: true });
      writeFileSync(file, bytes);
    }
    return bytes;
  }
}

/**
 * Opens MiniBrowser on a private display. `args` go to MiniBrowser (its web settings, e.g.
 * "--enable-webgl=true"). Returns the session and a `close` that ends all three programs.
 */
export async function openWebKit({ width = 1500, height = 1100, args = [] } = {}) {
  const display = await startXvfb({ width: width + 100, height: height + 100 });
  let driver;
  try {
    const started = await startDriver(display.name);
    driver = started.driver;
    const created = await request(started.base, 'POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation', ...args] } } },
    });
    const session = new WebKitSession(started.base, created.sessionId);
    await session.setWindowSize(width, height).catch(() => {});
    const close = async () => {
      await session.command('DELETE', '').catch(() => {});
      if (driver.exitCode === null) {
        const exited = new Promise((r) => driver.once('exit', r));
        driver.kill('SIGTERM');
        await exited;
      }
      await display.stop();
    };
    return { session, display: display.name, close };
  } catch (error) {
    driver?.kill('SIGTERM');
    await display.stop();
    throw error;
  }
}

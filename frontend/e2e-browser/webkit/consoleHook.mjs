// The page-side console hook of the WebKitGTK checks, and the two ways pages get it first: a Vite
// plugin on a check file's own server, or a front for a server the run shares (see viteServer.mjs).
import { request as httpRequest, createServer } from 'node:http';
import { connect } from 'node:net';

/** The hook plugin's name: a shared server's key names the plugins it is served with. */
export const CONSOLE_HOOK = 'webkit-console-hook';

/** Source of a page-side hook that keeps console errors and warnings, uncaught errors and failed loads. */
export const consoleHookSource = `(() => {
  if (window.__pageProblems) return;
  const problems = (window.__pageProblems = []);
  const text = (args) => args.map((a) => (a instanceof Error ? a.message : typeof a === 'string' ? a : (() => { try { return JSON.stringify(a); } catch { return String(a); } })())).join(' ');
  for (const level of ['error', 'warn']) {
    const original = console[level].bind(console);
    console[level] = (...args) => { problems.push(level + ': ' + text(args)); original(...args); };
  }
  window.addEventListener('error', (e) => {
    const t = e.target;
    if (t && t !== window && t.nodeType === 1) problems.push('failed to load: ' + (t.currentSrc || t.src || t.href || t.tagName));
    else problems.push('page error: ' + (e.message || e.error));
  }, true);
  window.addEventListener('unhandledrejection', (e) => problems.push('unhandled rejection: ' + text([e.reason])));
  if (document.fonts) document.fonts.addEventListener('loadingerror', (e) => problems.push('font failed: ' + e.fontfaces.map((f) => f.family).join(', ')));
})();`;

/**
 * A Vite plugin that puts the console hook first in every served page, so problems from the
 * first script on are kept: WebKit's WebDriver offers no console log.
 */
export function consoleHookPlugin() {
  return {
    name: CONSOLE_HOOK,
    transformIndexHtml: () => [{ tag: 'script', children: consoleHookSource, injectTo: 'head-prepend' }],
  };
}

/** The hook as its own script tag, put right after the page's <head> as the plugin puts it. */
export function withConsoleHook(html) {
  const tag = `<script>${consoleHookSource}</script>`;
  const head = /<head[^>]*>/i.exec(html);
  return head ? html.slice(0, head.index + head[0].length) + tag + html.slice(head.index + head[0].length) : tag + html;
}

/**
 * A front on a free loopback port for the server at `target` (an address): every request and
 * socket upgrade is passed on as it is, and an HTML page comes back with the hook first, as
 * consoleHookPlugin serves it. So checks that need the hook share a server's compiled modules with
 * those that do not. Resolves with its address and a `close`.
 */
export function startConsoleHookFront(target) {
  const { hostname, port } = new URL(target);
  const sockets = new Set();
  const front = createServer((req, res) => {
    const upstream = httpRequest({ host: hostname, port, method: req.method, path: req.url, headers: req.headers }, (answer) => {
      const html = /^text\/html\b/i.test(answer.headers['content-type'] ?? '') && !answer.headers['content-encoding'];
      if (!html) {
        res.writeHead(answer.statusCode, answer.rawHeaders);
        answer.pipe(res);
        return;
      }
      const chunks = [];
      answer.on('data', (chunk) => chunks.push(chunk));
      answer.on('end', () => {
        const body = Buffer.from(withConsoleHook(Buffer.concat(chunks).toString('utf8')));
        // Its validator is the page's without the hook.
        const headers = { ...answer.headers, 'content-length': String(body.length) };
        delete headers.etag;
        delete headers['transfer-encoding'];
        res.writeHead(answer.statusCode, headers);
        res.end(body);
      });
    });
    upstream.on('error', (error) => {
      if (!res.headersSent) res.writeHead(502, { 'content-type': 'text/plain' });
      res.end(`console hook front: ${error.message}`);
    });
    req.pipe(upstream);
  });
  // The dev server's own socket (its client connects to the page's port) goes through untouched.
  front.on('upgrade', (req, socket, head) => {
    const upstream = connect(Number(port), hostname, () => {
      let lines = `${req.method} ${req.url} HTTP/${req.httpVersion}\r\n`;
      for (let i = 0; i < req.rawHeaders.length; i += 2) lines += `${req.rawHeaders[i]}: ${req.rawHeaders[i + 1]}\r\n`;
      upstream.write(lines + '\r\n');
      if (head.length > 0) upstream.write(head);
      socket.pipe(upstream).pipe(socket);
    });
    const end = () => {
      socket.destroy();
      upstream.destroy();
    };
    upstream.on('error', end);
    socket.on('error', end);
    upstream.on('close', end);
    socket.on('close', end);
  });
  front.on('connection', (socket) => {
    sockets.add(socket);
    socket.once('close', () => sockets.delete(socket));
  });
  return new Promise((resolve, reject) => {
    front.once('error', reject);
    front.listen(0, '127.0.0.1', () => {
      const close = () =>
        new Promise((done) => {
          for (const socket of sockets) socket.destroy();
          front.close(() => done());
        });
      resolve({ url: `http://127.0.0.1:${front.address().port}/`, close });
    });
  });
}

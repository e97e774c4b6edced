// The window's stand-in picture route for page servers that run without it (browser tests, benches):
// "/templates/photos/<photo id>-<1280|480>.webp" and "/avatars/<spec>.webp" answered by
// build/stand-in-picture, which draws exactly what the window serves. One drawing process serves
// every request in turn; pictures are kept in memory.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const standInPictureTool = join(root, 'build', 'stand-in-picture');

const pictureAddress = /^\/(?:templates\/photos\/(?:gcs-)?photo-[0-9]{9,16}-[0-9a-f]{6,20}-(?:1280|480)|avatars\/[a-z][a-z-]{0,31}\.c[0-9]{2}\.(?:neutral|happy|left|right))\.webp$/;

const drawn = new Map();
let drawer = null;

// The drawing process: addresses go in one a line, answers come back in order as a byte count line
// and the bytes. `prefix` runs it under another command (a bench pins it to a core with taskset);
// `background` lets the caller's process end without waiting for it.
export function startPictureDrawer({ prefix = [], background = false } = {}) {
  if (!existsSync(standInPictureTool)) throw new Error(`${standInPictureTool} is missing: build it with "cmake --build build --target stand-in-picture"`);
  const [command, ...args] = [...prefix, standInPictureTool, '--serve'];
  const child = spawn(command, args, { stdio: ['pipe', 'pipe', 'inherit'] });
  const waiting = [];
  let buffer = Buffer.alloc(0);
  child.stdout.on('data', (chunk) => {
    buffer = Buffer.concat([buffer, chunk]);
    for (;;) {
      const end = buffer.indexOf(10);
      if (end < 0) return;
      const size = Number(buffer.subarray(0, end).toString());
      if (buffer.length < end + 1 + size) return;
      const bytes = buffer.subarray(end + 1, end + 1 + size);
      buffer = buffer.subarray(end + 1 + size);
      const { resolve, reject } = waiting.shift();
      if (size > 0) resolve(Buffer.from(bytes));
      else reject(new Error('no picture'));
    }
  });
  const fail = (error) => {
    for (const { reject } of waiting.splice(0)) reject(error);
    if (drawer?.pid === child.pid) drawer = null;
  };
  child.on('error', fail);
  child.on('exit', () => fail(new Error('the drawing process ended')));
  if (background) {
    child.unref();
    child.stdin.unref?.();
    child.stdout.unref?.();
  }
  return {
    pid: child.pid,
    end: () => child.stdin.end(),
    draw: (path) =>
      new Promise((resolve, reject) => {
        waiting.push({ resolve, reject });
        child.stdin.write(path + '\n');
      }),
  };
}

/** The WebP bytes of the picture at a page path, or null when the path names none. */
export function standInPicture(path) {
  if (!pictureAddress.test(path)) return null;
  if (!drawn.has(path)) {
    drawer ??= startPictureDrawer({ background: true }); // a page server that closes does not wait for it
    const bytes = drawer.draw(path);
    bytes.catch(() => drawn.delete(path));
    drawn.set(path, bytes);
  }
  return drawn.get(path);
}

/** Connect-style middleware (Vite, node:http): answers picture addresses, passes every other request on. */
export function standInPictureRoute(req, res, next) {
  const picture = standInPicture((req.url ?? '').split('?')[0]);
  if (!picture) return next();
  picture.then(
    (bytes) => {
      res.setHeader('content-type', 'image/webp');
      res.end(bytes);
    },
    (error) => {
      res.statusCode = 500;
      res.end(String(error?.message ?? error));
    },
  );
}

// The window's stand-in picture route for page servers that run without it (browser tests, benches):
// "/templates/photos/<photo id>-<1280|480>.webp" and "/avatars/<spec>.webp" answered by
// build/stand-in-picture, which draws exactly what the window serves. Pictures are kept in memory.
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const standInPictureTool = join(root, 'build', 'stand-in-picture');

const pictureAddress = /^\/(?:templates\/photos\/(?:gcs-)?photo-[0-9]{9,16}-[0-9a-f]{6,20}-(?:1280|480)|avatars\/[a-z][a-z-]{0,31}\.c[0-9]{2}\.(?:neutral|happy|left|right))\.webp$/;

const drawn = new Map();

/** The WebP bytes of the picture at a page path, or null when the path names none. */
export function standInPicture(path) {
  if (!pictureAddress.test(path)) return null;
  if (!drawn.has(path)) {
    if (!existsSync(standInPictureTool)) throw new Error(`${standInPictureTool} is missing: build it with "cmake --build build --target stand-in-picture"`);
    const bytes = new Promise((resolve, reject) =>
      execFile(standInPictureTool, [path], { encoding: 'buffer', maxBuffer: 8 << 20 }, (error, stdout) => (error ? reject(error) : resolve(stdout))),
    );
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

import { createHash } from 'node:crypto';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  assetNameFor,
  fileExtension,
  isImageExtension,
  isVideoExtension,
  mediaMimeType,
  toBase64,
} from './media';

// The page's media module keeps the asset folder for the life of the page: each test gets a fresh one.
async function freshMedia() {
  vi.resetModules();
  return import('./media');
}

type Route = (url: string, init?: RequestInit) => Response | Promise<Response>;
const json = (value: unknown, status = 200) =>
  new Response(JSON.stringify(value), { status, headers: { 'content-type': 'application/json' } });
const octets = (data: Uint8Array) =>
  new Response(data as Uint8Array<ArrayBuffer>, { status: 200, headers: { 'content-type': 'application/octet-stream' } });

let fetchMock: ReturnType<typeof vi.fn>;
function serve(route: Route) {
  fetchMock = vi.fn(async (url: string, init?: RequestInit) => route(url, init));
  vi.stubGlobal('fetch', fetchMock);
}
const callsTo = (url: string) => fetchMock.mock.calls.filter(([u]) => u === url).length;

afterEach(() => vi.unstubAllGlobals());

describe('extensions and MIME types', () => {
  it.each([
    ['Holiday.JPEG', 'jpeg'],
    ['/home/me/archive.tar.gz', 'gz'],
    ['C:\\Decks\\clip.M4V', 'm4v'],
    ['notes.config', ''],
    ['README', ''],
    ['/home/me/v1.2/photo', ''],
    ['/home/me/v1.2/photo.png', 'png'],
    ['file.', ''],
    ['file.pn g', ''],
  ])('fileExtension(%j) is %j', (name, ext) => {
    expect(fileExtension(name)).toBe(ext);
  });

  it('splits media into pictures and videos, case-sensitively', () => {
    const pictures = ['png', 'jpg', 'jpeg', 'gif', 'webp', 'bmp', 'svg'];
    const videos = ['mp4', 'webm', 'mov', 'm4v'];
    for (const ext of pictures) expect([isImageExtension(ext), isVideoExtension(ext)]).toEqual([true, false]);
    for (const ext of videos) expect([isImageExtension(ext), isVideoExtension(ext)]).toEqual([false, true]);
    for (const ext of ['PNG', 'tiff', 'pptx', '']) expect([isImageExtension(ext), isVideoExtension(ext)]).toEqual([false, false]);
  });

  it.each([
    ['jpg', 'image/jpeg'],
    ['jpeg', 'image/jpeg'],
    ['svg', 'image/svg+xml'],
    ['png', 'image/png'],
    ['webp', 'image/webp'],
    ['mp4', 'video/mp4'],
    ['m4v', 'video/mp4'],
    ['mov', 'video/quicktime'],
    ['webm', 'video/webm'],
  ])('mediaMimeType(%s) is %s', (ext, mime) => {
    expect(mediaMimeType(ext)).toBe(mime);
  });
});

describe('assetNameFor', () => {
  const hostName = (bytes: Uint8Array, ext: string) =>
    createHash('sha256').update(bytes).digest('hex').slice(0, 32) + '.' + ext;

  it.each([
    [new Uint8Array([]), 'png', 'png'],
    [new Uint8Array([0xff, 0xd8, 0xff, 0xe0, 0, 0x10]), 'JPEG', 'jpg'],
    [new Uint8Array([0xff, 0xd8, 0xff]), 'jpg', 'jpg'],
    [new TextEncoder().encode('<svg xmlns="http://www.w3.org/2000/svg"/>'), 'svg', 'svg'],
    [new Uint8Array(70_000).fill(7), 'MP4', 'mp4'],
  ])('names %# like the host store does', async (bytes, ext, storedExt) => {
    const name = await assetNameFor(bytes, ext);
    expect(name).toBe(hostName(bytes, storedExt));
    expect(name).toMatch(/^[0-9a-f]{32}\.[a-z0-9]+$/);
  });
});

describe('toBase64', () => {
  it.each([0, 1, 2, 3, 32_767, 32_768, 32_769, 100_003])('encodes %i bytes as standard Base64', (length) => {
    const bytes = Uint8Array.from({ length }, (_, i) => (i * 131 + (i >> 8)) & 0xff);
    expect(toBase64(bytes)).toBe(Buffer.from(bytes).toString('base64'));
  });

  it('encodes megabytes without one huge conversion', () => {
    const bytes = new Uint8Array(8 * 1024 * 1024).fill(0xab);
    expect(toBase64(bytes)).toBe(Buffer.from(bytes).toString('base64'));
  });
});

describe('asset folder and display URLs', () => {
  beforeEach(() => serve((url) => (url === '/__ipc/asset_dir' ? json({ dir: '/home/me/.config/kr.tessaron.slides/assets', sep: '/' }) : json('Command x not found', 404))));

  it('displays other references unchanged and asset references only once the folder is known', async () => {
    const media = await freshMedia();
    const ref = 'asset:0123456789abcdef0123456789abcdef.png';
    expect(media.assetUrl(null)).toBeNull();
    expect(media.assetUrl(undefined)).toBeNull();
    expect(media.assetUrl('')).toBeNull();
    expect(media.assetUrl('https://images.example.org/a.jpg')).toBe('https://images.example.org/a.jpg');
    expect(media.assetUrl('/templates/photos/p1-1280.webp')).toBe('/templates/photos/p1-1280.webp');
    expect(media.assetUrl(ref)).toBeNull();
    await media.loadAssetDir();
    expect(media.assetUrl(ref)).toBe(
      media.assetFileUrl('/home/me/.config/kr.tessaron.slides/assets/0123456789abcdef0123456789abcdef.png'),
    );
  });

  it('adds no second separator to a folder that already ends with one', async () => {
    serve(() => json({ dir: 'C:\\Users\\me\\AppData\\Roaming\\kr.tessaron.slides\\assets\\', sep: '\\' }));
    const media = await freshMedia();
    await media.loadAssetDir();
    expect(media.assetUrl('asset:aa.png')).toBe(
      media.assetFileUrl('C:\\Users\\me\\AppData\\Roaming\\kr.tessaron.slides\\assets\\aa.png'),
    );
  });

  it('asks the host for the folder once per page', async () => {
    const media = await freshMedia();
    const [a, b] = await Promise.all([media.getAssetDir(), media.getAssetDir()]);
    await media.loadAssetDir();
    expect(a).toBe(b);
    expect(callsTo('/__ipc/asset_dir')).toBe(1);
  });

  it('keeps a failed folder request failed without asking again', async () => {
    serve(() => json({ code: 'INTERNAL', details: null, message: 'boom', status: 500 }, 500));
    const media = await freshMedia();
    const failure = { name: 'SlidesApiError', status: 500 };
    await expect(media.loadAssetDir()).rejects.toMatchObject(failure);
    await expect(media.getAssetDir()).rejects.toMatchObject(failure);
    expect(callsTo('/__ipc/asset_dir')).toBe(1);
    expect(media.assetUrl('asset:aa.png')).toBeNull();
    expect(media.assetUrl('https://x.example/a.png')).toBe('https://x.example/a.png');
  });
});

describe('storing and reading media', () => {
  const picture = new Uint8Array([0xff, 0xd8, 0xff, 0xe0, 1, 2, 3]);

  // A stand-in asset store that names bytes the way the host does.
  function serveStore() {
    const stored = new Map<string, Uint8Array>();
    serve(async (url, init) => {
      if (url === '/__ipc/asset_put') {
        const body = init!.body as Uint8Array;
        let ext = decodeURIComponent((init!.headers as Record<string, string>)['x-ext']).toLowerCase();
        if (ext === 'jpeg') ext = 'jpg';
        if (!['png', 'jpg', 'mp4'].includes(ext)) {
          return json({ code: 'UNSUPPORTED_FILE', details: null, message: 'This media type is not supported', status: 400 }, 400);
        }
        const name = createHash('sha256').update(body).digest('hex').slice(0, 32) + '.' + ext;
        stored.set(name, body);
        return json(name);
      }
      if (url === '/__ipc/asset_read') {
        const { name } = JSON.parse(init!.body as string) as { name: string };
        const data = stored.get(name);
        return data ? octets(data) : json({ code: 'FILE_NOT_FOUND', details: null, message: 'No such file', status: 404 }, 404);
      }
      if (url === 'https://cdn.example.org/ok.png') return octets(new Uint8Array([9, 8, 7]));
      if (url === 'https://cdn.example.org/gone.png') return new Response('gone', { status: 404 });
      if (url === '/templates/photos/p1-480.webp') return octets(new Uint8Array([1]));
      throw new TypeError('Refused to connect because it violates the document\'s Content Security Policy.');
    });
    return stored;
  }

  it('stores bytes under their content name and reads them back', async () => {
    serveStore();
    const media = await freshMedia();
    const ref = await media.putAsset(picture, 'jpeg');
    expect(ref).toBe('asset:' + (await assetNameFor(picture, 'jpeg')));
    expect(ref.endsWith('.jpg')).toBe(true);
    expect(await media.putAsset(picture, 'jpeg')).toBe(ref);
    expect([...(await media.readAsset(ref))]).toEqual([...picture]);
    expect([...(await media.readMedia(ref))!]).toEqual([...picture]);
  });

  it('rejects an unsupported type and a missing asset with their dictionary texts', async () => {
    serveStore();
    const media = await freshMedia();
    await expect(media.putAsset(picture, 'exe')).rejects.toMatchObject({
      name: 'SlidesApiError',
      code: 'UNSUPPORTED_FILE',
      message: 'This file type is not supported.',
    });
    await expect(media.readAsset('asset:00000000000000000000000000000000.png')).rejects.toMatchObject({
      code: 'FILE_NOT_FOUND',
      status: 404,
    });
  });

  it.each([
    ['an asset that is not stored', 'asset:00000000000000000000000000000000.png', null],
    ['an https picture', 'https://cdn.example.org/ok.png', [9, 8, 7]],
    ['an https picture that is gone', 'https://cdn.example.org/gone.png', null],
    ['an address the page may not reach', 'https://elsewhere.example.com/x.png', null],
    ['a template photo of the page', '/templates/photos/p1-480.webp', [1]],
  ])('readMedia of %s never throws', async (_what, ref, expected) => {
    serveStore();
    const media = await freshMedia();
    const out = await media.readMedia(ref);
    expect(out === null ? null : [...out]).toEqual(expected);
  });
});

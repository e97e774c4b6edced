import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useDocumentStore } from '../../deck/store';
import { deckOf } from '../../deck/testDecks.test-util';
import { SlidesApiError } from '../../host/commands';
import { insertMediaBytes, insertMediaFromDialog, insertMediaWithNotice } from './insertMedia';

const host = vi.hoisted(() => ({
  stored: [] as { ext: string; size: number }[],
  putFails: false,
  sizes: new Map<string, { width: number; height: number } | null>(),
  files: new Map<string, Uint8Array | Error>(),
  dialog: null as string | string[] | null,
  errors: [] as string[],
}));

vi.mock('sonner', () => ({ toast: Object.assign(() => {}, { error: (text: string) => host.errors.push(text) }) }));
vi.mock('../../host/media', async (original) => ({
  ...(await original<typeof import('../../host/media')>()),
  putAsset: async (bytes: Uint8Array, ext: string) => {
    if (host.putFails) throw new SlidesApiError('The disk is full.');
    host.stored.push({ ext, size: bytes.length });
    return 'asset:' + 'a'.repeat(32) + '.' + (ext === 'jpeg' ? 'jpg' : ext);
  },
  assetUrl: (ref: string) => 'asset://localhost/' + ref.slice(6),
  probeMediaSize: async (url: string) => host.sizes.get(url.slice(-3)) ?? null,
}));
vi.mock('../../host/commands', async (original) => ({
  ...(await original<typeof import('../../host/commands')>()),
  invokeBytes: async (_command: string, args: { path: string }) => {
    const file = host.files.get(args.path);
    if (file instanceof Error) throw file;
    return file ?? new Uint8Array(1);
  },
}));
vi.mock('../../host/framework', async (importOriginal) => ({
  displayPath: (await importOriginal<typeof import('../../host/framework')>()).displayPath,
  openFileDialog: async () => host.dialog,
}));

const slideElements = () => useDocumentStore.getState().doc!.content.slides[0].elements ?? [];

beforeEach(() => {
  Object.assign(host, { stored: [], putFails: false, errors: [], dialog: null });
  host.sizes.clear();
  host.files.clear();
  useDocumentStore.getState().open({
    title: 'Deck',
    filePath: null,
    cloud: null,
    content: deckOf([{ id: 's1', layout: 'free', elements: [] }]),
  } as never);
});

describe('media insertion', () => {
  it.each([
    { size: { width: 1920, height: 1080 }, box: { x: 144, y: 81, w: 672, h: 378 } },
    { size: { width: 1000, height: 1000 }, box: { x: 291, y: 81, w: 378, h: 378 } },
    { size: { width: 100, height: 50 }, box: { x: 144, y: 102, w: 672, h: 336 } },
    { size: null, box: { x: 144, y: 81, w: 672, h: 378 } },
  ])('a $size.width x $size.height picture is placed at $box', async ({ size, box }) => {
    host.sizes.set('png', size);
    await insertMediaBytes(new Uint8Array(4), 'shot.png');
    expect(slideElements()[0]).toMatchObject({ kind: 'image', ...box });
  });

  it('a portrait video is fitted and centred, and selected as one undo step', async () => {
    host.sizes.set('mp4', { width: 1080, height: 1920 });
    await insertMediaBytes(new Uint8Array(4), 'clip.mp4');
    const [video] = slideElements();
    expect(video).toMatchObject({ kind: 'video', x: 373.5, y: 81, w: 213, h: 378 });
    expect(useDocumentStore.getState().selected).toEqual([video.id]);
    expect(useDocumentStore.getState().past).toHaveLength(1);
  });

  it('stores the extension in lower case and keeps the name without it as alt text', async () => {
    await insertMediaBytes(new Uint8Array(4), 'holiday.photo.JPG');
    expect(host.stored).toEqual([{ ext: 'jpg', size: 4 }]);
    expect(slideElements()[0]).toMatchObject({ kind: 'image', alt: 'holiday.photo', src: 'asset:' + 'a'.repeat(32) + '.jpg' });
  });

  it('refuses an unsupported type with a notice and stores nothing', async () => {
    await insertMediaBytes(new Uint8Array(4), 'deck.pptx');
    expect(host.stored).toEqual([]);
    expect(slideElements()).toEqual([]);
    expect(host.errors).toEqual(['This file type is not supported.']);
  });

  it('does nothing without a document', async () => {
    useDocumentStore.getState().close();
    await insertMediaBytes(new Uint8Array(4), 'a.png');
    expect(host.stored).toEqual([]);
    expect(host.errors).toEqual([]);
  });

  it('tells the user when a dropped or pasted medium cannot be stored', async () => {
    host.putFails = true;
    await expect(insertMediaWithNotice(new Uint8Array(4), 'a.png')).resolves.toBe(false);
    expect(host.errors).toEqual(['The disk is full.']);
    expect(slideElements()).toEqual([]);
  });

  it('inserts every file of the dialog in order, telling each failure and going on', async () => {
    host.dialog = ['/p/one.png', '/p/gone.png', '/p/three.webm'];
    host.files.set('/p/gone.png', new SlidesApiError('The file was not found.'));
    await insertMediaFromDialog();
    expect(slideElements().map((element) => element.kind)).toEqual(['image', 'video']);
    expect(host.errors).toEqual(['The file was not found.']);
    expect(useDocumentStore.getState().selected).toEqual([slideElements()[1].id]);
  });

  it.each([{ answer: null }, { answer: '/p/solo.gif' }])('takes the dialog answer $answer as a list', async ({ answer }) => {
    host.dialog = answer;
    await insertMediaFromDialog();
    expect(slideElements()).toHaveLength(answer ? 1 : 0);
  });
});

// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { commandUrl, invokeBytesRaw, invokeRaw } from './transport';

const BASE = 'http://127.0.0.1:4321/0123456789abcdef0123456789abcdef/__ipc/';

let fetchMock: ReturnType<typeof vi.fn>;
beforeEach(() => {
  fetchMock = vi.fn(async () => new Response('null', { status: 200, headers: { 'content-type': 'application/json' } }));
  vi.stubGlobal('fetch', fetchMock);
});
afterEach(() => {
  vi.unstubAllGlobals();
  delete window.__tessaronCommandBase;
});

describe('where a command is posted', () => {
  const cases: Array<[string, string, string]> = [
    ['file_read', BASE + 'file_read', '/__ipc/file_read'],
    ['file_write', BASE + 'file_write', '/__ipc/file_write'],
    ['asset_put', BASE + 'asset_put', '/__ipc/asset_put'],
    ['asset_read', BASE + 'asset_read', '/__ipc/asset_read'],
    ['cloud_download', BASE + 'cloud_download', '/__ipc/cloud_download'],
    ['recent_list', '/__ipc/recent_list', '/__ipc/recent_list'],
    ['asset_dir', '/__ipc/asset_dir', '/__ipc/asset_dir'],
    ['window:minimize', '/__ipc/window%3Aminimize', '/__ipc/window%3Aminimize'],
    ['File_read', '/__ipc/File_read', '/__ipc/File_read'],
  ];
  it.each(cases)('%s goes to %s with a loopback base, else to %s', (command, withBase, withoutBase) => {
    expect(commandUrl(command)).toBe(withoutBase);
    Object.defineProperty(window, '__tessaronCommandBase', { value: BASE, configurable: true });
    expect(commandUrl(command)).toBe(withBase);
  });
});

describe('request bodies', () => {
  it('sends no body for an empty argument object and JSON otherwise', async () => {
    await invokeRaw('recent_list');
    await invokeRaw('recent_add', { path: '/a/b.pptx' });
    const [[, empty], [, withArgs]] = fetchMock.mock.calls as Array<[string, RequestInit]>;
    expect(empty.body).toBeUndefined();
    expect(JSON.parse(withArgs.body as string)).toEqual({ path: '/a/b.pptx' });
  });

  it('sends raw bytes to the loopback base with percent-encoded headers', async () => {
    Object.defineProperty(window, '__tessaronCommandBase', { value: BASE, configurable: true });
    const body = new Uint8Array([0x50, 0x4b, 3, 4]);
    await invokeBytesRaw('file_write', body, { 'x-path': '/home/ä b/deck.pptx' });
    const [url, init] = fetchMock.mock.calls[0] as [string, RequestInit & { headers: Record<string, string> }];
    expect(url).toBe(BASE + 'file_write');
    expect(init.body).toBe(body);
    expect(init.headers).toEqual({ 'content-type': 'application/octet-stream', 'x-path': '%2Fhome%2F%C3%A4%20b%2Fdeck.pptx' });
  });
});

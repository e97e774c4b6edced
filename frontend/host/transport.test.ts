// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  commandUrl,
  HostRejection,
  HostUnavailableError,
  invokeBytesRaw,
  invokeRaw,
  PART_COUNT,
  PART_THRESHOLD,
  PARTS_AT_ONCE,
  socketUrl,
} from './transport';

const BASE = 'http://127.0.0.1:4321/0123456789abcdef0123456789abcdef/__ipc/';

let fetchMock: ReturnType<typeof vi.fn>;
beforeEach(() => {
  fetchMock = vi.fn(async () => new Response('null', { status: 200, headers: { 'content-type': 'application/json' } }));
  vi.stubGlobal('fetch', fetchMock);
  // Without a WebSocket every byte result goes over HTTP; the socket's own cases put one in.
  vi.stubGlobal('WebSocket', undefined);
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

describe('falling back between channels', () => {
  const json = (value: unknown, status = 200) =>
    new Response(JSON.stringify(value), { status, headers: { 'content-type': 'application/json' } });
  const urls = () => (fetchMock.mock.calls as Array<[string]>).map(([url]) => url);
  beforeEach(() => {
    Object.defineProperty(window, '__tessaronCommandBase', { value: BASE, configurable: true });
  });

  it('uses the page scheme when the loopback channel cannot be reached or has no free slot', async () => {
    for (const failure of [() => Promise.reject(new TypeError('Load failed')), async () => new Response('', { status: 503 })]) {
      fetchMock.mockReset();
      fetchMock.mockImplementationOnce(failure).mockImplementationOnce(async () => json(null));
      await expect(invokeBytesRaw('file_write', new Uint8Array([1]), { 'x-path': '/a.pptx' })).resolves.toBeNull();
      expect(urls()).toEqual([BASE + 'file_write', '/__ipc/file_write']);
    }
  });

  it('does not retry a call the host answered, even with a refusal', async () => {
    fetchMock.mockImplementationOnce(async () => json({ code: 'FILE_LOCKED', status: 500, message: 'x', details: null }, 500));
    const error = await invokeBytesRaw('file_write', new Uint8Array([1]), { 'x-path': '/a.pptx' }).catch((e: unknown) => e);
    expect(error).toBeInstanceOf(HostRejection);
    expect((error as HostRejection).value).toMatchObject({ code: 'FILE_LOCKED' });
    expect(urls()).toEqual([BASE + 'file_write']);
  });

  it('says what each channel did when none carried the call', async () => {
    fetchMock.mockImplementationOnce(async () => new Response('', { status: 503 }));
    fetchMock.mockImplementationOnce(() => Promise.reject(new TypeError('Load failed')));
    const error = await invokeRaw('file_read', { path: '/a.pptx' }).catch((e: unknown) => e);
    expect(error).toBeInstanceOf(HostUnavailableError);
    expect((error as Error).message).toBe(
      'file_read: the host could not be reached (loopback channel: answered 503; page scheme: Load failed)',
    );
  });
});

describe('a streamed byte reply that breaks off', () => {
  const broken = (stream: string | null) => {
    const headers: Record<string, string> = { 'content-type': 'application/octet-stream' };
    if (stream !== null) headers['x-stream'] = stream;
    const response = new Response(new Uint8Array([1, 2]), { status: 200, headers });
    vi.spyOn(response, 'arrayBuffer').mockRejectedValue(new TypeError('Load failed'));
    return response;
  };
  const failure = { code: 'TIMEOUT', status: null, message: 'Operation timed out', details: null };
  beforeEach(() => {
    Object.defineProperty(window, '__tessaronCommandBase', { value: BASE, configurable: true });
  });

  it("rejects with the command's failure, asked for by the reply's number, and is not sent again", async () => {
    fetchMock.mockImplementationOnce(async () => broken('7'));
    fetchMock.mockImplementationOnce(
      async () => new Response(JSON.stringify(failure), { status: 500, headers: { 'content-type': 'application/json' } }),
    );
    const error = await invokeRaw('cloud_download', { path: 'a.pptx' }).catch((e: unknown) => e);
    expect(error).toBeInstanceOf(HostRejection);
    expect((error as HostRejection).value).toEqual(failure);
    const calls = fetchMock.mock.calls as Array<[string, RequestInit]>;
    expect(calls.map(([url]) => url)).toEqual([BASE + 'cloud_download', BASE + 'stream_failure']);
    expect(calls[1][1].headers).toEqual({ 'x-stream': '7' });
  });

  it('keeps the read failure when the reply has no number or its failure is unknown', async () => {
    fetchMock.mockImplementationOnce(async () => broken(null));
    await expect(invokeRaw('cloud_download', { path: 'a.pptx' })).rejects.toThrow('Load failed');
    fetchMock.mockImplementationOnce(async () => broken('8'));
    fetchMock.mockImplementationOnce(() => Promise.reject(new TypeError('gone')));
    await expect(invokeRaw('cloud_download', { path: 'a.pptx' })).rejects.toThrow('Load failed');
    expect(fetchMock).toHaveBeenCalledTimes(3);
  });
});

describe('a large upload sent in parts', () => {
  type Init = RequestInit & { headers: Record<string, string> };
  const json = (value: unknown, status = 200) =>
    new Response(JSON.stringify(value), { status, headers: { 'content-type': 'application/json' } });
  const received = () => new Response(null, { status: 202 });
  const deck = new Uint8Array(PART_THRESHOLD + 1001);
  for (let i = 0; i < deck.length; i++) deck[i] = (i * 7) % 251;
  const upload = () => invokeBytesRaw('cloud_upload', deck, { 'x-name': 'Big.pptx', 'x-folder': '' });
  const partCalls = () => (fetchMock.mock.calls as Array<[string, Init]>).filter(([, init]) => 'x-transfer' in init.headers);
  // The open request answers the transfer; each part is answered a turn later, so parts overlap.
  let inFlight = 0;
  let mostInFlight = 0;
  const openThen = (answerPart: (index: number) => Promise<Response>) => {
    inFlight = mostInFlight = 0;
    fetchMock.mockImplementation(async (_url: string, init: Init) => {
      if (!('x-transfer' in init.headers)) return json({ transfer: 't1' });
      mostInFlight = Math.max(mostInFlight, ++inFlight);
      await new Promise((resolve) => setTimeout(resolve, 1));
      inFlight--;
      return answerPart(Number(init.headers['x-part']));
    });
  };
  beforeEach(() => {
    Object.defineProperty(window, '__tessaronCommandBase', { value: BASE, configurable: true });
  });

  it('opens a transfer, sends the parts in order several at once, and takes the answer of the part that completed it', async () => {
    openThen(async (index) => (index === PART_COUNT - 2 ? json({ id: 'file-1' }) : received()));
    await expect(upload()).resolves.toEqual({ id: 'file-1' });

    const [[openUrl, open]] = fetchMock.mock.calls as Array<[string, Init]>;
    expect(openUrl).toBe(BASE + 'cloud_upload');
    expect(open.headers).toMatchObject({ 'x-name': 'Big.pptx', 'x-parts': String(PART_COUNT), 'x-total': String(deck.length) });
    expect((open.body as Uint8Array).length).toBe(0);
    const parts = partCalls();
    expect(parts.map(([, init]) => init.headers['x-part'])).toEqual(Array.from({ length: PART_COUNT }, (_, i) => String(i)));
    expect(mostInFlight).toBe(PARTS_AT_ONCE);
    for (const [url, init] of parts) {
      expect(url).toBe(BASE + 'cloud_upload');
      expect(init.headers).toMatchObject({ 'x-transfer': 't1', 'x-parts': String(PART_COUNT), 'x-total': String(deck.length) });
    }
    const joined = new Uint8Array(deck.length);
    let at = 0;
    for (const [, init] of parts) {
      joined.set(init.body as Uint8Array, at);
      at += (init.body as Uint8Array).length;
    }
    expect(at).toBe(deck.length);
    expect(joined.findIndex((byte, i) => byte !== deck[i])).toBe(-1);
  });

  it("rejects with the command's failure when any part carries it, and sends nothing again", async () => {
    const failure = { code: 'NETWORK_ERROR', status: null, message: 'did not arrive whole', details: null };
    openThen(async (index) => {
      if (index === 1) throw new TypeError('Load failed');
      return index === 3 ? json(failure, 500) : received();
    });
    const error = await upload().catch((e: unknown) => e);
    expect(error).toBeInstanceOf(HostRejection);
    expect((error as HostRejection).value).toEqual(failure);
    expect((fetchMock.mock.calls as Array<[string]>).every(([url]) => url === BASE + 'cloud_upload')).toBe(true);
    // The parts already in flight end; none is sent after the failure.
    expect(partCalls().length).toBeLessThan(PART_COUNT);
  });

  it('sends no part when the transfer is refused, and keeps one request for a body at the threshold', async () => {
    fetchMock.mockImplementationOnce(async () => json({ code: 'CLOUD_FILE_TOO_LARGE', status: 413, message: 'x', details: null }, 413));
    const error = await upload().catch((e: unknown) => e);
    expect((error as HostRejection).value).toMatchObject({ code: 'CLOUD_FILE_TOO_LARGE' });
    expect(fetchMock).toHaveBeenCalledTimes(1);

    fetchMock.mockReset();
    fetchMock.mockImplementation(async () => json({ id: 'file-2' }));
    await expect(invokeBytesRaw('cloud_upload', deck.subarray(0, PART_THRESHOLD), { 'x-name': 'a.pptx' })).resolves.toEqual({ id: 'file-2' });
    const [[, init]] = fetchMock.mock.calls as Array<[string, Init]>;
    expect(fetchMock).toHaveBeenCalledTimes(1);
    expect(init.headers).not.toHaveProperty('x-parts');
  });
});

describe('the script message channel', () => {
  let posted: unknown[];
  beforeEach(() => {
    posted = [];
    Object.defineProperty(window, '__tessaronChannelToken', { value: 'tok', configurable: true });
    Object.defineProperty(window, 'webkit', {
      configurable: true,
      value: {
        messageHandlers: {
          tessaron: {
            postMessage: async (message: { command: string }) => {
              posted.push(message);
              if (message.command === 'recent_add') return { ok: false, error: 'invalid args `path`' };
              if (message.command === 'gone') throw new Error('forbidden');
              return { ok: true, value: [] };
            },
          },
        },
      },
    });
  });
  afterEach(() => {
    delete window.__tessaronChannelToken;
    delete (window as { webkit?: unknown }).webkit;
  });

  it('carries JSON commands with the token and needs no request; bytes stay on HTTP', async () => {
    expect(await invokeRaw('recent_list')).toEqual([]);
    await expect(invokeRaw('recent_add', {})).rejects.toBeInstanceOf(HostRejection);
    expect(posted).toEqual([
      { token: 'tok', command: 'recent_list', args: {} },
      { token: 'tok', command: 'recent_add', args: {} },
    ]);
    expect(fetchMock).not.toHaveBeenCalled();
    await invokeRaw('file_read', { path: '/a.pptx' });
    await invokeBytesRaw('asset_put', new Uint8Array([1]), { 'x-ext': 'png' });
    expect(posted).toHaveLength(2);
    expect((fetchMock.mock.calls as Array<[string]>).map(([url]) => url)).toEqual(['/__ipc/file_read', '/__ipc/asset_put']);
  });

  it('falls back to the page scheme when the channel refuses the message', async () => {
    await invokeRaw('gone');
    expect((fetchMock.mock.calls as Array<[string]>).map(([url]) => url)).toEqual(['/__ipc/gone']);
  });
});

describe('byte results over the loopback socket', () => {
  const SOCKET = 'ws://127.0.0.1:4321/0123456789abcdef0123456789abcdef/__ipc/';
  const failure = { code: 'FILE_NOT_FOUND', status: 404, message: 'gone', details: null };
  type Step = { open: true } | { binary: number[] } | { text: string } | { close: number };

  // A socket that plays `steps` once the page has sent its arguments (or at once, when it never opens).
  class FakeSocket {
    static steps: Step[] = [];
    static made: FakeSocket[] = [];
    binaryType = 'blob';
    sent: unknown[] = [];
    onopen: (() => void) | null = null;
    onmessage: ((event: { data: unknown }) => void) | null = null;
    onclose: ((event: { code: number }) => void) | null = null;
    constructor(readonly url: string) {
      FakeSocket.made.push(this);
      setTimeout(() => this.play(FakeSocket.steps), 0);
    }
    send(data: unknown) {
      this.sent.push(data);
    }
    close() {}
    private play(steps: Step[]) {
      for (const step of steps) {
        if ('open' in step) this.onopen?.();
        else if ('binary' in step) this.onmessage?.({ data: new Uint8Array(step.binary).buffer });
        else if ('text' in step) this.onmessage?.({ data: step.text });
        else this.onclose?.({ code: step.close });
      }
    }
  }

  beforeEach(() => {
    Object.defineProperty(window, '__tessaronCommandBase', { value: BASE, configurable: true });
    FakeSocket.made = [];
    vi.stubGlobal('WebSocket', FakeSocket);
  });

  it('carries whole decks only, at the ws form of the loopback address', () => {
    expect(socketUrl('file_read')).toBe(SOCKET + 'file_read');
    expect(socketUrl('cloud_download')).toBe(SOCKET + 'cloud_download');
    for (const command of ['asset_read', 'cloud_thumbnail', 'file_write', 'recent_list']) expect(socketUrl(command)).toBeUndefined();
    delete window.__tessaronCommandBase;
    expect(socketUrl('file_read')).toBeUndefined();
  });

  const cases: Array<{ name: string; steps: Step[]; result?: unknown; rejection?: unknown; error?: string }> = [
    {
      name: 'a reply in several messages is joined byte for byte',
      steps: [{ open: true }, { binary: [1, 2, 3] }, { binary: [] }, { binary: [4, 5] }, { text: '{"ok":true}' }, { close: 1000 }],
      result: new Uint8Array([1, 2, 3, 4, 5]),
    },
    { name: 'a JSON result', steps: [{ open: true }, { text: '{"ok":true,"value":null}' }, { close: 1000 }], result: null },
    {
      name: 'a failure before any byte',
      steps: [{ open: true }, { text: JSON.stringify({ ok: false, error: failure }) }, { close: 1000 }],
      rejection: failure,
    },
    {
      name: 'a failure after bytes began is the command failure',
      steps: [{ open: true }, { binary: [1, 2] }, { text: JSON.stringify({ ok: false, error: 'Command x not found' }) }],
      rejection: 'Command x not found',
    },
    { name: 'a socket that closes after it opened', steps: [{ open: true }, { binary: [1] }, { close: 1006 }], error: 'the reply broke off (1006)' },
    { name: 'a malformed outcome', steps: [{ open: true }, { text: 'ok' }], error: 'malformed outcome' },
  ];
  it.each(cases)('$name, with nothing sent again over HTTP', async ({ steps, result, rejection, error }) => {
    FakeSocket.steps = steps;
    const outcome = invokeRaw('file_read', { path: '/a b.pptx' });
    if (result !== undefined) await expect(outcome).resolves.toEqual(result);
    else if (rejection !== undefined) {
      const thrown = await outcome.catch((e: unknown) => e);
      expect(thrown).toBeInstanceOf(HostRejection);
      expect((thrown as HostRejection).value).toEqual(rejection);
    } else await expect(outcome).rejects.toThrow(error);
    expect(FakeSocket.made.map((socket) => socket.url)).toEqual([SOCKET + 'file_read']);
    expect(FakeSocket.made[0].binaryType).toBe('arraybuffer');
    expect(FakeSocket.made[0].sent).toEqual([JSON.stringify({ path: '/a b.pptx' })]);
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it('falls back to HTTP when the socket cannot open', async () => {
    const bytes = new Uint8Array([9, 8, 7]);
    fetchMock.mockImplementation(async () => new Response(bytes, { headers: { 'content-type': 'application/octet-stream' } }));
    FakeSocket.steps = [{ close: 1006 }];
    await expect(invokeRaw('cloud_download', { path: 'a.pptx' })).resolves.toEqual(bytes);
    expect((fetchMock.mock.calls as Array<[string]>).map(([url]) => url)).toEqual([BASE + 'cloud_download']);

    // Neither road carried it: both reasons are told.
    fetchMock.mockReset();
    fetchMock.mockImplementation(async () => new Response('', { status: 503 }));
    const thrown = await invokeRaw('file_read', { path: '/a.pptx' }).catch((e: unknown) => e);
    expect(thrown).toBeInstanceOf(HostUnavailableError);
    expect((thrown as Error).message).toBe(
      'file_read: the host could not be reached (loopback socket: could not open (1006); loopback channel: answered 503; page scheme: answered 503)',
    );
  });
});

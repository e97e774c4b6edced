import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SlidesApiError, invokeBytes, invokeCommand, invokeRaw, openExternal, toApiError } from './commands';

type Answer = () => Response | Promise<Response>;

const json = (value: unknown, status = 200) => () =>
  new Response(JSON.stringify(value), { status, headers: { 'content-type': 'application/json' } });
const bytes = (data: number[]) => () =>
  new Response(new Uint8Array(data), { status: 200, headers: { 'content-type': 'application/octet-stream' } });

let fetchMock: ReturnType<typeof vi.fn>;
function hostAnswers(answer: Answer) {
  fetchMock = vi.fn(async () => answer());
  vi.stubGlobal('fetch', fetchMock);
}

function sent(): { url: string; init: RequestInit & { headers: Record<string, string> } } {
  const [url, init] = fetchMock.mock.calls[0];
  return { url, init };
}

async function failureOf(call: Promise<unknown>): Promise<SlidesApiError> {
  const error = await call.then(
    () => undefined,
    (e: unknown) => e,
  );
  expect(error).toBeInstanceOf(SlidesApiError);
  return error as SlidesApiError;
}

afterEach(() => vi.unstubAllGlobals());

describe('invokeCommand', () => {
  it('posts the arguments as JSON and returns the JSON result', async () => {
    hostAnswers(json([{ path: '/home/a/Q3.pptx', name: 'Q3.pptx', openedMs: 1, exists: true }]));
    const result = await invokeCommand('recent_list', { limit: 5 });
    expect(result).toEqual([{ path: '/home/a/Q3.pptx', name: 'Q3.pptx', openedMs: 1, exists: true }]);
    const { url, init } = sent();
    expect(url).toBe('/__ipc/recent_list');
    expect(init.method).toBe('POST');
    expect(JSON.parse(init.body as string)).toEqual({ limit: 5 });
  });

  it('sends no body when there are no arguments (the host reads none as an empty object)', async () => {
    hostAnswers(json({ dir: '/data/assets', sep: '/' }));
    await invokeCommand('asset_dir');
    expect(sent().init.body).toBeUndefined();
  });

  // Host rejections as they arrive over the wire: the command error value with its keys sorted,
  // or a JSON string from the dispatcher itself.
  const rejections: [what: string, answer: Answer, message: string, code?: string, status?: number, details?: unknown][] = [
    [
      'a command error with its own code',
      json({ code: 'DRAFT_TOO_LARGE', details: null, message: 'draft exceeds 8388608 bytes', status: 413 }, 413),
      'The presentation is too large for a recovery copy. Save it to keep your changes.',
      'DRAFT_TOO_LARGE',
      413,
      null,
    ],
    [
      'an unknown code with a server status',
      json({ code: 'INTERNAL', details: null, message: 'poisoned lock: another task failed inside', status: 500 }, 500),
      'Something went wrong on our side. Please try again shortly.',
      'INTERNAL',
      500,
      null,
    ],
    [
      'a service error without code',
      json({ code: null, details: { retryAfter: 30 }, message: 'slow down', status: 429 }, 429),
      'Too many requests. Please try again shortly.',
      undefined,
      429,
      { retryAfter: 30 },
    ],
    [
      'a credit hold',
      json({ code: 'INSUFFICIENT_TOKENS', details: { required: 1234.2, remaining: 50.9 }, message: 'x', status: 402 }, 402),
      'Not enough credits to start. This request holds up to 1.3 credits while the AI works, and you have 0.05. ' +
        'You are only charged for what is used.',
      'INSUFFICIENT_TOKENS',
      402,
      { required: 1234.2, remaining: 50.9 },
    ],
    [
      'an error without status',
      json({ code: 'FILE_NOT_FOUND', details: null, message: 'No such file or directory (os error 2)', status: null }, 400),
      'The file could not be found. It may have been moved or deleted.',
      'FILE_NOT_FOUND',
      undefined,
      null,
    ],
    [
      'an unknown command',
      json('Command file_delete not found', 404),
      'We could not complete your request.',
    ],
    [
      'undecodable arguments',
      json('invalid args `path` for command `file_read`: command file_read missing required key path', 400),
      'We could not complete your request.',
    ],
    [
      'a body that is not JSON',
      () => new Response('<html>Bad Gateway</html>', { status: 502, headers: { 'content-type': 'text/html' } }),
      'We could not complete your request.',
    ],
    [
      'a fetch that fails outright',
      () => Promise.reject(new TypeError('Load failed')),
      'We could not complete your request.',
    ],
  ];
  it.each(rejections)('turns %s into a SlidesApiError', async (_what, answer, message, code, status, details) => {
    hostAnswers(answer);
    const error = await failureOf(invokeCommand('draft_save', { draft: {} }));
    expect(error.name).toBe('SlidesApiError');
    expect(error.message).toBe(message);
    expect(error.code).toBe(code);
    expect(error.status).toBe(status);
    expect(error.details).toEqual(details);
  });
});

describe('toApiError', () => {
  it('never shows the host message, and keeps it apart for the callers that name a reason', () => {
    const error = toApiError({ code: 'VALIDATION_ERROR', message: 'Invalid asset name', status: 400, details: null });
    expect(error.message).toBe('Please check your input.');
    expect(error.hostMessage).toBe('Invalid asset name');
    expect(error).toBeInstanceOf(Error);
  });

  it.each([['Command x not found'], [undefined], [null], [42]])('gives %j no code, status or details', (value) => {
    const error = toApiError(value);
    expect(error.message).toBe('We could not complete your request.');
    expect([error.code, error.status, error.details]).toEqual([undefined, undefined, undefined]);
  });
});

describe('invokeBytes', () => {
  const results: [what: string, answer: Answer][] = [
    ['a raw byte response', bytes([0x50, 0x4b, 3, 4])],
    ['a JSON array of numbers', json([0x50, 0x4b, 3, 4])],
  ];
  it.each(results)('returns %s as a byte array', async (_what, answer) => {
    hostAnswers(answer);
    const out = await invokeBytes('file_read', { path: '/tmp/a.pptx' });
    expect(out).toBeInstanceOf(Uint8Array);
    expect([...out]).toEqual([0x50, 0x4b, 3, 4]);
  });

  it('rejects a result that is not bytes instead of returning nothing', async () => {
    hostAnswers(json({ ok: true }));
    await failureOf(invokeBytes('asset_read', { name: 'x' }));
  });

  it('maps host failures like any command', async () => {
    hostAnswers(json({ code: 'FILE_LOCKED', details: null, message: 'Permission denied', status: 500 }, 500));
    const error = await failureOf(invokeBytes('file_read', { path: '/tmp/a.pptx' }));
    expect(error.message).toBe('The file is open in another app or read-only. Close it there or save under a new name.');
  });
});

describe('invokeRaw', () => {
  beforeEach(() => hostAnswers(json(null)));

  it('sends the bytes as the body and percent-encodes every option header', async () => {
    const body = new Uint8Array([0x50, 0x4b, 3, 4]);
    await invokeRaw('file_write', body, { 'x-path': "C:\\Users\\Jürgen\\My Deck (v2)!.pptx" });
    const { url, init } = sent();
    expect(url).toBe('/__ipc/file_write');
    expect(init.body).toBe(body);
    expect(init.headers['x-path']).toBe("C%3A%5CUsers%5CJ%C3%BCrgen%5CMy%20Deck%20(v2)!.pptx");
    expect(init.headers['content-type']).toBe('application/octet-stream');
  });

  it('encodes every option of a cloud upload', async () => {
    await invokeRaw('cloud_upload', new Uint8Array(1), { 'x-name': '보고서 1.pptx', 'x-folder': 'a/b&c' });
    const { headers } = sent().init;
    expect(headers['x-name']).toBe('%EB%B3%B4%EA%B3%A0%EC%84%9C%201.pptx');
    expect(headers['x-folder']).toBe('a%2Fb%26c');
  });

  it('maps a refused body to the dictionary text', async () => {
    hostAnswers(json({ code: 'UNSUPPORTED_FILE', details: null, message: 'This media type is not supported', status: 400 }, 400));
    const error = await failureOf(invokeRaw('asset_put', new Uint8Array(3), { 'x-ext': 'exe' }));
    expect([error.message, error.code, error.status]).toEqual(['This file type is not supported.', 'UNSUPPORTED_FILE', 400]);
  });
});

describe('openExternal', () => {
  it('asks the framework opener and never fails towards its caller', async () => {
    hostAnswers(json('Not allowed to open url https://evil.example/', 400));
    expect(openExternal('https://evil.example/')).toBeUndefined();
    await vi.waitFor(() => expect(fetchMock).toHaveBeenCalledTimes(1));
    const { url, init } = sent();
    expect(decodeURIComponent(url)).toBe('/__ipc/opener:open_url');
    expect(JSON.parse(init.body as string)).toEqual({ url: 'https://evil.example/' });
  });

  it('drops a failed fetch as well', async () => {
    hostAnswers(() => Promise.reject(new TypeError('Load failed')));
    const unhandled = vi.fn();
    process.on('unhandledRejection', unhandled);
    openExternal('https://tessaron.kr/pricing');
    await new Promise((resolve) => setTimeout(resolve, 0));
    process.off('unhandledRejection', unhandled);
    expect(unhandled).not.toHaveBeenCalled();
  });
});

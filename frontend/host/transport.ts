// The page's side of the host IPC. JSON commands go first through the web view's script message
// handler with reply (one message, no HTTP request; the host gives our page a per-run token); the
// commands that carry bytes go to the host's loopback command address. When a channel is unavailable
// the call falls back to a same-origin POST to /__ipc/<command> on the page scheme. A host answer, even a
// refusal, ends the search; when no channel carries the call, HostUnavailableError says why.
// Events come from a listener registry that the host installs before the page's scripts run.
//
// Wire rules (shared with the window layer):
// - JSON commands send a JSON object body (content-type application/json).
// - Raw-body commands send the bytes (application/octet-stream) with their string options as
//   percent-encoded x-* headers.
// - Success: HTTP 200; a JSON result has content-type application/json, a raw-bytes result
//   application/octet-stream.
// - Failure: any other status; the body is the JSON rejection value: the command error object, or a
//   JSON string for the host's own rejections ("Command x not found", "invalid args ...").
// - A large upload body goes to the loopback channel in parts, several at once (one connection moves
//   only so much): a request with x-parts and x-total opens a transfer and answers its id, then each part
//   goes with x-transfer and x-part. A part is answered 202 once taken; the part that completes the
//   body, and any part after a failure, gets the command's answer.
// - A byte reply the loopback channel streams carries an X-Stream number; when the host breaks it off
//   (the command failed after its bytes began), "stream_failure" with that number gives the failure.
// - Whole-deck byte results (SOCKET_COMMANDS) come over a WebSocket at the loopback command address
//   (ws:// form): the page sends the JSON arguments as one text message; the host answers with binary
//   messages and a last text message, {"ok":true} or {"ok":false,"error":<the HTTP failure body>}.
//   A socket that cannot open falls back to HTTP; one that closes without the last message after it
//   opened is the command's failure (the host may have run it).
// Events: the host calls window.__tessaronEvents.dispatch(event, payload) on the main thread.

export type HostEvent = 'auth-expired' | 'update-progress' | 'mcp-call';

/** A rejection exactly as the host sent it (an object or a string). */
export class HostRejection extends Error {
  constructor(readonly value: unknown) {
    super(typeof value === 'string' ? value : 'host rejected the call');
  }
}

const IPC_PREFIX = '/__ipc/';

/** Commands whose body or result is raw bytes. */
const BYTE_COMMANDS: ReadonlySet<string> = new Set([
  'file_read',
  'file_write',
  'asset_put',
  'asset_read',
  'cloud_upload',
  'cloud_download',
  'cloud_thumbnail',
]);

/** Commands whose large bodies the loopback channel takes in parts. */
const PART_COMMANDS: ReadonlySet<string> = new Set(['cloud_upload']);
/** Bodies above this size go in parts. */
export const PART_THRESHOLD = 4 * 1024 * 1024;
export const PART_COUNT = 16;
/**
 * Parts in flight at once, taken in order: the host's upload reads the body from the front, so it
 * starts sooner when the first parts arrive first than when all arrive together at the end.
 */
export const PARTS_AT_ONCE = 4;

/**
 * Byte results that come over a WebSocket: whole decks. WebKit hands the page a whole message at a
 * time but an HTTP body in many small pieces; a 30 MiB deck came 1.5x faster, while below about 4 MiB
 * HTTP was as fast or faster (the socket's own set-up), so single pictures and thumbnails keep HTTP.
 */
const SOCKET_COMMANDS: ReadonlySet<string> = new Set(['file_read', 'cloud_download']);

/** Where a command is posted: byte commands to the loopback command address when the host set one. */
export function commandUrl(command: string): string {
  const base = typeof window === 'undefined' ? undefined : window.__tessaronCommandBase;
  const prefix = base && BYTE_COMMANDS.has(command) ? base : IPC_PREFIX;
  return prefix + encodeURIComponent(command);
}

/** Neither channel to the host answered; `reasons` says what each one did. */
export class HostUnavailableError extends Error {
  constructor(readonly command: string, readonly reasons: string[]) {
    super(`${command}: the host could not be reached (${reasons.join('; ')})`);
    this.name = 'HostUnavailableError';
  }
}

/** A channel that could not carry the call at all (as opposed to a host answer, even a refusal). */
class ChannelFailure extends Error {}

type Outcome = { ok: true; value: unknown } | { ok: false; error: unknown };

interface ScriptMessageHandler {
  postMessage(message: unknown): Promise<unknown>;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: Record<string, ScriptMessageHandler | undefined> };
    /** Per-run token of the script message channel, set by the host before the page's scripts run. */
    __tessaronChannelToken?: string;
  }
}

function messageHandler(): ScriptMessageHandler | undefined {
  if (typeof window === 'undefined' || !window.__tessaronChannelToken) return undefined;
  return window.webkit?.messageHandlers?.tessaron;
}

// The web view's script message handler with reply: no HTTP request per call.
async function viaMessage(handler: ScriptMessageHandler, message: Record<string, unknown>): Promise<Outcome> {
  let reply: unknown;
  try {
    reply = await handler.postMessage({ token: window.__tessaronChannelToken, ...message });
  } catch (error) {
    throw new ChannelFailure(`script channel: ${error instanceof Error ? error.message : String(error)}`);
  }
  const r = reply as { ok?: unknown; value?: unknown; error?: unknown } | null;
  if (!r || typeof r !== 'object' || typeof r.ok !== 'boolean') throw new ChannelFailure('script channel: malformed reply');
  if (!r.ok) return { ok: false, error: r.error };
  return { ok: true, value: r.value };
}

async function post(label: string, url: string, init: RequestInit): Promise<Response> {
  try {
    return await fetch(url, { method: 'POST', ...init });
  } catch (error) {
    throw new ChannelFailure(`${label}: ${error instanceof Error ? error.message : String(error)}`);
  }
}

async function viaFetch(label: string, url: string, init: RequestInit): Promise<Outcome> {
  return outcomeOf(label, url, await post(label, url, init));
}

async function outcomeOf(label: string, url: string, response: Response): Promise<Outcome> {
  const type = response.headers.get('content-type') ?? '';
  // Only JSON answers come from the host's dispatcher; anything else (503 with every slot taken,
  // a refusal of the connection itself) means this channel did not carry the call.
  if (!response.ok && !type.startsWith('application/json')) {
    throw new ChannelFailure(`${label}: answered ${response.status}`);
  }
  if (!response.ok) return { ok: false, error: await response.json() };
  if (type.startsWith('application/json')) return { ok: true, value: await response.json() };
  try {
    return { ok: true, value: new Uint8Array(await response.arrayBuffer()) };
  } catch (error) {
    // A streamed reply the host broke off: the command failed after its bytes began to arrive.
    const stream = response.headers.get('x-stream');
    if (stream === null) throw error;
    return streamFailure(url, stream, error);
  }
}

// Asks the loopback channel why the streamed reply numbered `stream` broke off: the command's failure.
async function streamFailure(url: string, stream: string, broken: unknown): Promise<Outcome> {
  const failureUrl = url.slice(0, url.lastIndexOf('/') + 1) + 'stream_failure';
  let outcome: Outcome;
  try {
    outcome = await viaFetch('loopback channel', failureUrl, { headers: { 'x-stream': stream } });
  } catch {
    throw broken;
  }
  if (outcome.ok) throw broken;
  return outcome;
}

/** The WebSocket address of a byte result's command, when the host set a loopback base and it goes there. */
export function socketUrl(command: string): string | undefined {
  const base = typeof window === 'undefined' ? undefined : window.__tessaronCommandBase;
  if (!base || !SOCKET_COMMANDS.has(command) || typeof WebSocket === 'undefined') return undefined;
  return base.replace(/^http:/, 'ws:') + encodeURIComponent(command);
}

function joined(parts: ArrayBuffer[]): Uint8Array {
  if (parts.length === 1) return new Uint8Array(parts[0]);
  const out = new Uint8Array(parts.reduce((size, part) => size + part.byteLength, 0));
  let at = 0;
  for (const part of parts) {
    out.set(new Uint8Array(part), at);
    at += part.byteLength;
  }
  return out;
}

function socketOutcome(text: string, parts: ArrayBuffer[]): Outcome {
  let outcome: { ok?: unknown; value?: unknown; error?: unknown };
  try {
    outcome = JSON.parse(text) as typeof outcome;
  } catch {
    throw new Error('loopback socket: malformed outcome');
  }
  if (outcome?.ok === false) return { ok: false, error: outcome.error };
  if (outcome?.ok !== true) throw new Error('loopback socket: malformed outcome');
  return { ok: true, value: 'value' in outcome ? outcome.value : joined(parts) };
}

// One byte result over a WebSocket: the arguments out, the reply's messages back, then the outcome.
function viaSocket(url: string, args: Record<string, unknown>): Promise<Outcome> {
  return new Promise((resolve, reject) => {
    let socket: WebSocket;
    try {
      socket = new WebSocket(url);
    } catch (error) {
      reject(new ChannelFailure(`loopback socket: ${error instanceof Error ? error.message : String(error)}`));
      return;
    }
    socket.binaryType = 'arraybuffer';
    const parts: ArrayBuffer[] = [];
    let opened = false;
    let settled = false;
    socket.onopen = () => {
      opened = true;
      socket.send(JSON.stringify(args));
    };
    socket.onmessage = (event: MessageEvent) => {
      if (settled) return;
      if (typeof event.data !== 'string') {
        parts.push(event.data as ArrayBuffer);
        return;
      }
      settled = true;
      try {
        resolve(socketOutcome(event.data, parts));
      } catch (error) {
        reject(error);
      }
    };
    socket.onclose = (event: CloseEvent) => {
      if (settled) return;
      settled = true;
      // Once open, the host has the call: it is not sent again on another channel.
      if (opened) reject(new Error(`loopback socket: the reply broke off (${event.code})`));
      else reject(new ChannelFailure(`loopback socket: could not open (${event.code})`));
    };
  });
}

// Tries each channel in turn until one carries the call; a host answer (even a refusal) ends the search.
async function send(command: string, attempts: Array<() => Promise<Outcome>>): Promise<unknown> {
  const reasons: string[] = [];
  for (const attempt of attempts) {
    let outcome: Outcome;
    try {
      outcome = await attempt();
    } catch (error) {
      if (!(error instanceof ChannelFailure)) throw error;
      reasons.push(error.message);
      continue;
    }
    if (!outcome.ok) throw new HostRejection(outcome.error);
    return outcome.value;
  }
  throw new HostUnavailableError(command, reasons);
}

/** Calls a JSON command; resolves with its JSON result or, for byte results, a Uint8Array. */
export async function invokeRaw(command: string, args: Record<string, unknown> = {}): Promise<unknown> {
  const attempts: Array<() => Promise<Outcome>> = [];
  const handler = messageHandler();
  // Byte results stay on HTTP: the script channel is for JSON (it is the fastest for small calls).
  if (handler && !BYTE_COMMANDS.has(command)) attempts.push(() => viaMessage(handler, { command, args }));
  // An empty argument object travels as no body at all: the host reads a missing body as {}.
  const empty = Object.keys(args).length === 0;
  const init = { headers: { 'content-type': 'application/json' }, body: empty ? undefined : JSON.stringify(args) };
  const socket = socketUrl(command);
  if (socket) attempts.push(() => viaSocket(socket, args));
  const loopback = commandUrl(command);
  if (!loopback.startsWith(IPC_PREFIX)) attempts.push(() => viaFetch('loopback channel', loopback, init));
  attempts.push(() => viaFetch('page scheme', IPC_PREFIX + encodeURIComponent(command), init));
  return send(command, attempts);
}

type RawBody = Uint8Array | ArrayBuffer | Blob;

const bodySize = (body: RawBody) => (body instanceof Blob ? body.size : body.byteLength);

function bodySlice(body: RawBody, start: number, end: number): BodyInit {
  if (body instanceof Blob) return body.slice(start, end);
  return (body instanceof Uint8Array ? body : new Uint8Array(body)).subarray(start, end) as BodyInit;
}

// The same split as the host's: every part but the last has the same length.
function partRange(total: number, count: number, index: number): [number, number] {
  const size = Math.ceil(total / count);
  const start = Math.min(total, size * index);
  return [start, Math.min(total, start + size)];
}

/** A part taken by the host whose answer goes with another part. */
const PART_RECEIVED = 202;

async function viaParts(url: string, body: RawBody, headers: Record<string, string>): Promise<Outcome> {
  const label = 'loopback channel';
  const total = bodySize(body);
  const tags = { 'x-parts': String(PART_COUNT), 'x-total': String(total) };
  const opened = await viaFetch(label, url, { headers: { ...headers, ...tags }, body: new Uint8Array(0) });
  if (!opened.ok) return opened;
  const transfer = (opened.value as { transfer?: unknown } | null)?.transfer;
  if (typeof transfer !== 'string') throw new ChannelFailure(`${label}: no upload transfer`);
  const sendPart = async (index: number) => {
    const response = await post(label, url, {
      headers: { 'content-type': 'application/octet-stream', ...tags, 'x-transfer': transfer, 'x-part': String(index) },
      body: bodySlice(body, ...partRange(total, PART_COUNT, index)),
    });
    return response.status === PART_RECEIVED ? undefined : outcomeOf(label, url, response);
  };
  const parts: Array<PromiseSettledResult<Outcome | undefined>> = [];
  let next = 0;
  await Promise.all(
    Array.from({ length: PARTS_AT_ONCE }, async () => {
      while (next < PART_COUNT) {
        const [part] = await Promise.allSettled([sendPart(next++)]);
        parts.push(part);
        // After a failure the host refuses the remaining parts: they are not sent.
        if (part.status === 'rejected' || (part.value && !part.value.ok)) next = PART_COUNT;
      }
    }),
  );
  // The part that completed the body carries the command's answer; after a failure, any part may.
  const answers = parts.flatMap((part) => (part.status === 'fulfilled' && part.value ? [part.value] : []));
  const answer = answers.find((outcome) => !outcome.ok) ?? answers[0];
  if (answer) return answer;
  // The host may have the upload already: it is not sent again on another channel.
  const broken = parts.find((part): part is PromiseRejectedResult => part.status === 'rejected');
  throw new Error(broken ? String(broken.reason instanceof Error ? broken.reason.message : broken.reason) : `${label}: no answer to the upload`);
}

/** Calls a raw-body command; header values are percent-encoded here. */
export async function invokeBytesRaw(command: string, body: RawBody, headers: Record<string, string> = {}): Promise<unknown> {
  const encoded: Record<string, string> = {};
  for (const [name, value] of Object.entries(headers)) encoded[name] = encodeURIComponent(value);
  const init = { headers: { 'content-type': 'application/octet-stream', ...encoded }, body: body as BodyInit };
  // The script channel does not carry typed arrays as bytes: raw bodies go over HTTP.
  const attempts: Array<() => Promise<Outcome>> = [];
  const loopback = commandUrl(command);
  if (!loopback.startsWith(IPC_PREFIX)) {
    const inParts = PART_COMMANDS.has(command) && bodySize(body) > PART_THRESHOLD;
    attempts.push(inParts ? () => viaParts(loopback, body, init.headers) : () => viaFetch('loopback channel', loopback, init));
  }
  attempts.push(() => viaFetch('page scheme', IPC_PREFIX + encodeURIComponent(command), init));
  return send(command, attempts);
}

type Listener = (payload: unknown) => void;
interface HostEventRegistry {
  listen(event: string, listener: Listener): () => void;
}

declare global {
  interface Window {
    __tessaronEvents?: HostEventRegistry;
    /** Loopback address prefix for stored videos, set by the host before the page's scripts run. */
    __tessaronMediaBase?: string;
    /** Loopback address prefix for the byte commands, set by the host before the page's scripts run. */
    __tessaronCommandBase?: string;
  }
}

/** Subscribes to a host event; returns the function that unsubscribes. */
export function listenHost(event: HostEvent, listener: Listener): () => void {
  const registry = window.__tessaronEvents;
  if (!registry) return () => {};
  return registry.listen(event, listener);
}

/** Address under which the asset scheme serves a file of the assets folder (by its asset name only). */
export const ASSET_ORIGIN = 'asset://localhost/';

const VIDEO_ASSET = /(?:^|\/)([0-9a-f]{32}\.(?:mp4|webm|mov|m4v))$/;

/**
 * The framework's conversion of a file path into an address the page can load. Stored videos come
 * from the host's loopback media address (the web view's media player cannot play from a custom
 * scheme); everything else from the asset scheme.
 */
export function convertFileSrc(path: string): string {
  const video = VIDEO_ASSET.exec(path);
  const mediaBase = typeof window === 'undefined' ? undefined : window.__tessaronMediaBase;
  if (video && mediaBase) return mediaBase + video[1];
  return ASSET_ORIGIN + encodeURIComponent(path);
}

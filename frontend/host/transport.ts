// The page's side of the host IPC: same-origin POSTs to /__ipc/<command>, events from a listener
// registry that the host installs before the page's scripts run. The commands that carry raw bytes
// go to the host's loopback command address instead when it has one: the web view moves large
// bodies through its custom schemes far slower than over loopback HTTP.
//
// Wire rules (shared with the window layer):
// - JSON commands send a JSON object body (content-type application/json).
// - Raw-body commands send the bytes (application/octet-stream) with their string options as
//   percent-encoded x-* headers.
// - Success: HTTP 200; a JSON result has content-type application/json, a raw-bytes result
//   application/octet-stream.
// - Failure: any other status; the body is the JSON rejection value: the command error object, or a
//   JSON string for the host's own rejections ("Command x not found", "invalid args ...").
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

/** Where a command is posted: byte commands to the loopback command address when the host set one. */
export function commandUrl(command: string): string {
  const base = typeof window === 'undefined' ? undefined : window.__tessaronCommandBase;
  const prefix = base && BYTE_COMMANDS.has(command) ? base : IPC_PREFIX;
  return prefix + encodeURIComponent(command);
}

async function post(command: string, init: RequestInit): Promise<Response> {
  const response = await fetch(commandUrl(command), { method: 'POST', ...init });
  if (!response.ok) {
    let value: unknown = null;
    try {
      value = await response.json();
    } catch {
      value = `host answered ${response.status}`;
    }
    throw new HostRejection(value);
  }
  return response;
}

async function readResult(response: Response): Promise<unknown> {
  const type = response.headers.get('content-type') ?? '';
  if (type.startsWith('application/json')) return response.json();
  return new Uint8Array(await response.arrayBuffer());
}

/** Calls a JSON command; resolves with its JSON result or, for byte results, a Uint8Array. */
export async function invokeRaw(command: string, args: Record<string, unknown> = {}): Promise<unknown> {
  // An empty argument object travels as no body at all: the host reads a missing body as {}, and
  // the web view delivers a request without a body in a fraction of the time.
  const empty = Object.keys(args).length === 0;
  const response = await post(command, {
    headers: { 'content-type': 'application/json' },
    body: empty ? undefined : JSON.stringify(args),
  });
  return readResult(response);
}

/** Calls a raw-body command; header values are percent-encoded here. */
export async function invokeBytesRaw(
  command: string,
  body: Uint8Array | ArrayBuffer | Blob,
  headers: Record<string, string> = {},
): Promise<unknown> {
  const encoded: Record<string, string> = { 'content-type': 'application/octet-stream' };
  for (const [name, value] of Object.entries(headers)) encoded[name] = encodeURIComponent(value);
  const response = await post(command, { headers: encoded, body: body as BodyInit });
  return readResult(response);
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

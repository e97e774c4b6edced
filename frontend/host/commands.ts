// Every editor call to the host goes through here, so that every failure becomes a SlidesApiError
// whose message comes from the interface dictionary.
import { errorMessageFor } from './errorMessages';
import { HostRejection, invokeBytesRaw, invokeRaw as postJsonCommand } from './transport';

export class SlidesApiError extends Error {
  override readonly name = 'SlidesApiError';
  readonly code?: string;
  readonly status?: number;
  readonly details?: unknown;
  /** The host's own (English) text, for the few failures whose reason only the host can tell. */
  readonly hostMessage?: string;

  constructor(message: string, failure: { code?: string; status?: number; details?: unknown; hostMessage?: string } = {}) {
    super(message);
    this.code = failure.code;
    this.status = failure.status;
    this.details = failure.details;
    this.hostMessage = failure.hostMessage;
  }
}

/** Turns what a failed call delivered (a command error object, or the IPC layer's plain text) into a SlidesApiError. */
export function toApiError(value: unknown): SlidesApiError {
  const failure = typeof value === 'object' && value !== null ? (value as Record<string, unknown>) : {};
  const code = typeof failure.code === 'string' ? failure.code : undefined;
  const status = typeof failure.status === 'number' ? failure.status : undefined;
  const details = failure.details;
  const hostMessage = typeof failure.message === 'string' ? failure.message : undefined;
  return new SlidesApiError(errorMessageFor(status, code, details), { code, status, details, hostMessage });
}

// A network failure of the page's own fetch is not a host answer; it counts as plain IPC failure.
function rejectionOf(error: unknown): unknown {
  return error instanceof HostRejection ? error.value : undefined;
}

export async function invokeCommand<T = unknown>(command: string, args?: Record<string, unknown>): Promise<T> {
  try {
    return (await postJsonCommand(command, args ?? {})) as T;
  } catch (error) {
    throw toApiError(rejectionOf(error));
  }
}

export async function invokeBytes(command: string, args?: Record<string, unknown>): Promise<Uint8Array> {
  const result = await invokeCommand(command, args);
  if (result instanceof Uint8Array) return result;
  if (result instanceof ArrayBuffer) return new Uint8Array(result);
  if (ArrayBuffer.isView(result)) return new Uint8Array(result.buffer, result.byteOffset, result.byteLength);
  if (Array.isArray(result)) return Uint8Array.from(result as number[]);
  // Handing back empty bytes for a malformed answer would pass a failure off as data.
  throw toApiError(undefined);
}

/** Sends bytes as the raw request body; each option travels as a percent-encoded header. */
export async function invokeRaw<T = unknown>(
  command: string,
  body: Uint8Array | ArrayBuffer | Blob,
  options: Record<string, string> = {},
): Promise<T> {
  try {
    return (await invokeBytesRaw(command, body, options)) as T;
  } catch (error) {
    throw toApiError(rejectionOf(error));
  }
}

/**
 * Opens a URL in the system browser and returns at once. The host opens only https addresses of the
 * service's web domain; a refusal or failure is dropped.
 */
export function openExternal(url: string): void {
  postJsonCommand('opener:open_url', { url }).catch((error: unknown) => debugLog('open url failed', error));
}

/** The editor's diagnostic logger: deliberately silent. */
export function debugLog(..._values: unknown[]): void {}

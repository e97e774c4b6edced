// Failures of an export reach the user and AI apps as text. The writer library quotes the media it
// could not use, a whole data address or its bytes at times: such text is cut out, and what is
// left is kept short.

const MAX_LENGTH = 300;
// A data address, with or without its scheme: a MIME type, parameters, ",", then the payload.
const DATA_ADDRESS = /(?:data:)?[a-z]+\/[\w.+-]+(?:;[\w.+=-]+)*,[^\s"'<>)]*/gi;
const DATA_SCHEME = /data:[^\s"'<>)]*/gi;
// Long runs of Base64 or hex outside an address.
const ENCODED_RUN = /[A-Za-z0-9+/=_-]{120,}/g;
// eslint-disable-next-line no-control-regex
const CONTROL = /[\u0000-\u0008\u000b-\u001f\u007f-\u009f\ufffd]+/g;

/** The text without file contents, at most 300 characters. */
export function withoutFileContents(text: string): string {
  const cut = text
    .replace(DATA_ADDRESS, '[file contents]')
    .replace(DATA_SCHEME, '[file contents]')
    .replace(ENCODED_RUN, '[file contents]')
    .replace(CONTROL, ' ');
  return cut.length > MAX_LENGTH ? cut.slice(0, MAX_LENGTH - 1) + '…' : cut;
}

/** The same failure with its message (and the trace that repeats it) cut as above. */
export function withoutFileContentsError(failure: unknown): Error {
  const error = failure instanceof Error ? failure : new Error(String(failure));
  const message = withoutFileContents(error.message);
  if (message !== error.message) {
    error.message = message;
    error.stack = `${error.name}: ${message}`;
  }
  return error;
}

// Background ids for test decks and fixtures; the editor itself only reads them.

/** JSON text in ASCII (other characters escaped), then base64url without padding. */
export function encodeGradient(value: unknown): string {
  const json = JSON.stringify(value).replace(/[\u0080-\uffff]/g, (ch) => `\\u${ch.charCodeAt(0).toString(16).padStart(4, '0')}`);
  return btoa(json).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

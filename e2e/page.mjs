// Page-side helpers for scripts run through WebDriver: command calls over the page's IPC, SHA-256,
// and a writer for stored ZIP packages.
import { createHash } from 'node:crypto';

const PRELUDE = String.raw`
const __done = arguments[arguments.length - 1];
// Where the editor's transport posts a command: byte commands go to the loopback command address.
const BYTE_COMMANDS = new Set(['file_read', 'file_write', 'asset_put', 'asset_read', 'cloud_upload', 'cloud_download', 'cloud_thumbnail']);
const commandUrl = (name) =>
  (window.__tessaronCommandBase && BYTE_COMMANDS.has(name) ? window.__tessaronCommandBase : '/__ipc/') + encodeURIComponent(name);
const call = async (name, args = {}) => {
  const r = await fetch(commandUrl(name), {
    method: 'POST', headers: { 'content-type': 'application/json' },
    body: Object.keys(args).length ? JSON.stringify(args) : undefined });
  const type = r.headers.get('content-type') || '';
  const body = type.startsWith('application/json') ? await r.json() : new Uint8Array(await r.arrayBuffer());
  return { status: r.status, type, body };
};
const callRaw = async (name, bytes, headers = {}) => {
  const h = { 'content-type': 'application/octet-stream' };
  for (const [k, v] of Object.entries(headers)) h[k] = encodeURIComponent(v);
  const r = await fetch(commandUrl(name), { method: 'POST', headers: h, body: bytes });
  const type = r.headers.get('content-type') || '';
  const body = type.startsWith('application/json') ? await r.json() : new Uint8Array(await r.arrayBuffer());
  return { status: r.status, type, body };
};
const hex = (buf) => [...new Uint8Array(buf)].map((b) => b.toString(16).padStart(2, '0')).join('');
const sha256 = async (bytes) => hex(await crypto.subtle.digest('SHA-256', bytes));
const noise = (size, seed) => {
  const words = new Uint32Array(Math.ceil(size / 4));
  let x = seed >>> 0 || 1;
  for (let i = 0; i < words.length; i++) { x ^= x << 13; x ^= x >>> 17; x ^= x << 5; words[i] = x >>> 0; }
  return new Uint8Array(words.buffer, 0, size);
};
const crcTable = (() => { const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) { let c = n; for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1; t[n] = c >>> 0; }
  return t; })();
const crc32 = (b) => { let c = 0xffffffff; for (let i = 0; i < b.length; i++) c = crcTable[(c ^ b[i]) & 0xff] ^ (c >>> 8); return (c ^ 0xffffffff) >>> 0; };
// A stored (uncompressed) ZIP package of [{name, data}].
const zip = (entries) => {
  const enc = new TextEncoder(); const parts = []; const central = []; let offset = 0;
  for (const e of entries) {
    const name = enc.encode(e.name); const crc = crc32(e.data); const n = e.data.length;
    const l = new DataView(new ArrayBuffer(30));
    l.setUint32(0, 0x04034b50, true); l.setUint16(4, 20, true); l.setUint16(12, 0x21, true);
    l.setUint32(14, crc, true); l.setUint32(18, n, true); l.setUint32(22, n, true); l.setUint16(26, name.length, true);
    parts.push(new Uint8Array(l.buffer), name, e.data);
    const c = new DataView(new ArrayBuffer(46));
    c.setUint32(0, 0x02014b50, true); c.setUint16(4, 20, true); c.setUint16(6, 20, true); c.setUint16(14, 0x21, true);
    c.setUint32(16, crc, true); c.setUint32(20, n, true); c.setUint32(24, n, true); c.setUint16(28, name.length, true);
    c.setUint32(42, offset, true);
    central.push(new Uint8Array(c.buffer), name);
    offset += 30 + name.length + n;
  }
  const size = central.reduce((s, p) => s + p.length, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true); end.setUint16(8, entries.length, true); end.setUint16(10, entries.length, true);
  end.setUint32(12, size, true); end.setUint32(16, offset, true);
  const all = [...parts, ...central, new Uint8Array(end.buffer)];
  const out = new Uint8Array(all.reduce((s, p) => s + p.length, 0)); let o = 0;
  for (const p of all) { out.set(p, o); o += p.length; }
  return out;
};
const pptxShaped = (mediaBytes) => zip([
  { name: '[Content_Types].xml', data: new TextEncoder().encode('<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>') },
  { name: 'ppt/presentation.xml', data: new TextEncoder().encode('<?xml version="1.0"?><p:presentation xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"/>') },
  { name: 'ppt/media/blob.bin', data: mediaBytes },
]);
`;

/** Runs `body` (an async function body using the helpers above) in the page and returns its value. */
export async function inPage(session, body, args = []) {
  const script = `${PRELUDE}
(async (args) => { ${body} })(Array.prototype.slice.call(arguments, 0, -1))
  .then(__done, (e) => __done({ __error: String((e && e.stack) || e) }));`;
  const value = await session.executeAsync(script, args);
  if (value && typeof value === 'object' && '__error' in value) throw new Error(`page script failed: ${value.__error}`);
  return value;
}

export const sha256Hex = (bytes) => createHash('sha256').update(bytes).digest('hex');

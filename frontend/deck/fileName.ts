// A file name made from a document title for save dialogs and downloads.

const CONTROL = /[\u0000-\u001f]/g;
const RESERVED_RUN = /[\\/:*?"<>|]+/g;

export function defaultFileName(title: string, extension: string): string {
  let base = title.replace(CONTROL, ' ').replace(RESERVED_RUN, ' ').trim().slice(0, 80);
  // A cut inside a surrogate pair would leave half a character in the name.
  const last = base.charCodeAt(base.length - 1);
  if (last >= 0xd800 && last <= 0xdbff) base = base.slice(0, -1);
  if (base === '') base = 'presentation';
  return `${base}.${extension}`;
}

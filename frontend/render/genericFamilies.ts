// The generic family that stands in for a named family the system lacks. Font configuration on
// Linux classes the common monospaced Office and desktop families so (fontconfig's latin rules), and
// the file's program there draws them with a monospaced face: so do we, rather than with a sans face
// of other widths. (Its serif fallback has no one width across engines, so serif families keep the
// sans tail.)

const monospaceFamilies = [
  'Andale Mono', 'Bitstream Vera Sans Mono', 'Consolas', 'Courier New', 'Courier', 'Courier Std', 'Cumberland AMT',
  'Cumberland', 'DejaVu Sans Mono', 'Fixedsys', 'Inconsolata', 'Liberation Mono', 'Luxi Mono', 'Nimbus Mono L',
  'Nimbus Mono', 'Nimbus Mono PS', 'Terminal',
];

const monospaced: ReadonlySet<string> = new Set(monospaceFamilies.map((family) => family.toLowerCase()));

/** "monospace" for a monospaced family, null for the rest. */
export function genericFamilyOf(family: string): 'monospace' | null {
  return monospaced.has(family.trim().toLowerCase()) ? 'monospace' : null;
}

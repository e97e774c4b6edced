// Structural checks of a written .pptx package: every XML part well-formed (xmllint, an independent
// parser), every part covered by [Content_Types].xml, every internal relationship target present.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, posix } from 'node:path';
import JSZip from 'jszip';

const attr = (element: string, name: string) => new RegExp(`\\s${name}="([^"]*)"`).exec(element)?.[1] ?? null;

function xmlParts(names: string[]): string[] {
  return names.filter((n) => /\.(xml|rels)$/i.test(n));
}

/** Problems found in the package, as readable lines; empty when it is sound. */
export async function packageProblems(bytes: Uint8Array): Promise<string[]> {
  const problems: string[] = [];
  const pkg = await JSZip.loadAsync(bytes);
  const names = Object.keys(pkg.files).filter((n) => !pkg.files[n].dir);
  const present = new Set(names);

  // Well-formed XML: one xmllint run over every XML part.
  const dir = mkdtempSync(join(tmpdir(), 'pptx-parts-'));
  try {
    const files: string[] = [];
    for (const [i, name] of xmlParts(names).entries()) {
      const path = join(dir, String(i), name);
      mkdirSync(dirname(path), { recursive: true });
      writeFileSync(path, await pkg.file(name)!.async('uint8array'));
      files.push(path);
    }
    try {
      execFileSync('xmllint', ['--noout', ...files], { stdio: ['ignore', 'ignore', 'pipe'], maxBuffer: 64 << 20 });
    } catch (error) {
      problems.push(`xmllint: ${String((error as { stderr?: Buffer }).stderr ?? error).slice(0, 2000)}`);
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }

  // Content types.
  const types = (await pkg.file('[Content_Types].xml')?.async('string')) ?? '';
  if (!types) problems.push('no [Content_Types].xml');
  const defaults = new Set([...types.matchAll(/<Default\b[^>]*>/g)].map((m) => (attr(m[0], 'Extension') ?? '').toLowerCase()));
  const overrides = new Set([...types.matchAll(/<Override\b[^>]*>/g)].map((m) => attr(m[0], 'PartName') ?? ''));
  for (const name of names) {
    if (name === '[Content_Types].xml') continue;
    const ext = name.includes('.') ? name.slice(name.lastIndexOf('.') + 1).toLowerCase() : '';
    if (!overrides.has('/' + name) && !defaults.has(ext)) problems.push(`no content type for ${name}`);
  }
  for (const part of overrides) if (!present.has(part.slice(1))) problems.push(`override of a missing part ${part}`);

  // Relationship targets.
  for (const relsName of names.filter((n) => n.endsWith('.rels'))) {
    const rels = await pkg.file(relsName)!.async('string');
    // "a/_rels/b.xml.rels" describes "a/b.xml"; "_rels/.rels" the package root.
    const base = posix.dirname(relsName.replace(/_rels\/[^/]*\.rels$/, 'x'));
    for (const match of rels.matchAll(/<Relationship\b[^>]*>/g)) {
      if (attr(match[0], 'TargetMode') === 'External') continue;
      const target = attr(match[0], 'Target') ?? '';
      const resolved = target.startsWith('/') ? target.slice(1) : posix.normalize(posix.join(base === '.' ? '' : base, target));
      if (!present.has(resolved)) problems.push(`${relsName}: missing target ${target}`);
    }
  }
  return problems;
}

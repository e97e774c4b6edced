// Headless LibreOffice as the independent reader of .pptx files in tests. Each call uses its own
// profile folder so parallel runs and a user's LibreOffice never share state.
import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

export const SOFFICE = process.env.SOFFICE ?? '/usr/bin/soffice';

/**
 * Converts every input file to `format` ("pdf", "odp", "pptx", ...) into `outDir` in one
 * LibreOffice run; resolves when LibreOffice has ended. Output names are the input base names with
 * the new extension.
 */
export function convertWithLibreOffice(
  inputs: string[],
  format: string,
  outDir: string,
  timeoutMs = 240_000,
): Promise<void> {
  const profile = mkdtempSync(join(tmpdir(), 'lo-profile-'));
  const args = [
    `-env:UserInstallation=${pathToFileURL(profile).href}`,
    '--headless',
    '--norestore',
    '--nolockcheck',
    '--convert-to',
    format,
    '--outdir',
    outDir,
    ...inputs,
  ];
  return new Promise<void>((resolve, reject) => {
    execFile(SOFFICE, args, { timeout: timeoutMs, maxBuffer: 16 << 20 }, (error, _stdout, stderr) => {
      rmSync(profile, { recursive: true, force: true });
      if (error) reject(new Error(`soffice failed: ${error.message}\n${stderr}`));
      else resolve();
    });
  });
}

/** The text of a PDF, one string per page (pdftotext from poppler). */
export function pdfPageTexts(pdfPath: string): Promise<string[]> {
  return new Promise((resolve, reject) => {
    execFile('pdftotext', ['-layout', pdfPath, '-'], { maxBuffer: 64 << 20 }, (error, stdout) => {
      if (error) reject(error);
      else {
        const pages = stdout.split('\f');
        if (pages.length > 0 && pages[pages.length - 1].trim() === '') pages.pop();
        resolve(pages);
      }
    });
  });
}

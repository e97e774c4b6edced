// LibreOffice as the whole-program tests use it: a saved .pptx turned into a PDF, each run with its
// own throwaway profile so parallel or stale runs never share one.
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

/** Converts `input` to a PDF in `outDir`; resolves with the PDF's path. */
export function convertToPdf(input, outDir) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lo-profile-'));
  return new Promise((resolve, reject) => {
    execFile(
      process.env.SOFFICE ?? '/usr/bin/soffice',
      [`-env:UserInstallation=${pathToFileURL(profile).href}`, '--headless', '--norestore', '--nolockcheck', '--convert-to', 'pdf', '--outdir', outDir, input],
      { timeout: 240_000 },
      (error, _out, stderr) => {
        fs.rmSync(profile, { recursive: true, force: true });
        if (error) reject(new Error(`soffice failed: ${error.message}\n${stderr}`));
        else resolve(path.join(outDir, path.basename(input).replace(/\.pptx$/i, '.pdf')));
      },
    );
  });
}

// Draws and encodes one stand-in photo per message; files appear under their final name only
// when complete.
import { execFileSync } from 'node:child_process';
import { renameSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parentPort, threadId, workerData } from 'node:worker_threads';
import { renderPpm } from './standIn.mjs';

const { outDir, sizes } = workerData;
const quality = { 1280: '62', 480: '66' };
const ppm = join(tmpdir(), `stand-in-${process.pid}-${threadId}.ppm`);

parentPort.on('message', (job) => {
  if (job === null) {
    rmSync(ppm, { force: true });
    process.exit(0);
  }
  try {
    // Drawn once at the large size; the encoder scales it down for the small file.
    writeFileSync(ppm, renderPpm(job.id, job.topic, sizes[0], (sizes[0] * 9) / 16));
    for (const width of sizes) {
      const target = join(outDir, `${job.id}-${width}.webp`);
      const partial = `${target}.part`;
      const resize = width === sizes[0] ? [] : ['-resize', String(width), String((width * 9) / 16)];
      execFileSync('cwebp', ['-quiet', '-q', quality[width], '-m', '4', ...resize, ppm, '-o', partial]);
      renameSync(partial, target);
    }
    parentPort.postMessage({ id: job.id });
  } catch (err) {
    parentPort.postMessage({ id: job.id, error: String(err?.message ?? err) });
  }
});

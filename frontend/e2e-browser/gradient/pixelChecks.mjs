// The GPU-against-CPU comparison both engines' gradient specs run, and the tolerances they share.
import assert from 'node:assert/strict';

/** In page: per-channel differences between the GPU read-back and the CPU reference of one picture. */
export async function comparePixels({ value, width, height, time }) {
  const gpu = await window.gpuPixels(value, width, height, time);
  const cpu = window.cpuPixels(value, width, height, time);
  const diffs = [];
  for (let i = 0; i < gpu.length; i++) if (i % 4 !== 3) diffs.push(Math.abs(gpu[i] - cpu[i]));
  diffs.sort((a, b) => a - b);
  return {
    mean: diffs.reduce((a, b) => a + b, 0) / diffs.length,
    p99: diffs[Math.floor(diffs.length * 0.99)],
    farOff: diffs.filter((d) => d > 24).length / diffs.length,
    lit: gpu.some((v, i) => i % 4 !== 3 && v > 20),
  };
}

/** A single look without grain. */
export function assertLookAgrees(r) {
  assert.ok(r.lit, 'the picture is not black');
  assert.ok(r.mean < 1.5, `mean difference ${r.mean}`);
  assert.ok(r.p99 <= 4, `99th percentile ${r.p99}`);
  // Hard edges (pillars, orbit arcs) may fall on the other side in a few pixels.
  assert.ok(r.farOff < 0.003, `share far off ${r.farOff}`);
}

/** A whole pipeline: more stages, so a little more room at hard edges. */
export function assertPipelineAgrees(r) {
  assert.ok(r.mean < 1.5, `mean difference ${r.mean}`);
  assert.ok(r.farOff < 0.005, `share far off ${r.farOff}`);
}

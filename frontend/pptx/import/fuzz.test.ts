// Damaged corpus files never crash, hang or exhaust memory: each opens with what could be read or
// fails with an error value. A bounded run with a fixed seed; bench/pptx-import runs a longer one.
import { describe, expect, test } from 'vitest';
import { corpusFiles } from './corpusReadings.test-util';
import { mutate, mutationKinds, openDamaged, seededRandom, type FuzzOutcome } from './fuzz.test-util';

const SEED = 20261213;
const ROUNDS = 48;
const HEAP_BOUND = 1.5 * 1024 ** 3;

describe('fuzzed corpus files', () => {
  test('every damaged file opens or fails with an error value, in time and within memory', async () => {
    const files = corpusFiles().filter((f) => f.bytes.length < 300_000);
    const random = seededRandom(SEED);
    const outcomes = new Map<string, Map<FuzzOutcome, number>>();
    for (let round = 0; round < ROUNDS; round++) {
      const kind = mutationKinds[round % mutationKinds.length];
      const file = files[Math.floor(random() * files.length)];
      const damaged = await mutate(file.bytes, random, kind);
      const outcome = await openDamaged(damaged, 10_000).catch((error: Error) => {
        throw new Error(`${kind} of ${file.name} (round ${round}, seed ${SEED}): ${error.message}`);
      });
      const byKind = outcomes.get(kind) ?? new Map<FuzzOutcome, number>();
      byKind.set(outcome, (byKind.get(outcome) ?? 0) + 1);
      outcomes.set(kind, byKind);
      expect(process.memoryUsage().heapUsed).toBeLessThan(HEAP_BOUND);
    }
    // The mutations reach every ending, so the run tests more than the ZIP reader.
    const all = new Set([...outcomes.values()].flatMap((m) => [...m.keys()]));
    expect(all).toEqual(new Set(['opened', 'not-a-presentation', 'too-large', 'zip-error']));
    expect(outcomes.get('many-entries')?.get('too-large')).toBe(ROUNDS / mutationKinds.length);
  }, 120_000);
});

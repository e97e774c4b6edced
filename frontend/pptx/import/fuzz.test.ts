// Damaged corpus files never crash, hang or exhaust memory: each opens with what could be read or
// fails with an error value. A bounded run with a fixed seed; bench/pptx-import runs a longer one.
import JSZip from 'jszip';
import { describe, expect, test } from 'vitest';
import { corpusFiles } from './corpusReadings.test-util';
import { declareSize, mutate, mutationKinds, openDamaged, seededRandom, type FuzzOutcome } from './fuzz.test-util';
import { importPptx } from './index';
import { memoryMediaStore } from './mediaStore.test-util';
import { buildPptx, para, relType, sp } from './pptxFixture.test-util';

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

// Entries whose DEFLATE stream yields far more than the directory says: the ZIP reader notices only
// at the end, so without a bound a small file makes the import inflate hundreds of megabytes.
describe('packages that lie about their sizes', () => {
  async function lyingPackage(path: string, inflated: number, declared: number): Promise<Uint8Array> {
    const picture =
      '<p:pic><p:nvPicPr><p:cNvPr id="4" name="P"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed="rIdImg"/></p:blipFill>' +
      '<p:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="100000" cy="100000"/></a:xfrm></p:spPr></p:pic>';
    const slide = { tree: sp({ text: para('Hi') }) + picture, rels: [{ id: 'rIdImg', type: relType('image'), target: '../media/image9.png' }] };
    const zip = await JSZip.loadAsync(await buildPptx({ slides: [slide] }));
    zip.file(path, new Uint8Array(inflated));
    const bytes = await zip.generateAsync({ type: 'uint8array', compression: 'DEFLATE' });
    return declareSize(bytes, path, declared);
  }

  /** Every inflated byte that reaches a reader while `run` goes. */
  async function inflatedDuring(run: () => Promise<unknown>): Promise<number> {
    const probe = await JSZip.loadAsync(await new JSZip().file('p', 'x').generateAsync({ type: 'uint8array' }));
    const proto = Object.getPrototypeOf(probe.file('p')) as { internalStream: (type: string) => { on: (e: string, f: (c: Uint8Array) => void) => unknown } };
    const original = proto.internalStream;
    let total = 0;
    proto.internalStream = function (this: unknown, type: string) {
      const helper = original.call(this, type);
      helper.on('data', (chunk) => (total += chunk.length));
      return helper;
    };
    try {
      await run().catch(() => undefined);
    } finally {
      proto.internalStream = original;
    }
    return total;
  }

  test.each([
    ['a picture', 'ppt/media/image9.png'],
    ['a slide part', 'ppt/slides/slide1.xml'],
  ])('%s that inflates past its declared size is read no further than one block past it', async (_, path) => {
    const bytes = await lyingPackage(path, 48 * 1024 * 1024, 5000);
    expect(bytes.length).toBeLessThan(200_000);
    const inflated = await inflatedDuring(() => importPptx(bytes, 'lying', memoryMediaStore()));
    // The other parts and one 16 KiB block of compressed input past the declared size, not 48 MiB.
    expect(inflated).toBeLessThan(20 * 1024 * 1024);
  }, 120_000);
});

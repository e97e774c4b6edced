// The two roads of opening a file: exact restore of an unchanged file this editor wrote, and free
// slides for everything else (including our own files once another program changed them).
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import JSZip from 'jszip';
import { describe, expect, test } from 'vitest';
import { newImage, newTextBox } from '../../deck/factories';
import { normalizeDeck } from '../../deck/normalize';
import type { Deck } from '../../deck/types';
import { editFingerprint, writeDeckPart, type DeckPartPayload } from '../deckPart';
import { exportPptx } from '../export';
import { deckWith, pngBytes } from '../testing/exportFixtures';
import { convertWithLibreOffice } from '../testing/libreoffice';
import { importPptx, NOT_A_PRESENTATION } from './index';
import { assetNameOf, memoryMediaStore } from './mediaStore.test-util';
import { buildPptx, para, sp } from './pptxFixture.test-util';

const photo = pngBytes(8, 6, [200, 30, 30]);
const photoRef = 'asset:' + assetNameOf(photo, 'png');
const cloud = { storagePath: 'users/u1/decks/plan.pptx', deckId: 'd_1' };

function sampleDeck(): Deck {
  const deck = deckWith([
    { id: 's_cover00000000001', layout: 'cover', title: 'Plan 2027', subtitle: 'Draft' },
    { id: 's_free000000000002', layout: 'free', elements: [newTextBox('Hello there'), newImage(photoRef, { width: 8, height: 6 })] },
  ]);
  return normalizeDeck({ ...deck, meta: { ...deck.meta, language: 'ko' } })!;
}

async function exported(deck = sampleDeck()): Promise<Uint8Array> {
  const { bytes } = await exportPptx('Plan', deck, { readMedia: async (ref) => (ref === photoRef ? photo : null), cloud });
  return bytes;
}

async function rewriteSlide(bytes: Uint8Array, change: (xml: string) => string): Promise<Uint8Array> {
  const zip = await JSZip.loadAsync(bytes);
  zip.file('ppt/slides/slide1.xml', change(await zip.file('ppt/slides/slide1.xml')!.async('string')));
  return zip.generateAsync({ type: 'uint8array' });
}

describe('restore road', () => {
  test('an unchanged file reopens exactly; the cloud reference counts only for a file from the cloud', async () => {
    const deck = sampleDeck();
    const bytes = await exported(deck);
    const store = memoryMediaStore([photoRef.slice(6)]);
    const local = await importPptx(bytes, 'file', store);
    expect(local).toMatchObject({ title: 'Plan', restored: true, editedElsewhere: false, skipped: 0, cloud: null });
    expect(local.content).toEqual(deck);
    expect(store.puts).toBe(0);
    expect((await importPptx(bytes, 'file', store, { fromCloud: true })).cloud).toEqual(cloud);
  });

  test('media the asset store lost come back from the package', async () => {
    const store = memoryMediaStore();
    const result = await importPptx(await exported(), 'file', store);
    expect(result.restored).toBe(true);
    expect(store.stored.has(photoRef.slice(6))).toBe(true);
  });

  test('media at web addresses in a deck part are not kept, so opening fetches nothing', async () => {
    const base = await buildPptx({ slides: [{ tree: sp({ text: para('x') }) }] });
    const zip = await JSZip.loadAsync(base);
    const content = normalizeDeck({
      ...sampleDeck(),
      theme: { preset: 'minimal', brand: { logoUrl: 'https://tracker.example/l.png', accent: null, accent2: null, font: 'theme' } },
      slides: [
        { id: 's_a', layout: 'image-text', title: 'T', image: { url: 'https://tracker.example/a.png', alt: null }, background: { color: null, image: 'https://tracker.example/b.png' } },
        { id: 's_b', layout: 'free', elements: [{ ...newImage('https://tracker.example/c.png'), id: 'e_1' }, { ...newImage(photoRef), id: 'e_2' }] },
      ],
    })!;
    const payload: DeckPartPayload = { format: 'tessaron-slides', version: 1, title: 'T', content, cloud: null, fingerprint: await editFingerprint(zip) };
    await writeDeckPart(zip, payload, new Map());
    const result = await importPptx(await zip.generateAsync({ type: 'uint8array' }), 'f', memoryMediaStore([photoRef.slice(6)]));
    expect(result.restored).toBe(true);
    expect(JSON.stringify(result.content)).not.toContain('tracker.example');
    expect(result.content.slides[1].elements!.map((e) => e.id)).toEqual(['e_2']);
    expect(result.skipped).toBe(0);
    expect(result.remoteMedia).toBe(4);
  });
});

describe('the load budget', () => {
  test('a deck part beyond what the editor takes in at once opens with its first slides and says so', async () => {
    const zip = await JSZip.loadAsync(await buildPptx({ slides: [{ tree: sp({ text: para('x') }) }] }));
    // 8 slides of 400 text boxes of 20 paragraphs: small on disk, far past the budget once drawn.
    const paragraphs = Array.from({ length: 20 }, () => ({ runs: [{ text: '' }] }));
    const content = normalizeDeck({
      ...sampleDeck(),
      slides: Array.from({ length: 8 }, (_, s) => ({
        id: `s_${s}`,
        layout: 'free',
        elements: Array.from({ length: 400 }, (_, e) => ({ ...newTextBox(''), id: `e_${s}_${e}`, text: { paragraphs } })),
      })),
    })!;
    const payload: DeckPartPayload = { format: 'tessaron-slides', version: 1, title: 'T', content, cloud: null, fingerprint: await editFingerprint(zip) };
    await writeDeckPart(zip, payload, new Map());
    const result = await importPptx(await zip.generateAsync({ type: 'uint8array', compression: 'DEFLATE' }), 'f', memoryMediaStore());
    expect(result).toMatchObject({ restored: true, trimmed: true });
    const elements = result.content.slides.reduce((n, s) => n + (s.elements?.length ?? 0), 0);
    expect(result.content.slides.length).toBeLessThan(8);
    expect(elements).toBeLessThan(8 * 400);
    expect(result.content.slides[0].elements).toHaveLength(400);
    const ordinary = await importPptx(await exported(), 'file', memoryMediaStore([photoRef.slice(6)]));
    expect(ordinary.trimmed).toBe(false);
  });
});

describe('free road', () => {
  test('our file changed elsewhere opens as free slides with the deck part language and no local cloud link', async () => {
    const changed = await rewriteSlide(await exported(), (xml) => xml.replace('</p:spTree>', ' </p:spTree>'));
    const result = await importPptx(changed, 'plan-file', memoryMediaStore());
    expect(result).toMatchObject({ restored: false, editedElsewhere: true, cloud: null });
    expect(result.content.meta.language).toBe('ko');
    expect(result.content.slides.every((s) => s.layout === 'free')).toBe(true);
    expect((await importPptx(changed, 'f', memoryMediaStore(), { fromCloud: true })).cloud).toEqual(cloud);
  });

  test('a broken first deck part means no payload, even when a later one is fine', async () => {
    const zip = await JSZip.loadAsync(await exported());
    const good = Object.keys(zip.files).find((p) => /^customXml\/item\d+\.xml$/.test(p))!;
    const text = await zip.file(good)!.async('string');
    const broken = new JSZip();
    broken.file('customXml/item0.xml', '<tessaronDeck xmlns="urn:tessaron:slides:deck:1">!!not base64!!</tessaronDeck>');
    for (const [path, entry] of Object.entries(zip.files)) if (!entry.dir) broken.file(path, await entry.async('uint8array'));
    broken.file(good, text);
    const result = await importPptx(await broken.generateAsync({ type: 'uint8array' }), 'f', memoryMediaStore());
    expect(result).toMatchObject({ restored: false, editedElsewhere: false });
    expect(result.content.meta.language).toBe('en');
  });

  test.each([
    ['a word-processing package', async () => {
      const z = new JSZip();
      z.file('word/document.xml', '<w:document/>');
      return z.generateAsync({ type: 'uint8array' });
    }, NOT_A_PRESENTATION],
    ['an unreadable presentation part', async () => {
      const z = new JSZip();
      z.file('ppt/presentation.xml', '<p:presentation><p:sldIdLst');
      return z.generateAsync({ type: 'uint8array' });
    }, NOT_A_PRESENTATION],
  ])('%s fails with NOT_A_PRESENTATION', async (_name, make, message) => {
    await expect(importPptx(await make(), 'f', memoryMediaStore())).rejects.toThrow(message);
  });

  test('bytes that are no ZIP file fail with the ZIP reader error', async () => {
    const error = await importPptx(new Uint8Array(2000).fill(7), 'f', memoryMediaStore()).catch((e: Error) => e);
    expect(error).toBeInstanceOf(Error);
    expect((error as Error).message).not.toBe(NOT_A_PRESENTATION);
  });

  test('a file LibreOffice re-saved from our export opens as free slides, edited elsewhere', async () => {
    const work = mkdtempSync(join(tmpdir(), 'lo-resave-'));
    try {
      writeFileSync(join(work, 'ours.pptx'), await exported());
      mkdirSync(join(work, 'out'));
      await convertWithLibreOffice([join(work, 'ours.pptx')], 'pptx', join(work, 'out'));
      const resaved = new Uint8Array(readFileSync(join(work, 'out', 'ours.pptx')));
      const result = await importPptx(resaved, 'ours', memoryMediaStore());
      expect(result).toMatchObject({ restored: false, editedElsewhere: true });
      const words = JSON.stringify(result.content.slides);
      for (const word of ['Plan 2027', 'Draft', 'Hello there']) expect(words).toContain(word);
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  }, 240_000);
});


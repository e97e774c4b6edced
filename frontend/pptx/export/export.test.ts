import JSZip from 'jszip';
import { describe, expect, it } from 'vitest';
import { newImage, newTextBox, newVideo } from '../../deck/factories';
import { newSlideId } from '../../deck/ids';
import type { Deck, Element, Slide } from '../../deck/types';
import { assetNameFor } from '../../host/media';
import { decodeDeckPartText, encodeDeckPart, fingerprintMatches, parseDeckPart, slideFingerprint } from '../deckPart';
import { importPptx } from '../import';
import { buildPptx, para, sp } from '../import/pptxFixture.test-util';
import {
  MISSING_REF,
  PHOTO_REF,
  VIDEO_REF,
  companyDeck,
  deckWith,
  fixtureMedia,
  footerDeck,
  freeDeck,
  mediaReader,
  presetDecks,
  scriptsDeck,
  templateDecks,
} from '../testing/exportFixtures';
import { packageProblems } from '../testing/packageChecks';
import { boundedReader } from './media';
import { exportPptx } from './index';

async function written(deck: Deck, readMedia = mediaReader(), title = 'Deck') {
  const result = await exportPptx(title, deck, { readMedia });
  return { ...result, pkg: await JSZip.loadAsync(result.bytes) };
}

async function deckPartOf(pkg: JSZip) {
  const item = await pkg.file('customXml/item1.xml')!.async('string');
  const base64 = /encoding="base64">([^<]*)</.exec(item)![1];
  return parseDeckPart(decodeDeckPartText(base64)!)!;
}

const slideXml = async (pkg: JSZip, n: number) => pkg.file(`ppt/slides/slide${n}.xml`)!.async('string');

const noMedia = {
  putMedia: async (_bytes: Uint8Array, ext: string) => `asset:00000000000000000000000000000000.${ext}`,
  missingAssets: async () => [],
  assetNameFor,
};

const fixtures: [string, () => Deck[]][] = [
  ['every layout in each preset', presetDecks],
  ['a company theme', () => [companyDeck()]],
  ['free slides with every element kind', () => [freeDeck()]],
  ['scripts of several languages', () => [scriptsDeck()]],
  ['footers, hidden slides and notes', () => [footerDeck()]],
  ['the curated templates and a sample of the others', () => templateDecks(600)],
];

describe('every written package', () => {
  it.each(fixtures)('%s: sound package, exact reopen', async (_, make) => {
    for (const deck of make()) {
      const { bytes, pkg } = await written(deck);
      expect(await packageProblems(bytes)).toEqual([]);
      const payload = await deckPartOf(pkg);
      expect(payload.content).toEqual(deck);
      expect(await fingerprintMatches(pkg, payload.fingerprint)).toBe(true);
      const reopened = await importPptx(bytes, 'fallback', noMedia);
      expect(reopened).toMatchObject({ restored: true, editedElsewhere: false, title: 'Deck' });
      expect(reopened.content).toEqual(deck);
    }
  }, 120_000);
});

describe('exportPptx', () => {
  it('writes a free picture it cannot read out of the file, counts it, and keeps it in the deck part', async () => {
    const picture = { ...newImage(MISSING_REF), id: 'e_000000000001' };
    const deck = deckWith([{ id: newSlideId(), layout: 'free', elements: [picture, newTextBox('Still here')] }]);
    const { missingMedia, pkg, bytes } = await written(deck);
    expect(missingMedia).toBe(1);
    expect(await slideXml(pkg, 1)).not.toContain('<p:pic>');
    expect(await slideXml(pkg, 1)).toContain('Still here');
    expect((await deckPartOf(pkg)).content.slides[0].elements).toContainEqual(deck.slides[0].elements![0]);
    expect(await packageProblems(bytes)).toEqual([]);
  });

  it('draws placeholder shapes for an image-text picture it cannot read', async () => {
    const deck = deckWith([{ id: newSlideId(), layout: 'image-text', title: 'T', image: { url: MISSING_REF, alt: null } }]);
    const { missingMedia, pkg } = await written(deck);
    expect(missingMedia).toBe(1);
    const xml = await slideXml(pkg, 1);
    expect(xml).not.toContain('<p:pic>');
    expect(xml.match(/prst="ellipse"/g)).toHaveLength(2);
  });

  it('stores deck media the slides did not embed as they are, and nothing twice', async () => {
    const video = { ...newVideo(VIDEO_REF), poster: null };
    const deck = deckWith([
      { id: newSlideId(), layout: 'free', elements: [newImage(PHOTO_REF), video, newImage(MISSING_REF)] },
    ]);
    const { pkg } = await written(deck);
    const extra = Object.keys(pkg.files).filter((n) => n.startsWith('tessaron/media/') && !pkg.files[n].dir);
    // The PNG is embedded byte for byte; the m4v is embedded as mp4, so it travels beside the deck.
    expect(extra).toEqual(['tessaron/media/' + VIDEO_REF.slice(6)]);
    expect(await pkg.file(extra[0])!.async('uint8array')).toEqual(fixtureMedia().get(VIDEO_REF));
    expect(Object.keys(pkg.files).some((n) => n.includes(MISSING_REF.slice(6, 20)))).toBe(false);
  });

  it('takes the fingerprint before the deck part and leaves the slides as fingerprinted', async () => {
    const { pkg } = await written(footerDeck());
    const payload = await deckPartOf(pkg);
    expect(payload.fingerprint).toMatch(/^[0-9a-f]{64}$/);
    expect(await fingerprintMatches(pkg, payload.fingerprint)).toBe(true);
    pkg.file('ppt/notesSlides/notesSlide2.xml', (await pkg.file('ppt/notesSlides/notesSlide2.xml')!.async('string')).replace('Speak', 'Shout'));
    expect(await fingerprintMatches(pkg, payload.fingerprint)).toBe(false);
    expect(await slideFingerprint(pkg)).not.toBe(payload.fingerprint);
  });

  it('opens a file whose notes were edited elsewhere through the free road, with the new notes', async () => {
    const { pkg } = await written(footerDeck());
    const notes = 'ppt/notesSlides/notesSlide2.xml';
    pkg.file(notes, (await pkg.file(notes)!.async('string')).replace('Speak', 'Shout'));
    const edited = await pkg.generateAsync({ type: 'uint8array' });
    const reopened = await importPptx(edited, 'fallback', noMedia);
    expect(reopened).toMatchObject({ restored: false, editedElsewhere: true });
    expect(reopened.content.slides[1].notes).toContain('Shout');
  });

  it('still restores a file whose deck part carries the slide-only fingerprint of earlier versions', async () => {
    const deck = footerDeck();
    const { pkg } = await written(deck);
    const payload = await deckPartOf(pkg);
    const legacy = { ...payload, fingerprint: await slideFingerprint(pkg) };
    const item = await pkg.file('customXml/item1.xml')!.async('string');
    pkg.file('customXml/item1.xml', item.replace(/encoding="base64">[^<]*</, `encoding="base64">${encodeDeckPart(legacy)}<`));
    const reopened = await importPptx(await pkg.generateAsync({ type: 'uint8array' }), 'fallback', noMedia);
    expect(reopened).toMatchObject({ restored: true, editedElsewhere: false });
    expect(reopened.content).toEqual(deck);
  });

  it('tags runs of Korean and Thai text with their language and a face for their script', async () => {
    const { pkg } = await written(scriptsDeck());
    const korean = await slideXml(pkg, 1);
    expect(korean).toMatch(/<a:rPr[^>]*lang="ko-KR"[^>]*>(?:(?!<\/a:rPr>).)*<a:ea typeface="Malgun Gothic"\/>/s);
    expect(await slideXml(pkg, 4)).toMatch(/lang="th-TH"[^>]*>(?:(?!<\/a:rPr>).)*<a:cs typeface="Leelawadee UI"\/>/s);
  });

  it('marks hidden slides, writes notes and dotted lines that read back as dotted', async () => {
    const dotted: Element = { ...newTextBox('Dots'), line: { color: '#111111', width: 1, dash: 'dot' } } as Element;
    const deck = deckWith([
      { id: newSlideId(), layout: 'free', hidden: true, notes: 'Mind the <gap> & go', elements: [dotted] },
    ]);
    const { pkg } = await written(deck);
    const xml = await slideXml(pkg, 1);
    expect(xml).toMatch(/<p:sld[^>]*\sshow="0"/);
    expect(xml).toContain('<a:prstDash val="dot"/>');
    expect(await pkg.file('ppt/notesSlides/notesSlide1.xml')!.async('string')).toContain('Mind the &lt;gap&gt; &amp; go');
  });

  it('keeps a line break inside a paragraph as a soft break that the free road reads back', async () => {
    const box = newTextBox('x');
    const text = { ...box.text, paragraphs: [{ runs: [{ text: 'one\ntwo' }] }, { runs: [{ text: 'three' }] }] };
    const { pkg } = await written(deckWith([{ id: newSlideId(), layout: 'free', elements: [{ ...box, text } as Element] }]));
    const xml = await slideXml(pkg, 1);
    expect(xml.match(/<a:p>/g)).toHaveLength(2);
    expect(xml).toMatch(/one<\/a:t><\/a:r><a:br\/>/);
    pkg.remove('customXml/item1.xml');
    const reopened = await importPptx(await pkg.generateAsync({ type: 'uint8array' }), 'fallback', noMedia);
    expect(reopened.restored).toBe(false);
    const imported = reopened.content.slides[0].elements!.find((e) => e.kind === 'text')!;
    const paragraphs = (imported as { text: { paragraphs: { runs: { text: string }[] }[] } }).text.paragraphs;
    expect(paragraphs.map((p) => p.runs.map((r) => r.text).join(''))).toEqual(['one\ntwo', 'three']);
  });

  it('writes hostile texts and names so that every part stays well-formed', async () => {
    const nasty = 'A\u0001<b>&"\'\u0008\uFFFE\uD800z';
    const slide: Slide = {
      id: newSlideId(),
      layout: 'free',
      notes: nasty,
      elements: [
        { ...newTextBox(nasty), text: { ...newTextBox('x').text, font: `Evil" face="x<`, paragraphs: [{ runs: [{ text: nasty, font: '"><a:x/>' }] }] } },
        { ...newImage(PHOTO_REF), alt: nasty },
      ] as Element[],
    };
    const table = { headers: [nasty, 'B'], rows: [[nasty, nasty]], caption: nasty };
    const chart = { type: 'bar' as const, categories: [nasty, 'b'], series: [{ name: nasty, values: [1, 2] }], unit: nasty, caption: nasty };
    const deck: Deck = {
      ...deckWith([]),
      slides: [
        slide,
        { id: newSlideId(), layout: 'bullets', title: nasty, eyebrow: nasty, subtitle: nasty, bullets: [nasty] },
        { id: newSlideId(), layout: 'table', title: nasty, table },
        { id: newSlideId(), layout: 'chart', title: nasty, chart },
        { id: newSlideId(), layout: 'quote', quote: { text: nasty, attribution: nasty } },
      ],
    };
    const { bytes } = await written(deck, mediaReader(), nasty);
    expect(await packageProblems(bytes)).toEqual([]);
  });

  it.each([
    ['one series', 1, 1],
    ['two series', 2, 2],
  ])('colours the bars of %s by series, as the slide draws them', async (_, seriesCount, colours) => {
    const chart = {
      type: 'bar' as const,
      categories: ['a', 'b', 'c'],
      series: Array.from({ length: seriesCount }, (_, i) => ({ name: `S${i}`, values: [1, 2, 3] })),
      unit: null,
      caption: null,
    };
    const { pkg } = await written({ ...deckWith([]), slides: [{ id: newSlideId(), layout: 'chart', title: 'Bars', chart }] });
    const name = Object.keys(pkg.files).find((n) => /^ppt\/charts\/chart\d+\.xml$/.test(n))!;
    const xml = await pkg.file(name)!.async('string');
    expect(xml).not.toContain('<c:dPt>');
    const fills = [...xml.matchAll(/<c:ser>[\s\S]*?<c:spPr>\s*<a:solidFill>\s*<a:srgbClr val="([0-9A-F]{6})"/g)].map((m) => m[1]);
    expect(new Set(fills).size).toBe(colours);
  });

  it('leaves out and counts a chart the writer refuses, and still writes the file', async () => {
    const chart = { id: 'e_000000000009', kind: 'chart', x: 0, y: 0, w: 200, h: 100, chart: { type: 'bar', categories: [], series: [], unit: null, caption: null }, style: { colors: [], color: '#111111', font: null } } as unknown as Element;
    const deck: Deck = { ...deckWith([]), slides: [{ id: newSlideId(), layout: 'free', elements: [chart] }] };
    const { missingMedia, bytes } = await written(deck);
    expect(missingMedia).toBe(1);
    expect(await packageProblems(bytes)).toEqual([]);
  });

  it('still writes the file when reading media throws', async () => {
    const deck = deckWith([{ id: newSlideId(), layout: 'free', elements: [newImage(PHOTO_REF)] }]);
    const { missingMedia, bytes } = await written(deck, async () => {
      throw new Error('disk gone');
    });
    expect(missingMedia).toBe(1);
    expect(bytes.length).toBeGreaterThan(0);
  });
});

describe('boundedReader', () => {
  const limits = { remoteTimeoutMs: 30, localTimeoutMs: 1000, remoteMaxBytes: 10, localMaxBytes: 100 };
  it.each([
    ['a remote picture that never answers', 'https://example.com/a.png', () => new Promise<Uint8Array>(() => {}), null],
    ['a remote picture above the cap', 'https://example.com/a.png', async () => new Uint8Array(11), null],
    ['a remote picture within the cap', 'https://example.com/a.png', async () => new Uint8Array(10), 10],
    ['a local asset above the remote cap', 'asset:x.png', async () => new Uint8Array(50), 50],
    ['an empty answer', 'asset:x.png', async () => new Uint8Array(0), null],
    ['a throwing reader', 'asset:x.png', async () => Promise.reject(new Error('x')), null],
  ])('%s', async (_, ref, read, length) => {
    const bytes = await boundedReader(read, limits)(ref);
    expect(bytes === null ? null : bytes.length).toBe(length);
  });
});

describe('document properties of the written file', () => {
  const core = async (pkg: JSZip) => {
    const xml = await pkg.file('docProps/core.xml')!.async('string');
    const text = (name: string) => new RegExp(`<${name}>([^<]*)</${name}>`).exec(xml)?.[1] ?? null;
    return { creator: text('dc:creator'), subject: text('dc:subject'), lastModifiedBy: text('cp:lastModifiedBy') };
  };

  it('a new file names this program, never the writer library', async () => {
    const { pkg } = await written(freeDeck());
    const props = await core(pkg);
    expect(props).toEqual({ creator: 'Tessaron Slides', subject: '', lastModifiedBy: 'Tessaron Slides' });
  });

  it('a file opened from another program keeps its author and subject when written again', async () => {
    const opened = await importPptx(
      await buildPptx({
        slides: [{ tree: sp({ text: para('Hello') }) }],
        extra: {
          'docProps/core.xml':
            '<cp:coreProperties xmlns:cp="x" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:creator>Ada Lovelace</dc:creator>' +
            '<dc:subject>Engines &amp; notes</dc:subject></cp:coreProperties>',
        },
      }),
      'Opened',
      noMedia,
    );
    expect(opened.properties).toEqual({ author: 'Ada Lovelace', subject: 'Engines & notes' });
    const result = await exportPptx(opened.title, opened.content, { readMedia: mediaReader(), properties: opened.properties });
    const pkg = await JSZip.loadAsync(result.bytes);
    expect(await core(pkg)).toEqual({ creator: 'Ada Lovelace', subject: 'Engines &amp; notes', lastModifiedBy: 'Tessaron Slides' });
    // Reopened from what was written, the file still names its author.
    expect((await importPptx(result.bytes, 'Again', noMedia)).properties).toEqual(opened.properties);
  });
});

import JSZip from 'jszip';
import { createHash } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { blankDeck } from '../../deck/factories';
import { normalizeDeck } from '../../deck/normalize';
import { slidesMatch } from '../import/deckPart';
import { PackageLimitError, PackageReader, packageLimits } from '../package';
import {
  base64ToBytes,
  bytesToBase64,
  decodeDeckPartText,
  editFingerprint,
  fingerprintMatches,
  Sha256,
  newDatastoreGuid,
  parseDeckPart,
  serializeDeckPart,
  slideFingerprint,
  writeDeckPart,
  type DeckPartPayload,
} from './index';

const RELS =
  '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="x" Target="slides/slide1.xml"/></Relationships>';
const TYPES =
  '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="png" ContentType="image/png"/></Types>';

function basePackage(slides: Record<string, string> = { 'ppt/slides/slide1.xml': '<p:sld/>' }): JSZip {
  const pkg = new JSZip();
  pkg.file('[Content_Types].xml', TYPES);
  pkg.file('ppt/_rels/presentation.xml.rels', RELS);
  for (const [name, xml] of Object.entries(slides)) pkg.file(name, xml);
  return pkg;
}

function payloadOf(title = 'Deck'): DeckPartPayload {
  const content = normalizeDeck(blankDeck({ language: 'en', title: 'Hello & <you>', subtitle: '안녕' }))!;
  return { format: 'tessaron-slides', version: 1, title, content, cloud: null, fingerprint: 'a'.repeat(64) };
}

const sha = (text: string) => createHash('sha256').update(Buffer.from(text, 'utf8')).digest('hex');
const text = (pkg: JSZip, name: string) => pkg.file(name)!.async('string');

describe('writeDeckPart', () => {
  it('writes the item, its properties and relationships, and registers both', async () => {
    const pkg = basePackage();
    const payload = payloadOf();
    await writeDeckPart(pkg, payload, new Map());
    const item = await text(pkg, 'customXml/item1.xml');
    const match = /^<\?xml version="1.0" encoding="UTF-8" standalone="yes"\?>\n<tessaronDeck xmlns="urn:tessaron:slides:deck:1" encoding="base64">([A-Za-z0-9+/=]+)<\/tessaronDeck>$/.exec(item);
    expect(match).not.toBeNull();
    expect(parseDeckPart(decodeDeckPartText(match![1])!)).toEqual(payload);
    expect(await text(pkg, 'customXml/itemProps1.xml')).toMatch(/ds:itemID="\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}"/);
    expect(await text(pkg, 'customXml/_rels/item1.xml.rels')).toContain('Target="itemProps1.xml"');
    expect(await text(pkg, 'ppt/_rels/presentation.xml.rels')).toContain(
      '<Relationship Id="rIdTx1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXml" Target="../customXml/item1.xml"/></Relationships>',
    );
    const types = await text(pkg, '[Content_Types].xml');
    expect(types).toContain('<Default Extension="xml" ContentType="application/xml"/><Override PartName="/customXml/itemProps1.xml"');
  });

  it('takes the next free item number and relationship id', async () => {
    const pkg = basePackage();
    pkg.file('customXml/item1.xml', '<x/>');
    pkg.file('ppt/_rels/presentation.xml.rels', RELS.replace('rId1', 'rIdTx1'));
    await writeDeckPart(pkg, payloadOf(), new Map());
    expect(pkg.file('customXml/item2.xml')).not.toBeNull();
    expect(pkg.file('customXml/itemProps2.xml')).not.toBeNull();
    expect(await text(pkg, 'ppt/_rels/presentation.xml.rels')).toContain('Id="rIdTx2"');
  });

  it('declares each media extension and xml once, whatever the letter case', async () => {
    const pkg = basePackage();
    pkg.file('[Content_Types].xml', TYPES.replace('</Types>', '<Default Extension="XML" ContentType="application/xml"/></Types>'));
    const media = new Map([
      ['0123456789abcdef0123456789abcdef.webp', new Uint8Array([1])],
      ['fedcba9876543210fedcba9876543210.webp', new Uint8Array([2])],
      ['00112233445566778899aabbccddeeff.m4v', new Uint8Array([3])],
      ['../evil.png', new Uint8Array([4])],
    ]);
    await writeDeckPart(pkg, payloadOf(), media);
    const types = await text(pkg, '[Content_Types].xml');
    expect(types.match(/Extension="xml"/gi)).toHaveLength(1);
    expect(types.match(/<Default Extension="webp" ContentType="image\/webp"\/>/g)).toHaveLength(1);
    expect(types).toContain('<Default Extension="m4v" ContentType="video/mp4"/>');
    expect(await pkg.file('tessaron/media/fedcba9876543210fedcba9876543210.webp')!.async('uint8array')).toEqual(new Uint8Array([2]));
    expect(Object.keys(pkg.files).some((name) => name.includes('evil'))).toBe(false);
  });

  it('makes braced upper-case GUIDs that differ', () => {
    expect(newDatastoreGuid()).toMatch(/^\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}$/);
    expect(newDatastoreGuid()).not.toBe(newDatastoreGuid());
  });
});

describe('parseDeckPart', () => {
  const valid = JSON.parse(serializeDeckPart(payloadOf())) as Record<string, unknown>;
  it.each([
    ['not JSON', '{'],
    ['an array', '[]'],
    ['null', 'null'],
    ['another version', JSON.stringify({ ...valid, version: 2 })],
    ['another format', JSON.stringify({ ...valid, format: 'other-slides' })],
    ['no deck', JSON.stringify({ ...valid, content: { version: '1.0' } })],
  ])('refuses %s', (_, input) => {
    expect(parseDeckPart(input)).toBeNull();
  });

  it('cuts the title and fingerprint, drops a bad cloud reference', () => {
    const parsed = parseDeckPart(
      JSON.stringify({ ...valid, title: 'x'.repeat(300), fingerprint: 'f'.repeat(200), cloud: { storagePath: '../a', deckId: '' } }),
    )!;
    expect(parsed.title).toHaveLength(256);
    expect(parsed.fingerprint).toHaveLength(128);
    expect(parsed.cloud).toBeNull();
  });

  it('gives back a serialised payload member for member, and reads Base64 with white space around it', () => {
    const payload = { ...payloadOf('Ünïcode 제목'), cloud: { storagePath: 'u/1/deck.pptx', deckId: 'd_1' } };
    const json = serializeDeckPart(payload);
    expect(Object.keys(JSON.parse(json) as object)).toEqual(['format', 'version', 'title', 'content', 'cloud', 'fingerprint']);
    const base64 = Buffer.from(json, 'utf8').toString('base64');
    expect(parseDeckPart(decodeDeckPartText(`\n  ${base64}\n`)!)).toEqual(payload);
    expect(decodeDeckPartText('%%%')).toBeNull();
  });
});

describe('slideFingerprint', () => {
  it('hashes the name, a NUL and the XML of a single slide', async () => {
    expect(await slideFingerprint(basePackage())).toBe(sha('ppt/slides/slide1.xml\u0000<p:sld/>'));
  });

  it('orders slides by number, not by text', async () => {
    const pkg = basePackage({ 'ppt/slides/slide10.xml': '<b/>', 'ppt/slides/slide2.xml': '<a/>' });
    expect(await slideFingerprint(pkg)).toBe(sha('ppt/slides/slide2.xml\u0000<a/>\u0000ppt/slides/slide10.xml\u0000<b/>'));
  });
});

describe('the fingerprint rules', () => {
  const slides = {
    'ppt/slides/slide1.xml': '<p:sld><a:t>One</a:t></p:sld>',
    'ppt/slides/slide2.xml': '<p:sld><a:t>Two</a:t></p:sld>',
    'ppt/slides/_rels/slide1.xml.rels': '<Relationships><Relationship Id="rId2" Target="../media/image1.png"/></Relationships>',
    'ppt/notesSlides/notesSlide1.xml': '<p:notes><a:t>Say hi</a:t></p:notes>',
    'ppt/media/image1.png': 'PNG-1',
    'ppt/slideMasters/slideMaster1.xml': '<p:sldMaster/>',
    'ppt/slideLayouts/slideLayout1.xml': '<p:sldLayout/>',
  };
  type Edit = (pkg: JSZip) => void;
  const cases: [string, Edit, boolean][] = [
    ['white space in a slide', (p) => p.file('ppt/slides/slide1.xml', slides['ppt/slides/slide1.xml'] + ' '), true],
    ['an added slide', (p) => p.file('ppt/slides/slide3.xml', '<p:sld/>'), true],
    ['a removed slide', (p) => p.remove('ppt/slides/slide2.xml'), true],
    ['a renumbered slide', (p) => (p.remove('ppt/slides/slide2.xml'), p.file('ppt/slides/slide3.xml', slides['ppt/slides/slide2.xml'])), true],
    ['edited notes', (p) => p.file('ppt/notesSlides/notesSlide1.xml', '<p:notes><a:t>Say bye</a:t></p:notes>'), true],
    ['a picture pointed elsewhere', (p) => p.file('ppt/slides/_rels/slide1.xml.rels', '<Relationships><Relationship Id="rId2" Target="../media/image2.png"/></Relationships>'), true],
    ['a picture replaced in place', (p) => p.file('ppt/media/image1.png', 'PNG-2'), true],
    ['a changed master and layout', (p) => (p.file('ppt/slideMasters/slideMaster1.xml', '<x/>'), p.file('ppt/slideLayouts/slideLayout1.xml', '<y/>')), false],
    ['the deck part and extra media', (p) => (p.file('customXml/item1.xml', '<z/>'), p.file('tessaron/media/a.png', 'A')), false],
  ];

  it.each(cases)('%s: changes the road = %s', async (_, edit, changes) => {
    const written = basePackage(slides);
    const fingerprint = await editFingerprint(written);
    const edited = await JSZip.loadAsync(await written.generateAsync({ type: 'uint8array' }));
    edit(edited);
    expect(await fingerprintMatches(edited, fingerprint)).toBe(!changes);
  });

  it('still matches files that carry the slide-only fingerprint', async () => {
    const pkg = basePackage(slides);
    const legacy = await slideFingerprint(pkg);
    expect(await fingerprintMatches(pkg, legacy)).toBe(true);
    expect(await fingerprintMatches(pkg, 'not-a-fingerprint')).toBe(false);
  });
});

describe('reading the fingerprint of a file', () => {
  const slides = {
    'ppt/slides/slide1.xml': `<p:sld><a:t>안녕 ${'x'.repeat(5_000)}</a:t></p:sld>`,
    'ppt/slides/slide2.xml': '<p:sld><a:t>Two</a:t></p:sld>',
    'ppt/notesSlides/notesSlide1.xml': '<p:notes><a:t>Say hi</a:t></p:notes>',
    'ppt/media/image1.png': 'PNG-1',
  };

  async function reopened(): Promise<{ zip: JSZip; fingerprint: string }> {
    const written = basePackage(slides);
    const fingerprint = await editFingerprint(written);
    return { zip: await JSZip.loadAsync(await written.generateAsync({ type: 'uint8array', compression: 'DEFLATE' })), fingerprint };
  }

  /** How often each entry was streamed, and which entries were read whole. */
  function watchReads(zip: JSZip) {
    const streamed = new Map<string, number>();
    const whole: string[] = [];
    zip.forEach((path, entry) => {
      const stream = (entry as unknown as { internalStream: (type: string) => unknown }).internalStream.bind(entry);
      (entry as unknown as { internalStream: (type: string) => unknown }).internalStream = (type) => {
        streamed.set(path, (streamed.get(path) ?? 0) + 1);
        return stream(type);
      };
      const whole0 = entry.async.bind(entry);
      (entry as unknown as { async: (type: string) => unknown }).async = (type: string) => {
        whole.push(path);
        return whole0(type as 'uint8array');
      };
    });
    return { streamed, whole };
  }

  it('agrees with SHA-256 of the UTF-8 of names and XML, for text and pictures', async () => {
    const pkg = basePackage(slides);
    const media = sha('PNG-1');
    const expected = sha(
      ['ppt/slides/slide1.xml', slides['ppt/slides/slide1.xml'], 'ppt/slides/slide2.xml', slides['ppt/slides/slide2.xml'],
        'ppt/notesSlides/notesSlide1.xml', slides['ppt/notesSlides/notesSlide1.xml'], 'ppt/media/image1.png', media].join('\u0000'),
    );
    expect(await editFingerprint(pkg)).toBe(expected);
  });

  it('streams each entry once and never reads a part whole', async () => {
    const { zip, fingerprint } = await reopened();
    const reads = watchReads(zip);
    const reader = new PackageReader(zip);
    expect(await slidesMatch(reader, fingerprint)).toBe(true);
    expect(reads.whole).toEqual([]);
    expect([...reads.streamed.values()].every((n) => n === 1)).toBe(true);
    expect([...reads.streamed.keys()].sort()).toEqual(Object.keys(slides).sort());
  });

  it('finds a slide part past the XML cap too large, without reading past the cap', async () => {
    const { zip, fingerprint } = await reopened();
    const reader = new PackageReader(zip, { ...packageLimits, maxXmlBytes: 1_000 });
    const reads = watchReads(zip);
    // The first slide passes the cap: reading ends there, and the file is too large to open.
    await expect(slidesMatch(reader, fingerprint)).rejects.toThrow(PackageLimitError);
    expect([...reads.streamed.keys()]).toEqual(['ppt/slides/slide1.xml']);
  });

  it('hashes in pieces exactly as in one piece', () => {
    const bytes = Uint8Array.from({ length: 1_000 }, (_, i) => (i * 37 + 11) & 255);
    for (const size of [1, 63, 64, 65, 1_000]) {
      const hash = new Sha256();
      for (let at = 0; at < bytes.length; at += size) hash.update(bytes.subarray(at, at + size));
      expect(hash.hex()).toBe(createHash('sha256').update(bytes).digest('hex'));
    }
  });
});

describe('Base64 coding', () => {
  it.each([0, 1, 2, 3, 4, 5, 1000, 100_001])('agrees with the platform for %s bytes', (n) => {
    const bytes = Uint8Array.from({ length: n }, (_, i) => (i * 37 + 11) & 255);
    const text = Buffer.from(bytes).toString('base64');
    expect(bytesToBase64(bytes)).toBe(text);
    expect(base64ToBytes(text)).toEqual(bytes);
  });

  it.each(['abc', 'ab=c', 'a*bc', '====', 'abcde'])('refuses %s', (text) => {
    expect(base64ToBytes(text)).toBeNull();
  });
});

import fc from 'fast-check';
import JSZip from 'jszip';
import { describe, expect, test } from 'vitest';
import {
  decodeXmlEntities,
  descendantsNamed,
  inflateEntry,
  loadPackage,
  MAX_XML_DEPTH,
  nodeAtPath,
  PackageLimitError,
  PackageReader,
  parseXml,
  plainTextOf,
  relationshipOfKind,
  relsPathOf,
  resolvePartTarget,
  scanCentralDirectory,
} from './index';
import { readAttributes } from './xml';

describe('parseXml', () => {
  test('names, attributes, direct text and CDATA as written', () => {
    const root = parseXml(
      `<?xml version="1.0"?><!-- c --><p:sld a="1 &amp; 2" b='x>y' a="3"><a:t>A &lt;b&gt; &#65;&#x42; <![CDATA[<raw> &amp;]]></a:t>tail<x:e/></p:sld>`,
    )!;
    expect(root.name).toBe('p:sld');
    expect(root.attrs).toEqual({ a: '3', b: 'x>y' });
    expect(root.children.map((c) => c.name)).toEqual(['a:t', 'x:e']);
    expect(root.children[0].text).toBe('A <b> AB <raw> &amp;');
    expect(root.text).toBe('tail');
  });

  test.each([
    ['&amp;lt;', '&lt;'],
    ['&nbsp; &#X41; &#1114112; &#1114111;', '&nbsp; &#X41; &#1114112; \u{10FFFF}'],
    ['&quot;&apos;&gt;', `"'>`],
    ['no refs', 'no refs'],
  ])('decodeXmlEntities(%s)', (input, expected) => {
    expect(decodeXmlEntities(input)).toBe(expected);
  });

  test('stray and far end tags are tolerated; open elements stay', () => {
    const root = parseXml('<a><b><c>x</b><d></z>y</a>')!;
    expect(root.children.map((c) => c.name)).toEqual(['b', 'd']);
    expect(root.children[0].children[0].text).toBe('x');
    expect(root.children[1].text).toBe('y');
    expect(parseXml('<a><b>open')!.children[0].text).toBe('open');
  });

  test.each([
    ['', 'empty'],
    ['<?xml version="1.0"?><!-- only -->', 'declaration and comment only'],
    ['<a><!-- never closed</a>', 'open comment'],
    ['<a><![CDATA[ never closed</a>', 'open CDATA'],
    ['<a><b attr="x></a>', 'tag cut mid-attribute'],
    ['<a><b', 'tag cut mid-name'],
  ])('gives null for %j (%s)', (text) => {
    expect(parseXml(text)).toBeNull();
  });

  test('nesting beyond the bound makes the part malformed instead of deep trees', () => {
    const deep = (n: number) => '<g>'.repeat(n) + '</g>'.repeat(n);
    expect(parseXml(deep(MAX_XML_DEPTH - 1))).not.toBeNull();
    expect(parseXml(deep(100_000))).toBeNull();
  });

  test('entity expansion is never done: a declared entity stays as written', () => {
    const bomb = '<!DOCTYPE x [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]><x>&b;&b;</x>';
    const root = parseXml(bomb);
    // The internal subset ends at its first ">", so what follows is text of no element; the root is x.
    expect(root?.name).toBe('x');
    expect(root?.text).toBe('&b;&b;');
  });

  test('attribute names of the object prototype stay plain data', () => {
    const root = parseXml('<a __proto__="x" constructor="y"/>')!;
    expect(Object.keys(root.attrs)).toEqual(['__proto__', 'constructor']);
    expect(root.attrs.constructor).toBe('y');
  });

  // The attribute rule written as a pattern, the way it reads: the reader must agree with it.
  function attributesByPattern(text: string): Record<string, string> {
    const found: Record<string, string> = {};
    for (const m of text.matchAll(/([^\s=/>]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g)) found[m[1]] = decodeXmlEntities(m[2] ?? m[3] ?? '');
    return found;
  }

  test('attributes agree with the attribute rule on any text', () => {
    const piece = fc.constantFrom('a', 'b:c', ' ', '\u00a0', '\t', '=', '"', "'", '/', '>', '&amp;', 'x"y', "='v'", '="w"');
    fc.assert(
      fc.property(fc.array(piece, { maxLength: 24 }), (pieces) => {
        const text = pieces.join('');
        expect({ ...readAttributes(text) }).toEqual(attributesByPattern(text));
      }),
      { numRuns: 1000 },
    );
  });

  // A long tag used to make the attribute pattern backtrack over it again from every position:
  // 100,000 characters took about 40 s, 400,000 several minutes.
  test.each([
    ['a name without "="', (n: number) => 'x'.repeat(n)],
    ['names with "=" and no value', (n: number) => 'a= '.repeat(n / 3)],
    ['values that never close', (n: number) => `a='${'b="'.repeat(n / 3)}'`],
    ['white space around "="', (n: number) => `a${' '.repeat(n / 2)}=${' '.repeat(n / 2)}`],
  ])('a tag of 100,000 and 400,000 characters of %s is read at once', (_, junk) => {
    for (const n of [100_000, 400_000]) {
      const root = parseXml(`<p:sld ${junk(n)} last="1"><a:t>kept</a:t></p:sld>`);
      expect(root?.attrs.last).toBe('1');
      expect(root?.children[0].text).toBe('kept');
    }
  });

  test('tree functions', () => {
    const root = parseXml('<r><a:p><a:r><a:t> one </a:t></a:r><a:p><a:t>two\n three</a:t></a:p></a:p><b/></r>')!;
    expect(descendantsNamed(root, 'a:p').map((p) => p.children.length)).toEqual([2, 1]);
    expect(plainTextOf(root)).toBe('one two three');
    expect(nodeAtPath(root, 'a:p/a:r/a:t')?.text).toBe(' one ');
    expect(nodeAtPath(root, 'a:p/x')).toBeNull();
    expect(descendantsNamed(null, 'a')).toEqual([]);
  });
});

describe('package paths', () => {
  test.each([
    ['ppt/presentation.xml', 'ppt/_rels/presentation.xml.rels'],
    ['[Content_Types].xml', '_rels/[Content_Types].xml.rels'],
  ])('relsPathOf(%s)', (path, rels) => expect(relsPathOf(path)).toBe(rels));

  test.each([
    ['ppt/slides/slide1.xml', '../slideLayouts/slideLayout2.xml', 'ppt/slideLayouts/slideLayout2.xml'],
    ['ppt/presentation.xml', 'slides/slide1.xml', 'ppt/slides/slide1.xml'],
    ['ppt/slides/slide1.xml', '/ppt/media/a.png', 'ppt/media/a.png'],
    ['ppt/slides/slide1.xml', '../../../../x.xml', 'x.xml'],
    ['ppt/slides/slide1.xml', './a//b.png', 'ppt/slides/a/b.png'],
  ])('resolvePartTarget(%s, %s)', (source, target, path) => expect(resolvePartTarget(source, target)).toBe(path));

  test('external relationships keep their target and are never of a kind', async () => {
    const zip = new JSZip();
    zip.file(
      'ppt/slides/_rels/slide1.xml.rels',
      '<Relationships><Relationship Id="r1" Type="x/slideLayout" Target="http://example.com/l.xml" TargetMode="External"/>' +
        '<Relationship Id="r2" Type="x/slideLayout" Target="../slideLayouts/slideLayout1.xml"/></Relationships>',
    );
    const rels = await new PackageReader(zip).rels('ppt/slides/slide1.xml');
    expect(rels[0]).toEqual({ id: 'r1', type: 'x/slideLayout', external: true, target: 'http://example.com/l.xml' });
    expect(relationshipOfKind(rels, 'slideLayout')?.target).toBe('ppt/slideLayouts/slideLayout1.xml');
  });
});

// A stored entry's central-directory record, with the sizes it declares patched in.
function patchDeclaredSize(bytes: Uint8Array, size: number): Uint8Array {
  const out = bytes.slice();
  const view = new DataView(out.buffer);
  for (let i = out.length - 22; i >= 0; i--) {
    if (view.getUint32(i, true) === 0x02014b50) {
      view.setUint32(i + 24, size, true);
      break;
    }
  }
  return out;
}

describe('package bounds', () => {
  const limits = { maxEntries: 20, maxEntryBytes: 1000, maxTotalBytes: 1500, maxXmlBytes: 1000, maxParsedElements: 1000 };

  test('bytes without a central directory are left to the ZIP reader', () => {
    expect(scanCentralDirectory(new Uint8Array(100), limits)).toBeNull();
  });

  test('too many entries are refused before anything is inflated', async () => {
    const zip = new JSZip();
    for (let i = 0; i < 21; i++) zip.file(`f${i}.xml`, 'x');
    const bytes = await zip.generateAsync({ type: 'uint8array' });
    expect(() => scanCentralDirectory(bytes, limits)).toThrow(PackageLimitError);
    await expect(loadPackage(bytes, limits)).rejects.toThrow('PACKAGE_TOO_LARGE');
  });

  test('declared sizes over an entry or the total bound are refused', async () => {
    const big = new JSZip();
    big.file('a.bin', new Uint8Array(1001));
    await expect(loadPackage(await big.generateAsync({ type: 'uint8array' }), limits)).rejects.toThrow(PackageLimitError);
    const many = new JSZip();
    for (let i = 0; i < 2; i++) many.file(`p${i}.bin`, new Uint8Array(800));
    await expect(loadPackage(await many.generateAsync({ type: 'uint8array' }), limits)).rejects.toThrow(PackageLimitError);
  });

  test('a huge declared size is refused; a small lie is damage found at the declared size; past the cap is too large', async () => {
    const zip = new JSZip();
    zip.file('bomb.xml', 'a'.repeat(200_000), { compression: 'DEFLATE' });
    const honest = await zip.generateAsync({ type: 'uint8array', compression: 'DEFLATE' });
    await expect(loadPackage(patchDeclaredSize(honest, 0xfffffff0))).rejects.toThrow(PackageLimitError);
    // Declared small: JSZip loads it, and reading stops past the declared size instead of inflating it all.
    const lying = await loadPackage(patchDeclaredSize(honest, 10));
    for (const cap of [1000, 1_000_000]) expect(await inflateEntry(lying, 'bomb.xml', cap)).toBeNull();
    // Honest but larger than the reader takes: the file is too large, not damaged.
    await expect(inflateEntry(await loadPackage(honest), 'bomb.xml', 1000)).rejects.toThrow(PackageLimitError);
  });

  test('reading charges every entry once against the total bound', async () => {
    const zip = new JSZip();
    zip.file('a.xml', '<a/>'.repeat(200));
    zip.file('b.xml', '<b/>'.repeat(200));
    const pkg = new PackageReader(await JSZip.loadAsync(await zip.generateAsync({ type: 'uint8array' })), { ...limits, maxTotalBytes: 1000 });
    expect(await pkg.xml('a.xml')).not.toBeNull();
    expect(await pkg.bytes('a.xml')).not.toBeNull();
    await expect(pkg.bytes('b.xml')).rejects.toThrow(PackageLimitError);
  });

  test('parts parsed in one session hold a bounded number of elements together', async () => {
    const zip = new JSZip();
    zip.file('a.xml', `<r>${'<e/>'.repeat(600)}</r>`);
    zip.file('b.xml', `<r>${'<e/>'.repeat(600)}</r>`);
    const pkg = new PackageReader(zip, { ...limits, maxXmlBytes: 10_000, maxTotalBytes: 100_000 });
    expect((await pkg.xml('a.xml'))?.children).toHaveLength(600);
    await expect(pkg.xml('b.xml')).rejects.toThrow(PackageLimitError);
  });

  test('a missing or unparsable part reads as null once', async () => {
    const zip = new JSZip();
    zip.file('bad.xml', '<a><b');
    const pkg = new PackageReader(zip);
    expect(await pkg.xml('bad.xml')).toBeNull();
    expect(await pkg.xml('none.xml')).toBeNull();
    expect(await pkg.rels('none.xml')).toEqual([]);
    expect(await pkg.bytes('none.xml')).toBeNull();
  });
});

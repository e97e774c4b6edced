// Small presentation packages written by hand for tests: a presentation part, slides with their
// layout, master and theme, and any extra entries.
import JSZip from 'jszip';

export const NS =
  'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" ' +
  'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" ' +
  'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"';
const REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';

export interface FixtureRel {
  id: string;
  type: string;
  target: string;
  external?: boolean;
}

export interface FixtureSlide {
  /** Children of p:spTree. */
  tree?: string;
  /** Attributes of p:sld, e.g. ' show="0"'. */
  attrs?: string;
  /** Extra children of p:cSld before p:spTree (a background). */
  bg?: string;
  /** Extra children of p:sld after p:cSld (a colour map override). */
  after?: string;
  rels?: FixtureRel[];
  notes?: string;
}

export interface FixtureOptions {
  slides: FixtureSlide[];
  size?: { cx: number; cy: number };
  layoutTree?: string;
  layoutAttrs?: string;
  layoutType?: string;
  layoutRels?: FixtureRel[];
  /** More layouts: each its tree and type. */
  moreLayouts?: { tree: string; type: string; attrs?: string; rels?: FixtureRel[] }[];
  masterTree?: string;
  masterBg?: string;
  masterRels?: FixtureRel[];
  txStyles?: string;
  clrMap?: string;
  theme?: string | null;
  title?: string;
  extra?: Record<string, string | Uint8Array>;
}

export const relType = (kind: string) => `${REL}/${kind}`;

export function relsXml(rels: FixtureRel[]): string {
  return (
    `<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">` +
    rels
      .map((r) => `<Relationship Id="${r.id}" Type="${r.type}" Target="${r.target}"${r.external ? ' TargetMode="External"' : ''}/>`)
      .join('') +
    `</Relationships>`
  );
}

export const DEFAULT_THEME = `<a:theme ${NS} name="Fixture"><a:themeElements><a:clrScheme name="c">
<a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1><a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1>
<a:dk2><a:srgbClr val="1F497D"/></a:dk2><a:lt2><a:srgbClr val="EEECE1"/></a:lt2>
<a:accent1><a:srgbClr val="4F81BD"/></a:accent1><a:accent2><a:srgbClr val="C0504D"/></a:accent2>
<a:accent3><a:srgbClr val="9BBB59"/></a:accent3><a:accent4><a:srgbClr val="8064A2"/></a:accent4>
<a:accent5><a:srgbClr val="4BACC6"/></a:accent5><a:accent6><a:srgbClr val="F79646"/></a:accent6>
<a:hlink><a:srgbClr val="0000FF"/></a:hlink><a:folHlink><a:srgbClr val="800080"/></a:folHlink></a:clrScheme>
<a:fontScheme name="f"><a:majorFont><a:latin typeface="Georgia"/><a:ea typeface=""/><a:font script="Hang" typeface="Batang"/></a:majorFont>
<a:minorFont><a:latin typeface="Verdana"/><a:ea typeface="Gulim"/></a:minorFont></a:fontScheme></a:themeElements></a:theme>`;

/** The fixture theme with Latin faces only: faces for other scripts are something the deck does not keep. */
export const LATIN_THEME = DEFAULT_THEME.replace('<a:ea typeface="Gulim"/>', '').replace('<a:font script="Hang" typeface="Batang"/>', '');

const CLR_MAP = 'bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"';

const spTree = (children = '') =>
  `<p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>${children}</p:spTree>`;

/** A shape with a box in EMU and optional inner parts. */
export function sp(options: {
  x?: number;
  y?: number;
  cx?: number;
  cy?: number;
  xfrmAttrs?: string;
  ph?: string;
  spPr?: string;
  geom?: string;
  text?: string;
  bodyPr?: string;
  bodyPrChildren?: string;
  style?: string;
  noXfrm?: boolean;
}): string {
  const { x = 0, y = 0, cx = 1270000, cy = 635000 } = options;
  const xfrm = options.noXfrm ? '' : `<a:xfrm${options.xfrmAttrs ?? ''}><a:off x="${x}" y="${y}"/><a:ext cx="${cx}" cy="${cy}"/></a:xfrm>`;
  const geom = options.geom === undefined ? '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>' : options.geom;
  const body = options.text === undefined ? '' : `<p:txBody><a:bodyPr${options.bodyPr ?? ''}>${options.bodyPrChildren ?? ''}</a:bodyPr><a:lstStyle/>${options.text}</p:txBody>`;
  return (
    `<p:sp><p:nvSpPr><p:cNvPr id="2" name="s"/><p:cNvSpPr/><p:nvPr>${options.ph ?? ''}</p:nvPr></p:nvSpPr>` +
    `<p:spPr>${xfrm}${geom}${options.spPr ?? ''}</p:spPr>${options.style ?? ''}${body}</p:sp>`
  );
}

export const para = (text: string, pPr = '', rPr = '') => `<a:p>${pPr}<a:r>${rPr || '<a:rPr lang="en-US"/>'}<a:t>${text}</a:t></a:r></a:p>`;

const PML = 'application/vnd.openxmlformats-officedocument.presentationml';
const PART_TYPES: [RegExp, string][] = [
  [/^ppt\/presentation\.xml$/, `${PML}.presentation.main+xml`],
  [/^ppt\/slides\/slide\d+\.xml$/, `${PML}.slide+xml`],
  [/^ppt\/slideLayouts\/slideLayout\d+\.xml$/, `${PML}.slideLayout+xml`],
  [/^ppt\/slideMasters\/slideMaster\d+\.xml$/, `${PML}.slideMaster+xml`],
  [/^ppt\/notesSlides\/notesSlide\d+\.xml$/, `${PML}.notesSlide+xml`],
  [/^ppt\/theme\/theme\d+\.xml$/, 'application/vnd.openxmlformats-officedocument.theme+xml'],
  [/^docProps\/core\.xml$/, 'application/vnd.openxmlformats-package.core-properties+xml'],
];

function contentTypes(paths: string[]): string {
  const overrides = paths
    .map((path) => {
      const type = PART_TYPES.find(([pattern]) => pattern.test(path))?.[1];
      return type ? `<Override PartName="/${path}" ContentType="${type}"/>` : '';
    })
    .join('');
  return (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">' +
    '<Default Extension="xml" ContentType="application/xml"/><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
    '<Default Extension="png" ContentType="image/png"/><Default Extension="emf" ContentType="image/x-emf"/>' +
    overrides +
    '</Types>'
  );
}

export async function buildPptx(options: FixtureOptions): Promise<Uint8Array> {
  const zip = new JSZip();
  const { cx, cy } = options.size ?? { cx: 12192000, cy: 6858000 };
  const presRels: FixtureRel[] = [{ id: 'rId1', type: relType('slideMaster'), target: 'slideMasters/slideMaster1.xml' }];
  const sldIds = options.slides
    .map((_, i) => {
      presRels.push({ id: `rId${i + 10}`, type: relType('slide'), target: `slides/slide${i + 1}.xml` });
      return `<p:sldId id="${256 + i}" r:id="rId${i + 10}"/>`;
    })
    .join('');
  zip.file(
    'ppt/presentation.xml',
    `<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:presentation ${NS}><p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst>` +
      `<p:sldIdLst>${sldIds}</p:sldIdLst><p:sldSz cx="${cx}" cy="${cy}"/><p:notesSz cx="6858000" cy="9144000"/></p:presentation>`,
  );
  zip.file('ppt/_rels/presentation.xml.rels', relsXml(presRels));
  options.slides.forEach((slide, i) => {
    const n = i + 1;
    zip.file(
      `ppt/slides/slide${n}.xml`,
      `<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sld ${NS}${slide.attrs ?? ''}><p:cSld>${slide.bg ?? ''}${spTree(slide.tree)}</p:cSld>${slide.after ?? ''}</p:sld>`,
    );
    const rels: FixtureRel[] = [{ id: 'rIdL', type: relType('slideLayout'), target: '../slideLayouts/slideLayout1.xml' }, ...(slide.rels ?? [])];
    if (slide.notes !== undefined) {
      rels.push({ id: 'rIdN', type: relType('notesSlide'), target: `../notesSlides/notesSlide${n}.xml` });
      zip.file(
        `ppt/notesSlides/notesSlide${n}.xml`,
        `<p:notes ${NS}><p:cSld>${spTree(sp({ ph: '<p:ph type="sldImg"/>' }) + sp({ ph: '<p:ph type="body" idx="1"/>', text: slide.notes }))}</p:cSld></p:notes>`,
      );
    }
    zip.file(`ppt/slides/_rels/slide${n}.xml.rels`, relsXml(rels));
  });
  const layouts = [{ tree: options.layoutTree ?? '', type: options.layoutType ?? 'obj', attrs: options.layoutAttrs ?? '', rels: options.layoutRels ?? [] }, ...(options.moreLayouts ?? [])];
  const masterRels: FixtureRel[] = [{ id: 'rIdT', type: relType('theme'), target: '../theme/theme1.xml' }, ...(options.masterRels ?? [])];
  layouts.forEach((layout, i) => {
    zip.file(
      `ppt/slideLayouts/slideLayout${i + 1}.xml`,
      `<p:sldLayout ${NS} type="${layout.type}"${layout.attrs ?? ''}><p:cSld>${spTree(layout.tree)}</p:cSld></p:sldLayout>`,
    );
    zip.file(`ppt/slideLayouts/_rels/slideLayout${i + 1}.xml.rels`, relsXml([{ id: 'rId1', type: relType('slideMaster'), target: '../slideMasters/slideMaster1.xml' }, ...(layout.rels ?? [])]));
    masterRels.push({ id: `rIdLay${i + 1}`, type: relType('slideLayout'), target: `../slideLayouts/slideLayout${i + 1}.xml` });
  });
  zip.file(
    'ppt/slideMasters/slideMaster1.xml',
    `<p:sldMaster ${NS}><p:cSld>${options.masterBg ?? ''}${spTree(options.masterTree)}</p:cSld><p:clrMap ${options.clrMap ?? CLR_MAP}/>${options.txStyles ?? ''}</p:sldMaster>`,
  );
  zip.file('ppt/slideMasters/_rels/slideMaster1.xml.rels', relsXml(masterRels));
  if (options.theme !== null) zip.file('ppt/theme/theme1.xml', options.theme ?? DEFAULT_THEME);
  if (options.title !== undefined) {
    zip.file('docProps/core.xml', `<cp:coreProperties xmlns:cp="x" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>${options.title}</dc:title></cp:coreProperties>`);
  }
  for (const [path, content] of Object.entries(options.extra ?? {})) zip.file(path, content);
  zip.file('[Content_Types].xml', contentTypes(Object.keys(zip.files)));
  zip.file('_rels/.rels', relsXml([{ id: 'rId1', type: relType('officeDocument'), target: 'ppt/presentation.xml' }]));
  return zip.generateAsync({ type: 'uint8array', compression: 'DEFLATE' });
}

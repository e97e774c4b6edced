// What a file holds that the opened deck does not. The readers record every element, attribute
// and text they carry into the deck; afterwards every part the import opened is walked, and what
// was not carried counts as not kept, by kind, unless the one table of things that change nothing
// a user sees or relies on names it. A file with anything not kept is never written over.
import { DECK_PART_NAMESPACE } from '../deckPart';
import { carriedMarks, parseXml, type PackageReader, type XmlNode } from '../package';
import { simplificationKinds, type Simplification, type SimplifiedCounts } from './simplified';

/** Kinds in the order a notice names them; the simplified kinds share the same account. */
export const notKeptKinds = [
  'slideSize',
  'text',
  'transitions',
  'hyperlinks',
  'highlight',
  'tableBorders',
  'tableFormatting',
  'notesFormatting',
  'sections',
  'comments',
  'properties',
  'macros',
  'objects',
  'spacing',
  'textFormatting',
  'other',
] as const;
export type NotKeptKind = (typeof notKeptKinds)[number];
export type AccountKind = NotKeptKind | Simplification;

export interface NotKept {
  /** Occurrences of each kind not kept; a kind that never occurred is absent. */
  counts: Partial<Record<AccountKind, number>>;
  /** The file's slide size in words ("4:3", "10.83 x 7.5 in") when it is not the deck's. */
  slideSize: string | null;
  /** Where the first counts came from, for reviews and test reports. */
  where?: string[];
}

const MAX_TRACE = 200;

/** Every kind in notice order: what users miss most first, formatting details last. */
export const accountKindOrder: readonly AccountKind[] = [
  ...notKeptKinds.slice(0, notKeptKinds.indexOf('spacing')),
  ...simplificationKinds,
  ...notKeptKinds.slice(notKeptKinds.indexOf('spacing')),
];

/** The kinds an account holds, in notice order; the slide size first when it is not the deck's. */
export function notKeptKindsOf(notKept: NotKept | null | undefined): AccountKind[] {
  if (!notKept) return [];
  return accountKindOrder.filter((kind) => (kind === 'slideSize' ? notKept.slideSize !== null : (notKept.counts[kind] ?? 0) > 0));
}

// ---- what counts as what -------------------------------------------------------------------------

/** Elements that name their kind wherever they stand. */
const ELEMENT_KINDS: Readonly<Record<string, AccountKind>> = {
  'p:transition': 'transitions',
  'p:timing': 'transitions',
  'a:hlinkClick': 'hyperlinks',
  'a:hlinkMouseOver': 'hyperlinks',
  'a:hlinkHover': 'hyperlinks',
  'a:highlight': 'highlight',
  'a:lnL': 'tableBorders',
  'a:lnR': 'tableBorders',
  'a:lnT': 'tableBorders',
  'a:lnB': 'tableBorders',
  'a:lnTlToBr': 'tableBorders',
  'a:lnBlToTr': 'tableBorders',
  'a:tableStyleId': 'tableFormatting',
  'p14:sectionLst': 'sections',
  'p:sectionLst': 'sections',
  'p:cmLst': 'comments',
  'c:chart': 'objects',
  'dgm:relIds': 'objects',
  'p:oleObj': 'objects',
  'p:graphicFrame': 'objects',
  'a:lnSpc': 'spacing',
  'a:spcBef': 'spacing',
  'a:spcAft': 'spacing',
  'a:tabLst': 'spacing',
  'a:gradFill': 'gradientFill',
  'a:pattFill': 'patternFill',
  'a:custGeom': 'geometry',
  'a:headEnd': 'arrowheads',
  'a:tailEnd': 'arrowheads',
  'a:effectDag': 'effects',
  'a:outerShdw': 'effects',
  'a:innerShdw': 'effects',
  'a:prstShdw': 'effects',
  'a:glow': 'effects',
  'a:reflection': 'effects',
  'a:softEdge': 'effects',
  'a:scene3d': 'effects',
  'a:sp3d': 'effects',
  'a:ea': 'textFormatting',
  'a:cs': 'textFormatting',
  'a:font': 'textFormatting',
};

/** Attributes that name their kind on any element. */
const ATTRIBUTE_KINDS: Readonly<Record<string, AccountKind>> = {
  marL: 'spacing',
  marR: 'spacing',
  indent: 'spacing',
  defTabSz: 'spacing',
  showMasterPhAnim: 'transitions',
};

/** Elements whose subtree takes a kind for whatever inside it is not kept. */
const AREA_KINDS: Readonly<Record<string, AccountKind>> = {
  'a:tbl': 'tableFormatting',
  'p:txBody': 'textFormatting',
  'a:txBody': 'textFormatting',
  'a:lstStyle': 'textFormatting',
  'p:txStyles': 'textFormatting',
  'p:defaultTextStyle': 'textFormatting',
  'a:gradFill': 'gradientFill',
  'a:pattFill': 'patternFill',
  'p:timing': 'transitions',
  'p:transition': 'transitions',
};

/** Relationships to parts no element of their source names, by the last word of their type. */
const RELATIONSHIP_KINDS: Readonly<Record<string, AccountKind>> = {
  comments: 'comments',
  authors: 'comments',
  hyperlink: 'hyperlinks',
  vbaProject: 'macros',
  oleObject: 'objects',
  package: 'objects',
  chart: 'objects',
  audio: 'objects',
  video: 'objects',
  media: 'objects',
  'custom-properties': 'properties',
};

/** Elements that state something even when empty (other empty elements state a default). */
const MEANINGFUL_EMPTY: ReadonlySet<string> = new Set([
  'a:noFill',
  'a:buNone',
  'a:spAutoFit',
  'a:normAutofit',
  'a:grpFill',
  'p:custDataLst',
  'a:sym',
]);

/** Typeface elements: without a face name they state nothing. */
const FACE_ELEMENTS: ReadonlySet<string> = new Set(['a:ea', 'a:cs', 'a:font']);

/** Attribute values that say what the deck shows anyway. */
const DEFAULT_VALUES: Readonly<Record<string, string>> = {
  b: '0',
  i: '0',
  u: 'none',
  strike: 'noStrike',
  baseline: '0',
  cap: 'none',
  spc: '0',
  rtl: '0',
  marL: '0',
  marR: '0',
  indent: '0',
  lvl: '0',
  algn: 'l',
  anchor: 't',
  wrap: 'square',
  rtlCol: '0',
  vert: 'horz',
  numCol: '1',
  rot: '0',
  flipH: '0',
  flipV: '0',
  anchorCtr: '0',
  upright: '0',
  fromWordArt: '0',
  forceAA: '0',
  hidden: '0',
  show: '1',
  showMasterSp: '1',
  typeface: '',
};

// ---- what changes nothing -------------------------------------------------------------------------

interface Ignored {
  /** Only in parts of this role. */
  in?: PartRole;
  /**
   * An element name, "parent>element" ("parent>*": any child nobody carried), "element@attribute",
   * "@attribute" (any element; a trailing * matches a prefix).
   */
  match: string;
  reason: string;
}

/**
 * The one reviewed table of what the import may drop without counting: each changes nothing a
 * user sees on a slide or relies on in the file.
 */
export const IGNORED: readonly Ignored[] = [
  { match: '@xmlns*', reason: 'namespace declarations: how the file spells names, not content' },
  { match: '@mc:Ignorable', reason: 'which extensions a reader may skip: a note to readers, not content' },
  { match: 'p:cNvPr@id', reason: 'object ids: bookkeeping of the writing program' },
  { match: 'p:cNvPr@name', reason: 'object names: shown only in the writing program’s selection list' },
  { match: 'p:sldId@id', reason: 'slide ids: bookkeeping of the part lists' },
  { match: 'p:sldMasterIdLst', reason: 'links to masters: what slides take from a master is accounted where it is read' },
  { match: 'p:notesMasterIdLst', reason: 'link to the notes master, which styles printed notes pages only' },
  { match: 'p:handoutMasterIdLst', reason: 'link to the handout master, which styles printed handouts only' },
  { match: 'p:sldLayoutIdLst', reason: 'links to layouts: a layout no slide uses shows nothing' },
  { match: 'p:notesSz', reason: 'the size of printed notes pages' },
  { match: 'p:sp>p:spPr', in: 'notes', reason: 'where a notes page prints the notes: the notes text itself is accounted' },
  { match: 'p:sldSz@type', reason: 'the paper name of the slide size, which its width and height give' },
  { match: 'p:cSld@name', reason: 'slide and layout names, shown only in the writing program’s lists' },
  { match: 'p:spTree>p:nvGrpSpPr', reason: 'the frame of the slide’s own shape tree: the slide itself' },
  { match: 'p:spTree>p:grpSpPr', reason: 'the frame of the slide’s own shape tree: the slide itself' },
  { match: 'a:sysClr@val', reason: 'the name of a system colour: its last value, which the colour is read from, is what files show' },
  { match: '@lang', reason: 'spelling language: the saved file tags text by its script' },
  { match: '@altLang', reason: 'spelling language: the saved file tags text by its script' },
  { match: '@dirty', reason: 'spell-check state of the writing program' },
  { match: '@err', reason: 'spell-check state of the writing program' },
  { match: '@noProof', reason: 'spell-check state of the writing program' },
  { match: '@smtClean', reason: 'smart-tag state of the writing program' },
  { match: '@smtId', reason: 'smart-tag state of the writing program' },
  { match: '@bmk', reason: 'bookmark ids of the writing program' },
  { match: 'a:endParaRPr', reason: 'the end mark of a paragraph: on a slide only the height of an empty line, which its size gives' },
  { match: 'a:spLocks', reason: 'editing locks of the writing program' },
  { match: 'a:picLocks', reason: 'editing locks of the writing program' },
  { match: 'a:cxnSpLocks', reason: 'editing locks of the writing program' },
  { match: 'a:grpSpLocks', reason: 'editing locks of the writing program' },
  { match: 'a:graphicFrameLocks', reason: 'editing locks of the writing program' },
  { match: 'p:cNvSpPr@txBox', reason: 'marks a text box for the writing program; the text is kept either way' },
  { match: 'a:stCxn', reason: 'the shape a connector is glued to: it is drawn where it lies' },
  { match: 'a:endCxn', reason: 'the shape a connector is glued to: it is drawn where it lies' },
  { match: 'p:ph@hasCustomPrompt', reason: 'prompt hint for a slide made later from the layout' },
  { match: 'p:ph@sz', reason: 'size hint for a slide made later from the layout' },
  { match: 'p:ph@orient', reason: 'orientation hint for a slide made later from the layout' },
  { match: 'p:txStyles>*', reason: 'a master text style no slide text takes shows nothing (one a slide takes is accounted)' },
  { match: 'a:graphicData@uri', reason: 'names the kind of object a frame holds; its content is accounted' },
  { match: 'p:ext@uri', reason: 'names an extension; its content is accounted' },
  { match: 'a:ext@uri', reason: 'names an extension; its content is accounted' },
  { match: 'p14:creationId', reason: 'creation ids: bookkeeping of the writing program' },
  { match: 'a16:creationId', reason: 'creation ids: bookkeeping of the writing program' },
  { match: 'a16:rowId', reason: 'table row ids: bookkeeping of the writing program' },
  { match: 'a16:colId', reason: 'table column ids: bookkeeping of the writing program' },
  { match: 'p14:modId', reason: 'change ids: bookkeeping of the writing program' },
  { match: 'a14:useLocalDpi', reason: 'picture compression setting of the writing program' },
  { match: 'p14:discardImageEditData', reason: 'picture editing setting of the writing program' },
  { match: 'p14:defaultImageDpi', reason: 'picture compression setting of the writing program' },
  { match: 'p15:chartTrackingRefBased', reason: 'chart editing setting of the writing program' },
  { match: 'p15:sldGuideLst', reason: 'drawing guides: editing aids, never shown' },
  { match: 'p15:notesGuideLst', reason: 'drawing guides: editing aids, never shown' },
  { match: 'thm15:themeFamily', reason: 'theme family ids: bookkeeping of the writing program' },
  { match: 'p:clrMru', reason: 'colours recently used in the writing program' },
  { match: 'p:presentation@saveSubsetFonts', reason: 'a save option of the writing program' },
  { match: 'p:presentation@autoCompressPictures', reason: 'a save option of the writing program' },
  { match: 'p:presentation@bookmarkIdSeed', reason: 'bookmark ids of the writing program' },
  { match: 'p:presentation@conformance', reason: 'which edition of the format the file claims' },
  { match: 'p:sldLayout@type', reason: 'layout kind: bookkeeping for slides made later' },
  { match: 'p:sldLayout@preserve', reason: 'keep-unused flag of the writing program' },
  { match: 'p:sldLayout@userDrawn', reason: 'bookkeeping of the writing program' },
  { match: 'p:sldLayout@matchingName', reason: 'bookkeeping of the writing program' },
  { match: 'p:sldMaster@preserve', reason: 'keep-unused flag of the writing program' },
  { match: 'a:theme@name', reason: 'theme name, shown only in the writing program' },
  { match: 'a:clrScheme@name', reason: 'colour scheme name, shown only in the writing program' },
  { match: 'a:fontScheme@name', reason: 'font scheme name, shown only in the writing program' },
  { match: 'a:fmtScheme', reason: 'theme style lists: shapes carry the colours their style references give' },
  { match: 'a:objectDefaults', reason: 'defaults for shapes drawn later in the writing program' },
  { match: 'a:extraClrSchemeLst', reason: 'alternative colour schemes offered for choosing, none in use' },
  { match: 'a:custClrLst', reason: 'custom colours of the writing program’s palette' },
  { match: '@panose', reason: 'font matching hint: the face name decides' },
  { match: '@pitchFamily', reason: 'font matching hint: the face name decides' },
  { match: '@charset', reason: 'font matching hint: the face name decides' },
  { match: 'cp:lastModifiedBy', reason: 'who saved last: rewritten on every save' },
  { match: 'cp:revision', reason: 'save count: rewritten on every save' },
  { match: 'dcterms:created', reason: 'dates: rewritten on every save' },
  { match: 'dcterms:modified', reason: 'dates: rewritten on every save' },
  { match: 'cp:lastPrinted', reason: 'date of the last printout' },
  { match: '@xsi:type', reason: 'value type of a date property' },
];

/** Document properties of "docProps/app.xml" a user fills in; the rest is counted by the program that saves. */
const APP_PROPERTIES: ReadonlySet<string> = new Set(['Company', 'Manager', 'HyperlinkBase']);

/** Relationship types (last word) whose unnamed targets change nothing on a slide. */
const IGNORED_RELATIONSHIPS: Readonly<Record<string, string>> = {
  slideLayout: 'layouts no slide uses show nothing',
  slideMaster: 'masters no slide uses show nothing',
  notesMaster: 'styles printed notes pages only',
  handoutMaster: 'styles printed handouts only',
  theme: 'the theme of a master no slide uses, or of the notes master',
  viewProps: 'the writing program’s last view and zoom',
  tableStyles: 'table style definitions: a table naming one is accounted where it names it',
  printerSettings: 'printer settings of the machine that wrote the file',
  thumbnail: 'a preview picture: every writer makes its own',
  commentAuthors: 'names of comment authors: comments count themselves',
  'core-properties': 'accounted as a part',
  'extended-properties': 'accounted as a part',
  presProps: 'accounted as a part',
};

const ignoredElements = new Set<string>();
/** Children of these elements are ignored when nobody carried them. */
const ignoredUncarriedChildren = new Set<string>();
const ignoredAttributes = new Set<string>();
const ignoredAttributePrefixes: string[] = [];
/** "role:element" entries that hold in parts of one role only. */
const ignoredInRole = new Set<string>();
for (const { match, in: role } of IGNORED) {
  if (role) ignoredInRole.add(`${role}:${match}`);
  else if (match.endsWith('>*')) ignoredUncarriedChildren.add(match.slice(0, -2));
  else if (!match.includes('@')) ignoredElements.add(match);
  else if (match.endsWith('*')) ignoredAttributePrefixes.push(match.slice(1, -1));
  else ignoredAttributes.add(match);
}

const isIgnoredAttribute = (element: string, attr: string): boolean =>
  ignoredAttributes.has(`@${attr}`) || ignoredAttributes.has(`${element}@${attr}`) || ignoredAttributePrefixes.some((p) => attr.startsWith(p));

/** Values that say what the deck shows anyway on one element ("element@attribute"). */
const ELEMENT_DEFAULT_VALUES: Readonly<Record<string, string>> = {
  // The bullet the deck draws.
  'a:buChar@char': '•',
  'a:bodyPr@lIns': '91440',
  'a:bodyPr@rIns': '91440',
  'a:bodyPr@tIns': '45720',
  'a:bodyPr@bIns': '45720',
  // The first background style of a theme is the plain colour the reference names.
  'p:bgRef@idx': '1001',
};

const statesDefault = (element: string, attr: string, value: string): boolean =>
  (Object.hasOwn(DEFAULT_VALUES, attr) && DEFAULT_VALUES[attr] === value) || ELEMENT_DEFAULT_VALUES[`${element}@${attr}`] === value;

// ---- parts -----------------------------------------------------------------------------------------

export type PartRole = 'slide' | 'layout' | 'master' | 'notes' | 'theme' | 'presentation' | 'core' | 'app' | 'custom' | 'presProps' | 'other';

function roleOf(path: string): PartRole {
  if (/^ppt\/slides\/[^/]+\.xml$/.test(path)) return 'slide';
  if (/^ppt\/slideLayouts\/[^/]+\.xml$/.test(path)) return 'layout';
  if (/^ppt\/slideMasters\/[^/]+\.xml$/.test(path)) return 'master';
  if (/^ppt\/notesSlides\/[^/]+\.xml$/.test(path)) return 'notes';
  if (/^ppt\/theme\/[^/]+\.xml$/.test(path)) return 'theme';
  if (path === 'ppt/presentation.xml') return 'presentation';
  if (path === 'docProps/core.xml') return 'core';
  if (path === 'docProps/app.xml') return 'app';
  if (path === 'docProps/custom.xml') return 'custom';
  if (/^ppt\/presProps\.xml$/.test(path)) return 'presProps';
  return 'other';
}

const ROLE_KINDS: Readonly<Record<PartRole, AccountKind>> = {
  slide: 'other',
  layout: 'other',
  master: 'other',
  notes: 'notesFormatting',
  theme: 'other',
  presentation: 'other',
  core: 'properties',
  app: 'properties',
  custom: 'properties',
  presProps: 'other',
  other: 'other',
};

interface WalkContext {
  role: PartRole;
  /** The kind of whatever not kept here has no kind of its own. */
  kind: AccountKind;
  /** Inside a placeholder of a layout or master: only what slides took from it counts. */
  prompt: boolean;
}

const isRelationshipsPart = (path: string) => /(^|\/)_rels\/[^/]+\.rels$/.test(path);

function placeholderTypeOf(shape: XmlNode): string | null {
  for (const nv of shape.children) {
    if (!nv.name.startsWith('p:nv')) continue;
    for (const pr of nv.children) {
      if (pr.name !== 'p:nvPr') continue;
      for (const ph of pr.children) if (ph.name === 'p:ph') return ph.attrs.type ?? 'body';
    }
  }
  return null;
}

/** The package-wide account the import adds to as it reads. */
export class KeptAccount {
  readonly counts: Partial<Record<AccountKind, number>> = {};
  slideSize: string | null = null;
  private readonly walked = new Set<string>();
  /** Relationship ids each walked part names in its attributes. */
  private readonly named = new Map<string, Set<string>>();
  private readonly entered = new WeakMap<XmlNode, boolean>();

  /** Where the first counts came from ("part element@attribute -> kind"), for reviews and test reports. */
  readonly trace: string[] = [];
  private here = '';

  note(kind: AccountKind, times = 1, what = ''): void {
    this.counts[kind] = (this.counts[kind] ?? 0) + times;
    if (this.trace.length < MAX_TRACE) this.trace.push(`${this.here} ${what} -> ${kind}`);
  }

  /** Adds what the import simplified, so one account names everything the file loses. */
  noteSimplified(simplified: SimplifiedCounts): void {
    this.here = 'simplified';
    for (const [kind, count] of Object.entries(simplified) as [Simplification, number][]) if (count > 0) this.note(kind, count);
  }

  result(): NotKept {
    return { counts: { ...this.counts }, slideSize: this.slideSize, where: [...this.trace] };
  }

  /** Walks one opened part once, while its parse still holds what the readers recorded. */
  part(path: string, root: XmlNode | null): void {
    if (!root || this.walked.has(path)) return;
    this.walked.add(path);
    const names = new Set<string>();
    collectNamedIds(root, names);
    this.named.set(path, names);
    const role = roleOf(path);
    this.here = path;
    this.visit(root, { role, kind: ROLE_KINDS[role], prompt: false });
  }

  /** Walks every part the import opened and every part the package names beside them. */
  async finish(pkg: PackageReader): Promise<void> {
    const opened = new Set(pkg.opened);
    for (const path of opened) {
      // Slides and notes were walked as they were read, before their parses were dropped.
      if (!isRelationshipsPart(path) && !this.walked.has(path)) this.part(path, await pkg.xml(path));
    }
    const relsParts = new Set([...opened].filter(isRelationshipsPart));
    relsParts.add('_rels/.rels');
    for (const rels of relsParts) await this.relationships(pkg, rels, opened);
  }

  private async relationships(pkg: PackageReader, relsPath: string, opened: ReadonlySet<string>): Promise<void> {
    const source = sourceOfRels(relsPath);
    // A part the import never walked (a forgotten layout's pictures) names nothing here.
    if (source !== '' && !this.walked.has(source)) return;
    const root = await pkg.xml(relsPath);
    const named = this.named.get(source) ?? new Set<string>();
    for (const rel of root?.children ?? []) {
      if (rel.name !== 'Relationship') continue;
      if (carriedMarks(rel)?.self) continue;
      const type = (rel.attrs.Type ?? '').split('/').pop() ?? '';
      const external = rel.attrs.TargetMode === 'External';
      const target = external ? '' : targetOf(source, rel.attrs.Target ?? '');
      if (!external && opened.has(target)) continue;
      // An element of the source names it: that element is accounted.
      if (named.has(rel.attrs.Id ?? '')) continue;
      if (type === 'extended-properties' || type === 'presProps' || type === 'core-properties') {
        if (!external && pkg.has(target)) this.part(target, await pkg.xml(target));
        continue;
      }
      if (Object.hasOwn(IGNORED_RELATIONSHIPS, type)) continue;
      if (type === 'customXml' && (await isOwnDeckPart(pkg, target))) continue;
      if (!external && !pkg.has(target)) continue;
      this.here = relsPath;
      this.note(Object.hasOwn(RELATIONSHIP_KINDS, type) ? RELATIONSHIP_KINDS[type] : 'other', 1, `relationship ${type}`);
    }
  }

  /** Whether readers carried anything of the element or inside it. */
  private isEntered(node: XmlNode): boolean {
    const known = this.entered.get(node);
    if (known !== undefined) return known;
    const marks = carriedMarks(node);
    let entered = marks !== undefined && (marks.self || marks.text || marks.attrs.size > 0);
    for (const child of node.children) if (this.isEntered(child)) entered = true;
    this.entered.set(node, entered);
    return entered;
  }

  private visit(node: XmlNode, at: WalkContext, parent = ''): void {
    if (ignoredElements.has(node.name) || ignoredElements.has(`${parent}>${node.name}`)) return;
    if (ignoredInRole.has(`${at.role}:${parent}>${node.name}`)) return;
    if (at.role === 'app') {
      for (const child of node.children) if (APP_PROPERTIES.has(child.name) && child.text.trim() !== '') this.note('properties', 1, child.name);
      return;
    }
    if (node.name === 'p:extLst' || node.name === 'a:extLst' || node.name === 'p:ext' || node.name === 'a:ext') {
      // Extension wrappers are transparent: their content is what counts.
      for (const child of node.children) this.visit(child, at, parent);
      return;
    }
    if (node.name === 'p:sp' && at.role === 'notes' && placeholderTypeOf(node) !== 'body' && placeholderTypeOf(node) !== null) {
      // Notes page furniture (slide picture, header, footer, date, number) is drawn by whoever prints notes pages.
      return;
    }
    const entered = this.isEntered(node);
    if (!entered) {
      if (at.prompt || ignoredUncarriedChildren.has(parent) || statesOnlyDefaults(node)) return;
      this.note(kindOfSubtree(node, at), 1, node.name);
      return;
    }
    const marks = carriedMarks(node);
    for (const [attr, value] of Object.entries(node.attrs)) {
      if (marks?.attrs.has(attr) || isIgnoredAttribute(node.name, attr) || statesDefault(node.name, attr, value)) continue;
      const kind = Object.hasOwn(ATTRIBUTE_KINDS, attr) ? ATTRIBUTE_KINDS[attr] : Object.hasOwn(ELEMENT_KINDS, node.name) ? ELEMENT_KINDS[node.name] : at.kind;
      this.note(kind, 1, `${node.name}@${attr}="${value}"`);
    }
    if (node.text.trim() !== '' && !marks?.text) this.note('text', 1, `${node.name} text`);
    const inner = contextInside(node, at);
    for (const child of node.children) this.visit(child, inner, node.name);
  }
}

function contextInside(node: XmlNode, at: WalkContext): WalkContext {
  let { kind, prompt } = at;
  if (Object.hasOwn(AREA_KINDS, node.name)) kind = at.role === 'notes' ? 'notesFormatting' : AREA_KINDS[node.name];
  if ((at.role === 'layout' || at.role === 'master') && node.name === 'p:sp' && placeholderTypeOf(node) !== null) prompt = true;
  return kind === at.kind && prompt === at.prompt ? at : { ...at, kind, prompt };
}

function hasText(node: XmlNode): boolean {
  if (node.text.trim() !== '') return true;
  return node.children.some(hasText);
}

/** One kind for a whole element nobody carried: its own, else lost text, else the first kind inside. */
function kindOfSubtree(node: XmlNode, at: WalkContext): AccountKind {
  if (Object.hasOwn(ELEMENT_KINDS, node.name)) return ELEMENT_KINDS[node.name];
  if (at.role !== 'core' && at.role !== 'custom' && hasText(node)) return 'text';
  const pending = [...node.children];
  while (pending.length > 0) {
    const next = pending.shift()!;
    if (Object.hasOwn(ELEMENT_KINDS, next.name)) return ELEMENT_KINDS[next.name];
    pending.push(...next.children);
  }
  return Object.hasOwn(AREA_KINDS, node.name) ? (at.role === 'notes' ? 'notesFormatting' : AREA_KINDS[node.name]) : at.kind;
}

/** An element that says only what the deck shows anyway: defaults, ignored bookkeeping, no text. */
function statesOnlyDefaults(node: XmlNode): boolean {
  if (ignoredElements.has(node.name)) return true;
  if (MEANINGFUL_EMPTY.has(node.name) || (Object.hasOwn(ELEMENT_KINDS, node.name) && !FACE_ELEMENTS.has(node.name))) return false;
  if (node.text.trim() !== '') return false;
  for (const [attr, value] of Object.entries(node.attrs)) {
    if (!isIgnoredAttribute(node.name, attr) && !statesDefault(node.name, attr, value)) return false;
  }
  return node.children.every(statesOnlyDefaults);
}

function collectNamedIds(root: XmlNode, into: Set<string>): void {
  const pending = [root];
  while (pending.length > 0) {
    const node = pending.pop()!;
    for (const [attr, value] of Object.entries(node.attrs)) if (attr.startsWith('r:')) into.add(value);
    pending.push(...node.children);
  }
}

/** The part a relationships part belongs to ("" for the package's own). */
function sourceOfRels(relsPath: string): string {
  const match = /^(.*?)_rels\/([^/]+)\.rels$/.exec(relsPath);
  return match ? match[1] + match[2] : '';
}

function targetOf(source: string, target: string): string {
  if (target.startsWith('/')) return target.slice(1);
  const segments = source.split('/').slice(0, -1);
  for (const segment of target.split('/')) {
    if (segment === '..') segments.pop();
    else if (segment !== '.' && segment !== '') segments.push(segment);
  }
  return segments.join('/');
}

/** This editor's own copy of the deck, which every save writes afresh. */
async function isOwnDeckPart(pkg: PackageReader, path: string): Promise<boolean> {
  const text = await pkg.text(path);
  const root = text === null ? null : parseXml(text);
  return root !== null && root.name === 'tessaronDeck' && root.attrs.xmlns === DECK_PART_NAMESPACE;
}

// ---- slide size -------------------------------------------------------------------------------------

const DECK_CX = 12_192_000;
const DECK_CY = 6_858_000;
const EMU_PER_INCH = 914_400;
const RATIOS: readonly [number, number][] = [
  [4, 3],
  [16, 9],
  [16, 10],
  [3, 2],
  [5, 4],
  [1, 1],
];

/** The file's slide size in words when it is not the deck's 16:9 slide of 13.33 x 7.5 in; null when it is. */
export function slideSizeNotKept(cx: string | undefined, cy: string | undefined): string | null {
  const side = (raw: string | undefined, fallback: number) => {
    const n = raw !== undefined && raw.trim() !== '' ? Number(raw) : Number.NaN;
    return Number.isFinite(n) && n > 0 ? n : fallback;
  };
  const w = side(cx, DECK_CX);
  const h = side(cy, DECK_CY);
  // Within a point of the deck's size is the deck's size.
  if (Math.abs(w - DECK_CX) <= 12_700 && Math.abs(h - DECK_CY) <= 12_700) return null;
  const ratio = w / h;
  for (const [a, b] of RATIOS) {
    if (Math.abs(ratio / (a / b) - 1) < 0.01 && !(a === 16 && b === 9)) return `${a}:${b}`;
    if (Math.abs(ratio / (b / a) - 1) < 0.01 && a !== b && !(a === 16 && b === 9)) return `${b}:${a}`;
  }
  const inches = (emu: number) => String(Math.round((emu / EMU_PER_INCH) * 100) / 100);
  return `${inches(w)} x ${inches(h)} in`;
}


// The file workflow against a stand-in host: which commands run, what the store holds afterwards,
// which notices show, and what happens to the recovery copy.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { draftInputOf } from '../../deck/autosave';
import { useDocumentStore } from '../../deck/store';
import { deckOf } from '../../deck/testDecks.test-util';
import type { Deck, TextBody } from '../../deck/types';
import { setCatalogPort } from '../../deck/catalogPort';
import { sampleDeckById, templateById, templateCatalog, templateSampleSlides } from '../../design/catalog';
import { englishDictionary } from '../../kit/i18n/en';
import { setGlobalLocale } from '../../kit/i18n/globalLocale';
import { useUiStore } from '../../kit/state/uiStore';
import { useUnsavedPromptStore } from '../../kit/state/unsavedPromptStore';

const host = vi.hoisted(() => {
  type Handler = (args: Record<string, unknown>, body?: Uint8Array) => unknown;
  return {
    handlers: new Map<string, Handler>(),
    calls: [] as { name: string; args: Record<string, unknown> }[],
    dialogs: [] as unknown[],
    dialogCalls: [] as { kind: string; options: Record<string, unknown> }[],
    toasts: [] as { kind: string; text: string; id?: unknown; duration?: number }[],
    nextToast: 0,
  };
});

vi.mock('../../host/commands', async (importOriginal) => {
  const real = await importOriginal<typeof import('../../host/commands')>();
  const run = async (name: string, args: Record<string, unknown> = {}, body?: Uint8Array) => {
    host.calls.push({ name, args });
    const handler = host.handlers.get(name);
    if (!handler) return null;
    return handler(args, body);
  };
  return {
    ...real,
    invokeCommand: vi.fn((name: string, args?: Record<string, unknown>) => run(name, args)),
    invokeBytes: vi.fn((name: string, args?: Record<string, unknown>) => run(name, args)),
    invokeRaw: vi.fn((name: string, body: Uint8Array, options: Record<string, string>) => run(name, options, body)),
  };
});

vi.mock('../../host/framework', async (importOriginal) => {
  const { displayPath } = await importOriginal<typeof import('../../host/framework')>();
  const dialog = (kind: string) =>
    vi.fn(async (options: Record<string, unknown> = {}) => {
      host.dialogCalls.push({ kind, options });
      return host.dialogs.shift() ?? null;
    });
  return { displayPath, saveFileDialog: dialog('save'), openFileDialog: dialog('open') };
});

vi.mock('sonner', () => {
  const record = (kind: string) => (text: string, options?: { id?: unknown; duration?: number }) => {
    const id = options?.id ?? ++host.nextToast;
    host.toasts.push({ kind, text, id, duration: options?.duration });
    return id;
  };
  const toast = Object.assign(record('plain'), {
    loading: record('loading'),
    success: record('success'),
    error: record('error'),
    dismiss: (id: unknown) => host.toasts.push({ kind: 'dismiss', text: '', id }),
  });
  return { toast };
});

import { importPptx } from '../../pptx/import';
import { PackageLimitError, PackageReadError } from '../../pptx/package';
import { toApiError } from '../../host/commands';
import { buildPptx, LATIN_THEME, para, sp } from '../../pptx/import/pptxFixture.test-util';
import { installPptxCodec, pptxCodec, type PptxExportOptions, type PptxImportResult } from './pptxCodec';
import {
  closeDocument,
  confirmUnsavedChanges,
  newBlankPresentation,
  newPresentationFromTemplate,
  openPresentationFile,
  openStartupFile,
  beginStartupRead,
  recoveryCopyPath,
  registerOpenEditCommit,
  restoreDraft,
  saveDocument,
  saveDocumentAs,
  settleDiscardedChanges,
  baseName,
  stripExtension,
} from './index';

const enc = (text: string) => new TextEncoder().encode(text);
const dec = (bytes: Uint8Array) => new TextDecoder().decode(bytes);

/** Files on the stand-in disk, by path; a file's text names the deck the fake import returns. */
let disk: Map<string, string>;
let decks: Map<string, Partial<PptxImportResult> | Error>;
let exportGate: Promise<void> | null;
/** When set, the fake import hands on the first slide and reads on only once this settles. */
let restGate: Promise<void> | null;
let exported: Deck[];
let exportOptions: PptxExportOptions[];

function deck(title: string, slideCount = 1): Deck {
  return deckOf(Array.from({ length: slideCount }, (_, i) => ({ id: `s_${title}${i}`, layout: 'cover', title })));
}

const named = (name: string) => host.calls.filter((c) => c.name === name);
const toastTexts = (kind: string) => host.toasts.filter((t) => t.kind === kind).map((t) => t.text);
const state = () => useDocumentStore.getState();

function openClean(title = 'Deck', filePath: string | null = '/docs/deck.pptx') {
  state().open({ title, content: deck(title), filePath, cloud: null });
}

function edit(title = 'edited') {
  const slide = state().doc!.content.slides[0];
  state().apply([{ type: 'updateSlide', id: slide.id, patch: { title } }]);
}

/** Answers the next unsaved-changes question with `answer` as soon as it is asked. */
function answerNextQuestion(answer: 'save' | 'discard' | 'cancel') {
  const stop = useUnsavedPromptStore.subscribe((s) => {
    if (s.unsaved) {
      stop();
      queueMicrotask(() => useUnsavedPromptStore.getState().answer(answer));
    }
  });
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

beforeEach(() => {
  setGlobalLocale('en', englishDictionary);
  setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });
  host.handlers.clear();
  host.calls.length = 0;
  host.dialogs.length = 0;
  host.dialogCalls.length = 0;
  host.toasts.length = 0;
  disk = new Map();
  decks = new Map();
  exportGate = null;
  restGate = null;
  exported = [];
  exportOptions = [];
  host.handlers.set('file_read', ({ path }) => {
    const text = disk.get(String(path));
    if (text === undefined) throw Object.assign(new Error('FILE_NOT_FOUND'), {});
    return enc(text);
  });
  host.handlers.set('file_write', (options, body) => {
    disk.set(String(options['x-path']), dec(body!));
    return null;
  });
  host.handlers.set('path_exists', ({ path }) => disk.has(String(path)));
  installPptxCodec({
    async importPptx(bytes, fallbackTitle, _media, options) {
      const found = decks.get(dec(bytes));
      if (found instanceof Error) throw found;
      if (!found) throw new Error('NOT_A_PRESENTATION');
      const result: PptxImportResult = {
        title: fallbackTitle,
        content: deck(fallbackTitle),
        cloud: null,
        restored: false,
        editedElsewhere: false,
        skipped: 0,
        ...found,
      };
      const [first] = result.content.slides;
      if (restGate) {
        if (first) options?.onFirstSlide?.({ title: result.title, content: { ...result.content, slides: [first] }, cloud: result.cloud });
        await restGate;
      }
      return result;
    },
    async exportPptx(title, content, options) {
      exported.push(content);
      exportOptions.push(options);
      if (exportGate) await exportGate;
      return { bytes: enc('PK:' + title), missingMedia: 0 };
    },
  });
  state().close();
  useUiStore.getState().openBackstage(null);
  useUiStore.getState().setTemplatesOpen(false);
});

afterEach(() => {
  useUnsavedPromptStore.getState().answer('cancel');
});

describe('file names', () => {
  it.each([
    ['C:\\a\\b/deck.pptx', 'deck.pptx'],
    ['/home/u/x\\y.pptx', 'y.pptx'],
    ['plain', 'plain'],
  ])('baseName(%s) = %s', (path, name) => expect(baseName(path)).toBe(name));

  it.each([
    ['report.v2.pptx', 'report.v2'],
    ['deck.', 'deck.'],
    ['deck..', 'deck..'],
    ['noext', 'noext'],
  ])('stripExtension(%s) = %s', (name, stripped) => expect(stripExtension(name)).toBe(stripped));
});

describe('unsaved-changes question', () => {
  it('is not asked for a clean document or none', async () => {
    expect(await confirmUnsavedChanges()).toBe(true);
    openClean();
    expect(await confirmUnsavedChanges()).toBe(true);
    expect(useUnsavedPromptStore.getState().unsaved).toBeNull();
  });

  it('Cancel keeps the document; Save writes it first', async () => {
    openClean();
    edit();
    answerNextQuestion('cancel');
    expect(await confirmUnsavedChanges()).toBe(false);
    expect(state().dirty).toBe(true);
    answerNextQuestion('save');
    expect(await confirmUnsavedChanges()).toBe(true);
    expect(disk.get('/docs/deck.pptx')).toBe('PK:Deck');
    expect(state().dirty).toBe(false);
  });

  it('Save on an untitled document whose save dialog is cancelled does not allow the replacement', async () => {
    await newBlankPresentation();
    edit();
    answerNextQuestion('save');
    expect(await confirmUnsavedChanges()).toBe(false);
    expect(host.dialogCalls.map((d) => d.kind)).toEqual(['save']);
  });

  it('stores text typed in an open editor before deciding whether to ask', async () => {
    openClean();
    const stop = registerOpenEditCommit(() => edit('typed but not committed'));
    answerNextQuestion('cancel');
    expect(await confirmUnsavedChanges()).toBe(false);
    expect(state().doc!.content.slides[0].title).toBe('typed but not committed');
    stop();
  });

  it("Don't save deletes the recovery copy only once the next document has opened", async () => {
    openClean('Old');
    const oldId = state().doc!.id;
    edit();
    disk.set('/docs/new.pptx', 'new');
    decks.set('new', {});
    answerNextQuestion('discard');
    expect(await openPresentationFile('/docs/new.pptx')).toBe(true);
    await settle();
    expect(state().doc!.title).toBe('new');
    expect(named('draft_delete').map((c) => c.args.id)).toEqual([oldId]);
  });

  it("Don't save followed by a failed open keeps the document and its recovery copy", async () => {
    openClean('Old');
    edit();
    disk.set('/docs/broken.pptx', 'broken');
    answerNextQuestion('discard');
    expect(await openPresentationFile('/docs/broken.pptx')).toBe(false);
    await settle();
    expect(state().doc!.title).toBe('Old');
    expect(state().dirty).toBe(true);
    expect(named('draft_delete')).toEqual([]);
    // A later successful replacement asked afresh is not confused by the old answer.
    disk.set('/docs/ok.pptx', 'ok');
    decks.set('ok', {});
    answerNextQuestion('cancel');
    expect(await openPresentationFile('/docs/ok.pptx')).toBe(false);
    expect(named('draft_delete')).toEqual([]);
  });

  it("Close with Don't save closes the document, shows home and deletes the copy", async () => {
    openClean('Old');
    const id = state().doc!.id;
    edit();
    answerNextQuestion('discard');
    expect(await closeDocument()).toBe(true);
    expect(state().doc).toBeNull();
    expect(useUiStore.getState().backstage).toBe('home');
    expect(named('draft_delete').map((c) => c.args.id)).toEqual([id]);
  });
});

describe('opening', () => {
  it('refuses .ppt before any question', async () => {
    openClean();
    edit();
    expect(await openPresentationFile('/x/old.PPT')).toBe(false);
    expect(useUnsavedPromptStore.getState().unsaved).toBeNull();
    expect(toastTexts('error')).toEqual([englishDictionary.files.legacyPpt]);
  });

  it.each([
    ['a .pptx keeps its path', '/d/a.pptx', '/d/a.pptx'],
    ['a .potx opens without a path', '/d/t.potx', null],
    ['a .pptm opens without a path', '/d/m.pptm', null],
  ])('%s', async (_, path, filePath) => {
    disk.set(path, 'x');
    decks.set('x', {});
    useUiStore.getState().openBackstage('home');
    expect(await openPresentationFile(path)).toBe(true);
    expect(state().doc!.filePath).toBe(filePath);
    expect(state().dirty).toBe(false);
    expect(useUiStore.getState().backstage).toBeNull();
    expect(named('recent_add').map((c) => c.args.path)).toEqual([path]);
    expect(host.toasts.at(-1)!.kind).toBe('dismiss');
  });

  it('a file name whose bytes are not UTF-8 reads as text in the notice and the title', async () => {
    const path = '/usb/Men\u{10FF9C} caf\u{10FFE9}.pptx';
    disk.set(path, 'odd');
    decks.set('odd', {});
    expect(await openPresentationFile(path)).toBe(true);
    expect(host.toasts.find((t) => t.kind === 'loading')!.text).toBe('Opening Menœ café.pptx…');
    expect(state().doc!.title).toBe('Menœ café');
    expect(state().doc!.filePath).toBe(path);
  });

  it.each([
    ['no presentation part', new Error('NOT_A_PRESENTATION'), '“bad.pptx” is not a PowerPoint presentation (.pptx).'],
    ['no slides', { content: deckOf([]) }, '“bad.pptx” has no slides.'],
    ['a package cut short', new PackageReadError('truncated'), englishDictionary.files.openFailed.truncated.replace('{{name}}', 'bad.pptx')],
    ['a package too large once unpacked', new PackageLimitError('entry'), '“bad.pptx” is too large to open.'],
    ['any other failure', new Error('Corrupted zip'), '“bad.pptx” could not be opened. We could not complete your request.'],
  ])('%s: an error notice naming the file replaces the progress notice and the open document stays', async (_, outcome, text) => {
    openClean('Current');
    disk.set('/d/bad.pptx', 'bad');
    decks.set('bad', outcome as Error);
    expect(await openPresentationFile('/d/bad.pptx')).toBe(false);
    expect(state().doc!.title).toBe('Current');
    const loading = host.toasts.find((t) => t.kind === 'loading')!;
    expect(host.toasts.at(-1)).toEqual({ kind: 'error', text, id: loading.id });
  });

  it.each([
    ['too large', 'FILE_TOO_LARGE', 413, '“bad.pptx” is too large to open.'],
    ['missing', 'FILE_NOT_FOUND', 404, '“bad.pptx” could not be opened. The file could not be found. It may have been moved or deleted.'],
    ['locked', 'FILE_LOCKED', 500, `“bad.pptx” could not be opened. ${englishDictionary.errors.codes.FILE_LOCKED}`],
  ])('a file the host refuses as %s is named with the reason', async (_, code, status, text) => {
    host.handlers.set('file_read', () => {
      throw toApiError({ message: 'host words', code, status });
    });
    expect(await openPresentationFile('/d/bad.pptx')).toBe(false);
    const loading = host.toasts.find((t) => t.kind === 'loading')!;
    expect(host.toasts.at(-1)).toEqual({ kind: 'error', text, id: loading.id });
  });

  it('reports a file edited elsewhere and the items left out', async () => {
    disk.set('/d/e.pptx', 'e');
    decks.set('e', { editedElsewhere: true, skipped: 3 });
    await openPresentationFile('/d/e.pptx');
    expect(toastTexts('plain')).toEqual([
      englishDictionary.files.editedElsewhere,
      '3 items (charts, SmartArt or embedded objects) could not be opened and were left out.',
    ]);
  });

  it.each([
    ['only media at web addresses', 0, 2, ['2 pictures or videos from web addresses were left out.']],
    ['both', 1, 1, ['1 item (a chart, SmartArt or embedded object) could not be opened and was left out. 1 picture or video from a web address was left out.']],
  ])('a copy this editor wrote, %s left out, names them apart', async (_, skipped, remoteMedia, notices) => {
    disk.set('/d/r.pptx', 'r');
    decks.set('r', { restored: true, skipped, remoteMedia });
    await openPresentationFile('/d/r.pptx');
    expect(toastTexts('plain')).toEqual(notices);
  });

  it('opens a deck cut to the load budget away from its file, and says so', async () => {
    disk.set('/d/huge.pptx', 'huge');
    decks.set('huge', { trimmed: true });
    expect(await openPresentationFile('/d/huge.pptx')).toBe(true);
    expect(state().doc!.filePath).toBeNull();
    expect(toastTexts('plain')).toEqual([englishDictionary.files.tooLarge]);
  });

  it('keeps the notice of items left out until it is closed or another document opens', async () => {
    disk.set('/d/one.pptx', 'one');
    decks.set('one', { skipped: 1 });
    await openPresentationFile('/d/one.pptx');
    const at = host.toasts.findIndex((t) => t.kind === 'plain');
    const notice = host.toasts[at];
    expect(notice.text).toBe('1 item (a chart, SmartArt or embedded object) could not be opened and was left out.');
    expect(notice.duration).toBe(Infinity);
    const dismissedLater = () => host.toasts.slice(at + 1).filter((t) => t.kind === 'dismiss' && t.id === notice.id);
    expect(dismissedLater()).toHaveLength(0);
    await newBlankPresentation();
    expect(dismissedLater()).toHaveLength(1);
  });

  it('opens only the first start-up path, once', async () => {
    disk.set('/d/one.pptx', 'one');
    decks.set('one', {});
    let given = ['/d/one.pptx', '/d/two.pptx'];
    host.handlers.set('startup_files', () => {
      const paths = given;
      given = [];
      return paths;
    });
    expect(await openStartupFile()).toBe(true);
    expect(state().doc!.title).toBe('one');
    expect(await openStartupFile()).toBe(false);
    host.handlers.set('startup_files', () => {
      throw new Error('down');
    });
    expect(await openStartupFile()).toBe(false);
  });

  it('reads the start-up file as soon as its path is known, and only once', async () => {
    disk.set('/d/one.pptx', 'one');
    decks.set('one', {});
    host.handlers.set('startup_files', () => ['/d/one.pptx']);
    const read = beginStartupRead();
    await read;
    expect(named('file_read')).toHaveLength(1);
    expect(state().doc).toBeNull();
    expect(await openStartupFile(read)).toBe(true);
    expect(state().doc!.title).toBe('one');
    expect(named('file_read')).toHaveLength(1);
  });

  it('a failed early read of the start-up file is reported when it opens', async () => {
    host.handlers.set('startup_files', () => ['/d/gone.pptx']);
    const read = beginStartupRead();
    await read;
    expect(await openStartupFile(read)).toBe(true);
    expect(state().doc).toBeNull();
    expect(toastTexts('error')).toHaveLength(1);
  });
});

describe("a file's first slide shown before the rest is read", () => {
  function stepped(path: string, slides: number) {
    const text = path;
    disk.set(path, text);
    decks.set(text, { content: deck('F', slides) });
    let release!: () => void;
    let fail!: (error: Error) => void;
    restGate = new Promise((resolve, reject) => ((release = resolve), (fail = reject)));
    return { release: () => release(), fail };
  }
  const slideTitles = () => state().doc!.content.slides.map((s) => s.title);

  it('a save and an edit made meanwhile: the edit is kept, the save writes the whole deck once it is in', async () => {
    const rest = stepped('/d/f.pptx', 3);
    const opening = openPresentationFile('/d/f.pptx');
    await settle();
    expect(state().doc!.content.slides.map((s) => s.id)).toEqual(['s_F0']);
    expect(state().restToCome).toBe(true);
    expect(useUiStore.getState().backstage).toBeNull();
    edit('slide one, edited early');
    const saving = saveDocument();
    await settle();
    expect(named('file_write')).toEqual([]);
    rest.release();
    expect(await opening).toBe(true);
    expect(await saving).toBe(true);
    expect(exported.map((d) => d.slides.map((s) => s.title))).toEqual([['slide one, edited early', 'F', 'F']]);
    expect(named('file_write').map((c) => c.args['x-path'])).toEqual(['/d/f.pptx']);
    expect(state()).toMatchObject({ dirty: false, restToCome: false });
    // The early edit is one undo step; the slides that followed are none.
    state().undo();
    expect(slideTitles()).toEqual(['F', 'F', 'F']);
    expect(state().past).toEqual([]);
  });

  it('a file that fails after its first slide showed closes and is reported as a file that did not open', async () => {
    const rest = stepped('/d/f.pptx', 3);
    useUiStore.getState().openBackstage('home');
    const opening = openPresentationFile('/d/f.pptx');
    await settle();
    expect(state().doc).not.toBeNull();
    const saving = saveDocument();
    rest.fail(new Error('Corrupted zip'));
    expect(await opening).toBe(false);
    expect(await saving).toBe(false);
    expect(state()).toMatchObject({ doc: null, restToCome: false });
    expect(named('file_write')).toEqual([]);
    expect(named('recent_add')).toEqual([]);
    const loading = host.toasts.find((t) => t.kind === 'loading')!;
    expect(host.toasts.at(-1)).toEqual({ kind: 'error', text: '“f.pptx” could not be opened. We could not complete your request.', id: loading.id });
  });

  it('over an open document the file comes in only whole', async () => {
    openClean('Current');
    const rest = stepped('/d/f.pptx', 2);
    const opening = openPresentationFile('/d/f.pptx');
    await settle();
    expect(state().doc!.title).toBe('Current');
    rest.release();
    expect(await opening).toBe(true);
    expect(slideTitles()).toEqual(['F', 'F']);
  });
});

describe('saving', () => {
  it('edits made while a save runs stay unsaved, with their recovery copy', async () => {
    openClean('Deck', null);
    edit('one');
    let release!: () => void;
    exportGate = new Promise((resolve) => (release = resolve));
    host.dialogs.push('/docs/out.pptx');
    const saving = saveDocumentAs();
    await settle();
    edit('two, typed during the save');
    release();
    expect(await saving).toBe(true);
    expect(state().dirty).toBe(true);
    expect(state().doc!.filePath).toBe('/docs/out.pptx');
    expect(named('draft_delete')).toEqual([]);
    // The next save covers them and removes the copy.
    expect(await saveDocument()).toBe(true);
    expect(state().dirty).toBe(false);
    await settle();
    expect(named('draft_delete')).toHaveLength(1);
  });

  it('a failed write keeps the document dirty, its old path and title, and shows the mapped error', async () => {
    await newBlankPresentation();
    edit();
    host.handlers.set('file_write', () => {
      throw new (class extends Error {})('x');
    });
    host.dialogs.push('/docs/Budget.pptx');
    expect(await saveDocumentAs()).toBe(false);
    expect(state().doc!.title).toBe('Presentation');
    expect(state().doc!.filePath).toBeNull();
    expect(state().dirty).toBe(true);
    expect(host.toasts.at(-1)!.kind).toBe('error');
  });

  it.each([
    ['typed without extension', '/docs/Budget', '/docs/Budget.pptx'],
    ['with the extension in capitals', '/docs/Budget.PPTX', '/docs/Budget.PPTX'],
  ])('Save as a path %s writes %s', async (_, chosen, written) => {
    openClean('Deck', null);
    host.dialogs.push(chosen);
    expect(await saveDocumentAs()).toBe(true);
    expect(disk.has(written)).toBe(true);
    expect(state().doc!.filePath).toBe(written);
  });

  it('never writes over an existing file that only the added extension names without asking again', async () => {
    openClean('Deck', null);
    disk.set('/docs/Budget.pptx', 'precious');
    host.dialogs.push('/docs/Budget', null);
    expect(await saveDocumentAs()).toBe(false);
    expect(disk.get('/docs/Budget.pptx')).toBe('precious');
    expect(host.dialogCalls.map((d) => d.options.defaultPath)).toEqual(['Deck.pptx', '/docs/Budget.pptx']);
    // Confirming the full name in the dialog is the user's choice to replace it.
    host.dialogs.push('/docs/Budget', '/docs/Budget.pptx');
    expect(await saveDocumentAs()).toBe(true);
    expect(disk.get('/docs/Budget.pptx')).toBe('PK:Deck');
  });

  it('an untitled document takes the file name, whatever the interface language became', async () => {
    await newBlankPresentation();
    setGlobalLocale('ko', { files: { untitled: '프레젠테이션' } });
    host.dialogs.push('/docs/Budget.pptx');
    expect(await saveDocument()).toBe(true);
    expect(state().doc!.title).toBe('Budget');
    // Once named, a further Save as keeps the name.
    host.dialogs.push('/docs/Copy.pptx');
    expect(await saveDocumentAs()).toBe(true);
    expect(state().doc!.title).toBe('Budget');
  });

  it('a document that merely has the untitled text as its title keeps it', async () => {
    openClean('Presentation', null);
    host.dialogs.push('/docs/Other.pptx');
    await saveDocumentAs();
    expect(state().doc!.title).toBe('Presentation');
  });

  it('proposes the file name made from the title, or the current path', async () => {
    openClean('Q3: plan/draft', null);
    await saveDocumentAs();
    openClean('X', '/docs/x.pptx');
    await saveDocumentAs();
    expect(host.dialogCalls.map((d) => d.options.defaultPath)).toEqual(['Q3  plan draft.pptx', '/docs/x.pptx']);
  });

  it.each([
    ['a .ppsx', '/home/u/Talks/Keynote.ppsx', '/home/u/Talks/Keynote.pptx'],
    ['a .pptm', '/home/u/Macros/Budget.pptm', '/home/u/Macros/Budget.pptx'],
    ['a .potx', 'C:\\Templates\\Brand.potx', 'C:\\Templates\\Brand.pptx'],
    ['a .pptx too large to open whole', '/home/u/Huge.pptx', 'Huge.pptx'],
  ])('the first save of %s proposes a copy in its folder, never its own name', async (_, path, proposed) => {
    disk.set(path, 'opened');
    decks.set('opened', path.endsWith('.pptx') ? { trimmed: true } : {});
    expect(await openPresentationFile(path)).toBe(true);
    expect(state().doc!.filePath).toBeNull();
    await saveDocument();
    expect(host.dialogCalls.map((d) => d.options.defaultPath)).toEqual([proposed]);
  });
});

describe('a file whose import left items out', () => {
  const original = '/d/charts.pptx';
  const copy = '/d/charts (edited).pptx';

  async function openPartial() {
    disk.set(original, 'charts');
    decks.set('charts', { skipped: 8 });
    expect(await openPresentationFile(original)).toBe(true);
    edit();
  }

  const saveEntries: [string, () => Promise<boolean>][] = [
    ['Save', saveDocument],
    ['the unsaved question\'s Save', () => (answerNextQuestion('save'), confirmUnsavedChanges())],
  ];

  it.each(saveEntries)('%s asks for a copy beside it and says why; the copy then saves as usual', async (_, save) => {
    await openPartial();
    host.dialogs.push(copy);
    expect(await save()).toBe(true);
    expect(disk.get(original)).toBe('charts');
    expect(disk.get(copy)).toBe('PK:charts');
    expect(host.dialogCalls).toEqual([
      { kind: 'save', options: expect.objectContaining({ defaultPath: copy, title: englishDictionary.files.keepOriginal }) },
    ]);
    expect(toastTexts('plain')).toContain(englishDictionary.files.keepOriginal);
    expect([state().doc!.filePath, state().dirty]).toEqual([copy, false]);
    edit('again');
    expect(await saveDocument()).toBe(true);
    expect(host.dialogCalls).toHaveLength(1);
    expect(disk.get(original)).toBe('charts');
  });

  it('its recovery copy names no file, so a restored copy asks where to save too', async () => {
    await openPartial();
    const doc = state().doc!;
    expect(draftInputOf(doc, recoveryCopyPath).path).toBeNull();
    host.dialogs.push(copy);
    expect(await saveDocument()).toBe(true);
    expect(draftInputOf(state().doc!, recoveryCopyPath).path).toBe(copy);
  });

  it('a cancelled dialog writes nothing and keeps the changes', async () => {
    await openPartial();
    expect(await saveDocument()).toBe(false);
    expect(named('file_write')).toEqual([]);
    expect([state().doc!.filePath, state().dirty]).toEqual([original, true]);
  });

  it('Save as proposes the copy too; replacing the file there is the user\'s choice, after which Save writes it', async () => {
    await openPartial();
    host.dialogs.push(original);
    expect(await saveDocumentAs()).toBe(true);
    expect(host.dialogCalls[0].options.defaultPath).toBe(copy);
    expect(disk.get(original)).toBe('PK:charts');
    edit('again');
    expect(await saveDocument()).toBe(true);
    expect(host.dialogCalls).toHaveLength(1);
  });

  it('a file that opened whole saves in place', async () => {
    disk.set('/d/whole.pptx', 'whole');
    decks.set('whole', {});
    await openPresentationFile('/d/whole.pptx');
    edit();
    expect(await saveDocument()).toBe(true);
    expect(host.dialogCalls).toEqual([]);
    expect(disk.get('/d/whole.pptx')).toBe('PK:whole');
  });
});

describe('a file the import opened in a simpler form than it holds', () => {
  const original = '/d/merged.pptx';
  // A table with two cells merged: the deck has no spans, so the merge opens split.
  const mergedTable =
    `<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="5" name="t"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>` +
    `<p:xfrm><a:off x="0" y="0"/><a:ext cx="5080000" cy="2540000"/></p:xfrm><a:graphic><a:graphicData uri="t"><a:tbl><a:tblPr/>` +
    `<a:tblGrid><a:gridCol w="100"/><a:gridCol w="100"/></a:tblGrid>` +
    `<a:tr h="100"><a:tc gridSpan="2"><a:txBody><a:bodyPr/>${para('Wide')}</a:txBody></a:tc><a:tc hMerge="1"><a:txBody><a:bodyPr/><a:p/></a:txBody></a:tc></a:tr>` +
    `</a:tbl></a:graphicData></a:graphic></p:graphicFrame>`;
  const gradientShape = sp({ spPr: '<a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="112233"/></a:gs></a:gsLst></a:gradFill>' });

  async function openReal(tree: string, extra: Record<string, string> = {}) {
    installPptxCodec({ ...pptxCodec(), importPptx });
    const bytes = await buildPptx({ slides: [{ tree: tree + sp({ text: para('Hello') }) }], extra, theme: LATIN_THEME });
    expect(await openPresentationFile(original, async () => bytes)).toBe(true);
  }

  it('Save keeps the file and asks for a copy; the notice names what was simplified', async () => {
    await openReal(mergedTable + gradientShape);
    expect(toastTexts('plain')).toEqual(['This editor does not keep everything in this file: table formatting, gradient fills, and merged table cells.']);
    edit();
    host.dialogs.push('/d/merged (edited).pptx');
    expect(await saveDocument()).toBe(true);
    expect(host.dialogCalls).toEqual([
      { kind: 'save', options: expect.objectContaining({ defaultPath: '/d/merged (edited).pptx', title: englishDictionary.files.keepOriginal }) },
    ]);
    expect(named('file_write').map((c) => c.args['x-path'])).toEqual(['/d/merged (edited).pptx']);
  });

  it('a file it holds whole saves in place, naming the file\'s author; a new document names none', async () => {
    const core = '<cp:coreProperties xmlns:cp="x" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:creator>Ada</dc:creator></cp:coreProperties>';
    await openReal('', { 'docProps/core.xml': core });
    expect(toastTexts('plain')).toEqual([]);
    edit();
    expect(await saveDocument()).toBe(true);
    expect(host.dialogCalls).toEqual([]);
    expect(named('file_write').map((c) => c.args['x-path'])).toEqual([original]);
    expect(exportOptions.at(-1)!.properties).toEqual({ author: 'Ada', subject: null });

    await newBlankPresentation();
    host.dialogs.push('/d/new.pptx');
    expect(await saveDocument()).toBe(true);
    expect(exportOptions.at(-1)!.properties).toBeUndefined();
  });
});

describe('the proposed file name of an untitled document', () => {
  const proposal = async () => {
    host.dialogCalls.length = 0;
    await saveDocumentAs();
    return host.dialogCalls[0].options.defaultPath;
  };
  const setCover = (patch: Record<string, unknown>) => {
    const slide = state().doc!.content.slides[0];
    state().apply([{ type: 'updateSlide', id: slide.id, patch }]);
  };

  it('is the title written on its first slide, cleaned for a file name', async () => {
    await newBlankPresentation();
    expect(await proposal()).toBe('Presentation.pptx');
    setCover({ title: 'The water cycle' });
    expect(await proposal()).toBe('The water cycle.pptx');
    setCover({ title: 'The water\n cycle/2?' });
    expect(await proposal()).toBe('The water cycle 2.pptx');
    state().setTitle('Named');
    expect(await proposal()).toBe('Named.pptx');
  });

  it('on a free first slide, is the first line of its first text', async () => {
    await newBlankPresentation();
    const slide = state().doc!.content.slides[0];
    const text = (s: string): TextBody => ({ paragraphs: [{ runs: [{ text: s }] }], valign: 'top', size: 20, color: '#000000', font: null, inset: 4 });
    state().apply([
      {
        type: 'updateSlide',
        id: slide.id,
        patch: {
          layout: 'free',
          title: null,
          elements: [
            { id: 'e_000000000001', kind: 'shape', geom: 'rect', x: 0, y: 0, w: 10, h: 10, fill: null, line: null, text: text('  ') },
            { id: 'e_000000000002', kind: 'text', x: 0, y: 0, w: 10, h: 10, fill: null, line: null, text: text('Rain and rivers') },
          ],
        },
      },
    ]);
    expect(await proposal()).toBe('Rain and rivers.pptx');
  });
});

describe('new documents and recovery copies', () => {
  it('New blank opens a clean untitled cover deck and closes the File screen', async () => {
    useUiStore.getState().openBackstage('new');
    await newBlankPresentation();
    const doc = state().doc!;
    expect([doc.title, doc.filePath, state().dirty, useUiStore.getState().backstage]).toEqual(['Presentation', null, false, null]);
    // The cover's prompts are the editing stage's, not the deck's text.
    expect(doc.content.slides.map((s) => [s.layout, s.title, s.subtitle])).toEqual([['cover', '', '']]);
  });

  it('a template deck closes the templates dialog; Cancel keeps it open; an unknown id asks nothing', async () => {
    const template = templateCatalog[0];
    openClean();
    edit();
    useUiStore.getState().setTemplatesOpen(true);
    await newPresentationFromTemplate('no-such-template', true);
    expect(useUnsavedPromptStore.getState().unsaved).toBeNull();
    answerNextQuestion('cancel');
    await newPresentationFromTemplate(template.id, true);
    expect(useUiStore.getState().templatesOpen).toBe(true);
    answerNextQuestion('discard');
    await newPresentationFromTemplate(template.id, false);
    expect(useUiStore.getState().templatesOpen).toBe(false);
    expect(state().doc!.content.theme.templateId).toBe(template.id);
    expect(state().doc!.content.slides).toHaveLength(1);
  });

  it('a recovery copy opens dirty under its own id and path; a broken one shows a notice', async () => {
    const content = deck('Rescued', 2);
    host.handlers.set('draft_get', ({ id }) =>
      id === 'doc_1' ? JSON.stringify({ title: '', content, cloud: null }) : '{"content": 5}',
    );
    await restoreDraft({ id: 'doc_1', title: 'From list', path: '/d/r.pptx', updatedMs: 1 });
    expect([state().doc!.id, state().doc!.title, state().doc!.filePath, state().dirty]).toEqual([
      'doc_1',
      'From list',
      '/d/r.pptx',
      true,
    ]);
    await restoreDraft({ id: 'doc_2', title: 'x', path: null, updatedMs: 1 });
    expect(state().doc!.id).toBe('doc_1');
    expect(toastTexts('error')).toEqual([englishDictionary.files.restoreFailed]);
  });

  it('a recovery copy beyond the load budget opens cut as a new document, leaving the copy as it was', async () => {
    const text = { paragraphs: [{ runs: [{ text: 'x'.repeat(2_500) }] }] };
    const elements = (s: number) => Array.from({ length: 400 }, (_, e) => ({ id: `e_${s}_${e}`, kind: 'text', x: 0, y: 0, w: 100, h: 50, text, fill: null, line: null }));
    const content = { ...deck('Huge'), slides: Array.from({ length: 6 }, (_, s) => ({ id: `s_${s}`, layout: 'free', elements: elements(s) })) };
    host.handlers.set('draft_get', () => JSON.stringify({ title: 'Huge', content, cloud: null }));
    await restoreDraft({ id: 'doc_7', title: 'Huge', path: '/d/huge.pptx', updatedMs: 1 });
    const doc = state().doc!;
    expect(doc.id).not.toBe('doc_7');
    expect(doc.filePath).toBeNull();
    expect(doc.content.slides.length).toBeLessThan(6);
    expect(toastTexts('plain')).toEqual([englishDictionary.files.tooLarge]);
  });

  it("Don't save before a recovery copy that cannot be read keeps the open document's own copy", async () => {
    openClean('Old');
    edit();
    host.handlers.set('draft_get', () => 'not json');
    answerNextQuestion('discard');
    expect(await confirmUnsavedChanges()).toBe(true);
    await restoreDraft({ id: 'doc_9', title: 'x', path: null, updatedMs: 1 });
    // Not even a window close afterwards acts on the earlier answer.
    await settleDiscardedChanges({ closing: true });
    expect(named('draft_delete')).toEqual([]);
  });
});

// The file tools against a stand-in host and file workflow.
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useDocumentStore } from '../deck/store';
import type { Deck, Slide } from '../deck/types';
import { rememberPartialImport } from '../editor/workflow/keepOriginal';
import { runMcpFileTool } from './fileTools';

const host = vi.hoisted(() => ({
  existing: new Set<string>(),
  saved: [] as string[],
  opened: [] as string[],
  size: null as { width: number; height: number } | null,
}));

vi.mock('../host/commands', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../host/commands')>()),
  invokeBytes: vi.fn(async () => new Uint8Array([1, 2, 3])),
  invokeCommand: vi.fn(async (name: string, args: { path: string }) => (name === 'path_exists' ? host.existing.has(args.path) : null)),
}));
vi.mock('../host/media', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../host/media')>()),
  putAsset: vi.fn(async (_bytes: Uint8Array, ext: string) => `asset:${'a'.repeat(32)}.${ext === 'jpeg' ? 'jpg' : ext}`),
  assetUrl: vi.fn(() => 'asset://localhost/x'),
  probeMediaSize: vi.fn(async () => host.size),
}));
vi.mock('../editor/workflow', async () => ({
  ...(await vi.importActual<typeof import('../editor/workflow/keepOriginal')>('../editor/workflow/keepOriginal')),
  ...(await vi.importActual<typeof import('../editor/workflow/openFailure')>('../editor/workflow/openFailure')),
  newBlankPresentation: vi.fn(async () => {}),
  newPresentationFromTemplate: vi.fn(async () => {}),
  openPresentationFile: vi.fn(async (path: string, _read: unknown, onFailure?: (failure: object) => void) => {
    host.opened.push(path);
    // A file cut short, as the workflow reports it.
    if (path.endsWith('cut.pptx')) onFailure?.({ reason: 'truncated', text: null, code: null });
    return path.endsWith('.pptx') && !path.endsWith('cut.pptx');
  }),
  saveDocumentToPath: vi.fn(async (path: string) => {
    host.saved.push(path);
    useDocumentStore.getState().markSaved(path);
  }),
}));

function openDeck(filePath: string | null = null, dirty = false) {
  const slides: Slide[] = [{ id: 's_a', layout: 'free', elements: [] }];
  const content = {
    version: '2.0',
    theme: { preset: 'minimal' },
    meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: 1 },
    slides,
  } as Deck;
  useDocumentStore.getState().open({ title: 'Plan', content, filePath, cloud: null }, { dirty });
}

const refusal = (name: string, args: Record<string, unknown>) =>
  runMcpFileTool(name, args).then(
    () => 'no refusal',
    (e: Error) => e.message,
  );

beforeEach(() => {
  useDocumentStore.getState().close();
  host.existing.clear();
  host.saved.length = 0;
  host.opened.length = 0;
  host.size = null;
});

describe('insert_image', () => {
  it('centres a picture in its aspect ratio, then clamps a given box like every element', async () => {
    openDeck();
    host.size = { width: 2000, height: 1000 };
    const centred = (await runMcpFileTool('insert_image', { slide: 1, path: '/pics/a.JPG', alt: 'A' })) as { added: Record<string, number> };
    expect(centred.added).toMatchObject({ kind: 'image', w: 672, h: 336, x: 144, y: 102 });
    const boxed = (await runMcpFileTool('insert_image', { slide: 1, path: '/pics/b.png', w: 100, x: -1e9, h: Number.NaN })) as {
      added: Record<string, number>;
    };
    expect(boxed.added.w).toBe(100);
    expect(Number.isFinite(boxed.added.x) && boxed.added.x > -1e9).toBe(true);
    expect(useDocumentStore.getState().doc!.content.slides[0].elements).toHaveLength(2);
    expect(useDocumentStore.getState().past).toHaveLength(2);
  });

  it('refuses relative and foreign paths and other file types', async () => {
    openDeck();
    for (const path of ['pics/a.png', 'C:\\pics\\a.png', '\\\\host\\a.png'])
      expect(await refusal('insert_image', { slide: 1, path })).toBe('`path` must be an absolute file path.');
    expect(await refusal('insert_image', { slide: 1, path: '/a.tiff' })).toBe(
      'Only pictures (png, jpg, gif, webp, bmp, svg) and videos (mp4, webm, mov, m4v) can be inserted.',
    );
  });
});

describe('save, open and new presentation', () => {
  it('saves to absolute .pptx paths and asks before replacing another file', async () => {
    openDeck();
    expect(await refusal('save_presentation', {})).toBe(
      'This presentation has not been saved yet. Pass `path` (an absolute path ending in .pptx).',
    );
    expect(await refusal('save_presentation', { path: 'C:\\deck.pptx' })).toBe('`path` must be an absolute file path.');
    expect(await runMcpFileTool('save_presentation', { path: ' /decks/q3 ' })).toEqual({ saved: '/decks/q3.pptx', title: 'Plan' });
    expect(await runMcpFileTool('save_presentation', { path: '/decks/Q4.PPTX' })).toMatchObject({ saved: '/decks/Q4.PPTX' });
    host.existing.add('/decks/other.pptx');
    expect(await refusal('save_presentation', { path: '/decks/other.pptx', overwrite: 'yes' })).toBe(
      '/decks/other.pptx already exists. Pass overwrite: true to replace it.',
    );
    expect(await runMcpFileTool('save_presentation', { path: '/decks/other.pptx', overwrite: true })).toMatchObject({ saved: '/decks/other.pptx' });
    host.existing.add('/decks/other.pptx');
    expect(await runMcpFileTool('save_presentation', {})).toMatchObject({ saved: '/decks/other.pptx' });
    expect(host.saved).toEqual(['/decks/q3.pptx', '/decks/Q4.PPTX', '/decks/other.pptx', '/decks/other.pptx']);
  });

  it('never writes over a file whose import left items out, unless told to by path and overwrite', async () => {
    openDeck('/decks/charts.pptx', true);
    rememberPartialImport(useDocumentStore.getState().doc!.id, '/decks/charts.pptx');
    expect(await refusal('save_presentation', {})).toBe(
      '/decks/charts.pptx holds items that could not be opened here (charts, SmartArt or embedded objects), and saving over it ' +
        'would remove them. Pass `path` to save a copy, for example /decks/charts (edited).pptx.',
    );
    expect(await refusal('save_presentation', { path: '/decks/charts.pptx' })).toMatch(
      / would remove them\. Save a copy under another path, or pass overwrite: true if the user wants to replace it\.$/,
    );
    expect(host.saved).toEqual([]);
    expect(await runMcpFileTool('save_presentation', { path: '/decks/charts (edited).pptx' })).toMatchObject({
      saved: '/decks/charts (edited).pptx',
    });
    // Saved under another name, the copy is the document's file.
    expect(await runMcpFileTool('save_presentation', {})).toMatchObject({ saved: '/decks/charts (edited).pptx' });
    expect(host.saved).toEqual(['/decks/charts (edited).pptx', '/decks/charts (edited).pptx']);
  });

  it('never replaces a document with unsaved changes', async () => {
    openDeck('/decks/plan.pptx', true);
    const text = '"Plan" has unsaved changes. Save it with save_presentation first (or ask the user to save or discard it).';
    expect(await refusal('open_presentation', { path: '/decks/x.pptx' })).toBe(text);
    expect(await refusal('new_presentation', {})).toBe(text);
    expect(host.opened).toEqual([]);
  });

  it('opens only absolute paths and reports a file that did not open', async () => {
    expect(await refusal('open_presentation', { path: 'x.pptx' })).toBe('`path` must be an absolute file path.');
    expect(await refusal('open_presentation', { path: '/x.ppt' })).toBe(
      'Could not open /x.ppt. It must be a PowerPoint file (.pptx, .ppsx, .potx, .pptm) that exists.',
    );
    expect(await refusal('open_presentation', { path: '/d/cut.pptx' })).toBe(
      '“/d/cut.pptx” could not be opened because the file is cut short. It may not have been fully downloaded or copied.',
    );
    expect(await refusal('new_presentation', { template: 'no-such' })).toBe('Unknown template "no-such". See list_layouts_and_templates.');
  });
});

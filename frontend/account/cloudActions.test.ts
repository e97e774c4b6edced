// The cloud actions against a stand-in host: what is uploaded where, what the document holds
// afterwards, which toasts show, and what happens to the recovery copy.
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useDocumentStore } from '../deck/store';
import { deckOf } from '../deck/testDecks.test-util';
import type { CloudRef } from '../deck/types';
import { SlidesApiError } from '../host/commands';
import { englishDictionary } from '../kit/i18n/en';
import { setGlobalLocale } from '../kit/i18n/globalLocale';
import { useUiStore } from '../kit/state/uiStore';
import { installPptxCodec } from '../editor/workflow/pptxCodec';

const host = vi.hoisted(() => ({
  handlers: new Map<string, (args: Record<string, unknown>, body?: Uint8Array) => unknown>(),
  calls: [] as { name: string; args: Record<string, unknown> }[],
  toasts: [] as { kind: string; text: string; id?: unknown }[],
  nextToast: 0,
}));

vi.mock('../host/commands', async (importOriginal) => {
  const real = await importOriginal<typeof import('../host/commands')>();
  const run = async (name: string, args: Record<string, unknown> = {}, body?: Uint8Array) => {
    host.calls.push({ name, args });
    const handler = host.handlers.get(name);
    return handler ? handler(args, body) : null;
  };
  return {
    ...real,
    invokeCommand: vi.fn((name: string, args?: Record<string, unknown>) => run(name, args)),
    invokeBytes: vi.fn((name: string, args?: Record<string, unknown>) => run(name, args)),
    invokeRaw: vi.fn((name: string, body: Uint8Array, options: Record<string, string>) => run(name, options, body)),
  };
});

vi.mock('sonner', () => {
  const record = (kind: string) => (text: string, options?: { id?: unknown }) => {
    const id = options?.id ?? ++host.nextToast;
    host.toasts.push({ kind, text, id });
    return id;
  };
  return {
    toast: Object.assign(record('plain'), {
      loading: record('loading'),
      success: record('success'),
      error: record('error'),
      dismiss: (id: unknown) => host.toasts.push({ kind: 'dismiss', text: '', id }),
    }),
  };
});

import { useAuthStore } from './authStore';
import { openWebDeck, saveToCloud } from './cloudActions';

const enc = (text: string) => new TextEncoder().encode(text);
const named = (name: string) => host.calls.filter((c) => c.name === name);
const state = () => useDocumentStore.getState();
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
let exportGate: Promise<void> | null;

function open(title: string, options: { filePath?: string | null; cloud?: CloudRef | null } = {}) {
  state().open({ title, content: deckOf([{ id: 's_a', layout: 'cover', title }]), filePath: options.filePath ?? null, cloud: options.cloud ?? null });
}

function edit(title: string) {
  state().apply([{ type: 'updateSlide', id: 's_a', patch: { title } }]);
}

beforeEach(() => {
  setGlobalLocale('en', englishDictionary);
  host.handlers.clear();
  host.calls.length = 0;
  host.toasts.length = 0;
  exportGate = null;
  installPptxCodec({
    importPptx: async () => {
      throw new Error('not used');
    },
    async exportPptx(title, _content, options) {
      if (exportGate) await exportGate;
      return { bytes: enc(`PK:${title}:${options.cloud?.storagePath}`), missingMedia: 0 };
    },
  });
  useAuthStore.setState({ user: { id: 'u', email: 'u@example.com', name: null, profileImageThumbnail: null }, status: 'ready' });
  useUiStore.getState().closeSignIn();
  state().close();
});

describe('saveToCloud', () => {
  it.each([
    ['A/B deck', null, 'Slides', 'A B deck.pptx'],
    ['', null, 'Slides', 'presentation.pptx'],
    ['x'.repeat(100), null, 'Slides', 'x'.repeat(80) + '.pptx'],
    ['Any', 'Projects/2024/deck.pptx', 'Projects/2024', 'deck.pptx'],
    ['Any', 'deck.pptx', 'Slides', 'deck.pptx'],
  ])('saves %j (stored at %j) into %s as %s', async (title, storagePath, folder, name) => {
    open(title, { cloud: storagePath ? { storagePath, deckId: 'd1' } : null });
    await saveToCloud();
    expect(named('cloud_upload').map((c) => c.args)).toEqual([{ 'x-name': name, 'x-folder': folder }]);
    expect(state().doc!.cloud).toEqual({ storagePath: `${folder}/${name}`, deckId: storagePath ? 'd1' : null });
    expect(host.toasts.at(-1)).toMatchObject({ kind: 'success', text: `Saved ${name} to Tessaron Cloud` });
  });

  it('writes the storage path into the uploaded file, cleans a document without a local file and drops its copy', async () => {
    open('Deck');
    edit('changed');
    let uploaded = '';
    host.handlers.set('cloud_upload', (_, body) => {
      uploaded = new TextDecoder().decode(body);
      return null;
    });
    await saveToCloud();
    await settle();
    expect(uploaded).toBe('PK:Deck:Slides/Deck.pptx');
    expect(state().dirty).toBe(false);
    expect(named('draft_delete')).toHaveLength(1);
  });

  it('leaves a document with a local file unsaved', async () => {
    open('Deck', { filePath: '/docs/deck.pptx' });
    edit('changed');
    await saveToCloud();
    expect(state().dirty).toBe(true);
    expect(named('draft_delete')).toEqual([]);
  });

  it('edits made during the upload stay unsaved, with their recovery copy', async () => {
    open('Deck');
    edit('one');
    let release!: () => void;
    exportGate = new Promise((resolve) => (release = resolve));
    const saving = saveToCloud();
    await settle();
    edit('two, typed during the upload');
    release();
    await saving;
    await settle();
    expect(state().dirty).toBe(true);
    expect(named('draft_delete')).toEqual([]);
  });

  it('marks nothing saved when another document was opened meanwhile', async () => {
    open('Uploaded');
    edit('one');
    let release!: () => void;
    exportGate = new Promise((resolve) => (release = resolve));
    const saving = saveToCloud();
    await settle();
    open('Other');
    edit('other');
    release();
    await saving;
    await settle();
    expect(state().doc!.title).toBe('Other');
    expect(state().dirty).toBe(true);
    expect(named('draft_delete')).toEqual([]);
  });

  it('a failed upload leaves the cloud reference as it was and shows the mapped error', async () => {
    const before = { storagePath: 'Old/deck.pptx', deckId: 'd9' };
    open('Deck', { cloud: before });
    host.handlers.set('cloud_upload', () => {
      throw new SlidesApiError('This presentation is larger than 30 MB', { code: 'CLOUD_FILE_TOO_LARGE', status: 413 });
    });
    await saveToCloud();
    expect(state().doc!.cloud).toEqual(before);
    expect(host.toasts.at(-1)).toMatchObject({ kind: 'error', text: 'This presentation is larger than 30 MB' });
  });

  it('a failed upload after another document opened leaves that document\'s cloud reference alone', async () => {
    open('Uploaded', { cloud: { storagePath: 'Old/up.pptx', deckId: null } });
    let release!: () => void;
    exportGate = new Promise((resolve) => (release = resolve));
    host.handlers.set('cloud_upload', () => {
      throw new SlidesApiError('Cannot reach the server.', { code: 'NETWORK_ERROR' });
    });
    const saving = saveToCloud();
    await settle();
    open('Other', { cloud: { storagePath: 'Mine/other.pptx', deckId: 'd2' } });
    release();
    await saving;
    expect(state().doc!.cloud).toEqual({ storagePath: 'Mine/other.pptx', deckId: 'd2' });
  });

  it('signed out, asks for the sign-in and saves once signed in', async () => {
    useAuthStore.setState({ user: null });
    open('Deck');
    await saveToCloud();
    expect(named('cloud_upload')).toEqual([]);
    expect(useUiStore.getState().signIn).toBe(true);
    useAuthStore.setState({ user: { id: 'u', email: 'u@example.com', name: null, profileImageThumbnail: null } });
    useUiStore.getState().finishSignIn();
    await settle();
    await settle();
    expect(named('cloud_upload')).toHaveLength(1);
  });
});

describe('openWebDeck', () => {
  it.each([
    ['content of another format', { version: '1.0', slides: [] }],
    ['no slides', deckOf([])],
  ])('refuses a deck with %s and keeps the open document', async (_, content) => {
    open('Mine');
    host.handlers.set('api_request', () => ({ id: 'w1', title: 'Web', content }));
    await openWebDeck('w1');
    expect(state().doc!.title).toBe('Mine');
    expect(host.toasts.at(-1)).toMatchObject({ kind: 'error', text: 'This deck uses an older format and can only be opened on the web.' });
  });

  it('opens a web deck clean, tied to its id only', async () => {
    host.handlers.set('api_request', ({ path }) => (path === '/slides/w%2F1' ? { id: 'w/1', title: 'Web', content: deckOf([{ id: 's_w', layout: 'cover', title: 'W' }]) } : null));
    await openWebDeck('w/1');
    expect(state().doc).toMatchObject({ title: 'Web', filePath: null, cloud: { storagePath: null, deckId: 'w/1' } });
    expect(state().dirty).toBe(false);
  });
});

// The AI store's actions against a stand-in service: what is sent, what the store and the open
// document hold afterwards, and the generation poller under fake timers.
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { useAuthStore } from '../account/authStore';
import { useDocumentStore } from '../deck/store';
import { deckOf } from '../deck/testDecks.test-util';
import type { Deck, Slide } from '../deck/types';
import { englishDictionary } from '../kit/i18n/en';
import { setGlobalLocale } from '../kit/i18n/globalLocale';
import { SlidesApiError } from '../host/commands';

type Route = (body: unknown) => unknown;
const service = vi.hoisted(() => ({
  routes: new Map<string, Route>(),
  calls: [] as { method: string; path: string; body: unknown; timeoutMs: unknown }[],
  toasts: [] as { kind: string; text: string }[],
}));

vi.mock('../host/account', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../host/account')>()),
  apiRequest: vi.fn(async (method: string, path: string, body?: unknown, timeoutMs?: unknown) => {
    service.calls.push({ method, path, body, timeoutMs });
    const route = service.routes.get(`${method} ${path}`);
    if (!route) throw new SlidesApiError('not found', { status: 404 });
    return route(body);
  }),
}));

vi.mock('sonner', () => {
  const record = (kind: string) => (text: string) => void service.toasts.push({ kind, text });
  return { toast: Object.assign(record('plain'), { success: record('success'), error: record('error') }) };
});

vi.mock('../host/commands', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../host/commands')>()),
  invokeBytes: vi.fn(async (name: string, args: { path: string }) => {
    service.calls.push({ method: name, path: args.path, body: null, timeoutMs: null });
    return new Uint8Array([1, 2, 3]);
  }),
}));

const reader = vi.hoisted(() => ({ fail: false }));
vi.mock('../pptx/company', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../pptx/company')>()),
  readCompanyTemplate: vi.fn(async () => {
    if (reader.fail) throw new Error('not a presentation');
    return { rules: { fileName: 'Quarterly Review.POTX', notes: ['n'] }, samples: [{ text: 'x' }], info: { wide: true, tableFromSlides: false, slides: 3, script: 'latin', themeName: null } };
  }),
}));

vi.mock('../design/catalogLoader', () => ({
  loadCatalog: async () => ({
    templateById: (id: string) => (id === 'grid' ? { id: 'grid', name: 'Grid', category: 'report', style: { skin: 'grid' } } : null),
    defaultTemplateForPurpose: () => null,
  }),
}));

import { companyLibraryApi, organizationsApi, slidesApi } from './aiApi';
import { clearAiStore, initialAiFields, useAiStore } from './aiStore';
import { send } from './chat';
import { pickCompanyTemplate, saveOpenFileAsTemplate } from './companyTemplates';
import { cancelJob, generate, jobPollIntervalMs, jobTimeLimitMs } from './generation';
import { editSlide } from './rewrite';

beforeAll(() => setGlobalLocale('en', englishDictionary));

const ai = () => useAiStore.getState();
const docs = () => useDocumentStore.getState();
const sent = (path: string) => service.calls.filter((c) => c.path === path);
const user = { id: 'u1', email: 'a@example.com', name: null, profileImageThumbnail: null };
const brief = { topic: 'Coffee', purpose: 'pitch' as const, audience: null, language: 'en' as const, slideCount: 6, keyPoints: [], tone: null };

function openDeck(slides: Slide[], title = 'Plan', deck?: Partial<Deck>) {
  docs().open({ title, content: { ...deckOf(slides), ...deck }, filePath: null, cloud: null });
}

const generated = (n: number, version = '2.0') => ({
  ...deckOf(Array.from({ length: n }, (_, i) => ({ id: 'g' + i, layout: 'bullets' as const, title: 'G' + i }))),
  version,
});

beforeEach(() => {
  service.routes.clear();
  service.calls.length = 0;
  service.toasts.length = 0;
  clearAiStore();
  useAuthStore.setState({ user });
  openDeck([{ id: 's1', layout: 'bullets', title: 'One' }]);
});

afterEach(() => {
  vi.useRealTimers();
});

describe('the service calls', () => {
  it('encode ids in paths and pass the time-outs', async () => {
    const body = {} as never;
    await Promise.allSettled([
      slidesApi.mine(),
      slidesApi.get('a/b?c'),
      slidesApi.aiSlide('d/1', body),
      slidesApi.chat(body),
      slidesApi.generate(body),
      slidesApi.blank(body),
      companyLibraryApi.useTemplate('t?1'),
      organizationsApi.list(),
    ]);
    expect(service.calls.map((c) => [c.method, c.path, c.timeoutMs ?? null])).toEqual([
      ['GET', '/slides/my?page=1&limit=48&status=all', null],
      ['GET', '/slides/a%2Fb%3Fc', null],
      ['POST', '/slides/d%2F1/ai/slide', 120_000],
      ['POST', '/slides/chat', 120_000],
      ['POST', '/slides/generate', 60_000],
      ['POST', '/slides/blank', null],
      ['POST', '/company-library/templates/t%3F1/use', null],
      ['GET', '/organizations', null],
    ]);
    expect(service.calls[6].body).toEqual({});
  });
});

describe('loadAccount', () => {
  it('keeps every figure when all five requests fail', async () => {
    useAiStore.setState({ remaining: 7, pricing: { chat: 1, generate: 2 } });
    await ai().loadAccount();
    expect(ai()).toMatchObject({ remaining: 7, pricing: { chat: 1, generate: 2 }, limits: null, companyTemplates: [] });
  });

  it('prefers the effective balance and falls back to the plain one', async () => {
    service.routes.set('GET /token-history/token-usage', () => ({ effectiveRemaining: null, remaining: 1500 }));
    service.routes.set('GET /organizations', () => ({ organizations: [{ id: 'o', name: 'Org' }] }));
    await ai().loadAccount();
    expect(ai()).toMatchObject({ remaining: 1500, organizations: [{ id: 'o', name: 'Org' }] });
    service.routes.set('GET /token-history/token-usage', () => ({ effectiveRemaining: 900, remaining: 1500 }));
    await ai().loadAccount();
    expect(ai().remaining).toBe(900);
  });
});

describe('send', () => {
  it('sends the history, the default brief and the template, and keeps the cleaned reply', async () => {
    useAiStore.setState({ limits: { maxSlidesPerDeck: 12 }, messages: Array.from({ length: 24 }, (_, i) => ({ role: 'user' as const, content: 'm' + i })) });
    service.routes.set('POST /slides/chat', () => ({
      message: 'Who is it for?',
      brief: { ...brief, slideCount: 30, purpose: 'nonsense' },
      quickReplies: ['a', 'b', 'c', 'd', 'e', 'f'],
      ready: true,
      remaining: 4000,
    }));
    await send('  ' + 'x'.repeat(4500));
    const request = sent('/slides/chat')[0];
    expect(request.timeoutMs).toBe(120_000);
    const body = request.body as { messages: { content: string }[]; brief: { slideCount: number; purpose: string }; template: unknown };
    expect(body.messages).toHaveLength(24);
    expect(body.messages.at(-1)!.content).toHaveLength(4000);
    expect(body.brief).toMatchObject({ topic: '', purpose: 'general', language: 'en', slideCount: 10 });
    expect(body.template).toEqual({ kind: 'none', name: null, notes: null });
    expect(ai()).toMatchObject({ busy: null, ready: true, remaining: 4000, quickReplies: ['a', 'b', 'c', 'd'] });
    expect(ai().brief).toMatchObject({ slideCount: 12, purpose: 'general' });
    expect(ai().messages.at(-1)).toEqual({ role: 'assistant', content: 'Who is it for?' });
  });

  it('takes the message back and rejects when the chat fails', async () => {
    service.routes.set('POST /slides/chat', () => {
      throw new SlidesApiError('No credits', { code: 'INSUFFICIENT_TOKENS', details: { required: 2000, remaining: 10 } });
    });
    await expect(send('hello')).rejects.toThrow('No credits');
    expect(ai()).toMatchObject({ messages: [], busy: null, error: { message: 'No credits', hold: { required: 2000, remaining: 10 } } });
  });

  it('sends nothing for blank text', async () => {
    await send('   ');
    expect(service.calls).toEqual([]);
  });
});

describe('account changes', () => {
  it('clears chat, job, error, figures, library and pick on sign-out and for another user', () => {
    const full = {
      messages: [{ role: 'user' as const, content: 'hi' }],
      brief,
      error: { message: 'x', hold: null },
      remaining: 5,
      companyTemplates: [{ id: 't', name: 'T', corporate: {} as never }],
      companyTemplate: { id: 't', name: 'T', corporate: {} as never },
      job: { deckId: 'd', documentId: 'x', startedAt: 0, mode: 'insert' as const, afterSlideId: null, slideCount: 5 },
    };
    useAiStore.setState(full);
    useAuthStore.setState({ user: { ...user, name: 'Renamed' } });
    expect(ai().remaining).toBe(5);
    useAuthStore.setState({ user: { ...user, id: 'u2' } });
    expect(ai()).toMatchObject(initialAiFields);
    useAiStore.setState(full);
    useAuthStore.setState({ user: null });
    expect(ai()).toMatchObject(initialAiFields);
  });

  it('drops a chat reply that arrives after the sign-out', async () => {
    let answer!: (value: unknown) => void;
    service.routes.set('POST /slides/chat', () => new Promise((resolve) => (answer = resolve)));
    const pending = send('hello');
    await vi.waitFor(() => expect(answer).toBeDefined());
    useAuthStore.setState({ user: null });
    answer({ message: 'secret', brief, quickReplies: [], ready: true, remaining: 1 });
    await pending;
    expect(ai()).toMatchObject(initialAiFields);
  });
});

describe('a new or opened document', () => {
  const job = { deckId: 'd', documentId: 'x', startedAt: 0, mode: 'insert' as const, afterSlideId: null, slideCount: 5 };
  const conversation = { messages: [{ role: 'user' as const, content: 'hi' }], brief, quickReplies: ['yes'], ready: true, error: { message: 'x', hold: null } };
  const cleared = { messages: [], brief: null, quickReplies: [], ready: false, error: null };

  it('starts an empty conversation; the job, the figures and the company template stay', () => {
    const template = { id: 't', name: 'T', corporate: {} as never };
    useAiStore.setState({ ...conversation, job, remaining: 5, companyTemplate: template });
    openDeck([{ id: 's9', layout: 'cover' }], 'Another');
    expect(ai()).toMatchObject({ ...cleared, job, remaining: 5, companyTemplate: template });
  });

  it('keeps the conversation while the same document is edited, renamed or saved', () => {
    useAiStore.setState(conversation);
    docs().apply([{ type: 'updateSlide', id: 's1', patch: { title: 'Changed' } }]);
    docs().setTitle('Renamed');
    docs().markSaved('/tmp/plan.pptx');
    expect(ai()).toMatchObject(conversation);
  });

  it('drops a chat reply that arrives after another document opened', async () => {
    let answer!: (value: unknown) => void;
    service.routes.set('POST /slides/chat', () => new Promise((resolve) => (answer = resolve)));
    const pending = send('hello');
    await vi.waitFor(() => expect(answer).toBeDefined());
    openDeck([{ id: 's9', layout: 'cover' }], 'Another');
    expect(ai()).toMatchObject({ ...cleared, busy: null });
    answer({ message: 'for the old deck', brief, quickReplies: [], ready: true, remaining: 1 });
    await pending;
    expect(ai()).toMatchObject({ ...cleared, busy: null });
  });
});

describe('generate', () => {
  it('sends the picked company template with checked rules and no catalog template', async () => {
    service.routes.set('POST /company-library/templates/t%2F1/use', () => ({
      template: { id: 't/1', name: 'Acme', corporate: { fileName: 'acme.pptx', colors: { text: 'red', background: '#ffffff', accents: ['#123456'] }, fonts: { heading: 'x;}</style>' } } },
    }));
    await pickCompanyTemplate('t/1');
    service.routes.set('POST /slides/generate', () => ({ id: 'd1' }));
    useAiStore.setState({ brief: { ...brief, slideCount: 40 }, limits: { maxSlidesPerDeck: 8 } });
    await generate('insert');
    const body = sent('/slides/generate')[0].body as Record<string, unknown>;
    expect(body).toMatchObject({ templateId: null, companyTemplateId: 't/1', slideCount: 8, prompt: 'Coffee', theme: 'minimal' });
    expect(body).not.toHaveProperty('category');
    expect(body).not.toHaveProperty('audience');
    expect(body).not.toHaveProperty('title');
    const style = body.style as { fg: string; corporate: { colors: { text: string }; fonts: { heading: string } } };
    expect(style.corporate.colors.text).toBe('#111111');
    expect(style.corporate.fonts.heading).toBe('Arial');
    expect(ai().job).toMatchObject({ deckId: 'd1', mode: 'insert', afterSlideId: 's1', slideCount: 8 });
    cancelJob();
  });

  it('sends a styled deck’s template with its category, and the title when replacing', async () => {
    openDeck([{ id: 's1', layout: 'bullets' }], 'Quarterly', { theme: { preset: 'minimal', style: { skin: 'grid' }, templateId: 'grid' } });
    useAiStore.setState({ brief: { ...brief, topic: ' ', audience: 'Board' }, messages: [{ role: 'user', content: 'first ask' }] });
    service.routes.set('POST /slides/generate', () => ({ id: 'd2' }));
    await generate('replace');
    expect(sent('/slides/generate')[0].body).toMatchObject({ templateId: 'grid', category: 'report', title: 'Quarterly', audience: 'Board', prompt: 'first ask' });
    cancelJob();
  });

  it('shows the refusal and records no job', async () => {
    service.routes.set('POST /slides/generate', () => {
      throw new SlidesApiError('Upgrade', { code: 'PLAN_REQUIRED' });
    });
    useAiStore.setState({ brief });
    await generate('insert');
    expect(ai()).toMatchObject({ busy: null, job: null, error: { message: 'Upgrade', plan: true } });
  });
});

describe('the generation poller', () => {
  async function startJob(mode: 'insert' | 'replace' = 'insert') {
    vi.useFakeTimers();
    service.routes.set('POST /slides/generate', () => ({ id: 'd1' }));
    useAiStore.setState({ brief });
    await generate(mode);
    expect(ai().job).not.toBeNull();
  }
  const poll = () => vi.advanceTimersByTimeAsync(jobPollIntervalMs);
  const answer = (reply: () => unknown) => service.routes.set('GET /slides/d1', reply);

  it('goes on after passing failures and unfinished decks, then applies the deck as one undo step', async () => {
    await startJob();
    answer(() => {
      throw new SlidesApiError('down', { status: 502 });
    });
    await poll();
    answer(() => {
      throw new SlidesApiError('timeout', { code: 'TIMEOUT' });
    });
    await poll();
    answer(() => ({ id: 'd1', title: 'Coffee', status: 'pending', content: null }));
    await poll();
    expect(ai().job).not.toBeNull();
    answer(() => ({ id: 'd1', title: 'Coffee', status: 'completed', content: generated(3) }));
    await poll();
    expect(sent('/slides/d1')).toHaveLength(4);
    expect(ai().job).toBeNull();
    const slides = docs().doc!.content.slides;
    expect(slides.map((s) => s.title)).toEqual(['One', 'G0', 'G1', 'G2']);
    expect(slides.slice(1).every((s) => !s.id.startsWith('g'))).toBe(true);
    expect(service.toasts).toContainEqual({ kind: 'success', text: '3 slides added to your presentation' });
    docs().undo();
    expect(docs().doc!.content.slides.map((s) => s.id)).toEqual(['s1']);
  });

  it.each([
    [401, 'NOT_SIGNED_IN'],
    [403, undefined],
    [404, 'SLIDE_NOT_FOUND'],
  ])('ends on status %i with its message', async (status, code) => {
    await startJob();
    answer(() => {
      throw new SlidesApiError('refused ' + status, { status, code });
    });
    await poll();
    expect(ai()).toMatchObject({ job: null, error: { message: 'refused ' + status } });
    await poll();
    expect(sent('/slides/d1')).toHaveLength(1);
  });

  it.each([
    ['a failed deck', { status: 'failed' }, 'The AI could not finish this presentation. Your credits were returned.'],
    ['a finished deck of an older format', { status: 'completed', content: generated(3, '1.0') }, 'This deck uses an older format and can only be opened on the web.'],
    ['a finished deck without slides', { status: 'completed', content: generated(0) }, 'The AI could not finish this presentation. Your credits were returned.'],
  ])('ends on %s', async (_name, reply, message) => {
    await startJob();
    answer(() => ({ id: 'd1', title: 'T', ...reply }));
    await poll();
    expect(ai()).toMatchObject({ job: null, error: { message } });
    expect(docs().doc!.content.slides).toHaveLength(1);
  });

  it('gives up after the time limit', async () => {
    await startJob();
    answer(() => ({ id: 'd1', title: 'T', status: 'pending' }));
    await vi.advanceTimersByTimeAsync(jobTimeLimitMs + jobPollIntervalMs);
    expect(ai().job).toBeNull();
    expect(ai().error?.message).toMatch(/^Creating took too long/);
  });

  it('changes nothing when the user stopped waiting or another job replaced it meanwhile', async () => {
    await startJob();
    let release!: () => void;
    answer(() => new Promise((resolve) => (release = () => resolve({ id: 'd1', title: 'T', status: 'completed', content: generated(2) }))));
    await poll();
    cancelJob();
    release();
    await vi.advanceTimersByTimeAsync(0);
    expect(docs().doc!.content.slides).toHaveLength(1);

    await startJob();
    await poll();
    useAiStore.setState({ job: { ...ai().job!, deckId: 'other' } });
    release();
    await vi.advanceTimersByTimeAsync(0);
    expect(docs().doc!.content.slides).toHaveLength(1);
    cancelJob();
  });

  it('leaves another open document unchanged and says where the deck waits', async () => {
    await startJob('replace');
    openDeck([{ id: 'x1', layout: 'bullets', title: 'Other' }], 'Other file');
    answer(() => ({ id: 'd1', title: 'Coffee', status: 'completed', content: generated(2) }));
    await poll();
    expect(ai().job).toBeNull();
    expect(docs().doc).toMatchObject({ title: 'Other file', cloud: null });
    expect(docs().doc!.content.slides.map((s) => s.id)).toEqual(['x1']);
    expect(docs().dirty).toBe(false);
    expect(service.toasts.map((t) => t.text)).toEqual([englishDictionary.ai.waitsInWebDecks]);
  });

  it('says where the deck waits when its file was closed', async () => {
    await startJob('insert');
    docs().close();
    answer(() => ({ id: 'd1', title: 'Coffee', status: 'completed', content: generated(2) }));
    await poll();
    expect(docs().doc).toBeNull();
    expect(service.toasts.map((t) => t.text)).toEqual([englishDictionary.ai.waitsInWebDecks]);
  });

  it('replaces an untitled document, takes the deck title and links the service deck', async () => {
    openDeck([{ id: 's1', layout: 'bullets' }], 'Presentation');
    await startJob('replace');
    answer(() => ({ id: 'd1', title: 'Coffee', status: 'completed', content: generated(2) }));
    await poll();
    expect(docs().doc).toMatchObject({ title: 'Coffee', cloud: { storagePath: null, deckId: 'd1' } });
    expect(docs().doc!.content.slides).toHaveLength(2);
  });
});

describe('editSlide', () => {
  const original: Slide = {
    id: 's1',
    layout: 'bullets',
    title: 'Old',
    elements: [{ id: 'e1', kind: 'shape', x: 0, y: 0, w: 10, h: 10, shape: 'rect' } as never],
    background: { color: '#112233', image: null },
    hidden: true,
  };

  beforeEach(() => {
    openDeck([original], 'Plan');
    service.routes.set('POST /slides/blank', () => ({ id: 'w1' }));
  });

  it('puts the checked reply in place and keeps free elements, background and hidden flag', async () => {
    service.routes.set('POST /slides/w1/ai/slide', () => ({
      slide: { id: 'evil', layout: 'bullets', title: 'New', bullets: ['a', '  ', 'b'], image: { url: 'http://x/y.png' }, elements: [] },
      remaining: 77,
    }));
    await editSlide('simplify');
    const slide = docs().doc!.content.slides[0];
    expect(slide).toMatchObject({ id: 's1', title: 'New', bullets: ['a', 'b'], image: null, hidden: true, background: { color: '#112233' } });
    expect(slide.elements).toHaveLength(1);
    expect(ai()).toMatchObject({ busy: null, editingAction: null, remaining: 77 });
    expect(docs().doc!.cloud).toEqual({ storagePath: null, deckId: 'w1' });
    await editSlide('expand');
    expect(sent('/slides/blank')).toHaveLength(1);
    docs().undo();
    expect(docs().doc!.content.slides[0].title).toBe('New');
  });

  it.each([
    ['no slide', null],
    ['a text', 'slide'],
    ['a free slide', { layout: 'free', title: 'x' }],
    ['an unknown layout', { layout: 'poster', title: 'x' }],
  ])('leaves the slide unchanged with the generic error for %s', async (_name, reply) => {
    service.routes.set('POST /slides/w1/ai/slide', () => ({ slide: reply, remaining: 1 }));
    await editSlide('visualize');
    expect(docs().doc!.content.slides[0]).toEqual(original);
    expect(docs().past).toHaveLength(0);
    expect(ai()).toMatchObject({ busy: null, editingAction: null, error: { message: 'We could not complete your request.' } });
  });

  it('sends nothing on a free slide', async () => {
    openDeck([{ id: 'f', layout: 'free', elements: [] }]);
    await editSlide('simplify');
    expect(service.calls).toEqual([]);
  });
});

describe('saveOpenFileAsTemplate', () => {
  beforeEach(() => {
    reader.fail = false;
    docs().open({ title: 'Q', content: deckOf([{ id: 's1', layout: 'bullets' }]), filePath: '/decks/Quarterly Review.POTX', cloud: null });
    useAiStore.setState({ companyTemplates: [{ id: 'old', name: 'Old', corporate: {} as never }] });
  });

  it('saves the file on disk as a template, lists it first and picks it', async () => {
    const saved = { id: 'new', name: 'Quarterly Review', corporate: { fileName: 'Quarterly Review.POTX' } };
    service.routes.set('POST /company-library/templates', () => ({ template: saved }));
    service.routes.set('POST /company-library/templates/new/use', () => ({ template: saved }));
    await saveOpenFileAsTemplate();
    expect(service.calls[0]).toMatchObject({ method: 'file_read', path: '/decks/Quarterly Review.POTX' });
    expect(sent('/company-library/templates')[0].body).toEqual({
      name: 'Quarterly Review',
      corporate: { fileName: 'Quarterly Review.POTX', notes: [] },
      info: { wide: true, tableFromSlides: false, slides: 3 },
    });
    expect(ai().companyTemplates.map((t) => t.id)).toEqual(['new', 'old']);
    expect(ai()).toMatchObject({ savingTemplate: false, companyTemplate: { id: 'new' } });
    expect(service.toasts).toContainEqual({ kind: 'success', text: 'Saved “Quarterly Review” to your company library.' });
  });

  it('shows the generic text when the reader fails and keeps the list', async () => {
    reader.fail = true;
    await saveOpenFileAsTemplate();
    expect(ai()).toMatchObject({ savingTemplate: false, companyTemplate: null, error: { message: 'We could not complete your request.' } });
    expect(ai().companyTemplates.map((t) => t.id)).toEqual(['old']);
  });
});

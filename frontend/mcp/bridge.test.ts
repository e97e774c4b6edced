import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { useDocumentStore } from '../deck/store';
import type { Deck } from '../deck/types';
import { useUiStore } from '../kit/state/uiStore';
import { assetSources, loadMcpTools, startMcpBridge } from './bridge';

function harness(listenFails = false) {
  let handler: ((payload: unknown) => void) | null = null;
  const invoke = vi.fn(async (_name: string, _args?: Record<string, unknown>) => null as never);
  const notify = vi.fn();
  let now = 0;
  const unlisten = vi.fn();
  const dispose = startMcpBridge({
    listen: (_event, listener) => {
      if (listenFails) throw new Error('no registry');
      handler = listener;
      return unlisten;
    },
    invoke: invoke as never,
    notify,
    now: () => now,
  });
  return {
    invoke,
    notify,
    unlisten,
    dispose,
    advance: (ms: number) => (now += ms),
    send: (payload: unknown) => handler?.(payload),
    replies: () => invoke.mock.calls.filter(([name]) => name === 'mcp_reply').map(([, args]) => args),
  };
}

const settle = () => new Promise((r) => setTimeout(r, 0));

// The tools arrive with the first call; fetched up front so that one settle covers a call.
beforeAll(() => loadMcpTools(), 120_000);

beforeEach(() => {
  useDocumentStore.getState().close();
  const content = {
    version: '2.0',
    theme: { preset: 'minimal' },
    meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: 2 },
    slides: [
      { id: 's_a', layout: 'cover', title: 'A' },
      { id: 's_b', layout: 'cover', title: 'B' },
    ],
  } as Deck;
  useDocumentStore.getState().open({ title: 'Deck', content, filePath: null, cloud: null });
});

describe('editor tool-call bridge', () => {
  it('says ready once the listener exists and answers each call by id', async () => {
    const h = harness();
    expect(h.invoke).toHaveBeenCalledWith('mcp_ready');
    h.send({ id: 7, name: 'get_presentation', args: null });
    h.send({ id: 8, name: 'get_slide', args: { slide: 9 } });
    await settle();
    const replies = h.replies();
    expect(replies).toHaveLength(2);
    expect(replies[0]).toMatchObject({ id: 7, ok: true });
    expect(JSON.parse(String(replies[0]!.text)).slideCount).toBe(2);
    expect(replies[1]).toEqual({ id: 8, ok: false, text: 'There is no slide 9. The presentation has 2 slides.' });
    h.dispose();
    expect(h.unlisten).toHaveBeenCalled();
  });

  it("answers about an opened file only once its other slides are in", async () => {
    const store = useDocumentStore.getState();
    const [first, second] = store.doc!.content.slides;
    store.open({ title: 'Deck', content: { ...store.doc!.content, slides: [first] }, filePath: null, cloud: null }, { restToCome: true });
    const h = harness();
    h.send({ id: 1, name: 'get_presentation', args: null });
    await settle();
    expect(h.replies()).toEqual([]);
    useDocumentStore.getState().takeImportRest(useDocumentStore.getState().doc!.id, { slides: [second], filePath: null });
    await settle();
    expect(JSON.parse(String(h.replies()[0]!.text)).slideCount).toBe(2);
    h.dispose();
  });

  it('shows the working notice for changing calls at most every 10 s, never for reads', async () => {
    const h = harness();
    h.send({ id: 1, name: 'get_presentation' });
    h.send({ id: 2, name: 'list_layouts_and_templates' });
    expect(h.notify).not.toHaveBeenCalled();
    h.send({ id: 3, name: 'go_to_slide', args: { slide: 2 } });
    h.advance(5000);
    h.send({ id: 4, name: 'go_to_slide', args: { slide: 99 } });
    expect(h.notify).toHaveBeenCalledTimes(1);
    h.advance(10001);
    h.send({ id: 5, name: 'go_to_slide', args: { slide: 1 } });
    expect(h.notify).toHaveBeenCalledTimes(2);
    await settle();
  });

  it('shows a slide without an undo step and closes the File screen', async () => {
    const h = harness();
    useUiStore.getState().openBackstage('connect');
    h.send({ id: 1, name: 'go_to_slide', args: { slide: 2 } });
    await settle();
    expect(useDocumentStore.getState().slideId).toBe('s_b');
    expect(useDocumentStore.getState().past).toHaveLength(0);
    expect(useUiStore.getState().backstage).toBeNull();
  });

  it('never says ready when the listener cannot be registered', () => {
    const h = harness(true);
    expect(h.invoke).not.toHaveBeenCalled();
  });

  it('refuses media sources that name no stored asset', async () => {
    const h = harness();
    h.invoke.mockImplementation((async (name: string) => (name === 'asset_missing' ? ['0'.repeat(32) + '.png'] : null)) as never);
    h.send({ id: 1, name: 'add_elements', args: { slide: 1, elements: [{ kind: 'image', src: 'asset:' + '0'.repeat(32) + '.png', x: 0, y: 0, w: 10, h: 10 }] } });
    await settle();
    await settle();
    expect(h.replies()[0]).toMatchObject({ ok: false, text: expect.stringMatching(/^No stored asset named 0{32}\.png\./) });
    expect(useDocumentStore.getState().doc!.content.slides[0].elements ?? []).toHaveLength(0);
    expect(assetSources({ elements: [{ src: 'asset:a.png' }, { poster: 'asset:b.jpg', src: 'https://x' }] })).toEqual(['a.png', 'b.jpg']);
  });
});

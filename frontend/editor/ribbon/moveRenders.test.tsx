// @vitest-environment jsdom
// A drag moves elements on every pointer move: the chrome around the canvas must not re-render for it.
import { act, Profiler, type ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useDocumentStore } from '../../deck/store';
import { deckOf, rectShape } from '../../deck/testDecks.test-util';
import { renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { TopBar } from '../layout/TopBar';
import { useUiStore, type RibbonTab } from '../../kit/state/uiStore';
import { StatusBar } from '../status/StatusBar';
import { Ribbon } from './Ribbon';

vi.mock('../../render/structured/DeckSlide', () => ({ DeckSlide: () => null }));
(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const commits = new Map<string, number>();
const counted = (id: string, node: ReactNode) => (
  <Profiler id={id} onRender={() => commits.set(id, (commits.get(id) ?? 0) + 1)}>
    {node}
  </Profiler>
);

const textBox = {
  ...rectShape('t1'),
  kind: 'text' as const,
  text: { paragraphs: [{ runs: [{ text: 'Hi', size: 20 }] }], valign: 'top' as const, size: 18, color: '#000000', font: null, inset: 4 },
};

const move = (x: number) =>
  act(() =>
    useDocumentStore.getState().apply([{ type: 'updateElements', slideId: 's1', patches: [{ id: 't1', patch: { x } }, { id: 'r1', patch: { x } }] }], {
      coalesce: 'drag',
    }),
  );

let view: Mounted;
afterEach(() => view.unmount());

describe('chrome during a drag', () => {
  beforeEach(() => {
    useDocumentStore.getState().open({ title: 'Deck', filePath: null, cloud: null, content: deckOf([{ id: 's1', layout: 'free', elements: [textBox as never, rectShape('r1')] }, { id: 's2', layout: 'cover', title: 'C' }]) } as never);
    act(() => useDocumentStore.getState().select(['t1', 'r1']));
  });

  it.each(['home', 'design'] as RibbonTab[])('moving the selection re-renders no top bar, status bar or %s tab', async (tab) => {
    useUiStore.setState({ tab });
    view = await renderInLocale(
      <>
        {counted('top', <TopBar />)}
        {counted('ribbon', <Ribbon />)}
        {counted('status', <StatusBar />)}
      </>,
    );
    // The first step makes the deck unsaved and undoable, which the top bar shows.
    move(10);
    commits.clear();
    for (let x = 11; x < 20; x++) move(x);
    expect(Object.fromEntries(commits)).toEqual({});

    // What they draw still reaches them: a new text size on the home tab, a new title in the top bar.
    act(() => useDocumentStore.getState().apply([{ type: 'updateElements', slideId: 's1', patches: [{ id: 't1', patch: { text: { ...textBox.text, paragraphs: [{ runs: [{ text: 'Hi', size: 30 }] }] } } }] }]));
    act(() => useDocumentStore.getState().setTitle('Renamed'));
    expect(commits.get('top')).toBeGreaterThan(0);
    if (tab === 'home') expect((view.container.querySelector('[data-testid="rb-size"]') as HTMLSelectElement).value).toBe('30');
  });
});

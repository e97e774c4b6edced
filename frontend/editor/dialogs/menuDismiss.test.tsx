// @vitest-environment jsdom
// Every menu of the editor goes the same ways: Escape, a press elsewhere, and its view going.
import { act, useState } from 'react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { CanvasContextMenu } from '../canvas/CanvasContextMenu';
import { DropdownButton } from '../controls/DropdownButton';
import { renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { RailMenu } from '../rail/RailMenu';
import { useUiStore } from '../../kit/state/uiStore';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let view: Mounted;
beforeEach(() => {
  useUiStore.setState({ backstage: null, show: null, tab: 'home' });
  // The language the mounted interface is in, so that only a change counts.
  document.documentElement.lang = 'en';
});
afterEach(() => view?.unmount());

function Rail() {
  const [open, setOpen] = useState(true);
  return open ? <RailMenu x={10} y={10} onClose={() => setOpen(false)} /> : null;
}

function Canvas() {
  const [open, setOpen] = useState(true);
  return open ? <CanvasContextMenu at={{ x: 10, y: 10 }} hasSelection onClose={() => setOpen(false)} /> : null;
}

function Dropdown() {
  return (
    <DropdownButton label="Pick" testId="dd">
      {() => <div role="menu" data-testid="dd-menu" />}
    </DropdownButton>
  );
}

const menus = [
  { name: 'the slide rail menu', node: <Rail />, open: () => {}, selector: '[data-testid="rail-menu"]' },
  { name: 'the canvas menu', node: <Canvas />, open: () => {}, selector: '[data-testid="context-menu"]' },
  {
    name: 'a ribbon drop-down',
    node: <Dropdown />,
    open: () => act(() => document.querySelector<HTMLButtonElement>('[data-testid="dd"]')!.click()),
    selector: '[data-testid="dd-menu"]',
  },
];

const ways = [
  {
    name: 'Escape',
    run: () => document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true })),
  },
  {
    name: 'a press elsewhere',
    run: () => document.body.dispatchEvent(new MouseEvent('pointerdown', { bubbles: true })),
  },
  { name: 'the File screen opening', run: () => useUiStore.getState().openBackstage('home') },
  { name: 'another ribbon tab', run: () => useUiStore.getState().setTab('design') },
  {
    name: 'a language change',
    run: async () => {
      document.documentElement.lang = 'fr';
      await Promise.resolve();
    },
  },
];

describe.each(menus)('$name', ({ node, open, selector }) => {
  it.each(ways)('closes on $name', async ({ run }) => {
    view = await renderInLocale(node);
    open();
    expect(document.querySelector(selector)).not.toBeNull();
    await act(async () => {
      await run();
    });
    expect(document.querySelector(selector)).toBeNull();
  });

  it('stays open for a press inside it', async () => {
    view = await renderInLocale(node);
    open();
    act(() => {
      document.querySelector(selector)!.dispatchEvent(new MouseEvent('pointerdown', { bubbles: true }));
    });
    expect(document.querySelector(selector)).not.toBeNull();
  });
});

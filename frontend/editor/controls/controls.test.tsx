// @vitest-environment jsdom
import { act, useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { DropdownButton } from './DropdownButton';
import { MenuItem } from './MenuItem';
import { renderInLocale, type Mounted } from './renderInLocale.test-util';
import { SwatchPicker, swatchColors } from './SwatchPicker';
import { Switch } from './Switch';
import { TablePicker } from './TablePicker';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let view: Mounted;
afterEach(() => view?.unmount());
const q = <E extends Element = HTMLElement>(selector: string) => document.querySelector(selector) as E | null;

function Menu({ onChoose, disabled = false }: { onChoose(): void; disabled?: boolean }) {
  return (
    <>
      <DropdownButton label="Pick" testId="dd" disabled={disabled} align="right">
        {(close) => (
          <div role="menu">
            <MenuItem label="One" testId="one" hint="Ctrl+1" onClick={() => (onChoose(), close())} />
            <MenuItem label="Two" testId="two" disabled onClick={onChoose} />
          </div>
        )}
      </DropdownButton>
      <button type="button" data-testid="outside">outside</button>
    </>
  );
}

const trigger = () => q<HTMLButtonElement>('[data-testid="dd"]')!;
const panel = () => q('.dd-panel');
const key = (k: string, target: Element = document.activeElement ?? document.body) =>
  act(() => {
    target.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true }));
  });

describe('drop-down button', () => {
  it.each([
    {
      name: 'Escape closes and focuses the button; the key still reaches the window',
      close: () => {
        const seen = vi.fn();
        window.addEventListener('keydown', seen);
        key('Escape', q('[data-testid="one"]')!);
        window.removeEventListener('keydown', seen);
        expect(seen).toHaveBeenCalledTimes(1);
      },
      focused: 'dd',
    },
    {
      name: 'a press outside closes without moving the focus back',
      close: () =>
        act(() => {
          q('[data-testid="outside"]')!.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
        }),
      focused: undefined,
    },
    { name: 'a second click on the button closes', close: () => act(() => trigger().click()), focused: undefined },
    { name: 'focus moving outside closes', close: () => act(() => q<HTMLButtonElement>('[data-testid="outside"]')!.focus()), focused: 'outside' as string | undefined },
  ])('$name', async ({ close, focused }) => {
    view = await renderInLocale(<Menu onChoose={() => {}} />);
    act(() => trigger().click());
    expect(trigger().getAttribute('aria-expanded')).toBe('true');
    expect(trigger().getAttribute('aria-controls')).toBe(panel()!.id);
    act(() => q<HTMLButtonElement>('[data-testid="one"]')!.focus());
    close();
    expect(panel()).toBeNull();
    expect(trigger().getAttribute('aria-controls')).toBeNull();
    expect((document.activeElement as HTMLElement).dataset.testid).toBe(focused);
  });

  it('an item runs its command and the close function gives the focus back', async () => {
    const chosen = vi.fn();
    view = await renderInLocale(<Menu onChoose={chosen} />);
    act(() => trigger().click());
    expect(panel()!.style.transform).toBe('translateX(-100%)');
    expect(q('[data-testid="one"]')!.getAttribute('role')).toBe('menuitem');
    expect(q('[data-testid="one"] .menu-item-hint')!.textContent).toBe('Ctrl+1');
    act(() => q<HTMLButtonElement>('[data-testid="one"]')!.click());
    expect(chosen).toHaveBeenCalledTimes(1);
    expect(panel()).toBeNull();
    expect(document.activeElement).toBe(trigger());
    expect(q<HTMLButtonElement>('[data-testid="two"]')).toBeNull();
  });

  it('a disabled button cannot open', async () => {
    view = await renderInLocale(<Menu onChoose={() => {}} disabled />);
    act(() => trigger().click());
    expect(panel()).toBeNull();
  });

  it('Tab between items keeps the panel open', async () => {
    view = await renderInLocale(<Menu onChoose={() => {}} />);
    act(() => trigger().click());
    act(() => q<HTMLButtonElement>('[data-testid="one"]')!.focus());
    act(() => q<HTMLButtonElement>('[data-testid="two"]')!.focus());
    expect(panel()).not.toBeNull();
  });
});

describe('switch', () => {
  function Owned({ disabled = false, obey = true }) {
    const [on, setOn] = useState(false);
    return <Switch checked={on} label="Live" disabled={disabled} onChange={(next) => obey && setOn(next)} />;
  }
  it.each([
    { name: 'toggles through its owner', props: {}, after: 'true' },
    { name: 'keeps its state when the owner ignores the change', props: { obey: false }, after: 'false' },
    { name: 'ignores clicks when disabled', props: { disabled: true }, after: 'false' },
  ])('$name', async ({ props, after }) => {
    view = await renderInLocale(<Owned {...props} />);
    const sw = q<HTMLButtonElement>('[role="switch"]')!;
    expect(sw.getAttribute('aria-label')).toBe('Live');
    act(() => sw.click());
    expect(sw.getAttribute('aria-checked')).toBe(after);
  });

  it('takes its name from a visible label when given', async () => {
    view = await renderInLocale(<Switch checked label="Hidden name" aria-labelledby="lbl" aria-describedby="d" onChange={() => {}} />);
    const sw = q('[role="switch"]')!;
    expect(sw.getAttribute('aria-label')).toBeNull();
    expect(sw.getAttribute('aria-labelledby')).toBe('lbl');
    expect(sw.getAttribute('aria-describedby')).toBe('d');
  });
});

describe('swatch picker', () => {
  it.each([
    { value: '#ff0000', marked: '#FF0000', input: '#ff0000' },
    { value: '#123456', marked: null, input: '#123456' },
    { value: null, marked: null, input: '#000000' },
  ])('value $value marks $marked', async ({ value, marked, input }) => {
    view = await renderInLocale(<SwatchPicker value={value} onPick={() => {}} />);
    const current = [...document.querySelectorAll('.swatch[data-current="true"]')].map((el) => el.getAttribute('aria-label'));
    expect(current).toEqual(marked ? [marked] : []);
    expect(q<HTMLInputElement>('input[type="color"]')!.value).toBe(input);
    expect(q('.swatch-none')).toBeNull();
  });

  it('picks swatches, the custom colour upper-cased, and no colour', async () => {
    const picked: (string | null)[] = [];
    view = await renderInLocale(<SwatchPicker value={null} allowNone noneLabel="None" onPick={(c) => picked.push(c)} />);
    expect(document.querySelectorAll('.swatch').length).toBe(swatchColors.length);
    act(() => q<HTMLButtonElement>('[aria-label="#00B0F0"]')!.click());
    act(() => q<HTMLButtonElement>('.swatch-none')!.click());
    const input = q<HTMLInputElement>('input[type="color"]')!;
    act(() => {
      const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
      setter.call(input, '#abcdef');
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
    expect(picked).toEqual(['#00B0F0', null, '#ABCDEF']);
  });
});

describe('table picker', () => {
  it('highlights the block under the pointer or focus and picks its size', async () => {
    const picked: [number, number][] = [];
    view = await renderInLocale(<TablePicker onPick={(r, c) => picked.push([r, c])} />);
    const caption = () => q('.tpick-label')!.textContent;
    const on = () => document.querySelectorAll('.tpick-cell[data-on="true"]').length;
    expect(caption()).toBe('Table');
    const cell = q('[data-testid="table-3x5"]')!;
    act(() => {
      cell.dispatchEvent(new MouseEvent('mouseover', { bubbles: true, relatedTarget: document.body }));
    });
    expect(on()).toBe(15);
    expect(caption()).toBe('3 × 5 table');
    act(() => {
      q('.tpick-grid')!.dispatchEvent(new MouseEvent('mouseout', { bubbles: true, relatedTarget: document.body }));
    });
    expect(caption()).toBe('Table');
    act(() => q<HTMLButtonElement>('[data-testid="table-2x8"]')!.focus());
    expect(on()).toBe(16);
    act(() => q<HTMLButtonElement>('[data-testid="table-8x8"]')!.click());
    expect(picked).toEqual([[8, 8]]);
    expect(document.querySelectorAll('.tpick-cell')).toHaveLength(64);
  });
});

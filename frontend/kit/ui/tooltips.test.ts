// @vitest-environment jsdom
// Hover hints: shown after a rest on a control with a title, hidden as soon as the control is used
// (pressed, a key), left, or gone from the page, and not shown again until the pointer comes back.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installTooltips, placeTooltip, TOOLTIP_DELAY_MS } from './tooltips';

let uninstall: () => void;
let host: HTMLDivElement;

const tip = () => document.querySelector<HTMLElement>('[data-testid="tooltip"]')!;
const shown = () => (tip().hidden ? null : tip().textContent);
const over = (el: Element, from: Element | null = null) =>
  el.dispatchEvent(new MouseEvent('mouseover', { bubbles: true, relatedTarget: from }));
const out = (el: Element, to: Element | null) => el.dispatchEvent(new MouseEvent('mouseout', { bubbles: true, relatedTarget: to }));
const rest = () => vi.advanceTimersByTime(TOOLTIP_DELAY_MS);

beforeEach(() => {
  vi.useFakeTimers();
  host = document.createElement('div');
  host.innerHTML = '<button id="a" title="Rectangle"><svg><path id="icon"></path></svg></button><button id="b" title="/home/me/Q3.pptx">Q3</button><p id="plain">text</p>';
  document.body.append(host);
  uninstall = installTooltips(document);
});
afterEach(() => {
  uninstall();
  host.remove();
  vi.useRealTimers();
});

const $ = (id: string) => document.getElementById(id)!;

describe('hover hints', () => {
  it('shows the title after a rest and follows the pointer to another control', () => {
    over($('icon'));
    expect(shown()).toBeNull();
    rest();
    expect(shown()).toBe('Rectangle');
    out($('icon'), $('b'));
    over($('b'), $('icon'));
    expect(shown()).toBeNull();
    rest();
    expect(shown()).toBe('/home/me/Q3.pptx');
  });

  it.each([
    ['a press', () => $('a').dispatchEvent(new Event('pointerdown', { bubbles: true }))],
    ['a key', () => $('a').dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }))],
    ['leaving it', () => out($('a'), $('plain'))],
    ['leaving the window', () => out($('a'), null)],
  ])('hides on %s', (_name, act) => {
    over($('a'));
    rest();
    expect(shown()).toBe('Rectangle');
    act();
    expect(shown()).toBeNull();
    rest();
    expect(shown()).toBeNull();
  });

  it('hides when its control leaves the page while the pointer rests on it', async () => {
    over($('a'));
    rest();
    $('a').remove();
    await Promise.resolve();
    expect(shown()).toBeNull();
  });

  it('does not show before the rest is over when the control is used meanwhile', () => {
    over($('a'));
    $('a').dispatchEvent(new Event('pointerdown', { bubbles: true }));
    rest();
    expect(shown()).toBeNull();
  });

  it('shows a used control again only after the pointer left and came back', () => {
    over($('a'));
    rest();
    $('a').dispatchEvent(new Event('pointerdown', { bubbles: true }));
    over($('icon'), $('a'));
    rest();
    expect(shown()).toBeNull();
    out($('a'), $('plain'));
    over($('a'), $('plain'));
    rest();
    expect(shown()).toBe('Rectangle');
  });

  it('follows a change of the title while shown, and shows nothing for elements without one', async () => {
    over($('a'));
    rest();
    $('a').setAttribute('title', 'Rechteck');
    await Promise.resolve();
    expect(shown()).toBe('Rechteck');
    out($('a'), $('plain'));
    over($('plain'), $('a'));
    rest();
    expect(shown()).toBeNull();
  });
});

describe('placement', () => {
  const view = { width: 1000, height: 600 };
  const box = (left: number, top: number, width = 40, height = 30) => new DOMRect(left, top, width, height);
  it.each([
    ['below, centred', box(480, 100), { left: 450, top: 136 }],
    ['kept inside the right edge', box(980, 100), { left: 896, top: 136 }],
    ['kept inside the left edge', box(0, 100), { left: 4, top: 136 }],
    ['above when there is no room below', box(480, 570), { left: 450, top: 540 }],
  ])('%s', (_name, anchor, expected) => {
    expect(placeTooltip(anchor, { width: 100, height: 24 }, view)).toEqual(expected);
  });
});

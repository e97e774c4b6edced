// @vitest-environment jsdom
import { act, type ComponentProps } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LocaleProvider } from '../../kit/i18n';
import { templateById } from '../catalog';
import { TemplateGallery } from './TemplateGallery';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let host: HTMLDivElement;
let root: Root;
let warn: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  // Every text the gallery shows must come from the dictionary: a missing key warns.
  warn = vi.spyOn(console, 'warn');
  localStorage.setItem('slides_lang', 'en');
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
  expect(warn).not.toHaveBeenCalled();
  warn.mockRestore();
});

async function show(props: ComponentProps<typeof TemplateGallery>) {
  await act(async () => {
    root.render(
      <LocaleProvider>
        <TemplateGallery {...props} />
      </LocaleProvider>,
    );
  });
}

const byTestId = (id: string) => host.querySelector<HTMLElement>(`[data-testid="${id}"]`);
const cards = () => [...host.querySelectorAll<HTMLElement>('[data-testid="template-list"] > [data-testid^="template-"]')];
const chipRow = (label: string) => host.querySelector<HTMLElement>(`[role="group"][aria-label="${label}"]`)!;
const chip = (label: string, text: string) =>
  [...chipRow(label).querySelectorAll('button')].find((b) => b.textContent === text)!;
const press = (el: HTMLElement | null) => {
  expect(el).not.toBeNull();
  act(() => el!.click());
};
const pressedIn = (label: string) =>
  [...chipRow(label).querySelectorAll('button')].filter((b) => b.getAttribute('aria-pressed') === 'true').map((b) => b.textContent);

describe('the full gallery', () => {
  it('opens on all templates, 60 cards, with both chip rows on "all"', async () => {
    await show({ onUse: vi.fn() });
    expect(cards()).toHaveLength(60);
    expect(cards()[0].dataset.testid).toBe('template-sunlit');
    expect(pressedIn('Styles')).toEqual(['All styles']);
    expect(pressedIn('Filter templates')).toEqual(['All']);
    expect(chipRow('Styles').querySelectorAll('button')).toHaveLength(14);
    expect(chipRow('Filter templates').querySelectorAll('button')).toHaveLength(10);
    expect(byTestId('template-more')?.textContent).toBe('More templates');
    // Each card draws its first sample slide as a decorative preview.
    expect(cards()[0].querySelector('.thumb .deck-frame[aria-hidden="true"] .deck-stage')).not.toBeNull();
    expect(cards()[0].querySelector('.tg-card-name')?.textContent).toBe('Sunlit');
  });

  it('filters and pages: festive shows 60 then 63; business with playful is empty', async () => {
    await show({ onUse: vi.fn() });
    press(chip('Styles', 'Festive & seasonal'));
    expect(cards()).toHaveLength(60);
    press(byTestId('template-more'));
    expect(cards()).toHaveLength(63);
    expect(byTestId('template-more')).toBeNull();
    for (const card of cards()) expect(templateById(card.dataset.testid!.slice(9))?.family).toBe('festive');

    press(chip('Filter templates', 'Business'));
    expect(pressedIn('Styles')).toEqual(['Festive & seasonal']);
    expect(pressedIn('Filter templates')).toEqual(['Business']);
    press(chip('Styles', 'Playful & cute'));
    expect(cards()).toHaveLength(0);
    expect(byTestId('template-list')).not.toBeNull();
    expect(byTestId('template-more')).toBeNull();
  });

  it('a chip after paging starts again at 60 cards', async () => {
    await show({ onUse: vi.fn() });
    press(byTestId('template-more'));
    press(byTestId('template-more'));
    expect(cards()).toHaveLength(180);
    press(chip('Filter templates', 'Business'));
    expect(cards()).toHaveLength(60);
  });
});

describe('the detail', () => {
  it('shows the template, its credit line, six samples and the three actions', async () => {
    const onUse = vi.fn();
    const onApply = vi.fn();
    await show({ onUse, onApply });
    const template = templateById('folio')!;
    press(byTestId('template-folio'));
    const detail = byTestId('template-detail')!;
    expect(byTestId('template-list')).toBeNull();
    expect(detail.querySelector('h2')?.textContent).toBe(template.name);
    const names = template.photoBy.slice(0, 3).join(', ');
    expect(detail.textContent).toContain(`${template.fonts.join(' · ')} · Photos by ${names} on Unsplash`);
    if (template.photoBy.length > 3) expect(detail.textContent).not.toContain(template.photoBy[3]);
    expect(detail.querySelectorAll('.thumb .deck-stage')).toHaveLength(6);
    // Photos rotate through the samples as in a deck: positions 0 to 5.
    expect([...detail.querySelectorAll('.thumb .deck-stage')].map((s) => s.classList.contains('deck-alt'))).toEqual([
      false, true, false, true, false, true,
    ]);

    const buttons = [...detail.querySelectorAll('button')].map((b) => b.dataset.testid ?? b.textContent);
    expect(buttons).toEqual(['← All templates', 'template-apply', 'template-blank', 'template-samples']);
    press(byTestId('template-apply'));
    press(byTestId('template-blank'));
    press(byTestId('template-samples'));
    expect(onApply.mock.calls).toEqual([[template]]);
    expect(onUse.mock.calls).toEqual([
      [template, false],
      [template, true],
    ]);
  });

  it('back returns to the list with the same filters and cards', async () => {
    await show({ onUse: vi.fn() });
    press(chip('Filter templates', 'Education'));
    press(byTestId('template-more'));
    const before = cards().map((c) => c.dataset.testid);
    press(cards()[70]);
    expect(byTestId('template-apply')).toBeNull();
    press([...host.querySelectorAll('button')].find((b) => b.textContent === '← All templates')!);
    expect(cards().map((c) => c.dataset.testid)).toEqual(before);
    expect(pressedIn('Filter templates')).toEqual(['Education']);
  });
});

describe('the home row', () => {
  it('shows the first 7 templates without chips or paging, and still opens a detail', async () => {
    const onUse = vi.fn();
    await show({ limit: 7, onUse });
    expect(cards().map((c) => c.dataset.testid)).toEqual(
      ['sunlit', 'folio', 'greenhouse', 'gazette', 'horizon', 'cobalt', 'overprint'].map((id) => 'template-' + id),
    );
    expect(host.querySelector('[role="group"]')).toBeNull();
    expect(byTestId('template-more')).toBeNull();
    press(byTestId('template-gazette'));
    expect(byTestId('template-apply')).toBeNull();
    press(byTestId('template-samples'));
    expect(onUse).toHaveBeenCalledWith(templateById('gazette'), true);
  });
});

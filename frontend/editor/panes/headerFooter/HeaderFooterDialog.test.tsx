// @vitest-environment jsdom
// The header and footer dialog: what it opens with, Apply for one slide, Apply to All, and leaving.
import { act, useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { slideFooterParts } from '../../../deck/footers';
import type { DeckFooter, Slide } from '../../../deck/types';
import { renderInLocale, type Mounted } from '../../controls/renderInLocale.test-util';
import { click, deckWith, store, typeInto } from '../paneTesting.test-util';
import { HeaderFooterDialog } from './HeaderFooterDialog';
import { initialFooterSettings } from './initialSettings';

let view: Mounted;
afterEach(() => view?.unmount());

const cover: Slide = { id: 's-cover', layout: 'cover', title: 'Hello' };
const body: Slide = { id: 's-body', layout: 'bullets', title: 'Points' };
const deckFooter: DeckFooter = { slideNumber: false, footer: true, text: 'ACME', hideOnTitle: true };

function Opener() {
  const [open, setOpen] = useState(true);
  return (
    <>
      <button type="button" data-testid="opener" onClick={() => setOpen(true)}>
        open
      </button>
      {open ? <HeaderFooterDialog onClose={() => setOpen(false)} /> : null}
    </>
  );
}

async function open(slides: Slide[], footer: DeckFooter | null = null, current = slides[0].id) {
  store().open({ title: 't', filePath: null, cloud: null, content: { ...deckWith(slides), footer } });
  act(() => store().goTo(current));
  view = await renderInLocale(<Opener />);
}
const q = <E extends HTMLElement = HTMLInputElement>(id: string) => document.querySelector(`[data-testid="${id}"]`) as E | null;
const content = () => store().doc!.content;
const shown = () => ({ number: q('hf-number')!.checked, footer: q('hf-footer')!.checked, text: q('hf-text')!.value, hide: q('hf-hide-title')!.checked });

describe('initial settings', () => {
  it("take the slide's own fields over the deck's, and always the deck's title-slide rule", () => {
    const slide: Slide = { ...body, footer: { slideNumber: true, footer: false, text: 'own' } };
    expect(initialFooterSettings({ ...deckWith([slide]), footer: deckFooter }, slide)).toEqual({
      slideNumber: true,
      footer: false,
      text: 'own',
      hideOnTitle: true,
    });
    expect(initialFooterSettings(null, null)).toEqual({ slideNumber: false, footer: false, text: '', hideOnTitle: false });
  });
});

describe('header and footer dialog', () => {
  it('Apply to All sets the deck footer and drops every slide setting; each visible body slide shows it', async () => {
    await open([cover, { ...body, footer: { slideNumber: false, footer: false, text: '' } }], null);
    click(q('hf-number')!);
    click(q('hf-footer')!);
    typeInto(q('hf-text')!, 'Quarterly');
    click(q('hf-hide-title')!);
    click(q('hf-apply-all')!);
    expect(q('header-footer-dialog')).toBeNull();
    expect(content().footer).toEqual({ slideNumber: true, footer: true, text: 'Quarterly', hideOnTitle: true });
    expect(content().slides.map((s) => s.footer ?? null)).toEqual([null, null]);
    expect(slideFooterParts(content(), content().slides[0], 1)).toBeNull();
    expect(slideFooterParts(content(), content().slides[1], 2)).toEqual({ text: 'Quarterly', number: '02 / 02' });
    expect(store().past).toHaveLength(1);
  });

  it('everything off and no text removes the deck footer; only hideOnTitle on keeps one', async () => {
    await open([body], deckFooter);
    click(q('hf-footer')!);
    typeInto(q('hf-text')!, '');
    click(q('hf-hide-title')!);
    click(q('hf-apply-all')!);
    expect('footer' in content()).toBe(false);
    view.unmount();
    await open([body], null);
    click(q('hf-hide-title')!);
    click(q('hf-apply-all')!);
    expect(content().footer).toEqual({ slideNumber: false, footer: false, text: '', hideOnTitle: true });
  });

  it('Apply gives the current cover its own footer, shown despite the title-slide rule; Apply to All takes it back', async () => {
    await open([cover, body], { ...deckFooter, slideNumber: true });
    expect(shown()).toEqual({ number: true, footer: true, text: 'ACME', hide: true });
    click(q('hf-apply')!);
    expect(content().slides[0].footer).toEqual({ slideNumber: true, footer: true, text: 'ACME' });
    expect(slideFooterParts(content(), content().slides[0], 1)).toEqual({ text: 'ACME', number: '01 / 02' });
    click(q('opener')!);
    click(q('hf-apply-all')!);
    expect(content().slides[0].footer ?? null).toBeNull();
  });

  it('Footer off keeps the typed text, disabled, and stores it; 250 characters keep 200', async () => {
    await open([body]);
    click(q('hf-footer')!);
    typeInto(q('hf-text')!, 'y'.repeat(250));
    expect(q('hf-text')!.value).toHaveLength(200);
    click(q('hf-footer')!);
    expect(q('hf-text')!.disabled).toBe(true);
    click(q('hf-apply')!);
    expect(content().slides[0].footer).toEqual({ slideNumber: false, footer: false, text: 'y'.repeat(200) });
  });

  it('Cancel, Escape and the backdrop store nothing; a press inside released outside stays open', async () => {
    await open([body], deckFooter);
    const before = content();
    click(q('hf-number')!);
    const box = q<HTMLElement>('header-footer-dialog')!;
    act(() => {
      box.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
      box.parentElement!.dispatchEvent(new MouseEvent('mouseup', { bubbles: true }));
      box.parentElement!.dispatchEvent(new MouseEvent('click', { bubbles: true }));
    });
    expect(q('header-footer-dialog')).not.toBeNull();
    act(() => {
      document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
    });
    expect(q('header-footer-dialog')).toBeNull();
    click(q('opener')!);
    expect(shown().number).toBe(false);
    act(() => {
      q<HTMLElement>('header-footer-dialog')!.parentElement!.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
    });
    expect(q('header-footer-dialog')).toBeNull();
    click(q('opener')!);
    click([...document.querySelectorAll('button')].find((b) => b.textContent === 'Cancel')!);
    expect(content()).toBe(before);
  });
});

import { beforeEach, describe, expect, it } from 'vitest';
import { useDocumentStore } from '../deck/store';
import { newTextBox } from '../deck/factories';
import type { Deck, Slide, TextElement } from '../deck/types';
import { templateById, templateCatalog } from '../design/catalog';
import { runMcpTool } from './bridge';
import { desktopConfig, httpSettings, shellQuote, terminalCommand } from './connectionTexts';
import { isAbsolutePath } from './fileTools';
import { planMcpTool, resolveSlideRef } from './plan';
import { documentSnapshot } from './snapshot';

const slide = (id: string, extra: Partial<Slide> = {}): Slide => ({ id, layout: 'bullets', title: `T ${id}`, ...extra });

function openDeck(slides: Slide[], shown = slides[0]?.id ?? null): void {
  const content: Deck = {
    version: '2.0',
    theme: { preset: 'minimal' },
    meta: { purpose: 'general', language: 'en', audience: null, prompt: '', sources: [], outline: null, slideCount: slides.length },
    slides,
  } as Deck;
  useDocumentStore.getState().open({ title: 'Deck', content, filePath: null, cloud: null });
  if (shown) useDocumentStore.getState().goTo(shown);
}

async function call(name: string, args: unknown) {
  const reply = await runMcpTool(name, args);
  return { ...reply, value: reply.ok ? JSON.parse(reply.text) : undefined };
}

const deck = () => useDocumentStore.getState().doc!.content;

beforeEach(() => {
  useDocumentStore.getState().close();
});

describe('slide references', () => {
  it('reads numbers and digit texts as numbers, other texts as ids', () => {
    openDeck([slide('s_a'), slide('s_b'), slide('123')]);
    const d = deck();
    for (const ref of [2, '2', '002']) expect(resolveSlideRef(d, ref).slide.id).toBe('s_b');
    expect(resolveSlideRef(d, 's_a').index).toBe(0);
    for (const ref of [0, -1, 2.5, '123'])
      expect(() => resolveSlideRef(d, ref)).toThrow(/^There is no slide .*\. The presentation has 3 slides\.$/);
    expect(() => resolveSlideRef(d, 'nope')).toThrow('There is no slide with id "nope".');
    expect(() => resolveSlideRef(d, null)).toThrow('`slide` must be a slide number (1, 2, ...) or a slide id.');
  });
});

describe('planned tools through the one reducer', () => {
  it('refuses everything but the two overviews on the start screen', async () => {
    expect((await call('get_presentation', {})).value).toEqual({
      open: false,
      hint: 'The app shows the start screen. Use new_presentation or open_presentation.',
    });
    expect((await call('list_layouts_and_templates', null)).value.templateCount).toBe(templateCatalog.length);
    expect(await call('get_slide', { slide: 1 })).toMatchObject({
      ok: false,
      text: 'No presentation is open. Use new_presentation or open_presentation first.',
    });
  });

  it('adds slides after the shown one as one undo step and reports exactly what was added', async () => {
    openDeck([slide('s_a'), slide('s_b'), slide('s_c')], 's_b');
    const added = await call('add_slides', { slides: [{ layout: 'cover', title: 'New', id: 'mine' }, { layout: 'free' }] });
    expect(added.ok).toBe(true);
    expect(added.value.added.map((a: { number: number }) => a.number)).toEqual([3, 4]);
    expect(added.value.added[0].id).not.toBe('mine');
    expect(deck().slides[3]).toMatchObject({ layout: 'free', elements: [] });
    expect(useDocumentStore.getState().slideId).toBe(added.value.added[0].id);
    expect(useDocumentStore.getState().dirty).toBe(true);
    useDocumentStore.getState().undo();
    expect(deck().slides.map((s) => s.id)).toEqual(['s_a', 's_b', 's_c']);
  });

  it('names the slides the slide limit keeps out', async () => {
    openDeck(Array.from({ length: 499 }, (_, i) => slide(`s_${i}`)));
    const added = await call('add_slides', { slides: [{ layout: 'cover' }, { layout: 'cover' }, { layout: 'cover' }] });
    expect(added.value.added).toHaveLength(1);
    expect(added.value.notAdded.count).toBe(2);
    expect(deck().slides).toHaveLength(500);
  });

  it('refuses bad input before changing anything', async () => {
    openDeck([slide('s_a'), slide('s_b')]);
    const before = deck();
    const refusals: Array<[string, unknown, string | RegExp]> = [
      ['add_slides', { slides: [] }, '`slides` must be a non-empty list.'],
      ['add_slides', { slides: [{ layout: 'cover' }, { layout: 'poster' }] }, /^Unknown layout "poster"\. Use one of: cover,/],
      ['delete_slides', { slides: [1, 's_b'] }, 'A presentation keeps at least one slide. Add a slide before deleting the rest.'],
      ['move_slide', { slide: 1, position: 0 }, '`position` must be 1 or more.'],
      ['update_slide', { slide: 1, fields: [] }, '`fields` must be an object.'],
      ['add_elements', { slide: 1, elements: [{ kind: 'image', src: '/tmp/a.png' }] }, 'Pictures and videos from files go through insert_image (path).'],
      ['add_elements', { slide: 1, elements: [{ kind: 'shape', geom: 'cloud' }] }, /^Unknown shape geom "cloud"/],
      ['add_elements', { slide: 1, elements: [{ kind: 'table', rows: [] }] }, /^Element e_[0-9a-f]{12} would become invalid with these changes\.$/],
      ['delete_elements', { slide: 1, ids: ['x', 'y'] }, 'No element with id x, y on that slide.'],
      ['apply_template', { template: 'no-such' }, 'Unknown template "no-such". See list_layouts_and_templates.'],
    ];
    for (const [name, args, text] of refusals) {
      const reply = await runMcpTool(name, args);
      expect(reply.ok, name).toBe(false);
      if (typeof text === 'string') expect(reply.text).toBe(text);
      else expect(reply.text).toMatch(text);
    }
    expect(deck()).toBe(before);
  });

  it('edits elements and text in place', async () => {
    const box: TextElement = { ...newTextBox('old'), id: 'e_000000000001' };
    openDeck([slide('s_a', { layout: 'free', elements: [box] })]);
    const added = await call('add_elements', {
      slide: 1,
      elements: [
        { kind: 'text', text: 'Hi\nthere', x: 10, y: 20, w: 300, h: 80, color: '12ab34' },
        { kind: 'table', rows: [['a', 'b', 'c'], ['d']] },
      ],
    });
    expect(added.value.added.map((a: { kind: string }) => a.kind)).toEqual(['text', 'table']);
    const [, text, table] = deck().slides[0].elements!;
    expect(text.kind === 'text' && text.text.paragraphs.map((p) => p.runs[0].text)).toEqual(['Hi', 'there']);
    expect(text.kind === 'text' && text.text.autoGrow).toBe(false);
    expect(table.kind === 'table' && table.rows.map((r) => r.length)).toEqual([3, 3]);

    const updated = await call('update_elements', { slide: 1, elements: [{ id: box.id, text: 'New\nlines', color: 'ff0000', bold: true }] });
    expect(updated.value).toEqual({ updated: [box.id] });
    const edited = deck().slides[0].elements![0] as TextElement;
    expect(edited.text.paragraphs.map((p) => p.runs[0].text)).toEqual(['New', 'lines']);
    expect(edited.text.paragraphs.every((p) => p.runs.every((r) => r.color === '#FF0000' && r.bold === true))).toBe(true);
    useDocumentStore.getState().undo();
    expect((deck().slides[0].elements![0] as TextElement).text.paragraphs[0].runs[0].text).toBe('old');
  });

  it("new text and tables on a dark template take the theme's text colour unless the call names one", async () => {
    openDeck([slide('s_a', { layout: 'free', elements: [] })]);
    const chalkboard = templateById('chalkboard')!;
    useDocumentStore.getState().apply([{ type: 'setTheme', theme: { preset: 'editorial', style: structuredClone(chalkboard.style) as never } }]);
    await call('add_elements', {
      slide: 1,
      elements: [{ kind: 'text', text: 'Hi' }, { kind: 'table', rows: [['a']] }, { kind: 'text', text: 'Red', color: 'ff0000' }],
    });
    await call('add_slides', { slides: [{ elements: [{ kind: 'text', text: 'Hi' }] }] });
    const [text, table, red] = deck().slides[0].elements!;
    expect(text.kind === 'text' && text.text.color).toBe('#FEFCF7');
    expect(table.kind === 'table' && table.style.color).toBe('#FEFCF7');
    expect(red.kind === 'text' && red.text.color).toBe('#FF0000');
    const added = deck().slides[1].elements![0];
    expect(added.kind === 'text' && added.text.color).toBe('#FEFCF7');
  });

  it('moves, deletes, updates and re-themes', async () => {
    openDeck(['s_1', 's_2', 's_3', 's_4', 's_5'].map((id) => slide(id)));
    expect((await call('move_slide', { slide: 1, position: 3 })).value).toEqual({ moved: 's_1', number: 3 });
    expect(deck().slides.map((s) => s.id)).toEqual(['s_2', 's_3', 's_1', 's_4', 's_5']);
    expect((await call('move_slide', { slide: 's_2', position: 99 })).value.number).toBe(5);
    expect((await call('delete_slides', { slides: [1, 's_3', '1'] })).value).toEqual({ deleted: 1, slideCount: 4 });
    expect((await call('update_slide', { slide: 's_1', fields: { title: null, id: 'x', notes: 'n' } })).ok).toBe(true);
    const s1 = deck().slides.find((s) => s.id === 's_1')!;
    expect(s1.title ?? null).toBeNull();
    expect(s1.notes).toBe('n');
    const template = templateCatalog[5];
    expect((await call('apply_template', { template: template.id })).value).toEqual({ template: template.id });
    expect(deck().theme.templateId).toBe(template.id);
    expect(deck().theme.preset).toBe('minimal');
  });

  it('plans without touching the store', () => {
    openDeck([slide('s_a')]);
    const before = deck();
    const plan = planMcpTool('go_to_slide', { slide: 1 }, documentSnapshot());
    expect(plan).toEqual({ ops: [], select: 's_a', result: { shown: 1 } });
    expect(deck()).toBe(before);
  });
});

describe('connection texts and paths', () => {
  it('quotes the program for a POSIX shell and escapes it for JSON', () => {
    const exe = "/opt/It's here/$HOME/`x`/tessaron-slides";
    expect(terminalCommand(exe)).toBe(`claude mcp add tessaron-slides -- '/opt/It'\\''s here/$HOME/\`x\`/tessaron-slides' --mcp`);
    expect(shellQuote('')).toBe("''");
    expect(JSON.parse(desktopConfig('C:\\a\\b.exe'))).toEqual({ mcpServers: { 'tessaron-slides': { command: 'C:\\a\\b.exe', args: ['--mcp'] } } });
    expect(desktopConfig('/x')).toBe('{\n  "mcpServers": {\n    "tessaron-slides": {\n      "command": "/x",\n      "args": [\n        "--mcp"\n      ]\n    }\n  }\n}');
    const base = { enabled: true, running: true, port: 1, exe: null };
    expect(httpSettings({ ...base, url: 'http://127.0.0.1:1/mcp', token: 'k' })).toBe('URL: http://127.0.0.1:1/mcp\nAuthorization: Bearer k');
    expect(httpSettings({ ...base, url: 'u', token: null })).toBe('');
  });

  it('takes only absolute POSIX paths', () => {
    expect(isAbsolutePath('/home/a.pptx')).toBe(true);
    for (const p of ['C:\\a.pptx', 'C:/a.pptx', '\\\\server\\a.pptx', 'a.pptx', '~/a.pptx', '']) expect(isAbsolutePath(p)).toBe(false);
  });
});

// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { createPrintDeck, PICTURE_WAIT_MS, printedTo, STYLESHEET_WAIT_MS, type PrintDeps } from './printDeck';
import { printPages } from './printPages';
import type { Slide } from '../../deck/types';

interface Picture {
  img: HTMLImageElement;
  settle(ok: boolean): void;
}

/** A picture still loading: decode() waits until the test settles it. */
function loadingPicture(name: string, log: string[]): Picture {
  const img = document.createElement('img');
  img.loading = 'lazy';
  Object.defineProperty(img, 'complete', { value: false });
  let settle: (ok: boolean) => void = () => {};
  const decoded = new Promise<void>((resolve, reject) => {
    settle = (ok) => (ok ? resolve() : reject(new Error('broken')));
  });
  img.decode = () => {
    log.push(`decode ${name} (${img.loading})`);
    return decoded;
  };
  return { img, settle: (ok) => settle(ok) };
}

function loadedPicture(): HTMLImageElement {
  const img = document.createElement('img');
  img.loading = 'lazy';
  Object.defineProperty(img, 'complete', { value: true });
  img.decode = () => Promise.reject(new Error('must not wait for a complete picture'));
  return img;
}

const flush = async () => {
  for (let i = 0; i < 20; i++) await Promise.resolve();
};

function fakeDeps(overrides: Partial<PrintDeps> = {}) {
  const log: string[] = [];
  const delays: { ms: number; fire(): void; cancelled: boolean }[] = [];
  const deps: PrintDeps = {
    setPrinting: (on) => log.push(`printing ${on}`),
    nextFrame: async () => {
      log.push('frame');
    },
    stylesheetsReady: async () => {
      log.push('stylesheets');
    },
    fontsReady: async () => {
      log.push('fonts');
    },
    pictures: () => [],
    delay: (ms) => {
      let fire = () => {};
      const done = new Promise<void>((resolve) => (fire = resolve));
      const entry = { ms, fire: () => fire(), cancelled: false };
      delays.push(entry);
      return { done, cancel: () => (entry.cancelled = true) };
    },
    print: () => {
      log.push('print');
      return null;
    },
    ...overrides,
  };
  return { deps, log, delays };
}

describe('printDeck', () => {
  it('draws the pages, waits two frames, stylesheets and fonts, prints, then removes the pages', async () => {
    const { deps, log, delays } = fakeDeps();
    await createPrintDeck(deps)();
    expect(log).toEqual(['printing true', 'frame', 'frame', 'stylesheets', 'fonts', 'print', 'printing false']);
    expect(delays.map((d) => [d.ms, d.cancelled])).toEqual([[STYLESHEET_WAIT_MS, true]]);
  });

  it('a stylesheet that never loads delays printing only until the time limit', async () => {
    const { deps, log, delays } = fakeDeps({ stylesheetsReady: () => new Promise(() => {}) });
    const done = createPrintDeck(deps)();
    await flush();
    expect(log).not.toContain('print');
    delays[0].fire();
    await done;
    expect(log.slice(-2)).toEqual(['print', 'printing false']);
  });

  it('switches pictures to eager loading and prints only once every loading one is done, broken ones too', async () => {
    const log: string[] = [];
    const a = loadingPicture('a', log);
    const b = loadingPicture('b', log);
    const ready = loadedPicture();
    const { deps, log: steps } = fakeDeps({ pictures: () => [a.img, ready, b.img], print: () => (log.push('print'), null) });
    const done = createPrintDeck(deps)();
    await flush();
    expect(log).toEqual(['decode a (eager)', 'decode b (eager)']);
    expect(ready.loading).toBe('eager');
    a.settle(true);
    await flush();
    expect(log).not.toContain('print');
    b.settle(false);
    await done;
    expect(log.at(-1)).toBe('print');
    expect(steps.at(-1)).toBe('printing false');
  });

  it('a picture whose host never answers delays printing only until the time limit', async () => {
    const log: string[] = [];
    const stalled = loadingPicture('stalled', log);
    const { deps, log: steps, delays } = fakeDeps({ pictures: () => [stalled.img] });
    const done = createPrintDeck(deps)();
    await flush();
    expect(steps).not.toContain('print');
    expect(delays.map((d) => d.ms)).toEqual([STYLESHEET_WAIT_MS, PICTURE_WAIT_MS]);
    delays[1].fire();
    await done;
    expect(steps.slice(-2)).toEqual(['print', 'printing false']);
    expect(delays[1].cancelled).toBe(true);
  });

  it.each([
    ['throws', () => {
      throw new Error('no printer');
    }],
    ['rejects', () => Promise.reject(new Error('no printer'))],
  ])('when the print call %s, the pages go and the failure reaches the caller', async (_name, print) => {
    const { deps, log } = fakeDeps({ print });
    await expect(createPrintDeck(deps)()).rejects.toThrow('no printer');
    expect(log.at(-1)).toBe('printing false');
  });

  it('a second call while preparing joins the first: one print with the pages present', async () => {
    const { deps, log, delays } = fakeDeps({ stylesheetsReady: () => new Promise(() => {}) });
    const printDeck = createPrintDeck(deps);
    const first = printDeck();
    await flush();
    const second = printDeck();
    delays[0].fire();
    await Promise.all([first, second]);
    expect(log.filter((step) => step === 'print' || step.startsWith('printing'))).toEqual(['printing true', 'print', 'printing false']);
    const third = printDeck();
    await flush();
    delays[1].fire();
    await third;
    expect(log.filter((step) => step === 'print')).toHaveLength(2);
  });

  it.each([[{ where: 'file', file: '/home/u/deck.pdf' }], [{ where: 'printer', file: null }], [null]] as const)(
    'answers where the print call says the pages went (%j)',
    async (where) => {
      const { deps } = fakeDeps({ print: async () => where });
      await expect(createPrintDeck(deps)()).resolves.toBe(where);
    },
  );

  it.each([
    [{ printedTo: 'file', file: '/home/u/Q3 review.pdf' }, { where: 'file', file: '/home/u/Q3 review.pdf' }],
    [{ printedTo: 'file' }, { where: 'file', file: null }],
    [{ printedTo: 'file', file: 7 }, { where: 'file', file: null }],
    [{ printedTo: 'printer', file: '/x' }, { where: 'printer', file: null }],
    [{ printedTo: null }, null],
    [null, null],
  ])('reads the host answer %j', (answer, expected) => {
    expect(printedTo(answer)).toEqual(expected);
  });

  it('a failing font wait does not stop printing', async () => {
    const { deps, log } = fakeDeps({ fontsReady: () => Promise.reject(new Error('x')), stylesheetsReady: () => Promise.reject(new Error('y')) });
    await createPrintDeck(deps)();
    expect(log.slice(-2)).toEqual(['print', 'printing false']);
  });
});

describe('printPages', () => {
  const slide = (id: string, hidden?: boolean): Slide => ({ id, layout: 'free', elements: [], ...(hidden ? { hidden } : {}) }) as Slide;
  it.each([
    ['ten slides, two hidden', [1, 2, 3, 4, 5, 6, 7, 8, 9, 10].map((n) => slide('s' + n, n === 3 || n === 7)), [1, 2, 4, 5, 6, 8, 9, 10]],
    ['every slide hidden', [slide('a', true), slide('b', true)], []],
    ['no slides', [], []],
  ])('%s', (_name, slides, numbers) => {
    const pages = printPages({ slides });
    expect(pages.map((p) => p.index)).toEqual(numbers);
    expect(pages.map((p) => p.slide)).toEqual(numbers.map((n) => slides[n - 1]));
  });
});

// The editor's own page (Vite dev server, React's checking build, a stand-in host) in Debian's
// chromium, on a 40-slide structured deck: opening it until the canvas and the slide rail are
// laid out, typing one character at a time into a slide's title on the canvas, and scrolling the
// rail, each as the main thread's work it causes: the change itself, then the work of the next two
// frames (from each frame's start to the first task after it, so waiting for a frame is left out).
// Beside the typing, the title's font size after each key, which should only ever step down while
// the title grows (one long word is typed, which the fitting shrinks the title for). Prints medians
// and 95th percentiles; never fails on a time.
// Run: node bench/render/title-editing.bench.mjs [rounds]
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'frontend');
const { startEditorServer, standInHost, withModule } = await import(join(frontend, 'e2e-browser', 'screens-host.mjs'));
const { launchChromium } = await import(join(frontend, 'e2e-browser', 'chromium.mjs'));

// In the page: the main thread's work an action causes, through the two frames after it.
const workOf = `async (action) => {
  const frameWork = () => new Promise((r) => requestAnimationFrame(() => { const at = performance.now(); setTimeout(() => r(performance.now() - at), 0); }));
  const start = performance.now();
  await action();
  const sync = performance.now() - start;
  return sync + (await frameWork()) + (await frameWork());
}`;

const rounds = Number(process.argv[2] ?? 5);
const SLIDES = 40;
const TYPED = ' for Rheinschifffahrtsgesellschaften and the plans ahead';

const sorted = (xs) => [...xs].sort((a, b) => a - b);
const median = (xs) => sorted(xs)[Math.floor(xs.length / 2)];
const p95 = (xs) => sorted(xs)[Math.min(xs.length - 1, Math.floor(xs.length * 0.95))];
const ms = (n) => `${n.toFixed(1).padStart(7)} ms`;

const { server, url } = await startEditorServer();
const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: 1600, height: 1000 } });
  await standInHost(page);
  await page.goto(url);
  await page.getByTestId('new-blank').click();
  await page.getByTestId('editor').waitFor();
  await page.evaluate(`window.workOf = ${workOf}`);

  // Opening: the deck replaces the blank one, timed until the frame after next (the rail and canvas laid out and painted).
  const open = [];
  for (let i = 0; i < rounds + 1; i++) {
    const t = await withModule(page, '/render/fixtures/hostileDecks.ts', async (m) => {
      const { useDocumentStore } = await import('/deck/store.ts');
      const painted = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 0))));
      const deck = m.railDeck(40);
      useDocumentStore.getState().close();
      await painted();
      return window.workOf(() => useDocumentStore.getState().open({ title: 'Bench', content: deck }));
    });
    if (i > 0) open.push(t);
  }
  await page.evaluate(() => document.fonts.ready.then(() => undefined));

  // Typing: the title of the first slide (a cover) is opened for editing and grows one key at a time.
  const keys = [];
  const sizes = [];
  for (let i = 0; i < rounds; i++) {
    const title = page.locator('[data-testid="stage"] .deck-stage [data-part="title"]');
    const r = await title.boundingBox();
    await page.mouse.dblclick(r.x + r.width / 2, r.y + r.height / 2);
    await page.getByTestId('part-editor').waitFor();
    await page.keyboard.press('End');
    const out = await page.evaluate(async (typed) => {
      const editor = document.querySelector('[data-testid="part-editor"]');
      const times = [];
      const size = [];
      for (const ch of typed) {
        times.push(await window.workOf(() => document.execCommand('insertText', false, ch)));
        size.push(parseFloat(getComputedStyle(editor).fontSize));
      }
      return { times, size };
    }, TYPED);
    keys.push(...out.times);
    sizes.push(out.size);
    await page.keyboard.press('Escape');
    await page.getByTestId('part-editor').waitFor({ state: 'detached' });
    await withModule(page, '/deck/store.ts', (m) => m.useDocumentStore.getState().undo());
  }

  // Rail: scrolled from top to bottom and back in steps of one thumbnail's height.
  const scroll = await page.evaluate(async (n) => {
    const rail = document.querySelector('.rail-list');
    const step = (rail.querySelector('[data-testid="rail-item"]')?.getBoundingClientRect().height ?? 100) + 12;
    const times = [];
    for (let i = 0; i < n; i++) {
      for (const dir of [1, -1]) {
        for (let k = 0; k < 12; k++) {
          times.push(await window.workOf(() => (rail.scrollTop += dir * step * 3)));
        }
      }
    }
    return times;
  }, rounds);

  console.log(`editor page, ${SLIDES}-slide structured deck, ${rounds} rounds, main-thread work through the next two frames`);
  console.log(`  open the deck                 median ${ms(median(open))}  p95 ${ms(p95(open))}`);
  console.log(`  one key typed in a title      median ${ms(median(keys))}  p95 ${ms(p95(keys))}  (${keys.length} keys)`);
  console.log(`  rail scrolled by 3 slides     median ${ms(median(scroll))}  p95 ${ms(p95(scroll))}  (${scroll.length} steps)`);
  const rises = sizes.map((s) => s.filter((v, i) => i > 0 && v > s[i - 1] + 0.01).length);
  const distinct = sizes.map((s) => new Set(s.map((v) => v.toFixed(2))).size);
  console.log(`  title size while typing: ${sizes[0].length} keys, ${distinct[0]} sizes, rises ${rises.join(',')}, from ${sizes[0][0]} to ${sizes[0].at(-1)} px`);
  console.log(`  sizes: ${sizes[0].map((v) => v.toFixed(1)).join(' ')}`);
} finally {
  await browser.close();
  await server.close();
}

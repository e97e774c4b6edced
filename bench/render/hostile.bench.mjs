// Decks from strangers against the same decks with ordinary values, drawn as editing stages on the
// page built as the editor is, in Debian's chromium and in WebKitGTK; and the slide rail redrawn
// after a one-character edit on a 200-slide deck against drawing one thumbnail. Prints medians and
// ratios (goal: hostile within 3x of ordinary and under 1 s in WebKitGTK); never fails on a time.
// Run: dbus-run-session -- node bench/render/hostile.bench.mjs [rounds] [chromium|webkit|both]
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const frontend = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'frontend');
const { buildHostilePage, removeBuild, serveHostilePage } = await import(join(frontend, 'render', 'fixtures', 'hostileServer.mjs'));

const rounds = Number(process.argv[2] ?? 3);
const engines = (process.argv[3] ?? 'both') === 'both' ? ['chromium', 'webkit'] : [process.argv[3]];
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (n) => `${n.toFixed(1).padStart(8)} ms`;

/** Runs `fn` source in the page of the engine. */
async function openEngine(engine, url) {
  if (engine === 'chromium') {
    const { launchChromium } = await import(join(frontend, 'e2e-browser', 'chromium.mjs'));
    const browser = await launchChromium();
    const page = await browser.newPage({ viewport: { width: 1520, height: 1000 } });
    await page.goto(url);
    await page.waitForSelector('body[data-hostile-ready="1"]', { state: 'attached', timeout: 120_000 });
    return { run: (fn, ...args) => page.evaluate(fn, args), close: () => browser.close() };
  }
  const { openWebKit, unavailableReason } = await import(join(frontend, 'e2e-browser', 'webkit', 'harness.mjs'));
  const reason = unavailableReason();
  if (reason) throw new Error(reason);
  const webkit = await openWebKit({ width: 1520, height: 1000 });
  await webkit.session.setScriptTimeout(600_000);
  await webkit.session.navigate(url);
  await webkit.session.waitFor(() => document.body.dataset.hostileReady === '1', { timeout: 120_000, what: 'the page' });
  return { run: (fn, ...args) => webkit.session.execute(`return (${fn}).call(null, arguments[0]);`, args), close: () => webkit.close() };
}

const outDir = await buildHostilePage();
const served = await serveHostilePage(outDir);
try {
  for (const engine of engines) {
    let page;
    try {
      page = await openEngine(engine, served.url);
    } catch (error) {
      console.log(`\n${engine}: skipped (${error.message})`);
      continue;
    }
    try {
      console.log(`\n${engine}: editing stages of each deck, median of ${rounds}`);
      console.log('deck              ordinary      hostile   ratio');
      const names = await page.run(() => window.hostile.names);
      for (const name of names) {
        const times = await page.run(async ([n, r]) => {
          const out = { ordinary: [], hostile: [] };
          await window.hostile.draw(n, 'ordinary');
          for (let i = 0; i < r; i++) {
            out.ordinary.push(await window.hostile.draw(n, 'ordinary'));
            out.hostile.push(await window.hostile.draw(n, 'hostile'));
          }
          window.hostile.clear();
          return out;
        }, name, rounds);
        const o = median(times.ordinary);
        const h = median(times.hostile);
        console.log(`${name.padEnd(16)}${ms(o)} ${ms(h)}  ${(h / o).toFixed(2)}x`);
      }
      const rail = await page.run(([r]) => window.hostile.railEdit(200, r), Math.max(rounds * 3, 9));
      const edit = median(rail.edit);
      const one = median(rail.one);
      console.log(`rail of 200 thumbnails, one-character edit: ${ms(edit)}`);
      console.log(`one thumbnail drawn:                        ${ms(one)}`);
      console.log(`ratio rail edit / one thumbnail:            ${(edit / one).toFixed(2)}x`);
      console.log(`thumbnails redrawn per edit:                ${median(rail.redrawn)} of 200`);
    } finally {
      await page.close();
    }
  }
} finally {
  await served.close();
  removeBuild(outDir);
}

// Imported slides drawn as the file says, in Debian's chromium: Office families draw with bundled
// faces of their metrics, each paragraph's lines follow its own runs, numbers count per level, a
// 4:3 deck's background picture stays in the slide's frame, and text starts at the file's top inset.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchChromium } from './chromium.mjs';
import { frontendDir, startViteServer } from './viteServer.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

let server;
let browser;
let page;
const problems = [];

before(async () => {
  // The fixture configuration serves the bundled fonts and stands in for the host's font route.
  const started = await startViteServer('e2e-browser/fidelity/index.html', { configFile: join(frontendDir, 'render', 'fixtures', 'vite.config.ts') });
  server = started.server;
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1200, height: 800 } });
  page.on('console', (msg) => {
    if (msg.type() === 'error') problems.push(`${msg.type()}: ${msg.text()}`);
  });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  // Stored media come back from the page that stored them.
  await page.route('https://media.test/**', async (route) => {
    const data = await page.evaluate((url) => window.fixture.storedMedia(url), route.request().url());
    await (data === null ? route.abort() : route.fulfill({ body: Buffer.from(data, 'base64'), contentType: 'image/png' }));
  });
  // The first load compiles the page's modules, which takes a while on a busy machine.
  await openPageAndWait(page, started.url, 'body[data-ready]', { what: 'the fidelity page' });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const EMU = 12700;
const run = (text, size, font = '') =>
  `<a:r><a:rPr lang="en-US" sz="${size * 100}">${font ? `<a:latin typeface="${font}"/>` : ''}</a:rPr><a:t>${text}</a:t></a:r>`;

// The drawn width of the stage's first run, beside the width of the same text set in each named font
// list: which face drew it.
function drawnBeside(text, px, families) {
  return page.evaluate(
    async ({ text, px, families }) => {
      await document.fonts.ready;
      const measure = (family) => {
        const span = document.createElement('span');
        span.style.cssText = `font: ${px}px ${family}; white-space: pre; position: absolute`;
        span.textContent = text;
        document.body.append(span);
        const width = span.getBoundingClientRect().width;
        span.remove();
        return width;
      };
      const drawn = document.querySelector('[data-testid="stage"] [data-p] span').getBoundingClientRect().width;
      return { drawn, ...Object.fromEntries(Object.entries(families).map(([name, family]) => [name, measure(family)])) };
    },
    { text, px, families },
  );
}

function loadedFace(family) {
  return page.evaluate(
    (family) => [...document.fonts].some((face) => face.family.replace(/"/g, '') === family && face.status === 'loaded'),
    family,
  );
}

/** Draws a one-slide package of the given shapes; gives each drawn element's box and text lines. */
function drawShapes(shapes, extra = {}) {
  return page.evaluate(
    async ({ shapes, extra }) => {
      const { draw, sp } = window.fixture;
      await draw({ slides: [{ tree: shapes.map((s) => sp(s)).join('') }], ...extra });
      const rect = (el) => el.getBoundingClientRect();
      return [...document.querySelectorAll('[data-testid="stage"] .sv-el')].map((el) => ({
        box: rect(el).toJSON(),
        paragraphs: [...el.querySelectorAll('[data-p]')].map((p) => ({
          box: rect(p).toJSON(),
          // Each line of each run with visible text.
          lines: [...p.querySelectorAll('span')].filter((s) => s.textContent.trim() !== '').flatMap((s) => [...s.getClientRects()].map((r) => r.toJSON())),
        })),
      }));
    },
    { shapes, extra },
  );
}

describe('imported text', () => {
  it('draws three 20 pt title lines in a box of a 44 pt default, as paragraphs or as breaks', async () => {
    const lines = ['One', 'Two', 'Three'];
    const box = { ph: '<p:ph type="title"/>', cx: 400 * EMU, cy: 100 * EMU };
    const [paragraphs, breaks] = await drawShapes([
      { ...box, x: 20 * EMU, y: 20 * EMU, text: lines.map((t) => `<a:p>${run(t, 20)}</a:p>`).join('') },
      { ...box, x: 20 * EMU, y: 200 * EMU, text: `<a:p>${lines.map((t) => run(t, 20)).join('<a:br><a:rPr lang="en-US" sz="2000"/></a:br>')}</a:p>` },
    ]);
    for (const el of [paragraphs, breaks]) {
      const drawn = el.paragraphs.flatMap((p) => p.lines);
      assert.equal(drawn.length, 3);
      for (const line of drawn) assert.ok(line.bottom <= el.box.bottom + 0.5, `a line ends at ${line.bottom}, below the box at ${el.box.bottom}`);
    }
  });

  it('keeps a wrapped paragraph above the next one when the text is taller than its box', async () => {
    const [el] = await drawShapes([
      { x: 20 * EMU, y: 20 * EMU, cx: 200 * EMU, cy: 30 * EMU, text: `<a:p>${run('How do we measure the evaluation?', 20)}</a:p><a:p>${run('Next bullet', 20)}</a:p>` },
    ]);
    const [first, second] = el.paragraphs;
    assert.ok(first.lines.length >= 2, 'the first paragraph wraps');
    assert.ok(first.lines.at(-1).bottom <= second.lines[0].top + 0.5, 'the wrapped line lies over the next paragraph');
  });

  it('numbers 1, 2, 3 around deeper bullets', async () => {
    const numbered = (t) => `<a:p><a:pPr><a:buAutoNum type="arabicPeriod"/></a:pPr>${run(t, 18)}</a:p>`;
    const bullet = (t) => `<a:p><a:pPr lvl="1"><a:buChar char="&#8226;"/></a:pPr>${run(t, 18)}</a:p>`;
    await drawShapes([{ cx: 400 * EMU, cy: 300 * EMU, text: numbered('First') + bullet('a') + bullet('b') + numbered('Second') + bullet('c') + numbered('Third') }]);
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    const markers = nodes.filter((n) => n.role?.value === 'ListMarker').map((n) => n.name?.value.trim());
    assert.deepEqual(markers, ['1.', '•', '•', '2.', '•', '3.']);
  });

  it('numbers paragraphs marked up without their numbers as the file does, as the edit box marks them', async () => {
    // The edit box gives paragraphs only their list kind and level; the stylesheet alone numbers them.
    await drawShapes([]);
    const markers = await page.evaluate(async () => {
      const box = document.createElement('div');
      box.className = 'sv-text';
      for (const [bullet, text] of [['bullet', 'a'], ['bullet', 'b'], ['bullet', 'c'], ['number', 'First'], ['number', 'Second'], ['', 'Plain'], ['number', 'Again']]) {
        const p = document.createElement('div');
        p.setAttribute('data-p', '');
        if (bullet) p.setAttribute('data-bullet', bullet);
        p.textContent = text;
        box.append(p);
      }
      document.querySelector('[data-testid="stage"]').append(box);
      await new Promise((resolve) => requestAnimationFrame(resolve));
    }).then(async () => {
      const cdp = await page.context().newCDPSession(page);
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      await cdp.detach();
      return nodes.filter((n) => n.role?.value === 'ListMarker').map((n) => n.name?.value.trim());
    });
    assert.deepEqual(markers, ['•', '•', '•', '1.', '2.', '1.']);
  });

  for (const [name, bodyPr, top] of [
    ['no top inset', ' lIns="91440" tIns="0"', 0],
    ['the default top inset', '', 3.6],
  ]) {
    it(`starts the first line at ${name}, not at the left inset`, async () => {
      const size = 20;
      const [el] = await drawShapes([{ x: 100 * EMU, y: 100 * EMU, cx: 300 * EMU, cy: 100 * EMU, bodyPr, text: `<a:p>${run('Top', size, 'Calibri')}</a:p>` }]);
      const offset = el.paragraphs[0].lines[0].top - el.box.top;
      // Only the half-leading of the line (0.1 em in Carlito) lies above the glyphs.
      assert.ok(offset >= top - 0.5 && offset <= top + 0.12 * size, `the text starts ${offset} px below the box top`);
    });
  }
});

describe('text in shapes', () => {
  // Each preset's text rectangle: a rounded corner's text keeps clear of the corner, an ellipse's
  // text sits in the inscribed rectangle; lines break inside it as the file's program breaks them.
  const fill = '<a:solidFill><a:srgbClr val="DDEEFF"/></a:solidFill>';
  for (const [geom, lines] of [['rect', 2], ['roundRect', 3]]) {
    it(`breaks "No Outline Format" in a 72 pt ${geom} into ${lines} lines`, async () => {
      const [el] = await drawShapes([
        { cx: 72 * EMU, cy: 72 * EMU, geom: `<a:prstGeom prst="${geom}"><a:avLst/></a:prstGeom>`, spPr: fill, text: `<a:p>${run('No Outline Format', 12, 'Calibri')}</a:p>` },
      ]);
      // A space at a line's end gives a rectangle of its own: lines are counted by their tops.
      assert.equal(new Set(el.paragraphs[0].lines.map((line) => Math.round(line.top))).size, lines);
    });
  }

  it("keeps an ellipse's text inside the inscribed rectangle", async () => {
    const [el] = await drawShapes([
      { cx: 200 * EMU, cy: 100 * EMU, geom: '<a:prstGeom prst="ellipse"><a:avLst/></a:prstGeom>', spPr: fill, text: `<a:p>${run('Wide words that wrap', 18, 'Calibri')}</a:p>` },
    ]);
    const text = el.paragraphs[0].box;
    // 1 - cos 45° of each half axis, then the default 7.2 pt inset.
    assert.ok(Math.abs(text.left - el.box.left - (100 * 0.29289 + 7.2)) < 0.6, `the text starts ${text.left - el.box.left} px in`);
    assert.ok(Math.abs(el.box.right - text.right - (100 * 0.29289 + 7.2)) < 0.6, `the text ends ${el.box.right - text.right} px before the edge`);
  });
});

describe('Office families', () => {
  it('draws a run set in Calibri with the bundled Carlito and its widths', async () => {
    const text = 'Quarterly revenue, margins and headcount';
    await drawShapes([{ cx: 900 * EMU, cy: 100 * EMU, text: `<a:p>${run(text, 40, 'Calibri')}</a:p>` }]);
    const widths = await drawnBeside(text, 40, { carlito: 'Carlito', fallback: 'sans-serif' });
    const bundled = await loadedFace('Carlito');
    assert.ok(bundled, 'the page loaded the bundled Carlito');
    assert.ok(Math.abs(widths.drawn - widths.carlito) < 0.5, `drawn ${widths.drawn} px, Carlito ${widths.carlito} px`);
    assert.ok(Math.abs(widths.drawn - widths.fallback) > 0.02 * widths.fallback, 'the fallback face has other widths');
  });
});

describe('families the system lacks', () => {
  // The stack's bundled script faces draw only their scripts, so Latin text takes the generic family.
  it('draws Latin text of a missing family with the generic family, and its Korean with the script face', async () => {
    const latin = 'Quarterly revenue, margins and headcount';
    await drawShapes([{ cx: 900 * EMU, cy: 200 * EMU, text: `<a:p>${run(latin, 40, 'Verdana')}</a:p><a:p>${run('분기별 매출', 40, 'Verdana')}</a:p>` }]);
    await page.evaluate(() => document.fonts.load('40px "Noto Sans KR"', '분기별 매출'));
    const drawn = await drawnBeside(latin, 40, { generic: 'system-ui, sans-serif', scriptFace: '"Noto Sans KR"' });
    const koreanGlyphs = await loadedFace('Noto Sans KR Script Glyphs');
    assert.ok(Math.abs(drawn.drawn - drawn.generic) < 0.5, `drawn ${drawn.drawn} px, generic family ${drawn.generic} px`);
    assert.ok(Math.abs(drawn.drawn - drawn.scriptFace) > 0.02 * drawn.drawn, 'the Korean face has other widths');
    assert.ok(koreanGlyphs, 'the Korean line drew with the bundled Korean face');
  });

  for (const [family, generic] of [['Consolas', 'monospace']]) {
    it(`draws a missing ${family} with the generic ${generic} family, as its kind`, async () => {
      const text = 'Quarterly revenue, margins and headcount';
      // One line at 30 pt even in a monospaced face.
      await drawShapes([{ cx: 900 * EMU, cy: 100 * EMU, text: `<a:p>${run(text, 30, family)}</a:p>` }]);
      const widths = await drawnBeside(text, 30, { generic, sans: 'sans-serif' });
      assert.ok(Math.abs(widths.drawn - widths.generic) < 0.5, `drawn ${widths.drawn} px, ${generic} ${widths.generic} px`);
      assert.ok(Math.abs(widths.drawn - widths.sans) > 0.02 * widths.sans, 'the sans face has other widths');
    });
  }
});

describe('decks of another shape', () => {
  it('keeps a 4:3 background picture inside the slide frame, with plain bands beside it', async () => {
    await page.evaluate(async () => {
      const { draw, relType, solidPng } = window.fixture;
      const png = new Uint8Array(await solidPng('#FF0000', 40, 30));
      const bg = '<p:bg><p:bgPr><a:blipFill><a:blip r:embed="rI"/><a:stretch><a:fillRect/></a:stretch></a:blipFill></p:bgPr></p:bg>';
      await draw({
        size: { cx: 9144000, cy: 6858000 },
        slides: [{ bg, rels: [{ id: 'rI', type: relType('image'), target: '../media/image1.png' }] }],
        extra: { 'ppt/media/image1.png': png },
      });
      await Promise.all([...document.images].map((img) => img.decode().catch(() => undefined)));
    });
    const shot = (await page.locator('[data-testid="stage"] .sv').screenshot()).toString('base64');
    const points = [[60, 270], [115, 270], [125, 270], [480, 10], [835, 530], [845, 270], [900, 270]];
    const colours = await page.evaluate(({ shot, points }) => window.fixture.pixelsOf(shot, points), { shot, points });
    assert.deepEqual(colours, ['#FFFFFF', '#FFFFFF', '#FF0000', '#FF0000', '#FF0000', '#FFFFFF', '#FFFFFF']);
    assert.deepEqual(problems, []);
  });
});

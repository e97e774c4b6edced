// The curated templates' slides as the editor draws them, beside what the export writes for them,
// in Debian's chromium with the skins' faces: no word is broken inside on screen (the written file
// never breaks one), an agenda that shares the slide with a photo stacks its heading above the
// list as the file does, a stats or timeline photo takes its skin's mode rather than the band, a
// bleed photo lies under a dark scrim with light text, and a closing slide beside a photo is
// left-aligned as in the file.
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
  const started = await startViteServer('pptx/testing/templateSlides/index.html', {
    configFile: join(frontendDir, 'design', 'gallery', 'fixture', 'vite.config.ts'),
  });
  server = started.server;
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1000, height: 800 } });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  // The skins' faces load once the slides use them.
  await openPageAndWait(page, started.url, 'body[data-ready="1"]', { what: 'the template slides and their faces', faces: true });
  await page.evaluate(() => document.fonts.ready);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

describe('curated template slides', () => {
  it('break no word inside, on any slide of any curated template', async () => {
    const broken = await page.evaluate(() => {
      const found = [];
      for (const slide of document.querySelectorAll('[data-template]')) {
        const walker = document.createTreeWalker(slide.querySelector('.deck-body'), NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
          // A break after a hyphen, dash or slash is a line break between words.
          for (const match of node.data.matchAll(/[^\s\-\u2010-\u2014/]+/g)) {
            const range = document.createRange();
            range.setStart(node, match.index);
            range.setEnd(node, match.index + match[0].length);
            const lines = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
            if (lines.size > 1) found.push(`${slide.dataset.template} ${slide.dataset.position} (${slide.dataset.layout}): "${match[0]}"`);
          }
        }
      }
      return found;
    });
    assert.deepEqual(problems, []);
    assert.deepEqual(broken, []);
  });

  it('stack an agenda beside a photo: the heading above the list, which takes the body\'s width', async () => {
    const agendas = await page.evaluate(() =>
      [...document.querySelectorAll('[data-layout="agenda"]')]
        .filter((slide) => slide.querySelector('.deck-photo') !== null)
        .map((slide) => ({
          template: slide.dataset.template,
          head: slide.querySelector('.deck-agenda-head').getBoundingClientRect().toJSON(),
          list: slide.querySelector('.deck-agenda-list').getBoundingClientRect().toJSON(),
        })),
    );
    assert.ok(agendas.length > 0);
    for (const a of agendas) {
      assert.ok(a.head.bottom <= a.list.top + 1, `${a.template}: heading above the list`);
      assert.ok(a.list.width >= a.head.width - 1, `${a.template}: the list as wide as the heading`);
    }
  });

  it('place the photo of stats and timeline slides in the box of their skin\'s mode', async () => {
    const slides = await page.evaluate(() =>
      [...document.querySelectorAll('[data-layout="stats"], [data-layout="timeline"]')].flatMap((slide) => {
        const mode = slide.dataset.mode;
        const photo = slide.querySelector('.deck-photo')?.getBoundingClientRect();
        if (!mode || !photo) return [];
        const frame = slide.querySelector('.deck-stage').getBoundingClientRect();
        return [{ name: `${slide.dataset.template} ${slide.dataset.layout}`, mode, height: photo.height / frame.height }];
      }),
    );
    assert.ok(slides.some((s) => s.mode !== 'band'));
    for (const s of slides) {
      // A band is 300 of the slide's 1080 units high; every other mode is far taller.
      if (s.mode === 'band') assert.ok(Math.abs(s.height - 300 / 1080) < 0.01, `${s.name}: a band`);
      else assert.ok(s.height > 0.5, `${s.name}: ${s.mode} photo ${(s.height * 100).toFixed(0)} % of the slide high`);
    }
  });

  it('lay a dark scrim and light text over a bleed photo on every skin, light ones too', async () => {
    const slides = page.locator('[data-mode="bleed"]');
    const count = await slides.count();
    assert.ok(count > 0);
    for (let i = 0; i < count; i++) {
      const slide = slides.nth(i);
      const name = `${await slide.getAttribute('data-template')} ${await slide.getAttribute('data-layout')}`;
      const png = (await slide.screenshot()).toString('base64');
      const { picture, heading } = await slide.evaluate(async (el, png) => {
        const img = new Image();
        img.src = 'data:image/png;base64,' + png;
        await img.decode();
        const canvas = Object.assign(document.createElement('canvas'), { width: img.naturalWidth, height: img.naturalHeight });
        const ctx = canvas.getContext('2d');
        ctx.drawImage(img, 0, 0);
        const { data } = ctx.getImageData(0, 0, canvas.width, canvas.height);
        let sum = 0;
        for (let o = 0; o < data.length; o += 4) sum += (0.2126 * data[o] + 0.7152 * data[o + 1] + 0.0722 * data[o + 2]) / 255;
        const [r, g, b] = getComputedStyle(el.querySelector('.deck-h, .deck-quote-text')).color.match(/\d+/g).map(Number);
        return { picture: sum / (data.length / 4), heading: (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255 };
      }, png);
      assert.ok(picture < 0.45, `${name}: the slide is dark (mean luminance ${picture.toFixed(2)})`);
      assert.ok(heading > 0.9, `${name}: the heading is light (${heading.toFixed(2)})`);
    }
  });

  it('align a closing slide left when a photo stands beside its text', async () => {
    const closings = await page.evaluate(() =>
      [...document.querySelectorAll('[data-layout="closing"]')].flatMap((slide) => {
        const photo = slide.querySelector('.deck-photo')?.getBoundingClientRect();
        const stage = slide.querySelector('.deck-stage').getBoundingClientRect();
        // A photo over the whole slide or across its top leaves the text the full width.
        if (!photo || photo.width > stage.width * 0.9) return [];
        const body = slide.querySelector('.deck-body').getBoundingClientRect();
        const title = document.createRange();
        title.selectNodeContents(slide.querySelector('.deck-h'));
        return [{ template: slide.dataset.template, body: body.left, title: title.getClientRects()[0].left }];
      }),
    );
    assert.ok(closings.length > 0);
    for (const c of closings) assert.ok(Math.abs(c.title - c.body) < 2, `${c.template}: title starts at the body's left edge (${c.title} vs ${c.body})`);
  });
});

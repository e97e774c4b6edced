// The AI assistant in the real window against the real test service and a private keyring, in one
// program session: the brief chat from a starter chip to a created deck (one undo step), the four
// slide rewrites, the credit badge, the deck saved as .pptx (reopened, and converted by LibreOffice),
// that file as company template for the next deck, a job whose file was replaced meanwhile, the plan
// and credit errors with their buttons, and another user finding an empty panel.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { setTimeout as sleep } from 'node:timers/promises';
import { startSession } from './webdriver.mjs';
import { byTestId, chord, click, CONTROL, newBlank, SHIFT, typeInto, waitFor as waitInPage, waitForSavedFile, waitWhileAdvancing } from './pageActions.mjs';
import { inPage } from './page.mjs';
import { convertToPdf } from './libreoffice.mjs';
import { startKeyring, TestService } from './accountPeers.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const binary = path.join(repo, 'build', 'test', 'tessaron-slides');

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-ai-'));
const files = path.join(root, 'files');
fs.mkdirSync(files);
// The native file dialogs' answers, read by the test build.
const dialogs = path.join(root, 'dialogs.json');
fs.writeFileSync(dialogs, '{}');
const answer = (answers) => fs.writeFileSync(dialogs, JSON.stringify(answers));
const ADA = { email: 'ada@example.org', password: 'ada password 1' };
const BOB = { email: 'bob@example.org', password: 'bob password 2' };
const START_CREDITS = 100_000;
// The badge shows credits of a thousand tokens.
const START_BADGE = START_CREDITS / 1000;
const texts = {
  getCredits: 'Get credits',
  upgrade: 'Upgrade',
  waitsInWebDecks: 'The file these slides were made for is no longer open. They wait among your web decks in the cloud browser.',
  declined: 'The AI could not finish this request. Please try again.',
};

let service;
let keyring;
let session;

/** waitFor that tells, when it fails, what the window showed. */
async function waitFor(condition, timeoutMs = 60_000) {
  try {
    return await waitInPage(session, `(${condition})`, timeoutMs);
  } catch (error) {
    const shown = await session.execute('return document.body.innerText.replace(/\\s+/g, " ").slice(0, 2000);').catch(() => '?');
    throw new Error(`${error.message}\nthe window showed: ${shown}`);
  }
}

const count = (selector) => `document.querySelectorAll(${JSON.stringify(selector)}).length`;

// The service may plan a deck for a while between two answers on a busy machine.
const JOB_STALL_MS = 120_000;

/**
 * Waits for a generating job to end with `slides` slides in the rail, as long as the editor keeps
 * asking the service about it or slides keep arriving.
 */
function jobEnded(slides) {
  const rail = count('[data-testid="rail-item"]');
  return waitWhileAdvancing(session, `!${byTestId('ai-job')} && ${rail} === ${slides}`, {
    pageProgress: rail,
    progress: async () => (await service.requests()).length,
    what: `the job to end with ${slides} slides`,
    unit: 'slides in the rail',
    stallMs: JOB_STALL_MS,
  });
}
const railCount = () => inPage(session, `return ${count('[data-testid="rail-item"]')};`);
// The badge's number ("94.5 credits"), in the page.
const BADGE = `parseFloat((${byTestId('ai-credits')}?.textContent ?? '').replace(/[^\\d.]/g, ''))`;
const credits = () => inPage(session, `return ${BADGE};`);
// The slide the canvas draws, without the editing layers over it: `prop` of a copy of it, in the page.
const drawnSlide = (prop) =>
  `(() => { const sv = document.querySelector('[data-testid="stage"] .sv'); if (!sv) return null;
     const copy = sv.cloneNode(true); copy.querySelectorAll('.canvas-layer').forEach((layer) => layer.remove()); return copy.${prop}; })()`;
const stageText = async () => {
  const drawn = await inPage(session, `return ${drawnSlide('innerHTML')};`);
  assert.ok(drawn, 'the canvas draws a slide');
  // The title fitting marks a short title whenever it measures it, so where that mark stands among
  // the attributes says nothing about the slide.
  return drawn.replaceAll(' data-short=""', '');
};
const errorBox = () =>
  inPage(session, `const box = ${byTestId('ai-error')};
    return box ? { text: box.textContent, buttons: [...box.querySelectorAll('button')].map((b) => b.textContent.trim()) } : null;`);

/** Each slide as the rail names it and the canvas draws its text, in rail order. */
async function slidesShown() {
  const ids = await inPage(session, `return [...document.querySelectorAll('.rail-item')].map((item) => item.dataset.slideId);`);
  const shown = [];
  for (const [i, id] of ids.entries()) {
    await click(session, `.rail-item[data-slide-id="${id}"] [data-testid="rail-item"]`);
    await waitFor(`${byTestId('status-slide')}?.textContent.startsWith('Slide ${i + 1} of')`);
    await sleep(200);
    shown.push(
      await inPage(
        session,
        `return { name: document.querySelector('.rail-item[data-slide-id="${id}"] [data-testid="rail-item"]').getAttribute('aria-label'),
                  text: ${drawnSlide('textContent')} };`,
      ),
    );
  }
  return shown;
}

function pdfPages(file) {
  return Number(/^Pages:\s+(\d+)/m.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
}

async function signIn({ email, password }) {
  await click(session, '[data-testid="account-sign-in"]');
  await waitFor(byTestId('signin-dialog'));
  await typeInto(session, '[data-testid="signin-email"]', email);
  await typeInto(session, '[data-testid="signin-password"]', password);
  await click(session, '[data-testid="signin-submit"]');
  await waitFor(`${byTestId('status-account')}?.textContent === 'Signed in as ${email}' && !${byTestId('signin-dialog')}`);
}

async function signOut() {
  await click(session, '[data-testid="account-menu"]');
  await waitFor(byTestId('sign-out'));
  await click(session, '[data-testid="sign-out"]');
  await waitFor(byTestId('account-sign-in'));
}

/** Waits for the assistant's next answer after `before` answers, with nothing left thinking. */
const answered = (before) => waitFor(`${count('[data-testid="ai-msg-assistant"]')} > ${before} && !${byTestId('ai-thinking')}`);

async function clickQuickReply() {
  const before = await inPage(session, `return ${count('[data-testid="ai-msg-assistant"]')};`);
  await click(session, '[data-testid="ai-quick-reply"]');
  await answered(before);
}

/** Agrees a brief from a starter chip in a fresh conversation, answering until the summary shows. */
async function planBrief() {
  await waitFor(byTestId('ai-chip-pitch'));
  await click(session, '[data-testid="ai-chip-pitch"]');
  await answered(0);
  for (let replies = 0; replies < 4 && !(await inPage(session, `return ${byTestId('ai-summary')} !== null;`)); replies++) {
    await clickQuickReply();
  }
  await waitFor(byTestId('ai-summary'));
}

describe('the AI assistant in the real window', () => {
  before(async () => {
    service = new TestService(path.join(root, 'service'), ['--ai-credits', String(START_CREDITS), '--ai-job-polls', '3']);
    await service.start();
    await service.addUser(ADA.email, ADA.password, 'Ada');
    await service.addUser(BOB.email, BOB.password, 'Bob');
    keyring = await startKeyring(path.join(root, 'keyring'));
    session = await startSession({
      binary,
      env: {
        ...process.env,
        APPDATA: path.join(root, 'appdata'),
        XDG_CACHE_HOME: path.join(root, 'cache'),
        DBUS_SESSION_BUS_ADDRESS: keyring.address,
        TESSARON_API_URL: service.url,
        TESSARON_TEST_DIALOGS: dialogs,
      },
    });
    await session.setScriptTimeout(180_000);
    await newBlank(session);
  });

  after(async () => {
    await session?.quit();
    await service?.stop();
    keyring?.stop();
    fs.rmSync(root, { recursive: true, force: true });
  });

  it('plans a deck from a starter chip and creates it in place of the starter deck as one undo step', async () => {
    await signIn(ADA);
    await chord(session, [CONTROL, 'j']);
    await waitFor(`${byTestId('ai-panel')} && ${byTestId('ai-credits')} && ${byTestId('ai-chip-pitch')}`);
    assert.equal(await credits(), START_BADGE);
    const starterStage = await stageText();

    await planBrief();
    const afterChat = await credits();
    assert.ok(afterChat < START_BADGE, `three chat replies spend credits: ${afterChat}`);
    const slideCount = Number(await inPage(session, `return ${byTestId('ai-slide-count')}.value;`));
    assert.ok(slideCount >= 5 && slideCount <= 20, `slide count ${slideCount}`);

    await click(session, '[data-testid="ai-generate"]');
    await waitFor(byTestId('ai-job'));
    // The job box counts the seconds while the service is still working.
    const seconds = async () => Number(/(\d+)s/.exec(await inPage(session, `return ${byTestId('ai-job')}?.textContent ?? '';`))?.[1] ?? -1);
    const first = await seconds();
    await waitFor(`(/(\\d+)s/.exec(${byTestId('ai-job')}?.textContent ?? '')?.[1] ?? -1) > ${first} || !${byTestId('ai-job')}`);
    assert.ok(first >= 0, 'the job box shows its seconds');
    await jobEnded(slideCount);
    assert.equal(await errorBox(), null);
    await waitFor(`${BADGE} < ${afterChat}`);

    // One undo brings the starter deck back, one redo the generated slides.
    await chord(session, [CONTROL, 'z']);
    await waitFor(`${count('[data-testid="rail-item"]')} === 1`);
    assert.equal(await stageText(), starterStage);
    await chord(session, [CONTROL, 'y']);
    await waitFor(`${count('[data-testid="rail-item"]')} === ${slideCount}`);
  });

  it('rewrites a structured slide with each of the four actions, spending credits each time', async () => {
    await click(session, '[data-testid="tab-ai"]');
    const ids = await inPage(session, `return [...document.querySelectorAll('.rail-item')].map((item) => item.dataset.slideId);`);
    const select = async (id) => {
      await click(session, `.rail-item[data-slide-id="${id}"] [data-testid="rail-item"]`);
      await waitFor(`document.querySelector('.rail-item[data-slide-id="${id}"] [aria-current="true"]')`);
      await sleep(200);
    };
    const structured = [];
    for (const id of ids.slice(1)) {
      await select(id);
      if (await inPage(session, `return !${byTestId('rb-ai-simplify')}.disabled;`)) structured.push(id);
    }
    assert.ok(structured.length > 0, 'a generated slide is structured');
    const slides = await railCount();
    // Each action, from the slide as generated, on the first slide it has something to change on; one
    // undo takes it back. A slide already in the action's form may come back as it was, and one the
    // built-in planner has too little on for the action is declined at no cost.
    for (const action of ['simplify', 'emphasize', 'expand', 'visualize']) {
      let changed = null;
      let declinedEverywhere = true;
      for (const id of structured) {
        await select(id);
        const original = await stageText();
        const originalText = await inPage(session, `return ${drawnSlide('textContent')};`);
        const spent = await credits();
        // A box left by the last declined action is marked, so only a new one counts.
        await inPage(session, `const box = ${byTestId('ai-error')}; if (box) box.dataset.stale = '1'; return null;`);
        await click(session, `[data-testid="rb-ai-${action}"]`);
        await waitFor(`${BADGE} < ${spent} || (${byTestId('ai-error')} && !${byTestId('ai-error')}.dataset.stale)`);
        await waitFor(`!${byTestId('rb-ai-simplify')}.disabled`);
        const declined = await errorBox();
        if (declined) {
          assert.ok(declined.text.includes(texts.declined), `${action}: ${declined.text}`);
          assert.equal(await credits(), spent, `a declined ${action} costs nothing`);
          assert.equal(await stageText(), original, `a declined ${action} leaves the slide`);
          continue;
        }
        declinedEverywhere = false;
        assert.equal(await railCount(), slides, `${action} keeps the slide count`);
        assert.ok(await inPage(session, `return document.querySelector('.rail-item[data-slide-id="${id}"] [aria-current="true"]') !== null;`), `${action} rewrites the slide in place`);
        const now = await stageText();
        if (now === original) continue;
        changed = id;
        await chord(session, [CONTROL, 'z']);
        await waitFor(`${drawnSlide('textContent')} === ${JSON.stringify(originalText)}`).catch((error) => {
          throw new Error(`one undo did not take back ${action}: ${error.message}`);
        });
        break;
      }
      // The built-in planner charts measured values only: on generated slides that hold none, every
      // visualize is declined at no cost, which the loop above has checked.
      assert.ok(changed || (action === 'visualize' && declinedEverywhere), `${action} changed none of the generated slides`);
    }
  });

  it('saves the generated deck as .pptx that reopens equal and converts with one page per slide', async () => {
    const target = path.join(files, 'Generated.pptx');
    answer({ save: target, open: target });
    const shown = await slidesShown();
    await chord(session, [CONTROL, SHIFT, 's']);
    await waitForSavedFile(session, target);
    await waitFor(`!document.title.startsWith('\u2022')`);

    await chord(session, [CONTROL, 'n']);
    await waitFor(`${count('[data-testid="rail-item"]')} === 1`);
    await chord(session, [CONTROL, 'o']);
    await waitFor(`${count('[data-testid="rail-item"]')} === ${shown.length}`);
    assert.deepEqual(await slidesShown(), shown);

    const pdf = await convertToPdf(target, files);
    assert.equal(pdfPages(pdf), shown.length);
  });

  it('saves the open .pptx as company template, picks it, and the next deck is made in it', async () => {
    // The reopened file started a fresh conversation.
    await waitFor(`!${byTestId('ai-msg-user')} && !${byTestId('ai-summary')}`);
    await planBrief();
    await waitFor(byTestId('ai-save-open-template'));
    await click(session, '[data-testid="ai-save-open-template"]');
    await waitFor(`!${byTestId('ai-save-open-template')} && document.querySelector('#ai-company-template')?.value`);
    const picked = await inPage(session, `return document.querySelector('#ai-company-template').value;`);
    const slides = await railCount();
    const slideCount = Number(await inPage(session, `return ${byTestId('ai-slide-count')}.value;`));
    await click(session, '[data-testid="ai-generate"]');
    await waitFor(byTestId('ai-job'));
    await jobEnded(slides + slideCount);
    assert.equal(await errorBox(), null);
    const sent = (await service.requests()).filter((r) => r.method === 'POST' && r.path === '/slides/generate').at(-1);
    const body = JSON.parse(sent.body);
    assert.equal(body.companyTemplateId, picked);
    assert.ok(body.style && typeof body.style === 'object', 'the request carries the template style');
  });

  it('leaves a file opened during a job unchanged and says where the deck waits', async () => {
    await click(session, '[data-testid="ai-generate"]');
    await waitFor(byTestId('ai-job'));
    await chord(session, [CONTROL, 'n']);
    await waitFor(byTestId('unsaved-dialog'));
    await click(session, '[data-testid="unsaved-discard"]');
    await waitFor(`${count('[data-testid="rail-item"]')} === 1`);
    const fresh = await stageText();
    await waitWhileAdvancing(session, `[...document.querySelectorAll('[data-sonner-toast]')].some((t) => t.textContent.includes(${JSON.stringify(texts.waitsInWebDecks)}))`, {
      progress: async () => (await service.requests()).length,
      what: 'the notice that the deck waits in web decks',
      unit: 'requests to the service',
      stallMs: JOB_STALL_MS,
    });
    assert.equal(await railCount(), 1);
    assert.equal(await stageText(), fresh);
    assert.equal(await inPage(session, `return ${byTestId('ai-job')} === null;`), true);
  });

  it('shows the plan error with Upgrade and the credit hold with Get credits', async () => {
    await planBrief();
    // The editor still has the earlier limits: the service refuses the brief's deck under the new plan.
    await service.control('POST', 'ai/account', { email: ADA.email, maxSlidesPerDeck: 3 });
    await click(session, '[data-testid="ai-generate"]');
    await waitFor(byTestId('ai-error'));
    const plan = await errorBox();
    assert.deepEqual(plan.buttons, [texts.upgrade], plan.text);
    assert.equal(await inPage(session, `return ${byTestId('ai-job')} === null;`), true);

    await service.control('POST', 'ai/account', { email: ADA.email, remaining: 0, maxSlidesPerDeck: null });
    const answers = await inPage(session, `return ${count('[data-testid="ai-msg-assistant"]')};`);
    await typeInto(session, '[data-testid="ai-input"]', 'Make it shorter');
    await click(session, '[data-testid="ai-send"]');
    await waitFor(`${byTestId('ai-error')} && !${byTestId('ai-thinking')} && ${byTestId('ai-error')}.textContent !== ${JSON.stringify(plan.text)}`);
    const hold = await errorBox();
    assert.deepEqual(hold.buttons, [texts.getCredits], hold.text);
    assert.equal(await inPage(session, `return ${count('[data-testid="ai-msg-assistant"]')};`), answers);
    await service.control('POST', 'ai/account', { email: ADA.email, remaining: START_CREDITS });
  });

  it('shows the next user an empty panel with their own credits', async () => {
    await signOut();
    await waitFor(`!${byTestId('ai-msg-user')}`);
    await signIn(BOB);
    if (!(await inPage(session, `return ${byTestId('ai-panel')} !== null;`))) await chord(session, [CONTROL, 'j']);
    await waitFor(`${byTestId('ai-panel')} && ${byTestId('ai-credits')} && ${byTestId('ai-chip-pitch')}`);
    await waitFor(`${BADGE} === ${START_BADGE}`);
    const left = await inPage(
      session,
      `return ['ai-msg-user', 'ai-msg-assistant', 'ai-summary', 'ai-error', 'ai-job', 'ai-quick-reply'].filter((id) => document.querySelector('[data-testid="' + id + '"]'));`,
    );
    assert.deepEqual(left, []);
  });
});

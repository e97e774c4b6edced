// The text rules in the engines that show the editor: WebKitGTK (MiniBrowser driven by
// WebKitWebDriver on a private Xvfb display) and, for comparison, Debian's chromium. Every case and a
// seeded corpus of mixed-script texts must give the same answers as in Node, whose segmenter and
// normaliser the unit tests run on. In CI a missing browser or display server is a failure.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { after, before, describe, it } from 'node:test';
import fc from 'fast-check';
import { launchChromium } from './chromium.mjs';
import { startHarnessServer } from './free-views/harnessServer.mjs';
import { inCI, missingPrograms, openWebKit } from './webkit/harness.mjs';
import { openPageAndWait } from './waitWithProgress.mjs';

const CHROMIUM = '/usr/bin/chromium';
const missingForWebKit = missingPrograms();
const missingForChromium = existsSync(CHROMIUM) ? [] : ['chromium'];

// Pieces that meet at cluster boundaries. Extenders of combining class 0 stay out of the conjunct
// pool: inside a conjunct chain they split by the engine's Unicode version, which the
// conjunct-chain cases cover.
const CONJUNCT_ATOMS = [
  'a', ' ', '\r', '\n', 'क', 'ष', 'त', 'र', '\u094d', 'ि', '\u093c', 'ক', '\u09cd', 'ষ', 'க', '\u0bcd', 'ஷ',
  'త', '\u0c4d', 'ర', 'ก', 'ำ', '\u0e49', '\u200d', '\u200c', '\u0301', '\u0332',
];
const EMOJI_ATOMS = [
  'a', ' ', '\r', '\n', '\r\n', 'é', 'e\u0301', '\u0301', '\u200d', '\ufe0f', '\ufe0e', '\u20e3', '1', '#',
  '👩', '💻', '🏽', '🏳', '🌈', '👍', '🏴', '\udb40\udc67', '\udb40\udc7f', '🇰', '🇷', '🇯', '🇵',
  '\u1100', '\u1161', '\u11ab', '가', '한', 'ก', 'ำ', '\ud83d', '\ude00', '\u212b', '\u0958',
];
const joined = (atoms, seed) =>
  fc.sample(fc.array(fc.constantFrom(...atoms), { minLength: 1, maxLength: 14 }).map((a) => a.join('')), { seed, numRuns: 400 });
const corpusTexts = [
  ...joined(CONJUNCT_ATOMS, 2101),
  ...joined(EMOJI_ATOMS, 2102),
  ...fc.sample(fc.string({ unit: 'grapheme', maxLength: 12 }), { seed: 2103, numRuns: 200 }),
  ...fc.sample(fc.string({ unit: 'binary', maxLength: 12 }), { seed: 2104, numRuns: 200 }),
];
const corpus = corpusTexts.map((text) => Array.from({ length: text.length }, (_, i) => text.charCodeAt(i)));

// Its own server: the text rules also run in Node through it.
const server = await startHarnessServer({ shared: false });
const pageUrl = new URL('e2e-browser/textrules/index.html', server.server.resolvedUrls.local[0]).href;
const runner = await server.server.ssrLoadModule('/e2e-browser/textrules/runCases.ts');
const inNode = {
  facts: runner.engineFacts(),
  cases: runner.runTextRuleCases(),
  corpus: runner.runCorpus(corpus),
};
const groups = [...new Set(inNode.cases.map((r) => r.group))];
const { CONJUNCT_CHAINS, SEGMENTER_RULES } = runner;
after(() => server.server.close());

const byGroup = (results, group) => results.filter((r) => r.group === group).map((r) => [r.name, r.actual]);

function corpusDifferences(results) {
  const differences = [];
  results.forEach((result, i) => {
    if (JSON.stringify(result) !== JSON.stringify(inNode.corpus[i])) {
      differences.push({ text: runner.show(corpusTexts[i]), engine: result, node: inNode.corpus[i] });
    }
  });
  return differences;
}

/**
 * The same checks for every browser: `load` opens the page, hands its clean-ups to `onClose` and
 * returns a caller of window.textRules.
 */
function sameAsNode(engineName, missing, load) {
  describe(`text rules in ${engineName}`, () => {
    if (missing.length > 0) {
      const reason = `${missing.join(', ')} not installed`;
      if (inCI) it('has its browser and display server', () => assert.fail(reason));
      else it(`runs in ${engineName}`, { skip: reason }, () => {});
      return;
    }

    let inEngine;
    const cleanups = [];
    before(async () => {
      const call = await load((cleanup) => cleanups.unshift(cleanup));
      inEngine = {
        facts: await call('facts'),
        cases: await call('cases'),
        corpus: await call('corpus', corpus),
      };
      console.log(`# ${engineName}: ${inEngine.facts.userAgent}; segmenter of ${inEngine.facts.segmenterRules}`);
    });
    after(async () => {
      for (const cleanup of cleanups) await cleanup();
    });

    it('has a grapheme segmenter that keeps Indic conjuncts whole', () => {
      assert.equal(inEngine.facts.segmenter, true, 'no Intl.Segmenter: the fallback splitter would serve');
      assert.ok(
        [SEGMENTER_RULES.u151, SEGMENTER_RULES.u16].includes(inEngine.facts.segmenterRules),
        `segmenter of ${inEngine.facts.segmenterRules}`,
      );
    });

    for (const group of groups) {
      it(`${group}: same results as Node`, (t) => {
        // Known and rare: left visible as a to-do instead of failing the run.
        const rules = [inEngine.facts.segmenterRules, inNode.facts.segmenterRules];
        if (group === CONJUNCT_CHAINS && rules[0] === SEGMENTER_RULES.u151 && rules[1] === SEGMENTER_RULES.u16) {
          t.todo(`${engineName} segments by ${inEngine.facts.segmenterRules}, Node by ${inNode.facts.segmenterRules}`);
        }
        assert.deepEqual(byGroup(inEngine.cases, group), byGroup(inNode.cases, group));
      });
    }

    it(`splits, cuts and cleans ${corpus.length} mixed-script texts as Node does`, () => {
      const differences = corpusDifferences(inEngine.corpus);
      assert.equal(inEngine.corpus.length, corpus.length);
      assert.deepEqual(differences.slice(0, 8), [], `${differences.length} texts differ; [grapheme lengths, cut to 3, cleaned to 5]`);
    });
  });
}

describe('text rules in Node', () => {
  for (const group of groups) {
    it(`${group}: expected results`, () => {
      const cases = inNode.cases.filter((r) => r.group === group);
      assert.deepEqual(
        cases.map((r) => [r.name, r.actual]),
        cases.map((r) => [r.name, r.expected]),
      );
    });
  }
});

sameAsNode('WebKitGTK', missingForWebKit, async (onClose) => {
  const { session, close } = await openWebKit({ width: 1280, height: 800 });
  onClose(close);
  await session.navigate(pageUrl);
  await session.waitForMark({ global: 'textRules' }, { what: 'the text-rules page in WebKitGTK' });
  return (name, arg) => session.execute((n, a) => window.textRules[n](a), name, arg ?? null);
});

sameAsNode('chromium', missingForChromium, async (onClose) => {
  const browser = await launchChromium();
  onClose(() => browser.close());
  const page = await browser.newPage();
  await openPageAndWait(page, pageUrl, { global: 'textRules' }, { what: 'the text-rules page' });
  await page.waitForFunction(() => window.textRules !== undefined);
  return (name, arg) => page.evaluate(([n, a]) => window.textRules[n](a), [name, arg ?? null]);
});

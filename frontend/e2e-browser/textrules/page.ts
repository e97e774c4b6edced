// Exposes the text-rule runner to the browser tests.
import { engineFacts, runCorpus, runTextRuleCases } from './runCases';

declare global {
  interface Window {
    textRules?: { facts: typeof engineFacts; cases: typeof runTextRuleCases; corpus: typeof runCorpus };
  }
}

window.textRules = { facts: engineFacts, cases: runTextRuleCases, corpus: runCorpus };

// The two executables of one build: the editor a user runs has no test hooks, so a dialog-answers
// file in its environment changes nothing; the test build answers its dialogs from that file.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { setTimeout as sleep } from 'node:timers/promises';
import { startTracedSession } from './webdriver.mjs';
import { inPage } from './page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const IGNORED = 'TESSARON_TEST_DIALOGS is ignored: this build has no test hooks';

async function startWithAnswers(t, binary) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaron-builds-'));
  const answers = path.join(root, 'dialogs.json');
  fs.writeFileSync(answers, JSON.stringify({ confirm: true }));
  const env = { ...process.env, APPDATA: path.join(root, 'appdata'), XDG_CACHE_HOME: path.join(root, 'cache'), TESSARON_TEST_DIALOGS: answers };
  const session = await startTracedSession({ binary, env, dir: root });
  t.after(() => session.quit());
  await session.setScriptTimeout(60_000);
  return { session, answers, stderr: () => fs.readFileSync(path.join(root, 'stderr'), 'utf8') };
}

describe('test hooks by build', () => {
  it('build/tessaron-slides ignores the dialog answers and says so', async (t) => {
    const { session, answers, stderr } = await startWithAnswers(t, path.join(repo, 'build', 'tessaron-slides'));
    // Without hooks the real dialog opens and waits for a person: ask without waiting for the answer.
    await inPage(session, `call('dialog:confirm', { message: 'Sure?' }); return null;`);
    for (let i = 0; i < 200 && !stderr().includes(IGNORED); i++) await sleep(100);
    assert.match(stderr(), new RegExp(IGNORED));
    assert.equal(fs.existsSync(answers + '.asked'), false);
  });

  it('build/test/tessaron-slides answers from them', async (t) => {
    const { session, answers, stderr } = await startWithAnswers(t, path.join(repo, 'build', 'test', 'tessaron-slides'));
    assert.equal(await inPage(session, `return (await call('dialog:confirm', { message: 'Sure?' })).body;`), true);
    assert.equal(fs.readFileSync(answers + '.asked', 'utf8').split('\n').filter(Boolean).length, 1);
    assert.doesNotMatch(stderr(), new RegExp(IGNORED));
  });
});

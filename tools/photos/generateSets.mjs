// Writes the template photo set tables (frontend/design/data/photoSets.json) from a fixed seed.
// Run: node tools/photos/generateSets.mjs [--check]   (same output on every run; --check only compares)
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { designIds, topicIds, cardlessTopics, firstNames, lastNames } from './setInputs.mjs';
import { mulberry32, randomDraws } from '../lib/seededRandom.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const outFile = join(root, 'frontend/design/data/photoSets.json');

const rand = mulberry32(20260417);
const { int, pick, shuffle } = randomDraws(rand);

// Ids look like the photo service's: a timestamp (10 or 13 digits) and a 12-digit hex hash.
const usedIds = new Set();
function newPhotoId(allowShort) {
  for (;;) {
    const hex = Array.from({ length: 12 }, () => '0123456789abcdef'[int(0, 15)]).join('');
    const stamp = allowShort && rand() < 0.14 ? String(int(1400000000, 1699999999)) : String(int(1450000000000, 1799999999999));
    const id = `photo-${stamp}-${hex}`;
    if (!usedIds.has(id)) {
      usedIds.add(id);
      return id;
    }
  }
}

// Topic photos: 466 distinct main photos over 486 slots (one in 4 sets, 3 in 3, 11 in 2).
const mainPool = Array.from({ length: 466 }, () => newPhotoId(true));
const mainTokens = [];
mainPool.forEach((id, i) => {
  const copies = i === 0 ? 4 : i <= 3 ? 3 : i <= 14 ? 2 : 1;
  for (let c = 0; c < copies; c++) mainTokens.push(id);
});
shuffle(mainTokens);
const topicIdsOf = topicIds.map((_, s) => mainTokens.slice(s * 6, s * 6 + 6));
// No set may hold a photo twice: swap repeats into other sets.
for (let s = 0; s < topicIdsOf.length; s++) {
  for (let p = 0; p < 6; p++) {
    while (topicIdsOf[s].indexOf(topicIdsOf[s][p]) !== p) {
      const t = int(0, topicIdsOf.length - 1);
      const q = int(0, 5);
      const a = topicIdsOf[s][p];
      const b = topicIdsOf[t][q];
      if (t === s || topicIdsOf[s].includes(b) || topicIdsOf[t].includes(a)) continue;
      topicIdsOf[s][p] = b;
      topicIdsOf[t][q] = a;
    }
  }
}

// Card photos: 265 distinct, 119 taken from the main photos (never twice), 146 only on cards.
const withCards = topicIds.map((id, s) => s).filter((s) => !cardlessTopics.includes(topicIds[s]));
const distinctCards = withCards.map(() => 1);
for (let extra = 265 - withCards.length; extra > 0; ) {
  const k = int(0, withCards.length - 1);
  if (distinctCards[k] < 5) {
    distinctCards[k]++;
    extra--;
  }
}
const usedAsCard = new Set();
let mainCardsLeft = 119;
let freshCardsLeft = 146;
const cardsOf = topicIds.map(() => []);
withCards.forEach((s, k) => {
  const want = distinctCards[k];
  const setsLeft = withCards.length - k;
  const chosen = [];
  for (let c = 0; c < want; c++) {
    const cardsLeftAfter = distinctCards.slice(k + 1).reduce((a, b) => a + b, 0) + (want - c - 1);
    const mustMain = freshCardsLeft === 0 || mainCardsLeft > cardsLeftAfter;
    const takeMain = mainCardsLeft > 0 && (mustMain || rand() < mainCardsLeft / (mainCardsLeft + freshCardsLeft));
    if (takeMain) {
      const own = topicIdsOf[s].filter((id) => !usedAsCard.has(id) && !chosen.includes(id));
      const pool = own.length && rand() < 0.75 ? own : mainPool.filter((id) => !usedAsCard.has(id) && !chosen.includes(id));
      const id = pick(pool);
      usedAsCard.add(id);
      chosen.push(id);
      mainCardsLeft--;
    } else {
      chosen.push(newPhotoId(true));
      freshCardsLeft--;
    }
  }
  void setsLeft;
  // Card layouts list the same photo several times; one topic fills all 19 slots.
  const length = k === 7 ? 19 : int(chosen.length, Math.min(19, chosen.length * 3 + 2));
  const cards = [...chosen];
  while (cards.length < length) cards.push(pick(chosen));
  cardsOf[s] = shuffle(cards);
});
if (mainCardsLeft !== 0 || freshCardsLeft !== 0) throw new Error('card photo counts do not add up');

// Design photos: 1,128 distinct, 18 of them also used by topics.
const topicPhotos = [...new Set([...topicIdsOf.flat(), ...cardsOf.flat()])];
const sharedWithDesigns = shuffle([...topicPhotos]).slice(0, 18);
const sharedSets = shuffle(designIds.map((_, i) => i)).slice(0, 18);
const designIdsOf = designIds.map(() => Array.from({ length: 6 }, () => null));
sharedSets.forEach((s, k) => {
  designIdsOf[s][int(0, 5)] = sharedWithDesigns[k];
});
for (const ids of designIdsOf) for (let p = 0; p < 6; p++) if (!ids[p]) ids[p] = newPhotoId(true);

// Bucket photos of generated templates: 5,192 distinct over 12,000 slots, each in 1 to 5 sets.
const bucketPool = Array.from({ length: 5192 }, () => 'gcs-' + newPhotoId(false));
const copies = bucketPool.map(() => {
  const r = rand();
  return r < 0.36 ? 1 : r < 0.6 ? 2 : r < 0.8 ? 3 : r < 0.92 ? 4 : 5;
});
copies[int(0, copies.length - 1)] = 5;
let total = copies.reduce((a, b) => a + b, 0);
while (total !== 12000) {
  const i = int(0, copies.length - 1);
  if (total > 12000 && copies[i] > 1 && copies[i] < 5) {
    copies[i]--;
    total--;
  } else if (total < 12000 && copies[i] < 4 && copies[i] > 1) {
    copies[i]++;
    total++;
  }
}
const bucketTokens = shuffle(bucketPool.flatMap((id, i) => Array(copies[i]).fill(id)));
const generatedIdsOf = Array.from({ length: 2000 }, (_, s) => bucketTokens.slice(s * 6, s * 6 + 6));
for (let s = 0; s < generatedIdsOf.length; s++) {
  for (let p = 0; p < 6; p++) {
    while (generatedIdsOf[s].indexOf(generatedIdsOf[s][p]) !== p) {
      const t = int(0, generatedIdsOf.length - 1);
      const q = int(0, 5);
      const a = generatedIdsOf[s][p];
      const b = generatedIdsOf[t][q];
      if (t === s || generatedIdsOf[s].includes(b) || generatedIdsOf[t].includes(a)) continue;
      generatedIdsOf[s][p] = b;
      generatedIdsOf[t][q] = a;
    }
  }
}

// Photographers: 4,257 distinct names, one per photo owner.
const names = [];
const nameSet = new Set();
while (names.length < 4257) {
  const name = `${pick(firstNames)} ${pick(lastNames)}`;
  if (!nameSet.has(name)) {
    nameSet.add(name);
    names.push(name);
  }
}
shuffle(names);
let nextName = 0;
const takeName = () => nextName++;
const photographer = new Map();

// Designs: six photographers per set, or five where the last two photos come from one shoot.
const fiveNameSets = new Set(shuffle(designIds.map((_, i) => i)).slice(0, 94));
designIdsOf.forEach((ids, s) => {
  ids.forEach((id, p) => {
    if (p === 5 && fiveNameSets.has(s)) photographer.set(id, photographer.get(ids[4]));
    else photographer.set(id, takeName());
  });
});
for (const id of topicPhotos) if (!photographer.has(id)) photographer.set(id, takeName());

// Generated: photographers in runs over first appearances; the first set is one photographer's.
const bucketOrder = [...new Set(generatedIdsOf.flat())];
const runs = [6];
const restRuns = 4257 - nextName - 1;
const runLengths = Array(restRuns).fill(1);
for (let extra = bucketOrder.length - 6 - restRuns; extra > 0; ) {
  const k = int(0, restRuns - 1);
  if (runLengths[k] < 4) {
    runLengths[k]++;
    extra--;
  }
}
runs.push(...runLengths);
let cursor = 0;
for (const length of runs) {
  const who = takeName();
  for (let i = 0; i < length; i++) photographer.set(bucketOrder[cursor++], who);
}
if (cursor !== bucketOrder.length || nextName !== 4257) throw new Error('photographer counts do not add up');

const creditsOf = (photos) => [...new Set(photos.map((id) => photographer.get(id)))];

const localIds = [...new Set([...designIdsOf.flat(), ...topicPhotos])];
const localIndex = new Map(localIds.map((id, i) => [id, i]));
const bucketIndex = new Map(bucketOrder.map((id, i) => [id, i]));

const data = {
  names,
  localIds,
  bucketIds: bucketOrder,
  topic: topicIds.map((key, s) => [
    key,
    topicIdsOf[s].map((id) => localIndex.get(id)),
    cardsOf[s].map((id) => localIndex.get(id)),
    creditsOf([...topicIdsOf[s], ...cardsOf[s]]),
  ]),
  design: designIds.map((key, s) => [key, designIdsOf[s].map((id) => localIndex.get(id)), creditsOf(designIdsOf[s])]),
  generated: generatedIdsOf.map((ids) => [ids.map((id) => bucketIndex.get(id)), creditsOf(ids)]),
};

const lines = [
  '{',
  `"names": ${JSON.stringify(data.names)},`,
  `"localIds": ${JSON.stringify(data.localIds)},`,
  `"bucketIds": ${JSON.stringify(data.bucketIds)},`,
  `"topic": [\n${data.topic.map((r) => JSON.stringify(r)).join(',\n')}\n],`,
  `"design": [\n${data.design.map((r) => JSON.stringify(r)).join(',\n')}\n],`,
  `"generated": [\n${data.generated.map((r) => JSON.stringify(r)).join(',\n')}\n]`,
  '}',
];
const text = lines.join('\n') + '\n';
if (process.argv.includes('--check')) {
  const same = readFileSync(outFile, 'utf8') === text;
  console.log(same ? 'photo sets: committed table is up to date' : 'photo sets: committed table differs from the generator');
  process.exit(same ? 0 : 1);
}
writeFileSync(outFile, text);
console.log(`wrote ${outFile}: ${localIds.length} local, ${bucketOrder.length} bucket photos, ${names.length} names`);

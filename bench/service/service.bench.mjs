// The Tessaron service under load: 50 clients that each sign in, refresh their session and list a
// folder, over and over for 20 s, against the same clients asking for a route that does not exist
// (the server's bare round trip). Prints rates, median, 95th and 99th percentile times and every
// failure by kind; then, each on a fresh service, its memory under an endless chunked framing and
// under 40 unknown callers' 30 MiB bodies, and a real sign-in's time while 64 connections of another
// address post sign-ins for unknown emails. Then what one signed-in client can hold (review.mjs):
// peak memory under huge-title listings and empty-array styles (and what stays resident once idle), how long a stalled body and answer
// keep their connection, database growth under a refresh flood, and a client of another address's
// answered requests while five addresses hold every slot; with `--before PATH` each of these also
// runs against that build first, for a before/after pair. Never fails on a time.
// Then what one hostile client takes from another user (signInShares.mjs): b's right password under
// others' wrong ones, b's sign-in under floods of the password threads, b's connections while pipelined
// sign-ins hold every slot, b's transfers while slow uploads of one account hold the body budget, and
// framings that smuggle a second request; and what one account can take from another (shares.mjs:
// model, database, readers, uploads arriving at once).
// Run: node bench/service/service.bench.mjs [seconds] [clients]
//      [road,chunks,bodies,flood,listings,styles,stall,refresh,slots,lockout,hashes,ghosts,queued,uploads,framing,model,database,readers,arriving]
//      [--binary PATH] [--before PATH]   (TESSARON_SERVICE_BINARY: another default build)
// `serviceLoad` is also the third figure of bench/cloud.
import { scryptSync } from 'node:crypto';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { anonymousBodies, chunkFlood, signInDuringFlood } from './hostile.mjs';
import { percentile } from './percentile.mjs';
import { emptyArrayStyles, hugeTitleListings, refreshFlood, slotsHeldByFewAddresses, stalledTransfers } from './review.mjs';
import { serviceBinary, startService } from './service.mjs';
import { databaseHold, modelFlood, parallelUploads, slowReaders } from './shares.mjs';
import { lockout, madeUpEmailFlood, ownAccountFlood, pipelinedSlots, slowUploads, smuggling } from './signInShares.mjs';

/**
 * `clients` loops that run `steps` in turn until `seconds` have passed. Resolves with the times of
 * each step (ms), the failures by kind ("step: status" or "step: error text") and the wall time.
 */
export async function loadRun(steps, { seconds, clients }) {
  const times = Object.fromEntries(steps.map(([name]) => [name, []]));
  const failures = new Map();
  const fail = (kind) => failures.set(kind, (failures.get(kind) ?? 0) + 1);
  const started = performance.now();
  const end = started + seconds * 1000;
  async function client() {
    const state = {};
    while (performance.now() < end) {
      for (const [name, step] of steps) {
        const t = performance.now();
        const outcome = await step(state).catch((error) => String(error?.cause?.code ?? error?.name ?? error));
        times[name].push(performance.now() - t);
        if (outcome !== true) {
          // The rest of the round needs what this step gives: start the next round instead.
          fail(`${name}: ${outcome}`);
          break;
        }
      }
    }
  }
  await Promise.all(Array.from({ length: clients }, client));
  return { times, failures, wallSeconds: (performance.now() - started) / 1000 };
}

// The editor's host gives up on a service request after 30 s: a slower answer is an error to a user.
const CLIENT_TIMEOUT_MS = 30_000;

/** The sign-in, refresh and listing road of one client, each step true or what went wrong. */
export function accountRoad(base, email, password) {
  const signal = () => AbortSignal.timeout(CLIENT_TIMEOUT_MS);
  const post = (route, body) =>
    fetch(base + route, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body), signal: signal() });
  const answer = async (reply, state) => {
    const body = await reply.json().catch(() => null);
    if (!reply.ok) return `${reply.status} ${body?.code ?? ''}`.trim();
    Object.assign(state, body);
    return true;
  };
  return [
    ['login', async (s) => answer(await post('/auth/login', { email, password }), s)],
    ['refresh', async (s) => answer(await post('/auth/refresh', { refreshToken: s.refreshToken }), s)],
    ['list', async (s) => {
      const reply = await fetch(base + '/storage/list?path=', { headers: { authorization: `Bearer ${s.accessToken}` }, signal: signal() });
      await reply.arrayBuffer();
      return reply.ok || String(reply.status);
    }],
  ];
}

/**
 * What one password check costs on this machine now: scrypt at the service's default cost, in this
 * process (median of 3, ms). Sign-ins are bound by it; it tells a busy machine from a slow service.
 */
export function scryptMs() {
  const times = [];
  for (let i = 0; i < 3; i++) {
    const started = performance.now();
    scryptSync('bench password', 'sixteen byte salt', 32, { N: 32768, r: 8, p: 1, maxmem: 64 * 1024 * 1024 });
    times.push(performance.now() - started);
  }
  return percentile(times, 0.5);
}

/** Prints one run: all requests, then each step. */
export function printRun(label, { times, failures, wallSeconds }, { seconds, clients }) {
  const all = Object.values(times).flat();
  const errors = [...failures.values()].reduce((a, b) => a + b, 0);
  const ms = (n) => `${n.toFixed(1).padStart(7)} ms`;
  console.log(`${label}: ${clients} clients, ${seconds} s (${wallSeconds.toFixed(1)} s with the last round)`);
  console.log(`  all        ${(all.length / wallSeconds).toFixed(1).padStart(8)} requests/s  median ${ms(percentile(all, 0.5))}  p95 ${ms(percentile(all, 0.95))}  p99 ${ms(percentile(all, 0.99))}  errors ${errors}`);
  for (const [name, xs] of Object.entries(times)) {
    console.log(`  ${name.padEnd(10)} ${(xs.length / wallSeconds).toFixed(1).padStart(8)}/s           median ${ms(percentile(xs, 0.5))}  p95 ${ms(percentile(xs, 0.95))}  p99 ${ms(percentile(xs, 0.99))}`);
  }
  for (const [kind, n] of failures) console.log(`  failed ${n}x: ${kind}`);
}

/** Figures of the account road under load: rates, p99 and errors. */
export async function serviceLoad(service, options) {
  const run = await loadRun(accountRoad(service.base, service.email, service.password), options);
  const all = Object.values(run.times).flat();
  return {
    ...run,
    requestsPerSecond: all.length / run.wallSeconds,
    p99: percentile(all, 0.99),
    errors: [...run.failures.values()].reduce((a, b) => a + b, 0),
  };
}

/** `--name value` pairs out of the arguments; the rest stay positional. */
function splitArguments(args) {
  const flags = {};
  const positional = [];
  for (let i = 0; i < args.length; i++) {
    if (args[i].startsWith('--')) flags[args[i].slice(2)] = args[++i];
    else positional.push(args[i]);
  }
  return { flags, positional };
}

// What one account can take from another (shares.mjs): the model threads, the database, the memory budget.
const sharePhases = {
  model: ["another user's deck open while one account keeps calls to a 5 s model in flight", 'goal: as quick as alone',
    modelFlood, (r) => Object.entries(r).map(([name, x]) => `${name}: median ${x.median.toFixed(0)} ms, worst ${x.worst.toFixed(0)} ms (flood: ${x.flood})`).join('; ')],
  database: ["another user's GET /storage/info while one account lists the last page of a 20,000-entry folder or searches", 'goal p95 < 300 ms',
    databaseHold, (r) => ['64 last-page listings', '16 searches finding nothing'].map((name) =>
      `${name}: p95 ${r[name].p95.toFixed(0)} ms, median ${r[name].median.toFixed(0)} ms (one alone ${r[name].floodAlone.toFixed(0)} ms; ${r[name].flood})`).join('; ')],
  readers: ['peak memory, 64 slow readers of a 29 MiB download and 64 of its thumbnail (16 MiB unpacked)', 'goal < 600 MiB',
    slowReaders, (r) => `${r.peakMiB.toFixed(0)} MiB (${r.beforeMiB.toFixed(0)} MiB before the readers)`],
  arriving: ['peak memory, 16 uploads of 30 MB arriving at once from 4 accounts and addresses', 'goal < 200 MiB',
    parallelUploads, (r) => `${r.peakMiB.toFixed(0)} MiB (${r.beforeMiB.toFixed(0)} MiB before the uploads; answers: ${r.statuses})`],
};

const seconds = (s) => (Number.isFinite(s) ? `${s.toFixed(1)} s` : Number.isNaN(s) ? 'n/a' : 'still held at the cap');

// Each review figure: its label, its goal, the measurement and how one result reads.
const reviewPhases = {
  listings: ['peak memory, 8 parallel listings of 32 decks titled one letter + 1.7 M combining marks', 'goal < 600 MiB',
    hugeTitleListings, (r) => `${r.peakMiB.toFixed(0)} MiB, ${r.idleMiB.toFixed(0)} MiB idle 3 s later (decks made: ${r.created}; listings: ${r.listed}; largest answer ${r.largestAnswerMiB.toFixed(1)} MiB)`],
  styles: ['peak memory, 16 parallel 4 MiB deck styles of nested empty arrays', 'goal < 600 MiB',
    emptyArrayStyles, (r) => `${r.peakMiB.toFixed(0)} MiB, ${r.idleMiB.toFixed(0)} MiB idle 3 s later (answers: ${r.answered})`],
  stall: ['a 31.5 MB upload stalled after its first MiB is held / a download left after 1 MiB is held', 'goal < 30 s',
    stalledTransfers, (r) => `${seconds(r.bodySeconds)} / ${seconds(r.answerSeconds)}`],
  refresh: ['database growth, 8 sessions refreshing without pause for 15 s', 'goal < 1 MiB',
    refreshFlood, (r) => `${Math.max(0, r.grownMiB).toFixed(2)} MiB (answers: ${r.answers})`],
  slots: ['requests of a client at another address answered while 5 addresses hold and reopen 128 heads each', 'goal >= 36 of 40',
    slotsHeldByFewAddresses, (r) => `${r.answered} of ${r.requests} (${r.statuses}; ${r.opened} connections opened by the holders)`],
  lockout: ["b's right password refused from b's address after 11 wrong ones from one address, then one every 3 s from new ones", 'goal 0 refused',
    lockout, (r) => `${r.refused} of ${r.tries} refused (slowest answer ${r.worst.toFixed(0)} ms)`],
  hashes: ["b's sign-in while 64 connections of one address sign in to their own account", 'goal p95 < 2 s',
    ownAccountFlood, (r) => `p95 ${r.p95.toFixed(0)} ms, worst ${r.worst.toFixed(0)} ms (${r.statuses}; ${r.sent} flood answers)`],
  ghosts: ["b's sign-in while 180 sign-ins with made-up emails from 9 addresses go on", 'goal p95 < 2 s',
    madeUpEmailFlood, (r) => `p95 ${r.p95.toFixed(0)} ms, worst ${r.worst.toFixed(0)} ms (${r.statuses}; ${r.sent} flood answers)`],
  queued: ["b's new connections turned away while 512 connections of 4 addresses pipeline sign-ins", 'goal 0 of 10',
    pipelinedSlots, (r) => `${r.turnedAway} of ${r.tries} (${r.statuses})`],
  uploads: ["b's 1 MiB upload / 200 KiB download while one account sends 20 uploads of 31.5 MB at 10 KiB/s from 5 addresses; a 1 MiB body at 10 KiB/s held", 'goal 200/200; < 60 s',
    slowUploads, (r) => `${r.bAnswers} (the account's uploads refused: ${r.malloryRefused} of ${r.uploads}); ${seconds(r.trickleSeconds)}`],
  framing: ['answers to a framing followed by a second request on one connection', 'goal one 400 each',
    smuggling, (r) => Object.entries(r).map(([name, answers]) => `${name}: ${answers}`).join('; ')],
  ...sharePhases,
};

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const { flags, positional } = splitArguments(process.argv.slice(2));
  const binary = flags.binary ?? serviceBinary;
  const options = { seconds: Number(positional[0] ?? 20), clients: Number(positional[1] ?? 50) };
  const phases = new Set((positional[2] ?? 'road,chunks,bodies,flood,listings,styles,stall,refresh,slots,lockout,hashes,ghosts,queued,uploads,framing,model,database,readers,arriving').split(','));
  const service = phases.has('road') ? await startService({ binary }) : null;
  if (service) try {
    console.log(`one scrypt password check (N=32768, r=8) on this machine now: ${scryptMs().toFixed(0)} ms`);
    const nowhere = async () => {
      const reply = await fetch(service.base + '/bench-nowhere');
      await reply.arrayBuffer();
      return reply.status === 404 || String(reply.status);
    };
    const baseline = await loadRun([['404', nowhere]], options);
    printRun('baseline (unknown route)', baseline, options);
    const road = await serviceLoad(service, options);
    printRun('sign-in, refresh, listing', road, options);
    const bare = percentile(baseline.times['404'], 0.5);
    for (const name of ['login', 'refresh', 'list']) {
      console.log(`  ${name} median / bare round trip: ${(percentile(road.times[name], 0.5) / bare).toFixed(1)}x`);
    }
  } finally {
    await service.stop();
  }
  const fresh = async (measure, build = binary) => {
    const one = await startService({ binary: build });
    try {
      return await measure(one);
    } finally {
      await one.stop();
    }
  };
  if (phases.has('chunks')) {
    const chunks = await fresh((s) => chunkFlood(s, { connections: 4, seconds: 10 }));
    console.log(`chunk flood (4 connections, "1;" and endless extension, 10 s): memory +${chunks.grownMiB.toFixed(0)} MiB, ${chunks.closedByService} of 4 closed by the service`);
  }
  if (phases.has('bodies')) {
    const bodies = await fresh((s) => anonymousBodies(s, { count: 40, mib: 30, seconds: 60 }));
    console.log(`40 uploads of 30 MiB without a token: memory +${bodies.grownMiB.toFixed(0)} MiB, ${bodies.closedByService} of 40 closed by the service`);
  }
  if (phases.has('flood')) {
    const flood = await fresh((s) => signInDuringFlood(s, { connections: 64, tries: 3 }));
    const answers = [...flood.flood].map(([status, n]) => `${n}x ${status || 'error'}`).join(', ');
    console.log(`real sign-in during a 64-connection sign-in flood from another address: median ${flood.median.toFixed(0)} ms, worst ${flood.worst.toFixed(0)} ms (statuses ${flood.real.join(' ')}); the flood got ${answers}`);
  }
  const builds = flags.before ? [['before', flags.before], ['after', binary]] : [['this build', binary]];
  for (const [name, [label, goal, measure, show]] of Object.entries(reviewPhases)) {
    if (!phases.has(name)) continue;
    console.log(`${label} (${goal}):`);
    for (const [which, build] of builds) {
      // The share phases start the services they need themselves.
      const result = name in sharePhases ? await measure(build) : await fresh(measure, build);
      console.log(`  ${which.padEnd(10)} ${show(result)}`);
    }
  }
}

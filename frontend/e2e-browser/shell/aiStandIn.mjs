// The service's AI routes for browser tests, over the account stand-in: prices, limits, credits,
// the company library, a chat that asks one question and then is ready, and generation jobs that
// stay pending. `state` records the request bodies; `hold` delays a route until its promise settles.
import { accountStandIn } from './accountStandIn.mjs';
import { failure } from './standInHost.mjs';

const quickReplies = ['Investors', 'Customers', 'The team', 'Partners', 'Press', 'Board'];

export function aiStandIn({ user, templates = [], organizations = [], remaining = 50_000, hold = {}, ...account } = {}) {
  const base = accountStandIn({ user, restored: user, ...account });
  const state = { ...base.state, chats: [], generated: [], polls: 0 };
  const held = (name) => hold[name] ?? Promise.resolve();
  const accountRequest = base.handlers.api_request;

  function chatReply(body) {
    const asked = body.messages.filter((m) => m.role === 'user');
    const first = asked[0]?.content ?? '';
    const ready = asked.length >= 2;
    return {
      message: ready ? 'Here is the plan. Create it when you are ready.' : 'Who will watch it?',
      brief: {
        topic: first.slice(0, 80),
        purpose: 'pitch',
        audience: ready ? asked[1].content : null,
        language: 'en',
        slideCount: 8,
        keyPoints: ready ? ['Problem', 'Solution', 'Market'] : [],
        tone: null,
      },
      quickReplies: ready ? [] : quickReplies,
      ready,
      remaining: remaining - 2000 * asked.length,
    };
  }

  async function api_request(args) {
    const { method, path, body } = args;
    if (!state.signedIn) return failure(401, 'NOT_SIGNED_IN');
    const route = `${method} ${new URL(path, 'http://service').pathname}`;
    switch (route) {
      case 'GET /slides/pricing':
        return { chat: 2000, generate: 10_000 };
      case 'GET /slides/me/limits':
        return { maxSlidesPerDeck: null, freeDeckTrial: false };
      case 'GET /token-history/token-usage':
        return { effectiveRemaining: remaining, remaining };
      case 'GET /company-library':
        return { templates };
      case 'GET /organizations':
        return { organizations };
      case 'POST /slides/chat':
        state.chats.push(body);
        await held('chat');
        return chatReply(body);
      case 'POST /slides/generate':
        state.generated.push(body);
        await held('generate');
        return { id: 'job-' + state.generated.length };
      default:
        break;
    }
    const use = /^POST \/company-library\/templates\/([^/]+)\/use$/.exec(route);
    if (use) return { template: templates.find((t) => t.id === decodeURIComponent(use[1])) ?? null };
    const job = /^GET \/slides\/(job-\d+)$/.exec(route);
    if (job) {
      state.polls += 1;
      return { id: job[1], title: 'Job', status: 'pending', content: null };
    }
    return accountRequest(args);
  }

  return { handlers: { ...base.handlers, api_request }, state };
}

// The host's account and cloud commands as the editor sees them, over an in-memory account: one
// user with a password, a storage tree of files and the service's web decks. Every answer is a
// handler for openEditor; `state` shows what the page did.
import { failure } from './standInHost.mjs';

const UPDATED = '2026-03-04T10:00:00Z';

/** A storage tree from paths: folders come from the paths' segments; a file's bytes are its value. */
function listFolder(files, folder) {
  const prefix = folder === '' ? '' : folder + '/';
  const seen = new Map();
  for (const path of Object.keys(files)) {
    if (!path.startsWith(prefix)) continue;
    const rest = path.slice(prefix.length);
    const cut = rest.indexOf('/');
    const name = cut < 0 ? rest : rest.slice(0, cut);
    const isDirectory = cut >= 0;
    const itemPath = prefix + name + (isDirectory ? '/' : '');
    if (!seen.has(itemPath)) seen.set(itemPath, { name, path: itemPath, isDirectory, updated: UPDATED });
  }
  return [...seen.values()];
}

/**
 * `user` signs in with `password`; `provider` answers a browser sign-in (a user, or a code to fail
 * with); `files` maps storage paths to bytes; `decks` are web decks ({ id, title, status, content }).
 */
export function accountStandIn({ user, password = 'secret', restored = null, provider = user, files = {}, decks = [], hold = {} } = {}) {
  const state = {
    uploads: [],
    fetched: [],
    signedIn: restored !== null,
    files: { ...files },
    avatar: { spec: 'fox.c07.happy', source: 'avatar', photoUrl: null, imageUrl: 'https://img.example/fox.c07.happy.webp' },
  };
  const held = (name) => hold[name] ?? Promise.resolve();
  const needsSession = () => (state.signedIn ? null : failure(401, 'NOT_SIGNED_IN'));
  const handlers = {
    auth_restore: () => restored,
    auth_login: async (args) => {
      await held('auth_login');
      if (args.email !== user.email || args.password !== password) return failure(401, 'INVALID_CREDENTIALS');
      state.signedIn = true;
      return user;
    },
    auth_provider_login: async () => {
      await held('auth_provider_login');
      if (typeof provider === 'string') return failure(400, provider);
      state.signedIn = true;
      return provider;
    },
    auth_provider_cancel: () => null,
    auth_logout: () => {
      state.signedIn = false;
      return null;
    },
    api_request: ({ method, path, body }) => {
      const refused = needsSession();
      if (refused) return refused;
      const url = new URL(path, 'http://service');
      if (method === 'GET' && url.pathname === '/storage/list') {
        const folder = url.searchParams.get('path') ?? '';
        const items = listFolder(state.files, folder);
        return items.length === 0 && folder !== '' ? failure(404, 'NOT_FOUND') : { items, currentPath: folder, hasMore: false };
      }
      if (method === 'GET' && url.pathname === '/storage/search') {
        const q = (url.searchParams.get('q') ?? '').toLowerCase();
        const items = Object.keys(state.files)
          .filter((path) => path.toLowerCase().includes(q))
          .map((path) => ({ name: path.split('/').pop(), path, isDirectory: false, updated: UPDATED }));
        return { items, currentPath: '', hasMore: false };
      }
      if (url.pathname === '/users/me/avatar' && (method === 'GET' || method === 'PATCH')) {
        if (method === 'PATCH') state.avatar = { ...state.avatar, ...body, imageUrl: `https://img.example/${body.spec ?? state.avatar.spec}.webp` };
        return state.avatar;
      }
      if (method === 'GET' && url.pathname === '/slides/my') return { items: decks.map(({ content, ...summary }) => summary) };
      const deck = /^\/slides\/([^/]+)$/.exec(url.pathname);
      if (method === 'GET' && deck) return decks.find((d) => d.id === decodeURIComponent(deck[1])) ?? failure(404, 'SLIDE_NOT_FOUND');
      return failure(400, 'PATH_NOT_ALLOWED');
    },
    cloud_upload: async (headers, body) => {
      await held('cloud_upload');
      const refused = needsSession();
      if (refused) return refused;
      const path = (headers['x-folder'] ? headers['x-folder'] + '/' : '') + headers['x-name'];
      state.uploads.push({ path, bytes: body });
      state.files[path] = body;
      return { path };
    },
    cloud_download: ({ path }) => needsSession() ?? (state.files[path] ? { bytes: state.files[path] } : failure(404, 'NOT_FOUND')),
    cloud_thumbnail: ({ path }) => needsSession() ?? (state.files[path] ? { bytes: state.files[path] } : failure(404, 'NOT_FOUND')),
    cloud_fetch_asset: ({ path, updated }) => {
      const refused = needsSession();
      if (refused) return refused;
      state.fetched.push({ path, updated });
      const ext = path.split('.').pop().toLowerCase().replace('jpeg', 'jpg');
      return '0123456789abcdef0123456789abcdef.' + ext;
    },
  };
  return { handlers, state };
}

// The MCP TypeScript SDK from the editor's own packages, the client the whole-program tests speak with.
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const frontendRequire = createRequire(path.join(repo, 'frontend', 'package.json'));
const sdk = (sub) => import(pathToFileURL(frontendRequire.resolve(`@modelcontextprotocol/sdk/${sub}`)).href);

export const { Client } = await sdk('client/index.js');
export const { StreamableHTTPClientTransport } = await sdk('client/streamableHttp.js');
export const { StdioClientTransport } = await sdk('client/stdio.js');

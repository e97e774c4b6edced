// @vitest-environment jsdom
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { renderInLocale, type Mounted } from '../editor/controls/renderInLocale.test-util';
import type { McpStatus } from './connectionTexts';
import { McpPanel } from './McpPanel';

const host = vi.hoisted(() => ({
  status: null as unknown,
  setResult: null as unknown,
  fail: new Set<string>(),
  calls: [] as { name: string; args?: unknown }[],
  toasts: [] as string[],
  gate: Promise.resolve() as Promise<unknown>,
}));

vi.mock('../host/commands', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../host/commands')>()),
  invokeCommand: vi.fn(async (name: string, args?: unknown) => {
    host.calls.push({ name, args });
    if (host.fail.has(name)) throw new Error('refused');
    if (name === 'mcp_status') {
      await host.gate;
      return host.status;
    }
    return host.setResult;
  }),
}));
vi.mock('sonner', () => ({
  toast: Object.assign((t: string) => host.toasts.push(t), {
    error: (t: string) => host.toasts.push('error:' + t),
    success: (t: string) => host.toasts.push('success:' + t),
  }),
}));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const on: McpStatus = { enabled: true, running: true, port: 47815, url: 'http://127.0.0.1:47815/mcp', token: 'k'.repeat(64), exe: "/opt/my app's/tessaron-slides" };
const off: McpStatus = { enabled: false, running: false, port: null, url: null, token: null, exe: null };

let view: Mounted;
const q = (id: string) => view.container.querySelector(`[data-testid="${id}"]`) as HTMLElement | null;
const settle = () => act(async () => {
  await new Promise((r) => setTimeout(r, 0));
});

beforeEach(() => {
  host.calls.length = 0;
  host.toasts.length = 0;
  host.fail.clear();
});
afterEach(() => view?.unmount());

describe('connection panel', () => {
  it('shows the running endpoint and the settings to copy', async () => {
    host.status = on;
    view = await renderInLocale(<McpPanel />);
    await settle();
    expect(q('mcp-state')!.textContent).toBe('Listening on this computer only (port 47815)');
    expect(q('mcp-toggle')!.getAttribute('aria-checked')).toBe('true');
    expect(q('mcp-code-command')!.textContent).toBe(`claude mcp add tessaron-slides -- '/opt/my app'\\''s/tessaron-slides' --mcp`);
    expect(JSON.parse(q('mcp-desktop-config')!.textContent!).mcpServers['tessaron-slides'].command).toBe(on.exe);
    expect(q('mcp-http-config')!.textContent).toBe(`URL: ${on.url}\nAuthorization: Bearer ${on.token}`);
    expect(q('mcp-new-address')).toBeNull();
  });

  it('says the address and key must be copied again after a move, until a new key is made', async () => {
    host.status = { ...on, port: 40001, url: 'http://127.0.0.1:40001/mcp', newAddressAndKey: true };
    view = await renderInLocale(<McpPanel />);
    await settle();
    expect(q('mcp-new-address')!.textContent).toBe(
      'Another program was using the saved port, so the address and key changed. Copy them again into apps that connect over HTTP; apps that use --mcp need no change.',
    );
    expect(q('mcp-http-config')!.textContent).toBe(`URL: http://127.0.0.1:40001/mcp\nAuthorization: Bearer ${on.token}`);
    host.setResult = { ...on, token: 'n'.repeat(64), newAddressAndKey: false };
    await act(async () => q('mcp-reset')!.click());
    await settle();
    expect(q('mcp-new-address')).toBeNull();
  });

  it('waits for the status with the switch disabled, then switches and shows failures as a toast', async () => {
    host.status = off;
    let answer = () => {};
    host.gate = new Promise<void>((r) => (answer = r));
    view = await renderInLocale(<McpPanel />);
    expect((q('mcp-toggle') as HTMLButtonElement).disabled).toBe(true);
    expect(q('mcp-state')!.textContent).toBe('Turn it on to let AI apps on this computer use Tessaron Slides.');
    answer();
    await settle();
    host.gate = Promise.resolve();
    expect(q('mcp-state')!.textContent).toBe('Turn it on to let AI apps on this computer use Tessaron Slides.');
    expect(q('mcp-reset')).toBeNull();
    host.setResult = { ...on, running: false, exe: null };
    await act(async () => q('mcp-toggle')!.click());
    await settle();
    expect(host.calls.at(-1)).toEqual({ name: 'mcp_set_enabled', args: { enabled: true } });
    expect(q('mcp-state')!.textContent).toBe('Starting…');
    expect(q('mcp-code-command')!.textContent).toBe(`claude mcp add tessaron-slides -- 'tessaron-slides-desktop' --mcp`);
    host.fail.add('mcp_reset_token');
    await act(async () => q('mcp-reset')!.click());
    await settle();
    expect(host.toasts).toEqual(['error:Could not change the connection. Try again.']);
  });
});

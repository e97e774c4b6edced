// @vitest-environment jsdom
import { act, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { chunkLoader } from '../../host/chunks';
import { useChunk } from './useChunk';

const showErrorNotice = vi.hoisted(() => vi.fn());
vi.mock('./notices', () => ({ showErrorNotice }));
(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function Part({ load }: { load: () => Promise<{ text: string }> }) {
  const [loader] = useState(() => chunkLoader(load));
  const part = useChunk(loader);
  return <p>{part ? part.text : 'waiting'}</p>;
}

let host: HTMLDivElement;
afterEach(() => host?.remove());

async function mount(load: () => Promise<{ text: string }>) {
  host = document.body.appendChild(document.createElement('div'));
  const root = createRoot(host);
  await act(async () => root.render(<Part load={load} />));
  await act(async () => {});
  return host;
}

describe('useChunk', () => {
  it('shows the part once it has arrived', async () => {
    expect((await mount(async () => ({ text: 'arrived' }))).textContent).toBe('arrived');
    expect(showErrorNotice).not.toHaveBeenCalled();
  });

  it('tells the user when the part cannot be fetched', async () => {
    const view = await mount(() => Promise.reject(new TypeError('Failed to fetch dynamically imported module')));
    expect(view.textContent).toBe('waiting');
    expect(showErrorNotice).toHaveBeenCalledWith('errors.status.generic');
  });
});

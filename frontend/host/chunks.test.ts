import { describe, expect, it, vi } from 'vitest';
import { chunkLoader } from './chunks';

describe('chunkLoader', () => {
  it('fetches once for every caller and then answers at once', async () => {
    const load = vi.fn(async () => ({ part: 1 }));
    const loader = chunkLoader(load);
    expect(loader.loaded()).toBeNull();
    const [a, b] = await Promise.all([loader(), loader()]);
    expect(a).toBe(b);
    expect(await loader()).toBe(a);
    expect(loader.loaded()).toBe(a);
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('reports a failed fetch to its callers and tries again on the next call', async () => {
    const load = vi.fn().mockRejectedValueOnce(new Error('offline')).mockResolvedValueOnce('part');
    const loader = chunkLoader(load);
    await expect(loader()).rejects.toThrow('offline');
    expect(loader.loaded()).toBeNull();
    await expect(loader()).resolves.toBe('part');
    expect(load).toHaveBeenCalledTimes(2);
  });
});

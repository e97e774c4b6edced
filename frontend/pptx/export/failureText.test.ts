import { describe, expect, it, vi } from 'vitest';
import { withoutFileContents } from './failureText';

const payload = 'PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciLz4='.repeat(2_000);

describe('failure texts of an export', () => {
  it.each([
    ['a data address', `ERROR! Unable to load image (image.onerror): data:image/svg+xml;base64,${payload}`],
    ['the writer short form', `ERROR! Unable to load image (image.onerror): image/svg+xml;base64,${payload}png`],
    ['a bare encoded run', `bad bytes ${payload} here`],
    ['raw bytes', `Unexpected token \u0000\u0001\u0002PK\u0003\u0004${'\u0007'.repeat(5_000)}`],
  ])('cut %s and stay short', (_, text) => {
    const cut = withoutFileContents(text);
    expect(cut.length).toBeLessThanOrEqual(300);
    expect(cut).not.toMatch(/PHN2ZyB4bWxucz0i|[\u0000-\u0008]/);
  });

  it('keeps an ordinary message as it is', () => {
    expect(withoutFileContents('The file could not be written: disk full')).toBe('The file could not be written: disk full');
  });

  it('reaches the caller of the export cut', async () => {
    vi.resetModules();
    vi.doMock('./buildPresentation', () => ({
      buildPresentation: async () => {
        throw new Error(`ERROR! Unable to load image (image.onerror): image/svg+xml;base64,${payload}png`);
      },
    }));
    const { exportPptx } = await import('./index');
    const { blankDeck } = await import('../../deck/factories');
    const failure = await exportPptx('T', blankDeck({ language: 'en', title: 'T', subtitle: '' }), { readMedia: async () => null }).catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(Error);
    expect((failure as Error).message).toContain('Unable to load image');
    expect((failure as Error).message.length).toBeLessThanOrEqual(300);
    expect(String((failure as Error).stack)).not.toContain('PHN2ZyB4bWxucz0i');
    vi.doUnmock('./buildPresentation');
  });
});

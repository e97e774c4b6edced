import { describe, expect, it, vi } from 'vitest';
import { handleDroppedPaths, type DropActions } from './fileDrop';


describe('dropped pictures and videos', () => {
  it('tells the user about each one that cannot be read or stored and still inserts the others', async () => {
    const unreadable = new Error('gone');
    const full = new Error('disk full');
    const inserted: string[] = [];
    const reported: unknown[] = [];
    const actions: DropActions = {
      openPresentationFile: vi.fn(async () => {}),
      hasDocument: () => true,
      readFile: async (path) => {
        if (path.endsWith('b.png')) throw unreadable;
        return new TextEncoder().encode(path);
      },
      insertMedia: async (_bytes, name) => {
        inserted.push(name);
        if (name === 'c.mp4') throw full;
      },
      reportFailure: (error) => reported.push(error),
    };
    await handleDroppedPaths(['/p/a.png', '/p/b.png', '/p/c.mp4', '/p/d.jpg'], actions);
    expect(inserted).toEqual(['a.png', 'c.mp4', 'd.jpg']);
    expect(reported).toEqual([unreadable, full]);
  });
});

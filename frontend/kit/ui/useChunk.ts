import { useEffect, useState } from 'react';
import type { ChunkLoader } from '../../host/chunks';
import { debugLog } from '../../host/commands';
import { showErrorNotice } from './notices';

/**
 * A part of the page fetched when a view first needs it: null until it has arrived (the view shows
 * its busy state meanwhile). A failed fetch is told to the user; the next mount tries again.
 */
export function useChunk<T>(load: ChunkLoader<T>): T | null {
  const [value, setValue] = useState<T | null>(() => load.loaded());
  useEffect(() => {
    if (value !== null) return;
    let live = true;
    load().then(
      (arrived) => {
        if (live) setValue(() => arrived);
      },
      (error: unknown) => {
        debugLog('page part did not load', error);
        if (live) showErrorNotice('errors.status.generic');
      },
    );
    return () => {
      live = false;
    };
  }, [load, value]);
  return value;
}

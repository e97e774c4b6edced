// The File screen's two lists, read afresh when it is shown and whenever its page changes.
import { useCallback, useEffect, useRef, useState } from 'react';
import { invokeCommand } from '../../host/commands';
import { listDrafts, type DraftSummary } from '../workflow';
import { toRecentFiles, type RecentFile } from './listFormat';

export interface BackstageLists {
  recent: RecentFile[];
  drafts: DraftSummary[];
  reload(): void;
}

async function loadRecent(): Promise<RecentFile[]> {
  try {
    return toRecentFiles(await invokeCommand('recent_list'));
  } catch {
    return [];
  }
}

export function useBackstageLists(page: string): BackstageLists {
  const [recent, setRecent] = useState<RecentFile[]>([]);
  const [drafts, setDrafts] = useState<DraftSummary[]>([]);
  // Only the latest load may land, so a slow earlier answer never overwrites a newer one.
  const ticket = useRef(0);

  const reload = useCallback(() => {
    const mine = ++ticket.current;
    void Promise.all([loadRecent(), listDrafts()]).then(([nextRecent, nextDrafts]) => {
      if (mine !== ticket.current) return;
      setRecent(nextRecent);
      setDrafts(nextDrafts);
    });
  }, []);

  useEffect(() => {
    reload();
  }, [page, reload]);

  useEffect(
    () => () => {
      ticket.current++;
    },
    [],
  );

  return { recent, drafts, reload };
}

// The editing screen's frame. It subscribes to the view flags only, so document edits, selection
// and zoom never re-render it.
import { Suspense } from 'react';
import { SlideCanvas } from '../canvas/SlideCanvas';
import { FormatPane } from '../panes/format/FormatPane';
import { NotesPane } from '../panes/NotesPane';
import { SlideRail } from '../rail/SlideRail';
import { SlideSorter } from '../rail/SlideSorter';
import { lazyPart } from '../boot/lazyPart';
import { Ribbon } from '../ribbon/Ribbon';
import { useUiStore } from '../../kit/state/uiStore';
import { StatusBar } from '../status/StatusBar';
import { TopBar } from './TopBar';

const AiPanel = lazyPart(() => import('../../ai/AiPanel'), 'AiPanel');

export function EditorLayout() {
  const view = useUiStore((s) => s.view);
  const railOpen = useUiStore((s) => s.railOpen);
  const notesOpen = useUiStore((s) => s.notesOpen);
  const formatOpen = useUiStore((s) => s.formatOpen);
  const aiOpen = useUiStore((s) => s.aiOpen);
  return (
    <div data-testid="editor" className="flex h-dvh flex-col bg-tessaron-warm">
      <TopBar />
      <Ribbon />
      <div className="flex min-h-0 flex-1">
        {view === 'sorter' ? (
          <SlideSorter />
        ) : (
          <>
            {railOpen ? <SlideRail /> : null}
            <main className="flex min-w-0 flex-1 flex-col">
              <SlideCanvas />
              {notesOpen ? <NotesPane /> : null}
            </main>
            {formatOpen ? <FormatPane /> : null}
          </>
        )}
        {aiOpen ? (
          <Suspense fallback={null}>
            <AiPanel />
          </Suspense>
        ) : null}
      </div>
      <div className="h-7 shrink-0">
        <StatusBar />
      </div>
    </div>
  );
}

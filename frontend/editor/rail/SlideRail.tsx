import { useCallback, useEffect, useRef, useState, type DragEvent, type KeyboardEvent, type MouseEvent } from 'react';
import { Plus } from 'lucide-react';
import { useShallow } from 'zustand/react/shallow';
import { useDocumentStore, type DocumentStoreState } from '../../deck/store';
import type { Deck } from '../../deck/types';
import { addSlide, deleteSelectedSlides, moveSelectedSlides } from '../commands/slideCommands';
import { useI18n } from '../../kit/i18n';
import { useUiStore } from '../../kit/state/uiStore';
import { RailItem, sameDeckLook } from './RailItem';
import { RailMenu } from './RailMenu';
import { railKeyAction } from './railKeys';
import { movesAnything } from './railMove';
import './rail.css';

/** Marks the rail's own drags, so that files or text dragged over it never move slides. */
export const RAIL_DRAG_TYPE = 'application/x-tessaron-slides';

function slideIdsOf(state: DocumentStoreState): string[] | null {
  return state.doc ? state.doc.content.slides.map((slide) => slide.id) : null;
}

/** The deck the thumbnails draw with, kept while its look stays the same (a slide's edit gives a new deck). */
function useDeckLook(): Deck | null {
  const held = useRef<Deck | null>(null);
  const deck = useDocumentStore((state) => {
    const next = state.doc?.content ?? null;
    return held.current && next && sameDeckLook(held.current, next) ? held.current : next;
  });
  useEffect(() => {
    held.current = deck;
  }, [deck]);
  return deck;
}

export function SlideRail({ grid = false }: { grid?: boolean }) {
  const { t } = useI18n();
  // The slide order and the deck's look, not the slides: an edit inside one slide re-renders only its row.
  const ids = useDocumentStore(useShallow(slideIdsOf));
  const content = useDeckLook();
  const slideId = useDocumentStore((state) => state.slideId);
  const slideSelection = useDocumentStore((state) => state.slideSelection);
  const highlight = useDocumentStore((state) => state.highlight);
  const [drop, setDropState] = useState<number | null>(null);
  // The drop reads the position from here: a drag-over just before it may not have rendered yet.
  const dropRef = useRef<number | null>(null);
  const setDrop = useCallback((next: number | null) => {
    dropRef.current = next;
    setDropState(next);
  }, []);
  const [menu, setMenu] = useState<{ x: number; y: number } | null>(null);
  const closeMenu = useCallback(() => setMenu(null), []);
  const ownDrag = useRef(false);
  const container = useRef<HTMLDivElement>(null);

  // Keep the current slide in sight, also when the rail is first shown.
  useEffect(() => {
    if (slideId === null) return;
    const rows = container.current?.querySelectorAll<HTMLElement>('[data-slide-id]') ?? [];
    const item = [...rows].find((row) => row.dataset.slideId === slideId);
    item?.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
  }, [slideId]);

  const onPick = useCallback((id: string, event: MouseEvent) => {
    const extend = event.shiftKey ? 'range' : event.ctrlKey || event.metaKey ? 'toggle' : undefined;
    useDocumentStore.getState().goTo(id, extend ? { extend } : {});
  }, []);

  const onOpen = useCallback(
    (id: string) => {
      if (!grid) return;
      useDocumentStore.getState().goTo(id);
      useUiStore.getState().setView('normal');
    },
    [grid],
  );

  const onDragStart = useCallback((id: string, event: DragEvent) => {
    ownDrag.current = true;
    event.dataTransfer.effectAllowed = 'move';
    event.dataTransfer.setData(RAIL_DRAG_TYPE, id);
    const store = useDocumentStore.getState();
    if (!store.slideSelection.includes(id)) store.goTo(id);
  }, []);

  const onHalf = useCallback((index: number, second: boolean) => {
    if (!ownDrag.current) return;
    const next = second ? index + 1 : index;
    if (dropRef.current !== next) setDrop(next);
  }, [setDrop]);

  // Also the end of a cancelled drag (dropped outside the rail, or Escape): no line stays behind.
  const endDrag = () => {
    ownDrag.current = false;
    setDrop(null);
  };

  const onDragOver = (event: DragEvent) => {
    if (ownDrag.current) event.preventDefault();
  };

  const onDrop = (event: DragEvent) => {
    if (!ownDrag.current) return;
    event.preventDefault();
    const store = useDocumentStore.getState();
    const to = dropRef.current;
    if (to !== null && store.doc && movesAnything(store.doc.content.slides, store.slideSelection, to)) {
      store.apply([{ type: 'moveSlides', ids: store.slideSelection, to }]);
    }
    endDrag();
  };

  // React passes events of the menu (drawn in the body) through the rail; only the rail's own count.
  const inRail = (event: { target: EventTarget }) => !!container.current?.contains(event.target as Node);

  const onKeyDown = (event: KeyboardEvent) => {
    if (!inRail(event)) return;
    const store = useDocumentStore.getState();
    if (!store.doc) return;
    const action = railKeyAction(event, store.doc.content.slides, store.slideId);
    if (!action) return;
    event.preventDefault();
    if (action.kind === 'goTo') store.goTo(action.slideId, action.range ? { extend: 'range' } : {});
    else if (action.kind === 'move') moveSelectedSlides(action.direction);
    else if (action.kind === 'delete') deleteSelectedSlides();
    else addSlide(action.layout);
  };

  if (!ids || !content) return null;
  const selection = new Set(slideSelection);
  const flashing = new Set(highlight);

  return (
    <div
      ref={container}
      className={(grid ? 'rail-grid' : 'rail-list') + ' pane-scroll'}
      role="listbox"
      aria-label={t('rail.label')}
      aria-multiselectable="true"
      tabIndex={0}
      data-testid={grid ? 'sorter' : 'slide-rail'}
      onKeyDown={onKeyDown}
      onDragOver={onDragOver}
      onDrop={onDrop}
      onDragEnd={endDrag}
      onContextMenu={(event) => {
        if (!inRail(event)) return;
        event.preventDefault();
        setMenu({ x: event.clientX, y: event.clientY });
      }}
    >
      {ids.map((id, index) => (
        <RailItem
          key={id}
          slideId={id}
          index={index}
          content={content}
          current={id === slideId}
          selected={selection.has(id)}
          flash={flashing.has(id)}
          dropBefore={drop === index}
          dropAfter={drop === ids.length && index === ids.length - 1}
          grid={grid}
          onHalf={onHalf}
          onPick={onPick}
          onOpen={onOpen}
          onDragStart={onDragStart}
        />
      ))}
      {grid ? null : (
        <button type="button" className="btn btn-ghost btn-sm rail-add" data-testid="rail-add" onClick={() => addSlide('bullets')}>
          <Plus size={14} aria-hidden="true" /> {t('home.newSlide')}
        </button>
      )}
      {menu ? <RailMenu x={menu.x} y={menu.y} onClose={closeMenu} /> : null}
    </div>
  );
}

// The editing stage: the current slide at the fitted or chosen zoom, with selection, drag gestures,
// snapping guides, the in-place editors and the context menu laid over it.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type MouseEvent, type PointerEvent } from 'react';
import { flushSync } from 'react-dom';
import type { DeckOp } from '../../deck/operations';
import { isPartKey, partKey, partOfKey, setPartOffset } from '../../deck/parts';
import { currentSlide, useDocumentStore } from '../../deck/store';
import type { Element, Slide, SlidePartName } from '../../deck/types';
import { SlideView } from '../../render/SlideView';
import { useI18n } from '../../kit/i18n';
import { useUiStore } from '../../kit/state/uiStore';
import { ElementTextEditor } from '../textEditing/ElementTextEditor';
import { PartEditor } from '../textEditing/PartEditor';
import { slideWithDraft, usePartDraft } from '../textEditing/partDraft';
import { startPartEditing } from '../textEditing/startPartEditing';
import { openPaneField } from '../panes/fieldRequest';
import { fieldKeys } from '../../render/fieldKeys';
import { setCanvasGesture } from './canvasGesture';
import { CanvasContextMenu } from './CanvasContextMenu';
import { boxStyle, ElementHits, frameStyle, Guides, Handles, Marquee, PartHits } from './CanvasLayers';
import { isCornerHandle, marqueeKeys, rectBetween, snapThreshold, type Box, type HandleName, type Point } from './dragMath';
import { dragPreview, type DragPreview, type Place } from './dragPreview';
import { dragStep, effectivePartBox, partOffsetOf, rotatedBoxOf, type CanvasDrag, type PartTarget } from './gestures';
import { measureParts, sameBoxes } from './partMeasure';
import { NO_GUIDES, showGuides } from './snapGuides';
import { fitPercentOf, fitWidth, SLIDE_H, SLIDE_W, STAGE_MARGIN, stageWidth } from './stageFit';
import { fieldAt } from './fieldAt';
import { useAreaSize } from './useAreaSize';
import './canvas.css';

const REMEASURE_MS = 400;
const PART_FIX_TRIES = 3;

/**
 * Takes the keyboard focus from whatever held it (a field, a ribbon button, the rail) and drops any
 * text selection, so a canvas press starts clean and the next key reaches the editor's key map.
 */
function clearFocus(): void {
  const focused = document.activeElement;
  if (focused instanceof HTMLElement && focused !== document.body) focused.blur();
  document.getSelection()?.removeAllRanges();
}

/** A point of the window in slide points, given the stage's box on screen. */
function pointOnStage(rect: DOMRect, clientX: number, clientY: number): Point {
  if (!(rect.width > 0 && rect.height > 0)) return { x: 0, y: 0 };
  return { x: ((clientX - rect.left) / rect.width) * SLIDE_W, y: ((clientY - rect.top) / rect.height) * SLIDE_H };
}

type MoveDrag = Extract<CanvasDrag, { mode: 'move' }>;

/** The on-screen preview of a move of elements only, none of them being edited; null for any other gesture. */
function movePreview(stage: HTMLElement | null, drag: MoveDrag, slide: Slide, editing: string | null): DragPreview | null {
  if (!stage || drag.parts.size > 0 || (editing !== null && drag.origin.has(editing))) return null;
  return dragPreview(stage, slide.elements ?? [], new Set(drag.origin.keys()));
}

/** Where a move step's element patches put each element. */
function movePlaces(drag: MoveDrag, ops: readonly DeckOp[]): Map<string, Place> {
  const places = new Map<string, Place>();
  for (const op of ops) {
    if (op.type !== 'updateElements') continue;
    for (const { id, patch } of op.patches) {
      const from = drag.origin.get(id);
      if (from) places.set(id, { x: patch?.x ?? from.x, y: patch?.y ?? from.y });
    }
  }
  return places;
}

const isEditableElement = (element: Element) =>
  !element.locked && (element.kind === 'text' || (element.kind === 'shape' && element.geom !== 'line'));

export function SlideCanvas() {
  const { t } = useI18n();
  const deck = useDocumentStore((s) => s.doc?.content ?? null);
  const slide = useDocumentStore(currentSlide);
  const selected = useDocumentStore((s) => s.selected);
  const editing = useDocumentStore((s) => s.editing);
  const partDraft = usePartDraft((s) => s.draft);
  // While a part is edited the slide is drawn with what has been typed, hidden under the editor.
  const drawnSlide = useMemo(
    () => (slide ? slideWithDraft(slide, editing ? partOfKey(editing) : null, partDraft) : null),
    [slide, editing, partDraft],
  );
  const zoom = useUiStore((s) => s.zoom);
  const setFitPercent = useUiStore((s) => s.setFitPercent);

  const areaRef = useRef<HTMLDivElement>(null);
  const area = useAreaSize(areaRef);
  const fit = fitWidth(area.width, area.height);
  const width = stageWidth(fit, zoom);
  useEffect(() => setFitPercent(fitPercentOf(fit)), [fit, setFitPercent]);

  const [stage, setStage] = useState<HTMLDivElement | null>(null);
  const [partBoxes, setPartBoxes] = useState<Map<SlidePartName, Box>>(() => new Map());
  const [drag, setDrag] = useState<CanvasDrag | null>(null);
  const [menu, setMenu] = useState<Point | null>(null);
  const partTarget = useRef<PartTarget | null>(null);

  // ---- measuring the structured slide's parts ----------------------------------------------

  const remeasure = useCallback(() => {
    const s = useDocumentStore.getState();
    const live = currentSlide(s);
    const boxes = measureParts(stage, live);
    const target = partTarget.current;
    const measured = target ? boxes.get(target.part) : undefined;
    if (live && target && measured && target.tries < PART_FIX_TRIES) {
      const ex = target.x - measured.x;
      const ey = target.y - measured.y;
      if (Math.abs(ex) > 0.1 || Math.abs(ey) > 0.1) {
        target.tries++;
        const offset = live.place?.[target.part] ?? { dx: 0, dy: 0 };
        const place = setPartOffset(live.place, target.part, { ...offset, dx: offset.dx + ex, dy: offset.dy + ey });
        s.apply([{ type: 'updateSlide', id: live.id, patch: { place } }], { coalesce: target.key });
        return;
      }
    }
    setPartBoxes((old) => (sameBoxes(old, boxes) ? old : boxes));
  }, [stage]);

  const theme = deck?.theme;
  useLayoutEffect(remeasure, [remeasure, drawnSlide, width, theme]);

  useEffect(() => {
    const fonts = document.fonts as FontFaceSet | undefined;
    if (!fonts?.addEventListener) return;
    fonts.addEventListener('loadingdone', remeasure);
    return () => fonts.removeEventListener('loadingdone', remeasure);
  }, [remeasure]);

  const slideId = slide?.id ?? null;
  useEffect(() => {
    const timer = setTimeout(remeasure, REMEASURE_MS);
    return () => clearTimeout(timer);
  }, [slideId, remeasure]);

  // ---- geometry helpers -----------------------------------------------------------------------

  const stageRef = useRef<HTMLDivElement | null>(null);
  stageRef.current = stage;
  const slidePoint = useCallback((clientX: number, clientY: number): Point => {
    const node = stageRef.current;
    return node ? pointOnStage(node.getBoundingClientRect(), clientX, clientY) : { x: 0, y: 0 };
  }, []);

  const effectiveBoxes = useMemo(() => {
    const list: [SlidePartName, Box][] = [];
    if (!slide) return list;
    for (const [part, box] of partBoxes) {
      const effective = effectivePartBox(slide, part, box);
      if (effective) list.push([part, effective]);
    }
    return list;
  }, [partBoxes, slide]);
  const boxOfPart = (part: SlidePartName) => effectiveBoxes.find(([name]) => name === part)?.[1];

  // ---- drags ----------------------------------------------------------------------------------

  const dragRef = useRef<CanvasDrag | null>(null);
  const startDrag = (next: CanvasDrag) => {
    dragRef.current = next;
    setDrag(next);
    setCanvasGesture(true);
  };
  const partBoxesRef = useRef(partBoxes);
  partBoxesRef.current = partBoxes;
  const widthRef = useRef(width);
  widthRef.current = width;

  const dragging = drag !== null;
  useEffect(() => {
    if (!dragging) return;
    // Reading the stage's box on every move would lay the page out again before each one: the box
    // is read once and again only after a scroll, a zoom or a change of the canvas area's size.
    let stageBox: { rect: DOMRect; width: number } | null = null;
    const forgetStageBox = () => {
      stageBox = null;
    };
    const movePoint = (clientX: number, clientY: number): Point => {
      const node = stageRef.current;
      if (!node) return { x: 0, y: 0 };
      if (!stageBox || stageBox.width !== widthRef.current) stageBox = { rect: node.getBoundingClientRect(), width: widthRef.current };
      return pointOnStage(stageBox.rect, clientX, clientY);
    };
    // A move of elements is shown by placing their nodes directly; the deck changes once, on release.
    let preview: DragPreview | null | undefined;
    let pending: { ops: DeckOp[]; coalesce?: string } | null = null;
    const onMove = (event: globalThis.PointerEvent) => {
      const current = dragRef.current;
      const s = useDocumentStore.getState();
      const live = currentSlide(s);
      if (!current || !live) return;
      const step = dragStep(
        current,
        movePoint(event.clientX, event.clientY),
        { shift: event.shiftKey, alt: event.altKey },
        { slide: live, partBoxes: partBoxesRef.current, threshold: snapThreshold(widthRef.current) },
      );
      if (!step) return;
      if (step.partTarget) partTarget.current = step.partTarget;
      if (step.ops.length > 0 && current.mode === 'move') {
        if (preview === undefined) preview = movePreview(stageRef.current, current, live, s.editing);
      }
      if (step.ops.length > 0 && preview && current.mode === 'move') {
        pending = { ops: step.ops, coalesce: step.coalesce };
        preview.show(movePlaces(current, step.ops));
      } else if (step.ops.length > 0) {
        s.apply(step.ops, step.coalesce ? { coalesce: step.coalesce } : {});
      }
      if (step.guides) showGuides(step.guides);
      if (step.drag !== current) {
        dragRef.current = step.drag;
        // Only the marquee draws from the gesture's state; a move keeps it in the ref.
        if (step.drag.mode === 'marquee') setDrag(step.drag);
      }
    };
    const commitMove = () => {
      if (pending) {
        const { ops, coalesce } = pending;
        pending = null;
        // Drawn at once, so the page's own values replace the preview's equal ones in this task.
        flushSync(() => useDocumentStore.getState().apply(ops, coalesce ? { coalesce } : {}));
        preview?.keep();
      }
      preview?.clear();
      preview = undefined;
    };
    const onUp = () => {
      commitMove();
      const current = dragRef.current;
      const s = useDocumentStore.getState();
      const live = currentSlide(s);
      if (current?.mode === 'marquee' && live) {
        const parts = effectiveBoxesRef.current.map(([part, box]) => [partKey(part), box] as [string, Box]);
        const keys = marqueeKeys(rectBetween(current.start, current.now), parts, live.elements ?? []);
        if (keys) s.select(keys);
      }
      partTarget.current = null;
      dragRef.current = null;
      setDrag(null);
      showGuides(NO_GUIDES);
      setCanvasGesture(false);
      // The next gesture is a new undo step even inside the merge window.
      useDocumentStore.setState({ coalesceKey: null });
    };
    window.addEventListener('pointermove', onMove);
    window.addEventListener('pointerup', onUp);
    window.addEventListener('pointercancel', onUp);
    window.addEventListener('scroll', forgetStageBox, true);
    const areaWatch = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(forgetStageBox);
    if (areaRef.current) areaWatch?.observe(areaRef.current);
    return () => {
      preview?.clear();
      showGuides(NO_GUIDES);
      setCanvasGesture(false);
      areaWatch?.disconnect();
      window.removeEventListener('pointermove', onMove);
      window.removeEventListener('pointerup', onUp);
      window.removeEventListener('pointercancel', onUp);
      window.removeEventListener('scroll', forgetStageBox, true);
    };
  }, [dragging]);
  const effectiveBoxesRef = useRef(effectiveBoxes);
  effectiveBoxesRef.current = effectiveBoxes;

  /** Select on press, then start moving the unlocked selection (parts included). */
  const pressKey = (key: string, event: PointerEvent, locked: boolean) => {
    if (event.button !== 0) return;
    event.stopPropagation();
    event.preventDefault();
    clearFocus();
    setMenu(null);
    const s = useDocumentStore.getState();
    if (event.shiftKey || event.ctrlKey || event.metaKey) {
      s.select(s.selected.includes(key) ? s.selected.filter((k) => k !== key) : [...s.selected, key]);
      return;
    }
    if (!s.selected.includes(key)) s.select([key]);
    if (locked) return;
    const live = currentSlide(useDocumentStore.getState());
    if (!live) return;
    const keys = new Set(useDocumentStore.getState().selected);
    const origin = new Map(
      (live.elements ?? []).filter((e) => keys.has(e.id) && !e.locked).map((e) => [e.id, rotatedBoxOf(e)] as const),
    );
    const parts = new Map<SlidePartName, { box: Box; dx: number; dy: number }>();
    for (const k of keys) {
      const part = partOfKey(k);
      const box = part ? boxOfPart(part) : undefined;
      if (part && box) parts.set(part, { box, ...partOffsetOf(live, part) });
    }
    startDrag({ mode: 'move', start: slidePoint(event.clientX, event.clientY), origin, parts, moved: false });
  };

  const pressHandle = (element: Element, handle: HandleName, event: PointerEvent) => {
    if (event.button !== 0) return;
    event.stopPropagation();
    event.preventDefault();
    const keepRatio = (element.kind === 'image' || element.kind === 'video') && isCornerHandle(handle);
    startDrag({
      mode: 'resize',
      start: slidePoint(event.clientX, event.clientY),
      id: element.id,
      origin: rotatedBoxOf(element),
      handle,
      keepRatio,
    });
  };

  const pressRotate = (element: Element, event: PointerEvent) => {
    if (event.button !== 0) return;
    event.stopPropagation();
    event.preventDefault();
    startDrag({ mode: 'rotate', id: element.id, center: { x: element.x + element.w / 2, y: element.y + element.h / 2 } });
  };

  const pressPartHandle = (part: SlidePartName, handle: HandleName, event: PointerEvent) => {
    if (event.button !== 0 || !slide) return;
    const box = boxOfPart(part);
    if (!box) return;
    event.stopPropagation();
    event.preventDefault();
    const lh = slide.place?.[part]?.lh ?? partBoxes.get(part)?.h ?? box.h;
    startDrag({
      mode: 'part-resize',
      start: slidePoint(event.clientX, event.clientY),
      part,
      origin: { box, ...partOffsetOf(slide, part) },
      lh,
      handle,
    });
  };

  const pressBackground = (event: PointerEvent) => {
    if (event.button !== 0) return;
    event.preventDefault();
    clearFocus();
    setMenu(null);
    if (!event.shiftKey) useDocumentStore.getState().select([]);
    const point = slidePoint(event.clientX, event.clientY);
    startDrag({ mode: 'marquee', start: point, now: point });
  };

  // ---- double-click and context menu ------------------------------------------------------------

  const doubleClickElement = (element: Element, event: MouseEvent) => {
    event.stopPropagation();
    if (element.kind === 'table' && !element.locked) {
      // A table's cells are typed in the format pane: the cell clicked, else the first.
      const frame = event.currentTarget.getBoundingClientRect();
      const field = stageRef.current ? fieldAt(stageRef.current, event.clientX, event.clientY, frame) : null;
      openPaneField(element.id, field ?? fieldKeys.elementCell(0, 0), [element.id]);
    } else if (isEditableElement(element)) useDocumentStore.getState().setEditing(element.id);
  };
  const doubleClickPart = (part: SlidePartName, event: MouseEvent) => {
    event.stopPropagation();
    startPartEditing(part);
  };
  /** On a structured slide: the pane's field of the region clicked (a cell, a card, a number), else the pane. */
  const doubleClickBackground = (event: MouseEvent) => {
    if (!slide || slide.layout === 'free') return;
    const body = stageRef.current?.querySelector('.deck-stage');
    const field = body ? fieldAt(body, event.clientX, event.clientY) : null;
    if (field) openPaneField(slide.id, field, []);
    else useUiStore.getState().setFormatOpen(true);
  };
  const openMenuOn = (key: string, event: MouseEvent) => {
    event.preventDefault();
    event.stopPropagation();
    const s = useDocumentStore.getState();
    if (!s.selected.includes(key)) s.select([key]);
    setMenu({ x: event.clientX, y: event.clientY });
  };
  const openMenuOnBackground = (event: MouseEvent) => {
    event.preventDefault();
    setMenu({ x: event.clientX, y: event.clientY });
  };

  /** A press on the workspace beyond the band around the stage clears the selection. */
  const pressArea = (event: PointerEvent) => {
    const node = stageRef.current;
    if (node && event.target instanceof Node && node.contains(event.target)) return;
    // The context menu is drawn inside the area; its own presses must reach its items untouched.
    if (event.target instanceof Element && event.target.closest('[data-testid="context-menu"]')) return;
    if (node) {
      const r = node.getBoundingClientRect();
      const inBand =
        event.clientX >= r.left - STAGE_MARGIN &&
        event.clientX <= r.right + STAGE_MARGIN &&
        event.clientY >= r.top - STAGE_MARGIN &&
        event.clientY <= r.bottom + STAGE_MARGIN;
      if (inBand) return;
    }
    useDocumentStore.getState().select([]);
    setMenu(null);
  };

  // ---- rendering --------------------------------------------------------------------------------

  const index = deck && slide ? deck.slides.indexOf(slide) : -1;
  const elements = slide?.elements ?? [];
  const editedElement = editing ? elements.find((e) => e.id === editing && (e.kind === 'text' || e.kind === 'shape')) : undefined;
  const editedPart = editing ? partOfKey(editing) : null;
  const editedPartBox = editedPart ? boxOfPart(editedPart) : undefined;
  const single = selected.length === 1;

  const frames = slide
    ? selected.map((key) => {
        if (isPartKey(key)) {
          const part = partOfKey(key)!;
          const box = boxOfPart(part);
          if (!box || editing === key) return null;
          return (
            <div key={key} className="sel-box" data-testid={'sel-part-' + part} style={boxStyle(box, 4)}>
              {single ? <Handles onHandle={(handle, event) => pressPartHandle(part, handle, event)} /> : null}
            </div>
          );
        }
        const element = elements.find((e) => e.id === key);
        if (!element || editing === key) return null;
        const handles = single && !element.locked;
        return (
          <div key={key} className="sel-box" data-frame-id={key} data-locked={element.locked ? '' : undefined} style={frameStyle(element)}>
            {handles ? (
              <Handles
                onHandle={(handle, event) => pressHandle(element, handle, event)}
                onRotate={element.kind === 'table' ? undefined : (event) => pressRotate(element, event)}
                rotateLabel={t('editor.rotate')}
              />
            ) : null}
          </div>
        );
      })
    : null;

  return (
    <div ref={areaRef} className="canvas-wrap" data-testid="canvas-wrap" onPointerDown={pressArea}>
      {deck && slide ? (
        <div className="canvas-pad" style={{ padding: STAGE_MARGIN }}>
          <div ref={setStage} className="canvas-stage" data-testid="stage" style={{ width }}>
            <SlideView slide={drawnSlide ?? slide} content={deck} index={index + 1} editingId={editing}
              placeholder={t('editor.clickToEdit')}
              titlePrompt={t('editor.defaultTitle')}
              subtitlePrompt={t('editor.defaultSubtitle')}
            >
              <div
                className="canvas-layer canvas-bg"
                data-testid="stage-bg"
                style={{ zIndex: 10 }}
                onPointerDown={pressBackground}
                onDoubleClick={doubleClickBackground}
                onContextMenu={openMenuOnBackground}
              />
              <PartHits
                boxes={effectiveBoxes}
                editing={editing}
                onPress={(part, event) => pressKey(partKey(part), event, false)}
                onDoubleClick={doubleClickPart}
                onMenu={openMenuOn}
              />
              <ElementHits
                elements={elements}
                editing={editing}
                onPress={(element, event) => pressKey(element.id, event, !!element.locked)}
                onDoubleClick={doubleClickElement}
                onMenu={openMenuOn}
              />
              <Guides />
              {drag?.mode === 'marquee' ? <Marquee box={rectBetween(drag.start, drag.now)} /> : null}
              {editedElement ? (
                <div className="canvas-layer canvas-edit-layer" style={{ zIndex: 30 }}>
                  <ElementTextEditor key={slide.id + ':' + editedElement.id} element={editedElement} slideId={slide.id} stageWidth={width} />
                </div>
              ) : null}
              {editedPart && editedPartBox && stage ? (
                <div className="canvas-layer" style={{ zIndex: 30 }}>
                  <style>{`[data-testid="stage"] .deck-stage [data-part="${editedPart}"]{visibility:hidden}`}</style>
                  <PartEditor key={slide.id + ':' + editedPart} slide={slide} part={editedPart} box={editedPartBox} stage={stage} />
                </div>
              ) : null}
            </SlideView>
            {/* Outside the slide's clipping, so handles past the slide's edge can still be grabbed. */}
            <div className="canvas-layer" style={{ zIndex: 20 }}>
              {frames}
            </div>
          </div>
        </div>
      ) : null}
      {menu ? <CanvasContextMenu at={menu} onClose={() => setMenu(null)} hasSelection={selected.length > 0} /> : null}
    </div>
  );
}

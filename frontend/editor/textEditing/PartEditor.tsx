// Plain-text editor of one structured-slide part, over the hidden rendered part; writes once, at the end.
import { useEffect, useLayoutEffect, useRef, useState, type ClipboardEvent, type KeyboardEvent } from 'react';
import { isMultilinePart, partKey, partPatch, partText } from '../../deck/parts';
import { useDocumentStore } from '../../deck/store';
import type { Slide, SlidePartName } from '../../deck/types';
import type { Box } from '../canvas/dragMath';
import { lineNodes } from './editorDom';
import { editorLines, oneLinePaste } from './editorLines';
import { registerOpenEditCommit } from '../workflow/openEdits';
import { isInside } from './keepEditing';
import { setPartDraft, usePartDraft } from './partDraft';
import { partEditorStyle, type PartEditorLook } from './partEditorStyle';
import { takePendingFirstText } from './startPartEditing';

const FORMAT_KEYS: ReadonlySet<string> = new Set(['b', 'i', 'u']);

function sameLook(a: PartEditorLook, b: PartEditorLook): boolean {
  if (a.numbered !== b.numbered) return false;
  const keys = Object.keys(a.style) as (keyof PartEditorLook['style'])[];
  return keys.length === Object.keys(b.style).length && keys.every((k) => a.style[k] === b.style[k]);
}

export interface PartEditorProps {
  slide: Slide;
  part: SlidePartName;
  box: Box;
  stage: HTMLElement | null;
}

export function PartEditor({ slide, part, box, stage }: PartEditorProps) {
  const boxRef = useRef<HTMLDivElement>(null);
  const [look, setLook] = useState(() => partEditorStyle(stage, part, box));
  const drafted = usePartDraft((s) => s.draft?.text ?? null);
  // The slide draws the part with the typed text (see partDraft); each new box it is measured at
  // brings that drawing's size and place to the editor.
  useLayoutEffect(() => {
    // Most keypresses leave the look as it was: keeping the old object spares a render.
    const next = partEditorStyle(stage, part, box);
    setLook((old) => (sameLook(old, next) ? old : next));
  }, [stage, part, box.x, box.y, box.w, box.h, drafted]);
  const key = partKey(part);
  const multiline = isMultilinePart(part);
  // The session: its slide, its part and the text it started from.
  const session = useRef({ slideId: slide.id, initial: partText(slide, part), done: false });

  // Kept after unmount, so that a session ended from outside can still read what was typed.
  const node = useRef<HTMLDivElement | null>(null);

  const commit = () => {
    const s = session.current;
    const el = boxRef.current ?? node.current;
    if (s.done || !el) return;
    s.done = true;
    const text = editorLines(el).join(multiline ? '\n' : ' ');
    setPartDraft(null);
    const store = useDocumentStore.getState();
    const current = store.doc?.content.slides.find((item) => item.id === s.slideId);
    if (current && text !== s.initial) {
      store.apply([{ type: 'updateSlide', id: s.slideId, patch: partPatch(current, part, text) }]);
    }
    const after = useDocumentStore.getState();
    if (after.editing === key && after.slideId === s.slideId) after.setEditing(null);
  };
  const commitRef = useRef(commit);
  commitRef.current = commit;

  useLayoutEffect(() => {
    const el = boxRef.current;
    if (!el) return;
    node.current = el;
    const typed = takePendingFirstText(key);
    const text = typed ?? session.current.initial;
    el.replaceChildren(lineNodes(el.ownerDocument, text));
    if (typed !== null) setPartDraft({ slideId: session.current.slideId, part, text: typed });
    el.focus({ preventScroll: true });
    const selection = el.ownerDocument.getSelection();
    const range = el.ownerDocument.createRange();
    range.selectNodeContents(el);
    if (typed !== null || text === '') range.collapse(false);
    selection?.removeAllRanges();
    selection?.addRange(range);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  // A save or the unsaved-changes check stores what was typed first.
  useEffect(() => registerOpenEditCommit(() => commitRef.current()), []);

  // The part changed by anyone else (an AI or app edit) ends the session after storing what was typed.
  useEffect(
    () =>
      useDocumentStore.subscribe((state) => {
        const s = session.current;
        if (s.done) return;
        const live = state.doc?.content.slides.find((item) => item.id === s.slideId);
        if (live && partText(live, part) !== s.initial) commitRef.current();
      }),
    [part],
  );

  useEffect(() => {
    const onPress = (event: PointerEvent) => {
      if (!isInside(event.target, boxRef.current)) commitRef.current();
    };
    window.addEventListener('pointerdown', onPress, true);
    return () => {
      window.removeEventListener('pointerdown', onPress, true);
      // Ended from outside (another slide, a selection, an undo): what was typed is still stored.
      const state = useDocumentStore.getState();
      if (state.editing !== key || state.slideId !== session.current.slideId) commitRef.current();
    };
  }, []);

  // Every change of the text is drawn on the slide beneath, hidden, to be measured.
  useEffect(() => {
    const el = boxRef.current;
    if (!el) return;
    const slideId = session.current.slideId;
    const onInput = () => {
      if (!session.current.done) setPartDraft({ slideId, part, text: editorLines(el).join(multiline ? '\n' : ' ') });
    };
    el.addEventListener('input', onInput);
    return () => {
      el.removeEventListener('input', onInput);
      setPartDraft(null);
    };
  }, [part, multiline]);

  // The part is plain text: the browser's own rich formatting (Ctrl+B and the like) would show
  // a look that is not kept.
  useEffect(() => {
    const el = boxRef.current;
    if (!el) return;
    const refuseFormatting = (event: InputEvent) => {
      if (event.inputType.startsWith('format')) event.preventDefault();
    };
    el.addEventListener('beforeinput', refuseFormatting);
    return () => el.removeEventListener('beforeinput', refuseFormatting);
  }, []);

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    event.stopPropagation();
    if ((event.ctrlKey || event.metaKey) && FORMAT_KEYS.has(event.key.toLowerCase())) {
      event.preventDefault();
      return;
    }
    if (event.key === 'Escape' || (event.key === 'Enter' && !multiline)) {
      event.preventDefault();
      commit();
    }
  };

  const onPaste = (event: ClipboardEvent<HTMLDivElement>) => {
    event.preventDefault();
    event.stopPropagation();
    let text = event.clipboardData.getData('text/plain');
    if (!multiline) text = oneLinePaste(text);
    if (text) document.execCommand('insertText', false, text);
  };

  return (
    <div
      ref={boxRef}
      className="part-edit"
      data-list={part === 'bullets' ? '' : undefined}
      data-numbered={look.numbered ? '' : undefined}
      style={look.style}
      contentEditable
      suppressContentEditableWarning
      spellCheck
      role="textbox"
      aria-multiline={multiline}
      data-testid="part-editor"
      data-part-editor={part}
      onKeyDown={onKeyDown}
      onPaste={onPaste}
    />
  );
}

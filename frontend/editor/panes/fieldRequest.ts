// Typing into a region of the slide: its field opens in the format pane with the caret in it.
import { useEffect, type RefObject } from 'react';
import { create } from 'zustand';
import { useDocumentStore } from '../../deck/store';
import { useUiStore } from '../../kit/state/uiStore';

export interface PaneFieldRequest {
  /** What the pane must show for the field: the element's id, or the slide's id for its own fields. */
  owner: string;
  /** The `data-field` name of the pane's field. */
  field: string;
}

/** The field the pane is to focus once it shows its owner; the pane clears it when it has. */
export const usePaneFieldRequest = create<{ request: PaneFieldRequest | null }>(() => ({ request: null }));

/**
 * Opens `field` of `owner` in the format pane with the caret after its text. `selection` is what the
 * pane must show: the element alone for an element's field, nothing for the slide's own fields.
 */
export function openPaneField(owner: string, field: string, selection: string[]): void {
  useDocumentStore.getState().select(selection);
  useUiStore.getState().setFormatOpen(true);
  usePaneFieldRequest.setState({ request: { owner, field } });
}

/** In the pane showing `owner`: focuses the asked-for field inside `container` once it is drawn. */
export function usePaneFieldFocus(owner: string | null, container: RefObject<HTMLElement | null>): void {
  const request = usePaneFieldRequest((s) => s.request);
  useEffect(() => {
    if (!request || request.owner !== owner) return;
    usePaneFieldRequest.setState({ request: null });
    const input = container.current?.querySelector<HTMLInputElement | HTMLTextAreaElement>(
      `input[data-field="${request.field}"], textarea[data-field="${request.field}"]`,
    );
    if (!input) return;
    input.focus();
    input.setSelectionRange(input.value.length, input.value.length);
    input.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
  }, [request, owner, container]);
}

// Whether a pointer gesture on the canvas is under way. Views beside the canvas that follow the
// dragged element (the format pane) hold still until the gesture ends: redrawing them on every
// move costs the canvas its frames.
import { create } from 'zustand';

export const useCanvasGesture = create<{ active: boolean }>(() => ({ active: false }));

export function setCanvasGesture(active: boolean): void {
  if (useCanvasGesture.getState().active !== active) useCanvasGesture.setState({ active });
}

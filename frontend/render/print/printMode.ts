// Tells slide views that they are drawn for paper: gradient backgrounds must be still pictures,
// because engines cap live WebGL contexts and a canvas without a kept drawing buffer can print blank.
import { createContext, useContext } from 'react';

export const PrintModeContext = createContext(false);

export function usePrintMode(): boolean {
  return useContext(PrintModeContext);
}

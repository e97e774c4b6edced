import { useEffect } from 'react';
import { startMcpBridge } from './bridge';

/** Mounted once by the application root: AI apps' tool calls reach the open document. */
export function useMcpBridge(): void {
  useEffect(() => startMcpBridge(), []);
}

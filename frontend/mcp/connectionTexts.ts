// The settings an AI app needs, as the connection panel shows them for copying.

export interface McpStatus {
  enabled: boolean;
  running: boolean;
  port: number | null;
  url: string | null;
  token: string | null;
  /** The saved port was taken when the endpoint started: it moved to a new port with a new key. */
  newAddressAndKey?: boolean;
  exe: string | null;
}

export const FALLBACK_PROGRAM = 'tessaron-slides-desktop';

export const programPath = (status: McpStatus | null): string => status?.exe ?? FALLBACK_PROGRAM;

/** The desktop app's configuration: the path as a JSON string. */
export function desktopConfig(program: string): string {
  return JSON.stringify({ mcpServers: { 'tessaron-slides': { command: program, args: ['--mcp'] } } }, null, 2);
}

/** One word for a POSIX shell, whatever the path holds (spaces, quotes, $, backquotes). */
export function shellQuote(text: string): string {
  return `'${text.replaceAll("'", `'\\''`)}'`;
}

export function terminalCommand(program: string): string {
  return `claude mcp add tessaron-slides -- ${shellQuote(program)} --mcp`;
}

export function httpSettings(status: McpStatus | null): string {
  if (!status?.url || !status.token) return '';
  return `URL: ${status.url}\nAuthorization: Bearer ${status.token}`;
}

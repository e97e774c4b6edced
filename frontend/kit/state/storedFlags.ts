// Interface switches kept in the web view's local storage as "1" / "0". Storage may be missing or
// refuse writes (private mode, quota): reads fall back to the default and writes are skipped.

export function readStoredFlag(key: string, fallback: boolean): boolean {
  try {
    const value = window.localStorage.getItem(key);
    if (value === null) return fallback;
    return value === '1';
  } catch {
    return fallback;
  }
}

export function writeStoredFlag(key: string, on: boolean): void {
  try {
    window.localStorage.setItem(key, on ? '1' : '0');
  } catch {
    // the state still changes for this page
  }
}

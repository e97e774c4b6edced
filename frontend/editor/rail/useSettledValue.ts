import { useEffect, useRef, useState } from 'react';

/**
 * `value` as it settles: a change after a quiet spell shows at once; while changes follow each other
 * closer than `quietMs` (a drag, fast typing), the last one shows once they rest for `quietMs`.
 */
export function useSettledValue<T>(value: T, quietMs: number): T {
  const [shown, setShown] = useState(() => value);
  const last = useRef({ value, at: Number.NEGATIVE_INFINITY });
  useEffect(() => {
    if (Object.is(last.current.value, value)) return;
    const now = performance.now();
    const resting = now - last.current.at >= quietMs;
    last.current = { value, at: now };
    if (resting) {
      setShown(() => value);
      return;
    }
    const timer = setTimeout(() => setShown(() => value), quietMs);
    return () => clearTimeout(timer);
  }, [value, quietMs]);
  return shown;
}

// Slot for the animated gradient backdrop. The drawing itself comes with the gradient views;
// until then the slot marks the still/live choice and draws nothing.

/** Whether a background id is base64url-encoded JSON text, the only form that decodes. */
export function backgroundIdDecodes(id: string | null | undefined): boolean {
  if (typeof id !== 'string') return false;
  let text = id.startsWith('#') ? id.slice(1) : id;
  text = text.replace(/[\t\n\f\r ]/g, '');
  if (!text) return false;
  text = text.replace(/=+$/, '');
  if (!/^[A-Za-z0-9_-]+$/.test(text) || text.length % 4 === 1) return false;
  try {
    const latin1 = atob(text.replace(/-/g, '+').replace(/_/g, '/') + '='.repeat((4 - (text.length % 4)) % 4));
    JSON.parse(latin1);
    return true;
  } catch {
    return false;
  }
}

export interface GradientBackdropProps {
  value: string;
  still: boolean;
}

export function GradientBackdrop({ still }: GradientBackdropProps) {
  return <div className="deck-gradient" aria-hidden="true" data-still={still ? '1' : '0'} />;
}

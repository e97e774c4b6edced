// The workflow's toasts. A long step shows a loading toast and replaces it, under the same id, with
// its outcome, so concurrent opens and saves each settle their own notice.
import { toast } from 'sonner';
import { translate, translateCount } from '../i18n/globalLocale';
import type { TranslateValues } from '../i18n/translator';

export type NoticeId = string | number;

export function showNotice(key: string, values?: TranslateValues): void {
  toast(translate(key, values));
}

/** A notice whose text is already in the interface language. */
export function showNoticeText(text: string): void {
  toast(text);
}

/** A notice about a number of things, in the form the language uses for that number. */
export function showCountNotice(key: string, count: number): void {
  toast(translateCount(key, count));
}

/** A notice that stays until the user closes it (or `dismissNotice` with the same id). */
export function showLastingNotice(id: NoticeId, text: string): void {
  toast(text, { id, duration: Infinity, closeButton: true });
}

export function showSuccessNotice(key: string, values?: TranslateValues): void {
  toast.success(translate(key, values));
}

export function showErrorNotice(key: string, values?: TranslateValues): void {
  toast.error(translate(key, values));
}

export function showLoadingNotice(key: string, values?: TranslateValues): NoticeId {
  return toast.loading(translate(key, values));
}

export function replaceWithSuccess(id: NoticeId, key: string): void {
  toast.success(translate(key), { id });
}

/** Replaces a loading notice with an error showing `text` as it is (already user-facing). */
export function replaceWithError(id: NoticeId, text: string): void {
  toast.error(text, { id });
}

export function dismissNotice(id: NoticeId): void {
  toast.dismiss(id);
}

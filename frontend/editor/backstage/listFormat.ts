// How the recent files and recovery copies lists write their times and second lines.
import { displayPath } from '../../host/framework';
import type { DraftSummary } from '../workflow';

export interface RecentFile {
  path: string;
  name: string;
  openedMs: number;
  exists: boolean;
}

const formatters = new Map<string, Intl.DateTimeFormat>();

/** Medium date and short time in the interface's locale and the local time zone. */
export function formatListTime(ms: number, intlLocale: string): string {
  let format = formatters.get(intlLocale);
  if (!format) {
    format = new Intl.DateTimeFormat(intlLocale, { dateStyle: 'medium', timeStyle: 'short' });
    formatters.set(intlLocale, format);
  }
  return format.format(new Date(ms));
}

/** The first line of a recent entry: its file name as the user reads it. */
export function recentName(entry: RecentFile): string {
  return displayPath(entry.name);
}

/** The second line of a recent entry: where it is (or that it is gone) and when it was last used. */
export function recentDetail(entry: RecentFile, missingText: string, intlLocale: string): string {
  return `${entry.exists ? displayPath(entry.path) : missingText} · ${formatListTime(entry.openedMs, intlLocale)}`;
}

/** The copies offered: never the open document's own copy. */
export function offeredDrafts(drafts: readonly DraftSummary[], openId: string | null): DraftSummary[] {
  return drafts.filter((draft) => draft.id !== openId);
}

/** Keeps only well-formed entries of the host's answer. */
export function toRecentFiles(value: unknown): RecentFile[] {
  if (!Array.isArray(value)) return [];
  return value.filter(
    (e): e is RecentFile =>
      typeof e === 'object' &&
      e !== null &&
      typeof e.path === 'string' &&
      typeof e.name === 'string' &&
      typeof e.openedMs === 'number' &&
      typeof e.exists === 'boolean',
  );
}

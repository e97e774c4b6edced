// The user-facing text of a failed host call, chosen from its code, details and status. The host's
// own English message is never shown.
import { currentLocale, translate } from '../kit/i18n/globalLocale';
import { intlLocales } from '../kit/i18n/locales';
import { formatCredits } from './credits';

/** Codes with a text of their own under errors.codes. */
export const knownErrorCodes: ReadonlySet<string> = new Set([
  'INVALID_CREDENTIALS',
  'SOCIAL_ACCOUNT_EXISTS',
  'EMAIL_EXISTS',
  'EMAIL_ALREADY_EXISTS',
  'VALIDATION_ERROR',
  'NETWORK_ERROR',
  'TIMEOUT',
  'INSUFFICIENT_TOKENS',
  'TOKEN_CHECK_UNAVAILABLE',
  'AI_FAILED',
  'FETCH_FAILED',
  'TOO_MANY_GENERATIONS',
  'SLIDE_NOT_FOUND',
  'PLAN_REQUIRED',
  'NOT_SIGNED_IN',
  'FILE_NOT_FOUND',
  'FILE_LOCKED',
  'FILE_TOO_LARGE',
  'FILE_READ_FAILED',
  'FILE_WRITE_FAILED',
  'UNSUPPORTED_FILE',
  'CLOUD_FILE_TOO_LARGE',
  'STORAGE_QUOTA_EXCEEDED',
  'INVALID_FILE_CONTENT',
  'DRAFT_TOO_LARGE',
]);

export interface CreditHold {
  /** Tokens the request reserves, rounded up. */
  required: number;
  /** Tokens left, rounded down. */
  remaining: number;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null;
}

function isTokenCount(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value) && value >= 0;
}

export function creditHoldOf(code: string | undefined, details: unknown): CreditHold | undefined {
  if (code !== 'INSUFFICIENT_TOKENS' || !isRecord(details)) return undefined;
  const { required, remaining } = details;
  if (!isTokenCount(required) || !isTokenCount(remaining)) return undefined;
  return { required: Math.ceil(required), remaining: Math.floor(remaining) };
}

export function slideLimitOf(code: string | undefined, details: unknown): number | undefined {
  if (code !== 'PLAN_REQUIRED' || !isRecord(details) || details.feature !== 'slidesPerDeck') return undefined;
  return typeof details.limit === 'number' ? details.limit : undefined;
}

export function errorMessageFor(status: number | undefined, code: string | undefined, details: unknown): string {
  const hold = creditHoldOf(code, details);
  if (hold) {
    const locale = intlLocales[currentLocale()];
    return translate('errors.creditHold', {
      required: formatCredits(hold.required, locale, 'up'),
      remaining: formatCredits(hold.remaining, locale, 'down'),
    });
  }
  const limit = slideLimitOf(code, details);
  if (limit !== undefined) return translate('errors.slideLimit', { count: limit });
  if (code !== undefined && knownErrorCodes.has(code)) return translate('errors.codes.' + code);
  if (status === 429) return translate('errors.status.tooMany');
  if (status !== undefined && status >= 500) return translate('errors.status.server');
  if (status === 401) return translate('errors.status.unauthorized');
  if (status === 403) return translate('errors.status.forbidden');
  if (status === 404) return translate('errors.status.notFound');
  return translate('errors.status.generic');
}

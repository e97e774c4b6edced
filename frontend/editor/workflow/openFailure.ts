// Why a file did not open, told with its name: in the interface language for the user, and in
// English for an AI app that asked to open it.
import { SlidesApiError } from '../../host/commands';
import { englishDictionary } from '../../kit/i18n/en';
import { translate } from '../../kit/i18n/globalLocale';
import { interpolate, lookupText } from '../../kit/i18n/translator';
import { PackageLimitError, PackageReadError } from '../../pptx/package';

export type OpenFailureReason = 'notPresentation' | 'truncated' | 'damaged' | 'encrypted' | 'tooLarge' | 'empty' | 'other';

export interface OpenFailure {
  reason: OpenFailureReason;
  /** For `other`: the failure's own text (a host failure's mapped message), else null. */
  text: string | null;
  /** The host's error code, when the host refused the file. */
  code: string | null;
}

const PACKAGE_REASONS: Record<PackageReadError['reason'], OpenFailureReason> = {
  'not-a-package': 'notPresentation',
  truncated: 'truncated',
  damaged: 'damaged',
  encrypted: 'encrypted',
};

/** The reason of a failure of reading or importing a presentation file. */
export function openFailureOf(error: unknown): OpenFailure {
  const failure = (reason: OpenFailureReason, text: string | null = null, code: string | null = null): OpenFailure => ({ reason, text, code });
  if (error instanceof PackageReadError) return failure(PACKAGE_REASONS[error.reason]);
  if (error instanceof PackageLimitError) return failure('tooLarge');
  if (error instanceof SlidesApiError) {
    const code = error.code ?? null;
    if (code === 'FILE_TOO_LARGE') return failure('tooLarge', null, code);
    if (code === 'EMPTY_PRESENTATION') return failure('empty', null, code);
    return failure('other', error.message, code);
  }
  if (error instanceof Error && error.message === 'NOT_A_PRESENTATION') return failure('notPresentation');
  return failure('other');
}

/** The notice of a file that did not open, naming it, in the interface language. */
export function openFailureText(name: string, failure: OpenFailure): string {
  const reason = failure.text ?? translate('errors.status.generic');
  return translate(`files.openFailed.${failure.reason}`, { name, reason });
}

const englishText = (key: string) => lookupText(englishDictionary, key);

/** The same reason in English, for an AI app: it names the path it asked for. */
export function openFailureForAiApp(path: string, failure: OpenFailure): string {
  const reason = (failure.code ? englishText(`errors.codes.${failure.code}`) : undefined) ?? englishText('errors.status.generic');
  return interpolate(englishText(`files.openFailed.${failure.reason}`) ?? '', { name: path, reason });
}

// What the AI panel's error box shows for a caught failure.
import { creditHoldOf, type CreditHold } from '../host/errorMessages';
import { SlidesApiError } from '../host/commands';
import { translate } from '../kit/i18n';

export interface AiPanelError {
  message: string;
  hold: CreditHold | null;
  plan?: boolean;
}

export function aiPanelErrorOf(failure: unknown): AiPanelError {
  if (failure instanceof SlidesApiError) {
    return { message: failure.message, hold: creditHoldOf(failure.code, failure.details) ?? null, plan: failure.code === 'PLAN_REQUIRED' };
  }
  return { message: translate('errors.status.generic'), hold: null };
}

/** An error of the editor's own, with no way out attached. */
export function plainAiError(key: string): AiPanelError {
  return { message: translate(key), hold: null };
}

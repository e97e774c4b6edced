// A brief as the service returns it, checked before the store keeps it: a purpose or language the
// editor does not know falls back to the one sent, and texts keep the content limits.
import { clampText, isRecord, own } from '../deck/textRules';
import { deckLanguages, deckPurposes, type DeckLanguage, type DeckPurpose } from '../deck/types';
import type { ChatBrief, PlanLimits } from './aiApi';
import { contentLimits } from './contentLimits';
import { clampSlideCount } from './slideCount';

const isPurpose = (value: unknown): value is DeckPurpose => (deckPurposes as readonly unknown[]).includes(value);
const isLanguage = (value: unknown): value is DeckLanguage => (deckLanguages as readonly unknown[]).includes(value);

function text(value: unknown, limit: number): string {
  return typeof value === 'string' ? clampText(value.trim(), limit) : '';
}

function optionalText(value: unknown, limit: number): string | null {
  const cut = text(value, limit);
  return cut === '' ? null : cut;
}

function keyPoints(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return value
    .map((point) => text(point, contentLimits.keyPoint))
    .filter((point) => point !== '')
    .slice(0, contentLimits.keyPoints);
}

/**
 * The reply's brief in the form the store keeps; `sent` is the brief the request carried, whose
 * purpose and language stand in for unknown ones. Null when the reply holds no brief at all.
 */
export function cleanBrief(reply: unknown, sent: ChatBrief | null, limits: PlanLimits | null): ChatBrief | null {
  if (!isRecord(reply)) return null;
  const purpose = own(reply, 'purpose');
  const language = own(reply, 'language');
  return {
    topic: text(own(reply, 'topic'), contentLimits.prompt),
    purpose: isPurpose(purpose) ? purpose : (sent?.purpose ?? 'general'),
    audience: optionalText(own(reply, 'audience'), contentLimits.audience),
    language: isLanguage(language) ? language : (sent?.language ?? 'en'),
    slideCount: clampSlideCount(own(reply, 'slideCount'), limits),
    keyPoints: keyPoints(own(reply, 'keyPoints')),
    tone: optionalText(own(reply, 'tone'), contentLimits.tone),
  };
}

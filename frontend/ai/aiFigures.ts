// Credits and prices as the panel shows them; token amounts become credits through formatCredits.
import { formatCredits } from '../host/credits';
import type { AiPricing, PlanLimits } from './aiApi';

/** Tokens of a generation of `slideCount` slides: the price of ten, pro rata, halves rounded up. */
export function generationEstimate(pricing: AiPricing, slideCount: number): number {
  return Math.floor((pricing.generate * slideCount) / 10 + 0.5);
}

/**
 * The note beside the create button, or '' when nothing is known. `creditsText` names an amount in
 * credits (the panel's "{{n}} credits"), so the estimate carries its unit.
 */
export function priceNote(
  limits: PlanLimits | null,
  pricing: AiPricing | null,
  slideCount: number,
  locale: string,
  freeTrialText: string,
  creditsText: (amount: string) => string,
): string {
  if (limits?.freeDeckTrial === true) return '· ' + freeTrialText;
  if (pricing && Number.isFinite(pricing.generate)) {
    return '· ≈ ' + creditsText(formatCredits(generationEstimate(pricing, slideCount), locale));
  }
  return '';
}

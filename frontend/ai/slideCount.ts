// The one slide-count rule of a brief, shared by the chat, the summary and the generate request:
// from min(5, plan limit) to min(20, plan limit).
import { contentLimits } from './contentLimits';
import type { PlanLimits } from './aiApi';

export interface SlideRange {
  min: number;
  max: number;
}

/** The plan's slide limit, or null when the plan sets none (or sends something unusable). */
export function planSlideLimit(limits: PlanLimits | null | undefined): number | null {
  const value = limits?.maxSlidesPerDeck;
  if (typeof value !== 'number' || !Number.isFinite(value) || value < 1) return null;
  return Math.floor(value);
}

export function slideRange(limits: PlanLimits | null | undefined): SlideRange {
  const plan = planSlideLimit(limits) ?? Infinity;
  return { min: Math.min(contentLimits.minSlides, plan), max: Math.min(contentLimits.maxSlides, plan) };
}

/** A slide count within the range; anything that is no finite number counts as the lowest. */
export function clampSlideCount(value: unknown, limits: PlanLimits | null | undefined): number {
  const { min, max } = slideRange(limits);
  const n = typeof value === 'number' && Number.isFinite(value) ? Math.round(value) : min;
  return Math.min(max, Math.max(min, n));
}

/** The count a new brief starts with: 10, or less when the plan allows less. */
export function defaultSlideCount(limits: PlanLimits | null | undefined): number {
  return clampSlideCount(10, limits);
}

// How large the slide is drawn inside the canvas area.

export const SLIDE_W = 960;
export const SLIDE_H = 540;
export const STAGE_WIDTH_AT_100 = 1280;
export const MIN_FIT_WIDTH = 240;
export const STAGE_MARGIN = 32;
export const INITIAL_AREA = { width: 800, height: 450 } as const;

/** The widest 16:9 stage that fits the area with the margin kept on every side. */
export function fitWidth(areaWidth: number, areaHeight: number): number {
  const room = STAGE_MARGIN * 2;
  return Math.max(MIN_FIT_WIDTH, Math.min(areaWidth - room, ((areaHeight - room) * 16) / 9));
}

/** Stage width in CSS px: fitted when no zoom is chosen. */
export function stageWidth(fit: number, zoom: number | null): number {
  return zoom === null ? fit : (STAGE_WIDTH_AT_100 * zoom) / 100;
}

export function fitPercentOf(fit: number): number {
  return Math.round((fit / STAGE_WIDTH_AT_100) * 100);
}

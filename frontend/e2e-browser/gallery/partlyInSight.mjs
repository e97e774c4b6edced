// In-page steps shared by the gallery's chromium and WebKitGTK checks: scroll the padded gallery area
// so that only a strip of one not yet drawn card's picture shows at one edge, and read whether that
// card is drawn. Both run inside the page (serialised), so they use nothing from outside.

/**
 * Scrolls `[data-testid="gallery-scroller"]` so that `strip` px of a picture show at `edge` ("top" or
 * "bottom") of the area's visible box; answers the card's test id and whether it was drawn before.
 */
export function showStripOfCard({ edge, strip }) {
  const area = document.querySelector('[data-testid="gallery-scroller"]');
  const box = area.getBoundingClientRect();
  const sightTop = box.top + area.clientTop;
  const sightBottom = sightTop + area.clientHeight;
  const cards = [...area.querySelectorAll('[data-testid="template-list"] > button')];
  // Far enough down that nothing near it has been drawn yet.
  const card = edge === 'bottom' ? cards.find((c) => c.querySelector('.thumb').getBoundingClientRect().top >= sightBottom) : cards[36];
  const thumb = card.querySelector('.thumb').getBoundingClientRect();
  const drawnBefore = !!card.querySelector('.deck-frame');
  area.scrollTop += edge === 'bottom' ? thumb.top - (sightBottom - strip) : thumb.bottom - (sightTop + strip);
  return { testId: card.dataset.testid, drawnBefore };
}

/** Whether the card's picture is drawn and shown (it shows once its faces are in). */
export function cardDrawn(testId) {
  const frame = document.querySelector(`[data-testid="${testId}"] .thumb .deck-frame`);
  return !!frame && getComputedStyle(frame).visibility === 'visible';
}

/** The strips that must draw: a picture partly in sight is drawn, however little of it shows. */
export const strips = [
  { edge: 'bottom', strip: 20 },
  { edge: 'bottom', strip: 35 },
  { edge: 'top', strip: 25 },
];

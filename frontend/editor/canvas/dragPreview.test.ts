// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { rectShape } from '../../deck/testDecks.test-util';
import { dragPreview } from './dragPreview';

/** A stage as the canvas draws it: the slide's element layer, the hit boxes and a selection frame for `a`. */
function stageOf(drawn: number): HTMLElement {
  const stage = document.createElement('div');
  const at = 'left: 0%; top: 0%; transform: rotate(30deg)';
  stage.innerHTML =
    '<div class="sv"><div class="sv-layer">' +
    Array.from({ length: drawn }, () => `<div class="sv-el" style="${at}"></div>`).join('') +
    `</div><div class="hit" data-element-id="a" style="${at}"></div><div class="hit" data-element-id="b" style="${at}"></div></div>` +
    `<div><div class="sel-box" data-frame-id="a" style="${at}"></div></div>`;
  return stage;
}

const styles = (stage: HTMLElement) =>
  [...stage.querySelectorAll<HTMLElement>('.sv-el, .hit, .sel-box')].map((node) => [node.style.left, node.style.top, node.style.transform].join(' '));

describe('dragPreview', () => {
  const elements = [rectShape('a', 0, 0), rectShape('b', 50, 50)];
  const still = '0% 0% rotate(30deg)';
  const moved = '50% 10% rotate(30deg)';

  it('places the drawn box, hit box and frame of a moved element as the page would, and puts them back', () => {
    const stage = stageOf(2);
    const preview = dragPreview(stage, elements, new Set(['a']))!;
    preview.show(new Map([['a', { x: 480, y: 54 }]]));
    expect(styles(stage)).toEqual([moved, still, moved, still, moved]);
    preview.clear();
    expect(styles(stage)).toEqual(Array(5).fill(still));
  });

  it('leaves the nodes in place once the deck holds the place', () => {
    const stage = stageOf(2);
    const preview = dragPreview(stage, elements, new Set(['a']))!;
    preview.show(new Map([['a', { x: 480, y: 54 }]]));
    preview.keep();
    preview.clear();
    expect(styles(stage)).toEqual([moved, still, moved, still, moved]);
  });

  it('declines when the drawn layer does not hold one node per element', () => {
    expect(dragPreview(stageOf(1), elements, new Set(['a']))).toBeNull();
    expect(dragPreview(stageOf(2), elements, new Set(['c']))).toBeNull();
  });
});

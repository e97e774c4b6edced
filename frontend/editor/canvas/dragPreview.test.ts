// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { rectShape } from '../../deck/testDecks.test-util';
import { dragPreview } from './dragPreview';

/** A stage as the canvas draws it: the slide's element layer, the hit boxes and a selection frame for `a`. */
function stageOf(drawn: number, rotation = 'rotate(30deg)'): HTMLElement {
  const stage = document.createElement('div');
  stage.innerHTML =
    '<div class="sv"><div class="sv-layer">' +
    Array.from({ length: drawn }, (_, i) => `<div class="sv-el" style="${i === 0 ? 'transform: ' + rotation : ''}"></div>`).join('') +
    '</div><div class="hit" data-element-id="a"></div><div class="hit" data-element-id="b"></div></div>' +
    '<div><div class="sel-box" data-frame-id="a"></div></div>';
  return stage;
}

describe('dragPreview', () => {
  const elements = [rectShape('a', 0, 0), rectShape('b', 50, 50)];

  it('shifts the drawn box, hit box and frame along the slide axes ahead of their rotation, and puts them back', () => {
    const stage = stageOf(2);
    const preview = dragPreview(stage, elements, new Set(['a']))!;
    preview.show(new Map([['a', { dx: 10, dy: -5 }]]), 0.5);
    const shifted = [...stage.querySelectorAll<HTMLElement>('.sv-el, .hit, .sel-box')].map((node) => node.style.transform);
    expect(shifted).toEqual(['translate(5.00px, -2.50px) rotate(30deg)', '', 'translate(5.00px, -2.50px)', '', 'translate(5.00px, -2.50px)']);
    preview.show(new Map([['a', { dx: 2, dy: 0 }]]), 0.5);
    expect((stage.querySelector('.sv-el') as HTMLElement).style.transform).toBe('translate(1.00px, 0.00px) rotate(30deg)');
    preview.clear();
    expect([...stage.querySelectorAll<HTMLElement>('.sv-el, .hit, .sel-box')].map((node) => node.style.transform)).toEqual(['rotate(30deg)', '', '', '', '']);
  });

  it('declines when the drawn layer does not hold one node per element', () => {
    expect(dragPreview(stageOf(1), elements, new Set(['a']))).toBeNull();
    expect(dragPreview(stageOf(2), elements, new Set(['c']))).toBeNull();
  });
});

// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { marginAroundArea } from './useDrawnOnceNear';

function area(padding: string, width = 400, height = 200): HTMLElement {
  const element = document.createElement('div');
  element.style.padding = padding;
  Object.defineProperty(element, 'clientWidth', { value: width });
  Object.defineProperty(element, 'clientHeight', { value: height });
  document.body.append(element);
  return element;
}

describe('marginAroundArea', () => {
  it.each([
    ['no margin adds the padding on every side', '40px 48px', '0px', '40px 48px 40px 48px'],
    ['a margin of half the height and the padding', '40px 48px', '50% 0px', '140px 48px 140px 48px'],
    ['four sides in their CSS order', '1px 2px 3px 4px', '10px 20px 30px 40px', '11px 22px 33px 44px'],
    ['three values: top, sides, bottom', '0px', '10px 25% 5px', '10px 100px 5px 100px'],
    ['an area without padding keeps the margin', '0px', '8px', '8px 8px 8px 8px'],
  ])('%s', (_name, padding, margin, expected) => {
    expect(marginAroundArea(area(padding), margin)).toBe(expected);
  });
});

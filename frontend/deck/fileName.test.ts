import { describe, expect, it } from 'vitest';
import { defaultFileName } from './fileName';

describe('defaultFileName', () => {
  it.each([
    ['Q3 Plan', 'pptx', 'Q3 Plan.pptx'],
    ['a/b\\c', 'pptx', 'a b c.pptx'],
    ['a:*?"<>|b', 'pptx', 'a b.pptx'],
    ['a\tb\nc', 'pptx', 'a b c.pptx'],
    ['  <>  ', 'pptx', 'presentation.pptx'],
    ['', 'pdf', 'presentation.pdf'],
    ['x'.repeat(100), 'pptx', `${'x'.repeat(80)}.pptx`],
    [`${'x'.repeat(79)}😀`, 'pptx', `${'x'.repeat(79)}.pptx`],
    ['보고서', 'pptx', '보고서.pptx'],
  ])('%j', (title, ext, expected) => {
    expect(defaultFileName(title, ext)).toBe(expected);
  });
});

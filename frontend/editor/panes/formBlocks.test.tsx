// @vitest-environment jsdom
// Number fields keep what is typed as a draft and write only numbers the text really says.
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { NumberField } from './formBlocks';
import { committedNumber, shownNumber } from './numberDraft';
import { leave, typeInto } from './paneTesting.test-util';

let view: Mounted;
afterEach(() => view?.unmount());

describe('number drafts', () => {
  it.each([
    ['', null],
    ['   ', null],
    ['-', null],
    ['+', null],
    ['.', null],
    ['1e', null],
    ['1e+', null],
    ['12abc', null],
    ['Infinity', null],
    ['0x10', null],
    ['1e400', null],
    ['12.', 12],
    ['12.34', 12.34],
    ['-.5', -0.5],
    [' 7 ', 7],
    ['1e2', 100],
    ['-0', -0],
  ])('%j commits %j', (text, expected) => {
    expect(committedNumber(text)).toBe(expected);
  });

  it.each([
    [12.34, '12.3'],
    [12.35, '12.4'],
    [-0.04, '0'],
    [Number.NaN, '0'],
    [Number.POSITIVE_INFINITY, '0'],
    [400, '400'],
  ])('stored %s shows as %j', (value, shown) => {
    expect(shownNumber(value)).toBe(shown);
  });
});

function Holder({ report }: { report(value: number): void }) {
  const [value, setValue] = useState(40);
  return (
    <NumberField
      name="Width"
      value={value}
      onChange={(next) => {
        report(next);
        setValue(next);
      }}
    />
  );
}

describe('NumberField', () => {
  it('an emptied field writes nothing and shows the last committed value when left', async () => {
    const report = vi.fn();
    view = await renderInLocale(<Holder report={report} />);
    const input = view.container.querySelector('input')!;
    typeInto(input, '');
    expect(report).not.toHaveBeenCalled();
    expect(input.value).toBe('');
    leave(input);
    expect(input.value).toBe('40');
  });

  it('shows what is typed while focused and the stored value to one decimal after leaving', async () => {
    const report = vi.fn();
    view = await renderInLocale(<Holder report={report} />);
    const input = view.container.querySelector('input')!;
    typeInto(input, '12.34');
    expect(report).toHaveBeenLastCalledWith(12.34);
    expect(input.value).toBe('12.34');
    typeInto(input, '');
    expect(report).toHaveBeenCalledTimes(1);
    leave(input);
    expect(input.value).toBe('12.3');
  });
});

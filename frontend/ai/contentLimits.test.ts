import type { InputHTMLAttributes, TextareaHTMLAttributes } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { clampInputValue, contentLimits, limitedInputProps, type TextFieldEvent } from './contentLimits';

const event = (value: string, composing = false): TextFieldEvent => ({ currentTarget: { value }, nativeEvent: { isComposing: composing } });

describe('contentLimits', () => {
  it('holds the limits the editor applies', () => {
    expect(contentLimits).toMatchObject({
      eyebrow: 60, title: 160, subtitle: 300, body: 1200, bullets: 8, bullet: 240, columns: 4, stats: 4,
      statValue: 24, statLabel: 120, quote: 400, steps: 6, tableCell: 120, chartCategories: 12, chartSeries: 4,
      chartLabel: 60, chartUnit: 20, chartCaption: 200, notes: 3000, tableHeaders: 6, tableRows: 8,
    });
  });
});

describe('limitedInputProps', () => {
  it('cuts a typed value to exactly the limit and then calls onChange', () => {
    const onChange = vi.fn((e: TextFieldEvent) => e.currentTarget.value);
    const props = limitedInputProps(5, onChange);
    const e = event('abcdefgh');
    props.onChange!(e);
    expect(e.currentTarget.value).toBe('abcde');
    expect(onChange).toHaveReturnedWith('abcde');
  });

  it('leaves a composing value alone and cuts it when the composition ends', () => {
    const onChange = vi.fn();
    const props = limitedInputProps(3, onChange);
    const composing = event('한국어입니다', true);
    props.onChange!(composing);
    expect(composing.currentTarget.value).toBe('한국어입니다');
    expect(onChange).toHaveBeenCalledTimes(1);
    props.onCompositionEnd!(composing);
    expect(composing.currentTarget.value).toBe('한국어');
    expect(onChange).toHaveBeenCalledTimes(2);
  });

  it('does not call onChange at composition end when nothing was cut', () => {
    const onChange = vi.fn();
    limitedInputProps(10, onChange).onCompositionEnd!(event('짧다'));
    expect(onChange).not.toHaveBeenCalled();
  });

  it('cleans lone surrogates and decomposed letters', () => {
    const e = event('e\u0301\ud800');
    limitedInputProps(10).onChange!(e);
    expect(e.currentTarget.value).toBe('é\ufffd');
  });

  it('without a limit forwards onChange only', () => {
    const onChange = vi.fn();
    const props = limitedInputProps(undefined, onChange);
    expect(props).toEqual({ onChange });
  });

  it('fits React inputs and text areas', () => {
    const input: InputHTMLAttributes<HTMLInputElement> = limitedInputProps(5, (e) => e.currentTarget.value);
    const area: TextareaHTMLAttributes<HTMLTextAreaElement> = limitedInputProps(5);
    expect(typeof input.onChange).toBe('function');
    expect(typeof area.onCompositionEnd).toBe('function');
  });

  it('writes the value back only when it changes', () => {
    let writes = 0;
    let value = 'abc';
    const element = {
      get value() { return value; },
      set value(v: string) { writes++; value = v; },
    };
    expect(clampInputValue(element, 5)).toBe(false);
    expect(clampInputValue(element, 2)).toBe(true);
    expect([value, writes]).toEqual(['ab', 1]);
  });
});

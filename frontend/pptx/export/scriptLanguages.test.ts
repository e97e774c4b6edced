import { describe, expect, it } from 'vitest';
import { ensureScriptTypeface, patchRunLanguage } from './scriptLanguages';

const run = (rPr: string, text: string) => `<a:p><a:r>${rPr}<a:t>${text}</a:t></a:r></a:p>`;

describe('patchRunLanguage', () => {
  it.each([
    ['Hangul with Latin', run('<a:rPr lang="en-US" dirty="0"/>', 'Hello 세계'), run('<a:rPr lang="ko-KR" dirty="0"><a:ea typeface="Malgun Gothic"/></a:rPr>', 'Hello 세계')],
    ['kana', run('<a:rPr lang="en-US"></a:rPr>', 'ひらがな漢字'), run('<a:rPr lang="ja-JP"><a:ea typeface="Yu Gothic"/></a:rPr>', 'ひらがな漢字')],
    ['Han only', run('<a:rPr lang="en-US"/>', '漢字'), run('<a:rPr lang="zh-CN"><a:ea typeface="Microsoft YaHei"/></a:rPr>', '漢字')],
    ['Hangul mixed with Han', run('<a:rPr/>', '韓國 한국'), run('<a:rPr lang="ko-KR"><a:ea typeface="Malgun Gothic"/></a:rPr>', '韓國 한국')],
    ['Latin only', run('<a:rPr lang="en-US"/>', 'Hello'), run('<a:rPr lang="en-US"/>', 'Hello')],
    ['an escaped text', run('<a:rPr lang="en-US"/>', '&lt;태그&gt; &amp;'), run('<a:rPr lang="ko-KR"><a:ea typeface="Malgun Gothic"/></a:rPr>', '&lt;태그&gt; &amp;')],
    ['a run without properties', '<a:r><a:t>한국</a:t></a:r>', '<a:r><a:t>한국</a:t></a:r>'],
    ['a run with attributes', '<a:r foo="1"><a:rPr/><a:t>한국</a:t></a:r>', '<a:r foo="1"><a:rPr/><a:t>한국</a:t></a:r>'],
    ['an altLang attribute', run('<a:rPr altLang="en-US"/>', 'ไทย'), run('<a:rPr altLang="en-US" lang="th-TH"><a:cs typeface="Leelawadee UI"/></a:rPr>', 'ไทย')],
    ['Devanagari', run('<a:rPr lang="en-US"/>', 'हिन्दी'), run('<a:rPr lang="hi-IN"><a:cs typeface="Nirmala UI"/></a:rPr>', 'हिन्दी')],
    ['Bengali', run('<a:rPr/>', 'বাংলা'), run('<a:rPr lang="bn-IN"><a:cs typeface="Nirmala UI"/></a:rPr>', 'বাংলা')],
    ['Tamil', run('<a:rPr/>', 'தமிழ்'), run('<a:rPr lang="ta-IN"><a:cs typeface="Nirmala UI"/></a:rPr>', 'தமிழ்')],
    ['Telugu', run('<a:rPr/>', 'తెలుగు'), run('<a:rPr lang="te-IN"><a:cs typeface="Nirmala UI"/></a:rPr>', 'తెలుగు')],
    ['a run without text before a Korean one', '<a:r><a:rPr lang="en-US"/><a:tab/></a:r><a:r><a:rPr lang="en-US"></a:rPr><a:t>한</a:t></a:r>', '<a:r><a:rPr lang="en-US"/><a:tab/></a:r><a:r><a:rPr lang="ko-KR"><a:ea typeface="Malgun Gothic"/></a:rPr><a:t>한</a:t></a:r>'],
    ['a field between properties and text', '<a:r><a:rPr lang="en-US"></a:rPr><a:fld/><a:t>한</a:t></a:r>', '<a:r><a:rPr lang="en-US"></a:rPr><a:fld/><a:t>한</a:t></a:r>'],
    ['Arabic (no rule)', run('<a:rPr lang="en-US"/>', 'عربي'), run('<a:rPr lang="en-US"/>', 'عربي')],
  ])('%s', (_, input, output) => {
    expect(patchRunLanguage(input)).toBe(output);
  });

  it('replaces an unsuitable East Asian face the writer copied from the heading face', () => {
    const rPr = '<a:rPr lang="en-US"><a:solidFill><a:srgbClr val="111111"/></a:solidFill><a:latin typeface="Georgia" pitchFamily="34" charset="0"/><a:ea typeface="Georgia" pitchFamily="34" charset="-122"/><a:cs typeface="Georgia" pitchFamily="34" charset="-120"/></a:rPr>';
    expect(patchRunLanguage(run(rPr, '제목'))).toBe(
      run('<a:rPr lang="ko-KR"><a:solidFill><a:srgbClr val="111111"/></a:solidFill><a:latin typeface="Georgia" pitchFamily="34" charset="0"/><a:ea typeface="Malgun Gothic"/><a:cs typeface="Georgia" pitchFamily="34" charset="-120"/></a:rPr>', '제목'),
    );
  });

  it('keeps a face that suits the script', () => {
    const rPr = '<a:rPr lang="en-US"><a:latin typeface="Noto Sans KR"/><a:ea typeface="Noto Sans KR"/><a:cs typeface="Noto Sans KR"/></a:rPr>';
    expect(patchRunLanguage(run(rPr, '제목'))).toBe(run(rPr.replace('en-US', 'ko-KR'), '제목'));
  });

  it('leaves white space between the properties and the text, and other runs, as they were', () => {
    const xml = `<a:r><a:rPr lang="en-US"/>\n  <a:t>한</a:t></a:r><a:r><a:rPr lang="en-US"/><a:t>b</a:t></a:r>`;
    expect(patchRunLanguage(xml)).toBe(`<a:r><a:rPr lang="ko-KR"><a:ea typeface="Malgun Gothic"/></a:rPr>\n  <a:t>한</a:t></a:r><a:r><a:rPr lang="en-US"/><a:t>b</a:t></a:r>`);
  });
});

describe('ensureScriptTypeface', () => {
  it.each([
    ['inserts cs before sym and hyperlinks', '<a:latin typeface="Arial"/><a:sym typeface="S"/><a:hlinkClick r:id="x"/>', 'cs', '<a:latin typeface="Arial"/><a:cs typeface="Leelawadee UI"/><a:sym typeface="S"/><a:hlinkClick r:id="x"/>'],
    ['inserts ea before cs', '<a:cs typeface="X"/>', 'ea', '<a:ea typeface="Leelawadee UI"/><a:cs typeface="X"/>'],
    ['keeps a Latin face that serves the script', '<a:latin typeface="Nirmala UI"/>', 'cs', '<a:latin typeface="Nirmala UI"/>'],
    ['replaces an empty face', '<a:cs typeface=""/>', 'cs', '<a:cs typeface="Leelawadee UI"/>'],
    ['appends to an empty content', '', 'cs', '<a:cs typeface="Leelawadee UI"/>'],
  ] as const)('%s', (_, content, slot, output) => {
    expect(ensureScriptTypeface(content, slot, 'Leelawadee UI')).toBe(output);
  });
});

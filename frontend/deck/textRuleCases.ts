// Cases of the text and value rules with their expected results. The unit tests and the in-browser
// checks share them, so every engine we run in is held to the same answers.

export const FAMILY = '👨\u200d👩\u200d👧\u200d👦';
export const FLAG_KR = '🇰🇷';
export const E_ACUTE = 'e\u0301';
export const HEX32 = '0123456789abcdef0123456789abcdef';

// A letter with 20 marks that do not compose with it: NFC leaves it as it is.
const LONG_CLUSTER = 'a' + '\u0332'.repeat(20);

export const graphemeCases: [string, string[]][] = [
  ['', []],
  ['ab', ['a', 'b']],
  ['a\r\nb', ['a', '\r\n', 'b']],
  ['\r\r\n\n', ['\r', '\r\n', '\n']],
  [`${E_ACUTE}x`, [E_ACUTE, 'x']],
  [`${FAMILY}!`, [FAMILY, '!']],
  [`${FLAG_KR}${FLAG_KR}`, [FLAG_KR, FLAG_KR]],
  ['한국어', ['한', '국', '어']],
];

export const fallbackGraphemeCases: [string, string[]][] = [
  [`${E_ACUTE}x`, [E_ACUTE, 'x']],
  [`${FAMILY}!`, [FAMILY, '!']],
  ['👍🏽a', ['👍🏽', 'a']],
  ['1\ufe0f\u20e3b', ['1\ufe0f\u20e3', 'b']],
  ['é\r\n', ['é', '\r', '\n']],
];

export const clampCases: [string, number, string][] = [
  ['abcdefghij', 10, 'abcdefghij'],
  ['abcdefghij', 0, ''],
  ['abc', -1, ''],
  ['  ab  ', 4, '  ab'],
  ['a\r\nbc', 2, 'a\r\n'],
  [`${FAMILY}${FAMILY}`, 1, FAMILY],
  [`${E_ACUTE}${E_ACUTE}${E_ACUTE}`, 2, `${E_ACUTE}${E_ACUTE}`],
  [`${FLAG_KR}${FLAG_KR}x`, 2, `${FLAG_KR}${FLAG_KR}`],
];

export const sanitizeCases: [string, string, number, string][] = [
  ['lone high surrogate at the end', 'ab\ud83d', 10, 'ab\ufffd'],
  ['lone low surrogate', '\ude00x', 10, '\ufffdx'],
  ['decomposed letter composed', E_ACUTE, 10, 'é'],
  ['overlong cluster kept to 16 code points', LONG_CLUSTER, 10, LONG_CLUSTER.slice(0, 16)],
  ['cut after cleaning', `${E_ACUTE}${E_ACUTE}${E_ACUTE}`, 2, 'éé'],
  ['ascii only cut', 'hello', 3, 'hel'],
];

export const keptTextCases: [string, string, string][] = [
  ['tab, line feed and carriage return stay', 'a\tb\nc\r', 'a\tb\nc\r'],
  ['vertical tab and NUL become blanks', 'a\u000bb\u0000c', 'a b c'],
  ['lone surrogates become replacement characters', 'x\ud800y\udc00', 'x\ufffdy\ufffd'],
  ['non-characters FFFE/FFFF replaced', '\ufffe\uffff', '\ufffd\ufffd'],
  ['pairs stay', '😀', '😀'],
];

export const collapsedLabelCases: [string, string, number, string][] = [
  ['white space runs', ' a\n\tb  c ', 60, 'a b c'],
  ['cut in code units', 'x'.repeat(61), 60, 'x'.repeat(60)],
  ['trimmed again after the cut', 'abc def', 4, 'abc'],
  ['half a surrogate pair dropped', 'abc😀', 4, 'abc'],
  ['control characters count as blanks', 'a\u0001b', 10, 'a b'],
];

export const colorCases: [unknown, string | null][] = [
  ['#a1b2c3', '#A1B2C3'],
  ['#A1B2C3', '#A1B2C3'],
  ['#abc', null],
  ['#a1b2c3d4', null],
  ['a1b2c3', null],
  [' #a1b2c3', null],
  ['#a1b2c3 ', null],
  [0xa1b2c3, null],
];

export const idCases: [unknown, boolean][] = [
  ['a'.repeat(64), true],
  ['a'.repeat(65), false],
  ['s_0123-AZ', true],
  ['', false],
  ['a.b', false],
  ['a b', false],
  [12, false],
];

export const clampNumberCases: [unknown, number, number, number, number][] = [
  ['12', -5000, 5000, 7, 7],
  [1e9, -5000, 5000, 0, 5000],
  [-1e9, -5000, 5000, 0, -5000],
  [NaN, 0, 1, 1, 1],
  [Infinity, 0, 1, 0.5, 0.5],
  [1.25, 0, 10, 0, 1.25],
];

export const mediaRefCases: [unknown, string | null][] = [
  [`  asset:${HEX32}.png `, `asset:${HEX32}.png`],
  [`asset:${HEX32.toUpperCase()}.png`, null],
  [`asset:${HEX32}.jpeg`, null],
  [`asset:${HEX32.slice(1)}.png`, null],
  [`asset:${HEX32}.png.png`, null],
  ['/templates/photos/photo-123456789-abcdef-1280.webp', '/templates/photos/photo-123456789-abcdef-1280.webp'],
  ['/templates/photos/photo-123456789-abcdef-640.webp', null],
  ['/templates/photos/photo-12345678-abcdef-480.webp', null],
  ['/templates/photos/gcs-photo-123456789-abcdef-480.webp', '/templates/photos/gcs-photo-123456789-abcdef-480.webp'],
  ['/templates/photos/gcs-gcs-photo-123456789-abcdef-480.webp', null],
  ['http://example.com/a.png', null],
  ['HTTPS://example.com/a.png', 'HTTPS://example.com/a.png'],
  ['https://', null],
  ['https://a b', null],
  ['https://a"b', null],
  ["https://a'b", null],
  ['https://a<b', null],
  ['https://a\\b', null],
  ['https://a\u0000b', null],
  ['https://a\ud800b', null],
  ['https://a😀', 'https://a😀'],
  [`https://${'a'.repeat(2000)}`, `https://${'a'.repeat(2000)}`],
  [`https://${'a'.repeat(2001)}`, null],
  [`https://${'😀'.repeat(1001)}`, null],
  [42, null],
];

export const footerTextCases: [unknown, string][] = [
  ['\t', ' '],
  ['a\r\nb', 'a  b'],
  ['x\u007f', 'x '],
  [null, ''],
  ['a'.repeat(250), 'a'.repeat(200)],
];

// Where engines differ: the Unicode version of their segmenter and normaliser, their regular
// expression property tables. Expected results follow Unicode 15.1 and later.

export const scriptGraphemeCases: [string, string, string[]][] = [
  ['Devanagari conjuncts', 'क्षत्र', ['क्ष', 'त्र']],
  ['Devanagari conjunct with a vowel sign', 'नमस्ते', ['न', 'म', 'स्ते']],
  ['Devanagari conjunct joined by ZWJ', 'क्\u200dष', ['क्\u200dष']],
  ['Bengali conjunct', 'ক্ষ', ['ক্ষ']],
  ['Telugu conjunct', 'త్ర', ['త్ర']],
  ['Malayalam conjunct', 'ക്ഷ', ['ക്ഷ']],
  ['Gujarati conjunct', 'ક્ષ', ['ક્ષ']],
  ['Tamil pulli does not link', 'க்ஷ', ['க்', 'ஷ']],
  ['Thai vowel and tone marks', 'กำน้ำ', ['กำ', 'น้ำ']],
  ['emoji with skin tone and ZWJ', '👩🏽\u200d💻x', ['👩🏽\u200d💻', 'x']],
  ['rainbow flag', '🏳️\u200d🌈x', ['🏳️\u200d🌈', 'x']],
  ['subdivision flag of tags', '🏴\udb40\udc67\udb40\udc62\udb40\udc65\udb40\udc6e\udb40\udc67\udb40\udc7fa', [
    '🏴\udb40\udc67\udb40\udc62\udb40\udc65\udb40\udc6e\udb40\udc67\udb40\udc7f',
    'a',
  ]],
  ['keycap', '1\ufe0f\u20e3#', ['1\ufe0f\u20e3', '#']],
  ['two flags', '🇰🇷🇯🇵', ['🇰🇷', '🇯🇵']],
  ['odd regional indicator stays alone', '🇰🇷🇯', ['🇰🇷', '🇯']],
  ['conjoining jamo syllable', '\u1112\u1161\u11ab\u1100', ['\u1112\u1161\u11ab', '\u1100']],
  ['leading jamo before a syllable', '\u1100\u1100가', ['\u1100\u1100가']],
  ['two combining marks', 'e\u0301\u0302x', ['e\u0301\u0302', 'x']],
  ['CR LF among other scripts', 'é\r\nx', ['é', '\r\n', 'x']],
];

// Unicode 16 lets extenders of combining class 0 (emoji modifiers, variation selectors, the
// anusvara) sit inside a conjunct chain; segmenters of Unicode 15.1 end the cluster there.
export const conjunctChainCases: [string, string, string[]][] = [
  ['emoji modifier after the virama', 'क्🏽ष', ['क्🏽ष']],
  ['variation selector after the virama', 'ক্\ufe0fষ', ['ক্\ufe0fষ']],
  ['anusvara before the virama', 'क\u0902्ष', ['क\u0902्ष']],
];

export const scriptClampCases: [string, string, number, string][] = [
  ['Devanagari conjunct kept whole', 'क्षत्रिय', 1, 'क्ष'],
  ['Devanagari two clusters', 'क्षत्रिय', 2, 'क्षत्रि'],
  ['Tamil cut between clusters', 'க்ஷ', 1, 'க்'],
  ['skin-tone ZWJ emoji kept whole', '👩🏽\u200d💻👩🏽\u200d💻', 1, '👩🏽\u200d💻'],
  ['flag pair kept whole', '🇰🇷🇯🇵', 1, '🇰🇷'],
  ['jamo syllable kept whole', '\u1112\u1161\u11ab\u1100\u1161', 1, '\u1112\u1161\u11ab'],
];

export const nfcCases: [string, string, string][] = [
  ['conjoining jamo compose to a syllable', '\u1112\u1161\u11ab', '한'],
  ['marks reordered then composed', 'e\u0302\u0323', '\u1ec7'],
  ['angstrom sign to A with ring', '\u212b', '\u00c5'],
  ['composition exclusion stays decomposed', '\u0958', '\u0915\u093c'],
  ['Devanagari conjunct unchanged', 'क्षत्र', 'क्षत्र'],
];

// The interface languages and what each maps to. "jp" is the code of Japanese; its page language
// and number locale use the standard tag.
export const uiLocales = ['en', 'ko', 'jp', 'es', 'fr', 'pt', 'id', 'th', 'hi', 'bn', 'ta', 'te', 'mr'] as const;

export type UiLocale = (typeof uiLocales)[number];

export const defaultLocale: UiLocale = 'en';

export const uiLocaleNames: Record<UiLocale, string> = {
  en: 'English',
  ko: '한국어',
  jp: '日本語',
  es: 'Español',
  fr: 'Français',
  pt: 'Português',
  id: 'Bahasa Indonesia',
  th: 'ไทย',
  hi: 'हिन्दी',
  bn: 'বাংলা',
  ta: 'தமிழ்',
  te: 'తెలుగు',
  mr: 'मराठी',
};

export const htmlLangs: Record<UiLocale, string> = {
  en: 'en',
  ko: 'ko',
  jp: 'ja',
  es: 'es',
  fr: 'fr',
  pt: 'pt',
  id: 'id',
  th: 'th',
  hi: 'hi',
  bn: 'bn',
  ta: 'ta',
  te: 'te',
  mr: 'mr',
};

export const intlLocales: Record<UiLocale, string> = {
  en: 'en-US',
  ko: 'ko-KR',
  jp: 'ja-JP',
  es: 'es-ES',
  fr: 'fr-FR',
  pt: 'pt-BR',
  id: 'id-ID',
  th: 'th-TH',
  hi: 'hi-IN',
  bn: 'bn-BD',
  ta: 'ta-IN',
  te: 'te-IN',
  mr: 'mr-IN',
};

export function isUiLocale(value: unknown): value is UiLocale {
  return typeof value === 'string' && (uiLocales as readonly string[]).includes(value);
}

/** "ja-JP" → "jp", "pt-PT" → "pt", "zh-CN" → nothing. */
export function localeFromLanguageTag(tag: string): UiLocale | undefined {
  let primary = tag.toLowerCase().split('-')[0];
  if (primary === 'ja') primary = 'jp';
  return isUiLocale(primary) ? primary : undefined;
}

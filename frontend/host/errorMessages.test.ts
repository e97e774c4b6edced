import { afterEach, describe, expect, it } from 'vitest';
import { englishDictionary } from '../kit/i18n/en';
import { setGlobalLocale } from '../kit/i18n/globalLocale';
import { serviceWebDomain } from '../kit/i18n/siteNames';
import { creditHoldOf, errorMessageFor, knownErrorCodes, slideLimitOf } from './errorMessages';

afterEach(() => setGlobalLocale('en', englishDictionary));

const codeTexts: [code: string, text: string][] = [
  ['INVALID_CREDENTIALS', 'The email or password is incorrect.'],
  ['SOCIAL_ACCOUNT_EXISTS', 'This account was created with Google or Apple. Please sign in with that button.'],
  ['EMAIL_EXISTS', 'This email is already registered. Please sign in.'],
  ['EMAIL_ALREADY_EXISTS', 'An account with this email already exists. Please sign in with your email.'],
  ['VALIDATION_ERROR', 'Please check your input.'],
  ['NETWORK_ERROR', 'Cannot reach the server. Check your connection and try again.'],
  ['TIMEOUT', 'The request took too long. Please try again.'],
  ['INSUFFICIENT_TOKENS', 'Not enough credits. Top up your plan to keep creating.'],
  ['TOKEN_CHECK_UNAVAILABLE', 'We could not check your credits right now. Please try again shortly.'],
  ['AI_FAILED', 'The AI could not finish this request. Please try again.'],
  ['FETCH_FAILED', 'We could not read that page. Check the link or paste the text instead.'],
  ['TOO_MANY_GENERATIONS', 'You already have 3 presentations generating. Wait for one to finish.'],
  ['SLIDE_NOT_FOUND', 'Presentation not found. It may have been deleted.'],
  ['PLAN_REQUIRED', `This needs a higher plan. Upgrade on ${serviceWebDomain} to use it.`],
  ['NOT_SIGNED_IN', 'Please sign in to use this.'],
  ['FILE_NOT_FOUND', 'The file could not be found. It may have been moved or deleted.'],
  ['FILE_LOCKED', 'The file is open in another app or read-only. Close it there or save under a new name.'],
  ['FILE_TOO_LARGE', 'The file is too large.'],
  ['FILE_READ_FAILED', 'The file could not be read.'],
  ['FILE_WRITE_FAILED', 'The file could not be saved. Check the folder and try again.'],
  ['UNSUPPORTED_FILE', 'This file type is not supported.'],
  ['CLOUD_FILE_TOO_LARGE', 'This presentation is larger than 30 MB, the cloud save limit. Save it on this PC instead.'],
  ['STORAGE_QUOTA_EXCEEDED', `Your Tessaron Storage is full. Free up space or add storage on ${serviceWebDomain}.`],
  ['INVALID_FILE_CONTENT', 'The file content does not match its type.'],
  ['DRAFT_TOO_LARGE', 'The presentation is too large for a recovery copy. Save it to keep your changes.'],
];

const statusTexts = {
  tooMany: 'Too many requests. Please try again shortly.',
  server: 'Something went wrong on our side. Please try again shortly.',
  unauthorized: 'Please sign in.',
  forbidden: 'You do not have permission.',
  notFound: 'Not found.',
  generic: 'We could not complete your request.',
};

describe('errorMessageFor', () => {
  it('knows exactly the 25 codes with texts of their own', () => {
    expect([...knownErrorCodes].sort()).toEqual(codeTexts.map(([code]) => code).sort());
  });

  // The code wins over any status, including one that has its own text.
  it.each(codeTexts)('%s gives its own text whatever the status', (code, text) => {
    for (const status of [undefined, 400, 404, 413, 429, 500]) {
      expect(errorMessageFor(status, code, null)).toBe(text);
    }
  });

  const byStatus: [status: number | undefined, code: string | undefined, text: string][] = [
    [429, 'SOMETHING_NEW', statusTexts.tooMany],
    [500, 'INTERNAL', statusTexts.server],
    [502, undefined, statusTexts.server],
    [503, 'UPSTREAM', statusTexts.server],
    [599, undefined, statusTexts.server],
    [401, 'INVALID_REFRESH_TOKEN', statusTexts.unauthorized],
    [403, undefined, statusTexts.forbidden],
    [404, 'NOT_FOUND', statusTexts.notFound],
    [400, 'SOMETHING_NEW', statusTexts.generic],
    [409, undefined, statusTexts.generic],
    [499, undefined, statusTexts.generic],
    [undefined, undefined, statusTexts.generic],
    [undefined, 'ASSET_READ_FAILED', statusTexts.generic],
    // These three have dictionary texts but no place in the known list: their status decides.
    [400, 'INVALID_EMAIL_FORMAT', statusTexts.generic],
    [403, 'DISPOSABLE_EMAIL_BLOCKED', statusTexts.forbidden],
    [503, 'DISPOSABLE_EMAIL_API_BLOCKED', statusTexts.server],
  ];
  it.each(byStatus)('status %s with code %s falls back to the status text', (status, code, text) => {
    expect(errorMessageFor(status, code, undefined)).toBe(text);
  });

  it('shows a credit hold with required rounded up and remaining rounded down', () => {
    const text = errorMessageFor(402, 'INSUFFICIENT_TOKENS', { required: 1234.2, remaining: 50.9 });
    expect(text).toBe(
      'Not enough credits to start. This request holds up to 1.3 credits while the AI works, and you have 0.05. ' +
        'You are only charged for what is used.',
    );
  });

  it('shows the slide limit of the plan unformatted', () => {
    expect(errorMessageFor(403, 'PLAN_REQUIRED', { feature: 'slidesPerDeck', limit: 15000 })).toBe(
      `Your plan allows up to 15000 slides per deck. Upgrade on ${serviceWebDomain} for more.`,
    );
  });

  it('takes texts and number locale from the current interface language', () => {
    setGlobalLocale('fr', {
      errors: {
        creditHold: 'Il faut {{required}}, il reste {{remaining}}.',
        codes: { FILE_LOCKED: 'Fichier verrouillé.' },
      },
    });
    expect(errorMessageFor(500, 'FILE_LOCKED', null)).toBe('Fichier verrouillé.');
    expect(errorMessageFor(402, 'INSUFFICIENT_TOKENS', { required: 1234, remaining: 2_500_000 })).toBe(
      'Il faut 1,3, il reste 2,5K.',
    );
    // Missing in French: English, not the key.
    expect(errorMessageFor(404, undefined, null)).toBe(statusTexts.notFound);
  });
});

describe('creditHoldOf and slideLimitOf', () => {
  const holds: [code: string | undefined, details: unknown, expected: unknown][] = [
    ['INSUFFICIENT_TOKENS', { required: 1234.2, remaining: 50.9 }, { required: 1235, remaining: 50 }],
    ['INSUFFICIENT_TOKENS', { required: 0, remaining: 0 }, { required: 0, remaining: 0 }],
    ['INSUFFICIENT_TOKENS', { required: 10, remaining: -1 }, undefined],
    ['INSUFFICIENT_TOKENS', { required: Number.POSITIVE_INFINITY, remaining: 1 }, undefined],
    ['INSUFFICIENT_TOKENS', { required: '10', remaining: 1 }, undefined],
    ['INSUFFICIENT_TOKENS', { required: 10 }, undefined],
    ['INSUFFICIENT_TOKENS', null, undefined],
    ['INSUFFICIENT_TOKENS', undefined, undefined],
    ['PLAN_REQUIRED', { required: 10, remaining: 1 }, undefined],
  ];
  it.each(holds)('%s with %j is a hold of %j', (code, details, expected) => {
    expect(creditHoldOf(code, details)).toEqual(expected);
  });

  const limits: [code: string | undefined, details: unknown, expected: number | undefined][] = [
    ['PLAN_REQUIRED', { feature: 'slidesPerDeck', limit: 15 }, 15],
    ['PLAN_REQUIRED', { feature: 'slidesPerDeck', limit: 0 }, 0],
    ['PLAN_REQUIRED', { feature: 'slidesPerDeck', limit: '15' }, undefined],
    ['PLAN_REQUIRED', { feature: 'companyTemplates', limit: 15 }, undefined],
    ['PLAN_REQUIRED', null, undefined],
    ['INSUFFICIENT_TOKENS', { feature: 'slidesPerDeck', limit: 15 }, undefined],
  ];
  it.each(limits)('%s with %j limits slides to %s', (code, details, expected) => {
    expect(slideLimitOf(code, details)).toBe(expected);
  });

  it('lets a malformed hold or limit fall back to the code text', () => {
    expect(errorMessageFor(402, 'INSUFFICIENT_TOKENS', { required: 10, remaining: -5 })).toBe(
      'Not enough credits. Top up your plan to keep creating.',
    );
    expect(errorMessageFor(403, 'PLAN_REQUIRED', { feature: 'other', limit: 3 })).toBe(
      `This needs a higher plan. Upgrade on ${serviceWebDomain} to use it.`,
    );
  });
});

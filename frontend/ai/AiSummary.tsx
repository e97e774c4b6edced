// The brief's summary with where the slides go and the create button.
import { Loader2, Plus, X } from 'lucide-react';
import { deckLanguageNames, deckLanguages, deckPurposes, type DeckLanguage, type DeckPurpose } from '../deck/types';
import { useI18n } from '../kit/i18n';
import type { ChatBrief } from './aiApi';
import { priceNote } from './aiFigures';
import { useAiStore, type GenerationMode } from './aiStore';
import { addKeyPoint, editKeyPoint, removeKeyPoint, setBrief, setSubject } from './chat';
import { contentLimits, limitedInputProps } from './contentLimits';
import { generate } from './generation';
import { clampSlideCount, slideRange } from './slideCount';

const field = 'w-full rounded-md border border-[var(--tx-line-strong)] bg-[var(--color-surface)] px-2 py-1 text-[13px]';

export function AiSummary({ brief, mode, onMode, blocked }: { brief: ChatBrief; mode: GenerationMode; onMode: (mode: GenerationMode) => void; blocked: boolean }) {
  const { t, intlLocale } = useI18n();
  const limits = useAiStore((s) => s.limits);
  const pricing = useAiStore((s) => s.pricing);
  const busy = useAiStore((s) => s.busy);
  const range = slideRange(limits);
  const note = priceNote(limits, pricing, brief.slideCount, intlLocale, t('ai.freeTrial'), (n) => t('ai.credits', { n }));
  return (
    <section className="flex flex-col gap-3 rounded-xl border border-[var(--tx-line)] bg-[var(--color-surface)] p-3" data-testid="ai-summary">
      <h3 className="text-[11px] font-semibold uppercase tracking-wide text-tessaron-muted">{t('ai.summary')}</h3>
      <label className="flex flex-col gap-1 text-[12px]">
        {t('ai.subject')}
        <input
          type="text"
          className={`${field} font-bold`}
          data-testid="ai-subject"
          value={brief.topic}
          {...limitedInputProps(contentLimits.prompt, (e) => setSubject(e.currentTarget.value))}
        />
      </label>
      <div className="grid grid-cols-2 gap-2 text-[12px]">
        {/* The whole row: purpose names are long ("Lecture and training") and must show whole. */}
        <label className="col-span-2 flex flex-col gap-1">
          {t('ai.purpose')}
          <select className={field} value={brief.purpose} onChange={(e) => setBrief({ purpose: e.currentTarget.value as DeckPurpose })}>
            {deckPurposes.map((purpose) => (
              <option key={purpose} value={purpose}>
                {t(`purposes.${purpose}.name`)}
              </option>
            ))}
          </select>
        </label>
        <label className="flex flex-col gap-1">
          {t('ai.language')}
          <select className={field} value={brief.language} onChange={(e) => setBrief({ language: e.currentTarget.value as DeckLanguage })}>
            {deckLanguages.map((language) => (
              <option key={language} value={language}>
                {deckLanguageNames[language]}
              </option>
            ))}
          </select>
        </label>
        <label className="flex flex-col gap-1">
          {t('ai.slideCount')}
          <input
            type="number"
            className={field}
            data-testid="ai-slide-count"
            min={range.min}
            max={range.max}
            value={brief.slideCount}
            onChange={(e) => setBrief({ slideCount: clampSlideCount(Number(e.currentTarget.value) || range.min, limits) })}
          />
        </label>
        <label className="col-span-2 flex flex-col gap-1">
          {t('ai.audience')}
          <input
            type="text"
            className={field}
            value={brief.audience ?? ''}
            {...limitedInputProps(contentLimits.audience, (e) => {
              const value = e.currentTarget.value;
              setBrief({ audience: value === '' ? null : value });
            })}
          />
        </label>
      </div>
      <fieldset className="flex flex-col gap-1 text-[12px]" data-testid="ai-points">
        <legend className="mb-1 font-medium">{t('ai.points')}</legend>
        {brief.keyPoints.map((point, i) => (
          <div key={i} className="flex items-center gap-1">
            <input
              type="text"
              className={field}
              aria-label={`${t('ai.points')} ${i + 1}`}
              value={point}
              {...limitedInputProps(contentLimits.keyPoint, (e) => editKeyPoint(i, e.currentTarget.value))}
            />
            <button type="button" className="btn btn-ghost p-1" aria-label={t('ai.removePoint')} title={t('ai.removePoint')} onClick={() => removeKeyPoint(i)}>
              <X size={14} aria-hidden="true" />
            </button>
          </div>
        ))}
        {brief.keyPoints.length < contentLimits.keyPoints ? (
          <button type="button" className="btn btn-ghost justify-start gap-1 text-[12px]" onClick={addKeyPoint}>
            <Plus size={14} aria-hidden="true" />
            {t('ai.addPoint')}
          </button>
        ) : null}
      </fieldset>
      <fieldset className="flex flex-col gap-1 text-[12px]">
        <legend className="mb-1 font-medium">{t('ai.where')}</legend>
        {(['insert', 'replace'] as const).map((value) => (
          <label key={value} className="flex items-center gap-2">
            <input type="radio" name="ai-mode" value={value} checked={mode === value} onChange={() => onMode(value)} />
            {t('ai.mode.' + value)}
          </label>
        ))}
      </fieldset>
      <button
        type="button"
        className="btn btn-primary w-full justify-center"
        data-testid="ai-generate"
        disabled={blocked}
        onClick={() => void generate(mode)}
      >
        {busy === 'generate' ? <Loader2 size={14} className="animate-spin" aria-hidden="true" /> : null}
        <span>{t('ai.generate', { n: brief.slideCount })}</span>
        {note ? <span className="font-normal opacity-75">{note}</span> : null}
      </button>
    </section>
  );
}

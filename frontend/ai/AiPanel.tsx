// The AI assistant's side panel: chat, company template, brief summary, job progress and errors.
import { Loader2, RotateCcw } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { useAuthStore } from '../account/authStore';
import { makerSiteUrl } from '../account/siteUrls';
import { useDocumentStore } from '../deck/store';
import { useI18n } from '../kit/i18n';
import { SidePane } from '../kit/ui/SidePane';
import { useUiStore } from '../kit/state/uiStore';
import { formatCredits } from '../host/credits';
import { openExternal } from '../host/commands';
import { AiComposer } from './AiComposer';
import { AiSummary } from './AiSummary';
import { useAiStore, type GenerationMode } from './aiStore';
import { send } from './chat';
import { CompanyTemplateChooser, SaveTemplateCard } from './CompanyTemplateChooser';
import { cancelJob, isStarterDeck } from './generation';
import { useElapsedSeconds } from './useElapsedSeconds';

export const aiSuggestionKeys = ['pitch', 'report', 'lesson', 'launch'] as const;

const bubble = 'whitespace-pre-wrap break-words rounded-2xl px-3 py-2 text-[13px]';

export function AiPanel() {
  const { t, intlLocale } = useI18n();
  const user = useAuthStore((s) => s.user);
  const remaining = useAiStore((s) => s.remaining);
  const busy = useAiStore((s) => s.busy);
  const job = useAiStore((s) => s.job);
  const blocked = busy !== null || job !== null;
  // Each document has its own message box: what was typed for another one is not carried over.
  const documentId = useDocumentStore((s) => s.doc?.id ?? null);

  useEffect(() => {
    if (user) void useAiStore.getState().loadAccount();
  }, [user]);

  return (
    <SidePane
      width="w-[340px]"
      label={t('ai.title')}
      testId="ai-panel"
      heading={<h2 className="text-[13px] font-semibold">{t('ai.title')}</h2>}
      onClose={() => useUiStore.getState().setAiOpen(false)}
      actions={
        <>
          {remaining !== null ? (
            <span className="rounded-full bg-key-soft px-2 py-0.5 text-[11px] font-medium text-key-text" data-testid="ai-credits">
              {t('ai.credits', { n: formatCredits(remaining, intlLocale) })}
            </span>
          ) : null}
          <button
            type="button"
            className="icon-btn h-7 w-7"
            aria-label={t('ai.reset')}
            title={t('ai.reset')}
            disabled={blocked}
            onClick={() => useAiStore.getState().reset()}
          >
            <RotateCcw size={14} aria-hidden="true" />
          </button>
        </>
      }
    >
      {user ? (
        <AiChat key={documentId} blocked={blocked} />
      ) : (
        <div className="flex flex-col items-start gap-3 p-4 text-[13px]">
          <p>{t('ai.signInHint')}</p>
          <button type="button" className="btn btn-primary" onClick={() => useUiStore.getState().openSignIn()}>
            {t('signIn.button')}
          </button>
        </div>
      )}
    </SidePane>
  );
}

function AiChat({ blocked }: { blocked: boolean }) {
  const { t, intlLocale } = useI18n();
  const messages = useAiStore((s) => s.messages);
  const quickReplies = useAiStore((s) => s.quickReplies);
  const ready = useAiStore((s) => s.ready);
  const brief = useAiStore((s) => s.brief);
  const busy = useAiStore((s) => s.busy);
  const job = useAiStore((s) => s.job);
  const error = useAiStore((s) => s.error);
  const pricing = useAiStore((s) => s.pricing);
  const starter = useDocumentStore((s) => isStarterDeck(s.doc?.content));
  const [text, setText] = useState('');
  const [mode, setMode] = useState<GenerationMode>(starter ? 'replace' : 'insert');
  const scroller = useRef<HTMLDivElement>(null);

  useEffect(() => setMode(starter ? 'replace' : 'insert'), [starter, ready]);
  useEffect(() => {
    const area = scroller.current;
    area?.scrollTo?.({ top: area.scrollHeight, behavior: 'smooth' });
  }, [messages.length, ready, busy]);

  const sendText = (value: string) => {
    if (value.trim() === '') return;
    setText('');
    send(value).catch(() => setText(value));
  };

  return (
    <>
      <div ref={scroller} className="flex min-h-0 flex-1 flex-col gap-3 overflow-y-auto p-4" data-testid="ai-messages" aria-live="polite">
        <div className={`${bubble} mr-4 rounded-tl-sm bg-tessaron-warm`}>{t('ai.intro')}</div>
        <CompanyTemplateChooser blocked={blocked} />
        <SaveTemplateCard blocked={blocked} />
        {messages.length === 0 ? (
          <div className="flex flex-wrap gap-2">
            {aiSuggestionKeys.map((key) => (
              <button
                key={key}
                type="button"
                className="rounded-full border border-[var(--tx-line-strong)] px-3 py-1 text-left text-[12px] enabled:hover:bg-key-soft disabled:opacity-60"
                data-testid={'ai-chip-' + key}
                disabled={blocked}
                onClick={() => sendText(t('ai.suggestions.' + key))}
              >
                {t('ai.suggestions.' + key)}
              </button>
            ))}
          </div>
        ) : null}
        {messages.map((message, i) =>
          message.role === 'user' ? (
            <div key={i} className={`${bubble} ml-8 rounded-tr-sm bg-key-soft`} data-testid="ai-msg-user">
              {message.content}
            </div>
          ) : (
            <div key={i} className={`${bubble} mr-4 rounded-tl-sm bg-tessaron-warm`} data-testid="ai-msg-assistant">
              {message.content}
            </div>
          ),
        )}
        {busy === 'chat' || busy === 'edit' ? (
          <div className="flex items-center gap-2 text-[12px] text-tessaron-muted" data-testid="ai-thinking">
            <Loader2 size={14} className="animate-spin" aria-hidden="true" />
            {t('ai.thinking')}
          </div>
        ) : null}
        {quickReplies.length > 0 && !blocked ? (
          <div className="flex flex-wrap gap-2">
            {quickReplies.map((reply, i) => (
              <button
                key={i}
                type="button"
                className="rounded-full border border-[var(--tx-line-strong)] px-3 py-1 text-[12px] hover:bg-key-soft"
                data-testid="ai-quick-reply"
                onClick={() => sendText(reply)}
              >
                {reply}
              </button>
            ))}
          </div>
        ) : null}
        {ready && brief && !job ? <AiSummary brief={brief} mode={mode} onMode={setMode} blocked={blocked} /> : null}
        {job ? <JobBox slideCount={job.slideCount} startedAt={job.startedAt} /> : null}
        {error ? (
          <div role="alert" className="rounded-lg bg-red-50 p-3 text-[12px] text-red-700 dark:bg-red-950 dark:text-red-300" data-testid="ai-error">
            <p>{error.message}</p>
            {error.hold ? (
              <button type="button" className="btn btn-primary mt-2" onClick={() => openExternal(makerSiteUrl + '/plan')}>
                {t('ai.getCredits')}
              </button>
            ) : error.plan ? (
              <button
                type="button"
                className="btn btn-primary mt-2"
                onClick={() => openExternal(makerSiteUrl + '/plan?from=slides-desktop&reason=PLAN_REQUIRED')}
              >
                {t('ai.upgrade')}
              </button>
            ) : null}
          </div>
        ) : null}
      </div>
      <AiComposer
        text={text}
        onText={setText}
        onSend={sendText}
        blocked={blocked}
        hasMessages={messages.length > 0}
        costLine={pricing ? t('ai.chatCost', { n: formatCredits(pricing.chat, intlLocale) }) : null}
      />
    </>
  );
}

function JobBox({ slideCount, startedAt }: { slideCount: number; startedAt: number }) {
  const { t } = useI18n();
  const seconds = useElapsedSeconds(startedAt);
  return (
    <div role="status" className="flex flex-col gap-1 rounded-xl bg-key-soft p-3 text-[12px]" data-testid="ai-job">
      <p className="flex items-center gap-2 font-bold">
        <Loader2 size={14} className="animate-spin" aria-hidden="true" />
        {t('ai.generating', { n: slideCount })}
      </p>
      <p>{t('ai.generatingHint', { s: seconds })}</p>
      <button type="button" className="self-start text-key-text underline" onClick={() => cancelJob()}>
        {t('ai.stopWaiting')}
      </button>
    </div>
  );
}

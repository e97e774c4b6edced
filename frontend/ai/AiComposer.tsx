// The message box under the chat: Enter sends, Shift+Enter breaks the line, an input method's
// Enter stays with the input method.
import { ArrowUp } from 'lucide-react';
import type { KeyboardEvent } from 'react';
import { useI18n } from '../kit/i18n';
import { contentLimits, limitedInputProps } from './contentLimits';

export function AiComposer(props: { text: string; onText: (text: string) => void; onSend: (text: string) => void; blocked: boolean; hasMessages: boolean; costLine: string | null }) {
  const { t } = useI18n();
  const { text, onText, onSend, blocked, hasMessages, costLine } = props;
  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key !== 'Enter' || event.shiftKey) return;
    if (event.nativeEvent.isComposing || event.keyCode === 229) return;
    event.preventDefault();
    if (!blocked) onSend(event.currentTarget.value);
  };
  return (
    <form
      className="shrink-0 border-t border-[var(--tx-line)] p-3"
      onSubmit={(event) => {
        event.preventDefault();
        if (!blocked) onSend(text);
      }}
    >
      <div className="flex items-end gap-2">
        <textarea
          rows={2}
          className="min-h-[44px] flex-1 resize-none rounded-lg border border-[var(--tx-line-strong)] bg-[var(--color-surface)] px-3 py-2 text-[13px] disabled:opacity-60"
          placeholder={hasMessages ? t('ai.replyPlaceholder') : t('ai.placeholder')}
          aria-label={t('ai.placeholder')}
          data-testid="ai-input"
          disabled={blocked}
          value={text}
          onKeyDown={onKeyDown}
          {...limitedInputProps(contentLimits.chatMessage, (event) => onText(event.currentTarget.value))}
        />
        <button
          type="submit"
          className="btn btn-primary flex h-10 w-10 shrink-0 items-center justify-center p-0"
          aria-label={t('ai.send')}
          title={t('ai.send')}
          data-testid="ai-send"
          disabled={blocked || text.trim() === ''}
        >
          <ArrowUp size={16} aria-hidden="true" />
        </button>
      </div>
      {costLine ? <p className="mt-1 text-[11px] text-tessaron-muted">{costLine}</p> : null}
    </form>
  );
}

// The document title in the top bar: edited as a draft, committed on leaving the field (Enter
// leaves it too); Escape puts the document's title back. Never part of the undo history. While the
// user has typed into it, a title changed elsewhere does not replace what is typed.
import { useEffect, useRef, useState } from 'react';
import { limitedInputProps } from '../../ai/contentLimits';
import { useDocumentStore } from '../../deck/store';
import { useI18n } from '../../kit/i18n';
import { committedTitle } from './saveState';

export const TITLE_LIMIT = 256;

export function TitleField({ title }: { title: string }) {
  const { t } = useI18n();
  const [draft, setDraft] = useState(title);
  // Escape resets before blurring, so the blur that follows must not commit.
  const skipCommit = useRef(false);
  // Whether the draft holds typing not yet committed.
  const typed = useRef(false);

  useEffect(() => {
    if (!typed.current) setDraft(title);
  }, [title]);

  const commit = () => {
    if (skipCommit.current) {
      skipCommit.current = false;
      return;
    }
    if (!typed.current) return;
    typed.current = false;
    const next = committedTitle(draft, t('files.untitled'));
    setDraft(next);
    useDocumentStore.getState().setTitle(next);
  };

  return (
    <input
      type="text"
      data-testid="doc-title"
      aria-label={t('top.title')}
      value={draft}
      {...limitedInputProps<React.ChangeEvent<HTMLInputElement>>(TITLE_LIMIT, (event) => {
        typed.current = true;
        setDraft(event.currentTarget.value);
      })}
      onBlur={commit}
      onKeyDown={(event) => {
        if (event.key === 'Enter') {
          event.currentTarget.blur();
        } else if (event.key === 'Escape') {
          const current = useDocumentStore.getState().doc?.title ?? title;
          typed.current = false;
          setDraft(current);
          skipCommit.current = true;
          event.currentTarget.blur();
        }
      }}
      className="w-[360px] min-w-0 max-w-[360px] shrink text-ellipsis rounded-md border border-transparent bg-transparent px-2 py-1 text-center text-[13.5px] font-semibold text-tessaron-brand outline-none hover:border-[var(--tx-line-strong)] focus:border-key-text focus-visible:outline-none"
    />
  );
}

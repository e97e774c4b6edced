// The editing screen's first row: brand, quick-access buttons, the title and its save state, the
// preferences menu and, at its right end, the account menu.
import { Cloud, Play, Redo2, Save, Undo2 } from 'lucide-react';
import { AccountMenu } from '../../account/AccountMenu';
import { useDocumentStore } from '../../deck/store';
import { useI18n } from '../../kit/i18n';
import { useUiStore } from '../../kit/state/uiStore';
import { PreferencesMenu } from '../status/PreferencesMenu';
import { BrandMark } from '../../kit/ui/BrandMark';
import { redoDocument, undoDocument } from '../commands/history';
import { saveDocument } from '../workflow';
import { saveStateOf } from './saveState';
import { TitleField } from './TitleField';

export function TopBar() {
  const { t } = useI18n();
  // Only what the bar draws, so edits of the slides (a drag) leave it alone.
  const title = useDocumentStore((s) => s.doc?.title ?? null);
  const filePath = useDocumentStore((s) => s.doc?.filePath ?? null);
  const cloudPath = useDocumentStore((s) => s.doc?.cloud?.storagePath ?? null);
  const dirty = useDocumentStore((s) => s.dirty);
  const canUndo = useDocumentStore((s) => s.past.length > 0);
  const canRedo = useDocumentStore((s) => s.future.length > 0);
  if (title === null) return null;

  const state = saveStateOf({ dirty, filePath, cloudPath });
  return (
    <header
      data-keep-editing=""
      className="flex h-11 shrink-0 items-center gap-1 border-b border-[var(--tx-line)] bg-surface pl-2 pr-[calc(var(--chrome-right,0px)+12px)]"
    >
      <BrandMark compact />
      <span aria-hidden="true" className="mx-1 h-5 w-px bg-[var(--tx-line-strong)]" />
      <QuickButton testId="qa-save" label={t('files.save')} shortcut="Ctrl+S" onClick={() => void saveDocument()}>
        <Save size={16} />
      </QuickButton>
      <QuickButton testId="qa-undo" label={t('edit.undo')} shortcut="Ctrl+Z" disabled={!canUndo} onClick={() => undoDocument()}>
        <Undo2 size={16} />
      </QuickButton>
      <QuickButton testId="qa-redo" label={t('edit.redo')} shortcut="Ctrl+Y" disabled={!canRedo} onClick={() => redoDocument()}>
        <Redo2 size={16} />
      </QuickButton>
      <QuickButton label={t('show.fromStart')} shortcut="F5" onClick={() => useUiStore.getState().startShow(0)}>
        <Play size={16} />
      </QuickButton>
      <div className="flex min-w-0 flex-1 items-center justify-center gap-2">
        <TitleField title={title} />
        <span data-testid="save-state" className="inline-flex shrink-0 items-center gap-1 text-[11.5px] text-tessaron-muted">
          {state.cloud ? <Cloud size={12} aria-hidden="true" /> : null}
          {t(state.key)}
        </span>
      </div>
      <PreferencesMenu />
      <AccountMenu />
    </header>
  );
}

interface QuickButtonProps {
  label: string;
  shortcut: string;
  testId?: string;
  disabled?: boolean;
  onClick(): void;
  children: React.ReactNode;
}

function QuickButton({ label, shortcut, testId, disabled, onClick, children }: QuickButtonProps) {
  return (
    <button
      type="button"
      className="icon-btn !h-8 !w-8"
      aria-label={label}
      title={`${label} (${shortcut})`}
      data-testid={testId}
      disabled={disabled}
      onClick={onClick}
    >
      {children}
    </button>
  );
}

import { ChartColumnBig, Expand, Loader2, MessagesSquare, Minimize2, Target, type LucideIcon } from 'lucide-react';
import { useAuthStore } from '../../account/authStore';
import { useAiStore } from '../../ai/aiStore';
import { editSlide } from '../../ai/rewrite';
import { isStructuredSlide } from '../../deck/serviceForm';
import { currentSlide, useDocumentStore } from '../../deck/store';
import { useI18n } from '../../kit/i18n';
import { useUiStore } from '../../kit/state/uiStore';
import { RibbonButton, RibbonGroup } from './RibbonBlocks';
import { rewriteActions, type RewriteAction } from './ribbonTables';
import { openAfterSignIn } from './signIn';

const ICONS: Record<RewriteAction, LucideIcon> = { simplify: Minimize2, emphasize: Target, expand: Expand, visualize: ChartColumnBig };

const openAiPanel = () => useUiStore.getState().setAiOpen(true);

/** The ribbon's rewrite: opens the panel, where progress and errors show, and rewrites the current slide. */
export function rewriteCurrentSlide(action: RewriteAction): void {
  openAiPanel();
  void editSlide(action);
}

// Signed out, every entry leads to the sign-in, and a rewrite asked for then only opens the AI panel
// afterwards.
export function AiTab() {
  const { t } = useI18n();
  const signedIn = useAuthStore((s) => s.user !== null);
  const structured = useDocumentStore((s) => {
    const slide = currentSlide(s);
    return slide !== null && isStructuredSlide(slide);
  });
  const busy = useAiStore((s) => s.busy);
  const editing = useAiStore((s) => s.editingAction);
  return (
    <>
      <RibbonGroup label={t('ribbon.groups.create')}>
        <RibbonButton icon={<MessagesSquare size={20} />} label={t('ai.create')} testId="rb-ai-create" onClick={() => openAfterSignIn(openAiPanel)} />
      </RibbonGroup>
      <RibbonGroup label={t('ribbon.groups.rewrite')}>
        {rewriteActions.map((action) => {
          const Icon = editing === action ? Loader2 : ICONS[action];
          return (
            <RibbonButton
              key={action}
              icon={<Icon size={20} className={editing === action ? 'animate-spin' : undefined} />}
              label={t('ai.actions.' + action)}
              testId={'rb-ai-' + action}
              disabled={signedIn && (!structured || busy !== null)}
              busy={editing === action}
              onClick={() => (signedIn ? rewriteCurrentSlide(action) : openAfterSignIn(openAiPanel))}
            />
          );
        })}
      </RibbonGroup>
    </>
  );
}

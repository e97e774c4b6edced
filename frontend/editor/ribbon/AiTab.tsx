import { ChartColumnBig, Expand, MessagesSquare, Minimize2, Target, type LucideIcon } from 'lucide-react';
import { useI18n } from '../i18n';
import { useUiStore } from '../state/uiStore';
import { RibbonButton, RibbonGroup } from './RibbonBlocks';
import { rewriteActions, type RewriteAction } from './ribbonTables';
import { openAfterSignIn } from './signIn';

const ICONS: Record<RewriteAction, LucideIcon> = { simplify: Minimize2, emphasize: Target, expand: Expand, visualize: ChartColumnBig };

const openAiPanel = () => useUiStore.getState().setAiOpen(true);

// Signed out, every entry leads to the sign-in, and a rewrite asked for then only opens the AI panel
// afterwards.
export function AiTab() {
  const { t } = useI18n();
  return (
    <>
      <RibbonGroup label={t('ribbon.groups.create')}>
        <RibbonButton icon={<MessagesSquare size={20} />} label={t('ai.create')} testId="rb-ai-create" onClick={() => openAfterSignIn(openAiPanel)} />
      </RibbonGroup>
      <RibbonGroup label={t('ribbon.groups.rewrite')}>
        {rewriteActions.map((action) => {
          const Icon = ICONS[action];
          return (
            <RibbonButton
              key={action}
              icon={<Icon size={20} />}
              label={t('ai.actions.' + action)}
              testId={'rb-ai-' + action}
              onClick={() => openAfterSignIn(openAiPanel)}
            />
          );
        })}
      </RibbonGroup>
    </>
  );
}

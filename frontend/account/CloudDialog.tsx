// "Open from Tessaron Cloud": a fresh cloud browser at each opening.
import { useI18n } from '../kit/i18n';
import { useUiStore } from '../kit/state/uiStore';
import { CloudBrowser } from './CloudBrowser';
import { ModalFrame } from './ModalFrame';

export function CloudDialog() {
  const open = useUiStore((state) => state.cloudOpen);
  const { t } = useI18n();
  if (!open) return null;
  return (
    <ModalFrame title={t('cloud.open')} titleId="cloud-dialog-title" testId="cloud-dialog" onClose={() => useUiStore.getState().setCloudOpen(false)}>
      <CloudBrowser />
    </ModalFrame>
  );
}

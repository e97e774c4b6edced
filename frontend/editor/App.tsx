// The page's root: which screen shows, the dialogs that are always mounted and the toast host.
import { Toaster } from 'sonner';
import { useDocumentStore } from '../deck/store';
import { PrintRoot } from '../render/print';
import { useAuthStore } from '../account/authStore';
import { SignInDialog } from '../account/SignInDialog';
import { CloudDialog } from '../account/CloudDialog';
import { AssetPicker } from '../account/AssetPicker';
import { useStartupOpen } from './boot/startupOpen';
import { useRootEffects } from './boot/useRootEffects';
import { insertMediaBytes } from './media/insertMedia';
import { useShortcuts } from './shortcuts/useShortcuts';
import { TemplatesDialog, UnsavedDialog } from './dialogs';
import { SlideShow } from './show/SlideShow';
import { useUiStore } from './state/uiStore';
import { useThemePreferenceStore } from './theme';
import { Spinner, appFontStylesheets } from './ui';
import { EditorLayout } from './layout/EditorLayout';
import { Backstage } from './backstage/Backstage';
import { useMcpBridge } from '../mcp/useMcpBridge';
import { useUpdateChecks } from './update';

export function App() {
  useShortcuts();
  useMcpBridge();
  useUpdateChecks();
  useRootEffects(insertMediaBytes);
  const authReady = useAuthStore((state) => state.status === 'ready');
  const startupPending = useStartupOpen((state) => state.pending);
  const ready = authReady && !startupPending;
  const hasDocument = useDocumentStore((state) => state.doc !== null);
  const backstage = useUiStore((state) => state.backstage);
  const show = useUiStore((state) => state.show);
  const isDark = useThemePreferenceStore((state) => state.isDark);

  return (
    <>
      {appFontStylesheets.map((href) => (
        <link key={href} rel="stylesheet" href={href} />
      ))}
      {!ready && !hasDocument ? (
        <div className="flex h-dvh items-center justify-center bg-tessaron-warm">
          <Spinner />
        </div>
      ) : hasDocument ? (
        <EditorLayout />
      ) : null}
      {backstage !== null || (!hasDocument && ready) ? <Backstage /> : null}
      {show !== null && hasDocument ? <SlideShow /> : null}
      <TemplatesDialog />
      <SignInDialog />
      <CloudDialog />
      <AssetPicker />
      <UnsavedDialog />
      <PrintRoot />
      <Toaster position="bottom-center" richColors theme={isDark ? 'dark' : 'light'} offset={40} />
    </>
  );
}

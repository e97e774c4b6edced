// The page's root: which screen shows, the dialogs that are always mounted and the toast host.
import { Suspense } from 'react';
import { Toaster } from 'sonner';
import { useDocumentStore } from '../deck/store';
import { PrintRoot } from '../render/print';
import { useAuthStore } from '../account/authStore';
import { lazyPart } from './boot/lazyPart';
import { useStartupOpen } from './boot/startupOpen';
import { useRootEffects } from './boot/useRootEffects';
import { insertMediaBytes } from './media/insertMedia';
import { useShortcuts } from './shortcuts/useShortcuts';
import { TemplatesDialog, UnsavedDialog } from './dialogs';
import { useUiStore } from '../kit/state/uiStore';
import { useThemePreferenceStore } from './theme';
import { Spinner } from '../kit/ui';
import { EditorLayout } from './layout/EditorLayout';
import { useMcpBridge } from '../mcp/useMcpBridge';
import { useUpdateChecks } from './update';

const SignInDialog = lazyPart(() => import('../account/SignInDialog'), 'SignInDialog');
const CloudDialog = lazyPart(() => import('../account/CloudDialog'), 'CloudDialog');
const AssetPicker = lazyPart(() => import('../account/AssetPicker'), 'AssetPicker');
const SlideShow = lazyPart(() => import('./show/SlideShow'), 'SlideShow');
const Backstage = lazyPart(() => import('./backstage/Backstage'), 'Backstage');

function StartSpinner() {
  return (
    <div className="flex h-dvh items-center justify-center bg-tessaron-warm">
      <Spinner />
    </div>
  );
}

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
      {!ready && !hasDocument ? <StartSpinner /> : hasDocument ? <EditorLayout /> : null}
      {backstage !== null || (!hasDocument && ready) ? (
        // Over a document nothing shows while the File screen's code arrives; alone, the start screen stays.
        <Suspense fallback={hasDocument ? null : <StartSpinner />}>
          <Backstage />
        </Suspense>
      ) : null}
      {show !== null && hasDocument ? (
        <Suspense fallback={null}>
          <SlideShow />
        </Suspense>
      ) : null}
      <TemplatesDialog />
      {/* Closed at start: their code comes once the start-up file is open, off its way. */}
      {startupPending ? null : (
        <Suspense fallback={null}>
          <SignInDialog />
          <CloudDialog />
          <AssetPicker />
        </Suspense>
      )}
      <UnsavedDialog />
      <PrintRoot />
      <Toaster position="bottom-center" richColors theme={isDark ? 'dark' : 'light'} offset={40} />
    </>
  );
}

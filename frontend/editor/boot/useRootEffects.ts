// What the root owns for the page's whole life: the start-up file, notices of host events, the
// window title, the close guard and dropped files.
import { useEffect, useLayoutEffect, useRef } from 'react';
import { toast } from 'sonner';
import { useDocumentStore } from '../../deck/store';
import { debugLog, invokeBytes } from '../../host/commands';
import { useI18n } from '../../kit/i18n';
import { useUiStore } from '../../kit/state/uiStore';
import { errorText, openPresentationFile, openStartupFile } from '../workflow';
import { onAuthExpired, useAuthStore } from '../../account/authStore';
import { takeStartupRead, useStartupOpen } from './startupOpen';
import { onWindowCloseRequested } from './closeGuard';
import { handleDroppedPaths, type DropActions } from './fileDrop';
import { listenCloseRequests, listenFileDrops, registerListener, setWindowTitle } from './windowBridge';
import { windowTitleFor } from './windowTitle';

type InsertMedia = DropActions['insertMedia'];

export function useRootEffects(insertMedia: InsertMedia): void {
  const { t } = useI18n();
  const bootStarted = useRef(false);
  const title = useDocumentStore((state) => (state.doc ? state.doc.title : null));
  const dirty = useDocumentStore((state) => state.dirty);
  const insertRef = useRef(insertMedia);
  insertRef.current = insertMedia;

  // At the first commit, not after the first paint: the start-up file's import is what the window waits for.
  useLayoutEffect(() => {
    if (bootStarted.current) return;
    bootStarted.current = true;
    void useAuthStore.getState().bootstrap();
    void openStartupFile(takeStartupRead())
      .catch(() => false)
      .then((hadPath) => {
        if (!hadPath && !useDocumentStore.getState().doc) useUiStore.getState().openBackstage('home');
        useStartupOpen.getState().finish();
      });
  }, []);

  useEffect(() => onAuthExpired(() => toast(t('account.expired'))), [t]);

  useEffect(() => {
    const text = windowTitleFor(title, dirty);
    document.title = text;
    setWindowTitle(text).catch(() => {});
  }, [title, dirty]);

  // A fresh function per registration: the window layer keeps its listeners in a set, so a shared
  // one would be removed by strict mode's first tear-down while the second registration stands.
  useEffect(() => registerListener(() => listenCloseRequests((request) => onWindowCloseRequested(request))), []);

  useEffect(
    () =>
      registerListener(() =>
        listenFileDrops((paths) =>
          handleDroppedPaths(paths, {
            openPresentationFile,
            hasDocument: () => useDocumentStore.getState().doc !== null,
            readFile: (path) => invokeBytes('file_read', { path }),
            insertMedia: (bytes, name) => insertRef.current(bytes, name),
            reportFailure: (error) => {
              debugLog('drop failed', error);
              toast.error(errorText(error));
            },
          }),
        ),
      ),
    [],
  );
}

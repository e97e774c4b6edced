// Test page for shell-dialogs.spec.mjs: the two dialogs of the editing screen, a popover and a tab
// strip, with the stores they read reachable from the test.
import { StrictMode, useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../../editor/index.css';
import '../../design/stylesheet/index.css';
import '../../render/structured/install';
import { setCatalogPort } from '../../deck/catalogPort';
import { useDocumentStore } from '../../deck/store';
import { blankDeck } from '../../deck/factories';
import { sampleDeckById, templateById, templateSampleSlides } from '../../design/catalog';
import { TemplatesDialog, UnsavedDialog } from '../../editor/dialogs';
import { useFocusTrap } from '../../kit/dialogs/focusTrap';
import { usePopover } from '../../kit/dialogs/popover';
import { tabListKeys } from '../../kit/dialogs/tabListKeys';
import { LocaleProvider } from '../../kit/i18n';
import { useUiStore } from '../../kit/state/uiStore';
import { useUnsavedPromptStore } from '../../kit/state/unsavedPromptStore';

setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });

const TABS = ['home', 'insert', 'design', 'view'];

function Strip() {
  const [tab, setTab] = useState('home');
  const keys = tabListKeys(TABS, tab, setTab);
  return (
    <div role="tablist" data-testid="strip">
      {TABS.map((id) => (
        <button key={id} role="tab" data-tab={id} aria-selected={id === tab} tabIndex={id === tab ? 0 : -1} onKeyDown={keys}>
          {id}
        </button>
      ))}
    </div>
  );
}

function Menu() {
  const { open, rootRef, panelId, triggerProps, close } = usePopover();
  return (
    <div ref={rootRef} style={{ display: 'inline-block' }}>
      <button type="button" data-testid="menu-trigger" {...triggerProps}>
        menu
      </button>
      {open ? (
        <div id={panelId} role="menu" data-testid="menu-panel">
          <button type="button" data-testid="menu-first">one</button>
          <button type="button" data-testid="menu-last" onClick={() => close(true)}>
            two
          </button>
        </div>
      ) : null}
    </div>
  );
}

function EmptyDialog() {
  const [open, setOpen] = useState(false);
  const ref = useFocusTrap(open, () => setOpen(false));
  return (
    <>
      <button type="button" data-testid="open-empty" onClick={() => setOpen(true)}>
        empty
      </button>
      {open ? <div ref={ref} tabIndex={-1} role="dialog" data-testid="empty-dialog">nothing to focus</div> : null}
    </>
  );
}

// Records what reaches the window, as the editor's key map and the File screen would see it.
const windowKeys: string[] = [];
window.addEventListener('keydown', (event) => windowKeys.push(event.key));

function Page() {
  return (
    <div>
      <input data-testid="outside" />
      <button type="button" data-testid="outside-button">outside</button>
      <Strip />
      <Menu />
      <EmptyDialog />
      <TemplatesDialog />
      <UnsavedDialog />
    </div>
  );
}

const answers: string[] = [];
Object.assign(window, {
  windowKeys,
  answers,
  ask: (title: string) => {
    void useUnsavedPromptStore
      .getState()
      .askUnsaved(title)
      .then((answer) => answers.push(`${title}:${answer}`));
  },
  openBlank: () =>
    useDocumentStore.getState().open({
      title: 'Deck',
      content: blankDeck({ language: 'en', title: 'T', subtitle: 'S' }),
      filePath: null,
      cloud: null,
    }),
  docState: () => {
    const { doc, dirty, past } = useDocumentStore.getState();
    return { dirty, templateId: doc?.content.theme.templateId ?? null, history: past.length, open: doc !== null };
  },
  undo: () => useDocumentStore.getState().undo(),
  setTemplatesOpen: (open: boolean) => useUiStore.getState().setTemplatesOpen(open),
  templatesOpen: () => useUiStore.getState().templatesOpen,
  harnessReady: true,
});

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <LocaleProvider>
      <Page />
    </LocaleProvider>
  </StrictMode>,
);

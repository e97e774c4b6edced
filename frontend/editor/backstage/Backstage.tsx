// The File screen: a dark navigation panel and one page at a time, above the editing screen.
import { useEffect } from 'react';
import { ArrowLeft, FileDown, FilePlus2, FolderOpen, House, LogIn, Plug, Save, SaveAll, X } from 'lucide-react';
import { useAuthStore } from '../../account/authStore';
import { useDocumentStore } from '../../deck/store';
import { useI18n } from '../../kit/i18n';
import { useUiStore, type BackstagePage } from '../../kit/state/uiStore';
import { BrandMark } from '../../kit/ui/BrandMark';
import { BAND_HEIGHT } from '../titlebar';
import { closeDocument, saveDocument } from '../workflow';
import { activeEntry, escapeCloses, navEntries, shownPage, type NavEntryId, type ShownPage } from './backstageModel';
import { BackstageNavItem } from './BackstageNavItem';
import { AccountPage, ConnectPage, ExportPage, HomeButton, HomePage, NewPage, OpenPage, SaveAsPage } from './BackstagePages';
import { useBackstageLists, type BackstageLists } from './useBackstageLists';

const ICON = 17;
/** Distance of a page's first line from the window's top edge. */
const PAGE_TOP = 40;
// The main area scrolls below the window's caption band, so nothing scrolled passes under the caption
// buttons; its first line stays where the page's top spacing puts it.
const BELOW_CAPTION_BAND = { marginTop: BAND_HEIGHT, paddingTop: PAGE_TOP - BAND_HEIGHT };

const go = (page: BackstagePage | null) => useUiStore.getState().openBackstage(page);

async function saveFromBackstage(): Promise<void> {
  if (await saveDocument()) go(null);
}

function PageBody({ page, lists }: { page: ShownPage; lists: BackstageLists }) {
  switch (page) {
    case 'home':
      return <HomePage lists={lists} />;
    case 'new':
      return <NewPage />;
    case 'open':
      return <OpenPage lists={lists} />;
    case 'saveAs':
      return <SaveAsPage />;
    case 'export':
      return <ExportPage />;
    case 'connect':
      return <ConnectPage />;
    case 'account':
      return <AccountPage />;
    case 'empty':
      return null;
    default:
      return <HomeButton />;
  }
}

function NavEntry({ id, active }: { id: NavEntryId; active: NavEntryId | null }) {
  const { t } = useI18n();
  const email = useAuthStore((state) => state.user?.email ?? null);
  const page = (target: BackstagePage, label: string, icon: React.ReactNode, testId?: string) => (
    <BackstageNavItem icon={icon} label={label} active={active === target} onClick={() => go(target)} testId={testId} />
  );
  switch (id) {
    case 'back':
      return <BackstageNavItem icon={<ArrowLeft size={ICON} />} label={t('backstage.back')} onClick={() => go(null)} testId="backstage-back" />;
    case 'brand':
      return (
        <div className="px-3 pb-2 pt-1 [&_*]:!text-white">
          <BrandMark />
        </div>
      );
    case 'home':
      return page('home', t('backstage.home'), <House size={ICON} />);
    case 'new':
      return page('new', t('backstage.new'), <FilePlus2 size={ICON} />, 'nav-new');
    case 'open':
      return page('open', t('backstage.open'), <FolderOpen size={ICON} />, 'nav-open');
    case 'separator':
      return <hr aria-hidden="true" className="mx-3 my-2 border-0 border-t border-white/15" />;
    case 'save':
      return <BackstageNavItem icon={<Save size={ICON} />} label={t('files.save')} onClick={() => void saveFromBackstage()} testId="nav-save" />;
    case 'saveAs':
      return page('saveAs', t('files.saveAs'), <SaveAll size={ICON} />, 'nav-save-as');
    case 'export':
      return page('export', t('backstage.export'), <FileDown size={ICON} />, 'nav-export');
    case 'close':
      return <BackstageNavItem icon={<X size={ICON} />} label={t('backstage.close')} onClick={() => void closeDocument()} testId="nav-close" />;
    case 'space':
      return <div className="flex-1" />;
    case 'connect':
      return page('connect', t('mcp.nav'), <Plug size={ICON} />, 'nav-connect');
    case 'account':
      return page('account', email ?? t('backstage.account'), <LogIn size={ICON} />, 'nav-account');
  }
}

export function Backstage() {
  const { t } = useI18n();
  const backstage = useUiStore((s) => s.backstage);
  const docOpen = useDocumentStore((s) => s.doc !== null);
  const page = shownPage(backstage, docOpen);
  const lists = useBackstageLists(page);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== 'Escape' || event.defaultPrevented) return;
      if (!escapeCloses(useDocumentStore.getState().doc !== null)) return;
      go(null);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);

  const active = activeEntry(page);
  return (
    <div
      role="dialog"
      aria-modal="true"
      aria-label={t('ribbon.tabs.file')}
      data-testid="backstage"
      className="fixed inset-0 z-[80] flex bg-tessaron-warm text-tessaron-brand"
    >
      <nav aria-label={t('ribbon.tabs.file')} className="tx-panel flex w-[240px] shrink-0 flex-col gap-0.5 px-3 pb-4 pt-12">
        {navEntries(docOpen).map((id) => (
          <NavEntry key={id} id={id} active={active} />
        ))}
      </nav>
      <main className="pane-scroll min-w-0 flex-1 overflow-y-auto px-12 pb-10" style={BELOW_CAPTION_BAND}>
        <PageBody page={page} lists={lists} />
      </main>
    </div>
  );
}

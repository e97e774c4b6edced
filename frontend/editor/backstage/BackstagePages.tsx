// The pages of the File screen's main area. Every command is a workflow function, an account
// action or an update action.
import { useEffect, useState, type ReactNode } from 'react';
import { Cloud, FilePlus2, FileText, FolderOpen, LayoutTemplate, LogIn, Printer } from 'lucide-react';
import { AccountCard } from '../../account/AccountCard';
import { requestSignIn, useAuthStore } from '../../account/authStore';
import { CloudBrowser } from '../../account/CloudBrowser';
import { saveToCloud } from '../../account/cloudActions';
import { LazyTemplateGallery } from '../../design/gallery';
import type { CatalogTemplate } from '../../design/catalog';
import { printDeck, type PrintedTo } from '../../render/print';
import { displayPath } from '../../host/framework';
import { useI18n } from '../../kit/i18n';
import { useUiStore } from '../../kit/state/uiStore';
import { newBlankPresentation, newPresentationFromTemplate, openPresentationDialog, saveDocumentAs } from '../workflow';
import { showErrorNotice, showSuccessNotice } from '../../kit/ui/notices';
import { WordBreaks } from '../../kit/ui';
import type { BackstageLists } from './useBackstageLists';
import { RecentList } from './RecentList';
import { RecoveredDrafts } from './RecoveredDrafts';
import { McpPanel } from '../../mcp/McpPanel';
import { UpdateCard } from '../update/UpdateCard';

const useTemplate = (template: CatalogTemplate, withSamples: boolean) => void newPresentationFromTemplate(template.id, withSamples);

function PageTitle({ children }: { children: ReactNode }) {
  return <h1 className="mb-6 mt-0 font-serif text-[30px] font-normal leading-tight text-tessaron-brand">{children}</h1>;
}

function SectionHeading({ children }: { children: ReactNode }) {
  return <h2 className="mb-3 mt-8 flex items-center gap-2 text-[15px] font-semibold text-tessaron-brand">{children}</h2>;
}

function BlankTile() {
  const { t } = useI18n();
  return (
    <div className="grid grid-cols-[repeat(auto-fill,minmax(190px,1fr))] gap-4">
      <button
        type="button"
        data-testid="new-blank"
        onClick={() => void newBlankPresentation()}
        className="flex flex-col gap-2 text-left transition-transform hover:-translate-y-0.5"
      >
        <span className="tx-card flex aspect-video w-full items-center justify-center !rounded-xl">
          <FilePlus2 size={28} className="text-tessaron-muted" aria-hidden="true" />
        </span>
        <span className="text-[13px] font-medium text-tessaron-brand">{t('backstage.blank')}</span>
      </button>
    </div>
  );
}

export function HomePage({ lists }: { lists: BackstageLists }) {
  const { t } = useI18n();
  return (
    <>
      <p className="mb-8 mt-0 font-serif text-[34px] leading-tight text-tessaron-brand">{t('backstage.greeting')}</p>
      <RecoveredDrafts drafts={lists.drafts} onChange={lists.reload} />
      <div className="mb-3 flex items-center justify-between gap-4">
        <h2 className="m-0 text-[15px] font-semibold text-tessaron-brand">{t('backstage.new')}</h2>
        <button type="button" className="btn btn-ghost btn-sm" onClick={() => useUiStore.getState().openBackstage('new')}>
          {t('backstage.moreTemplates')}
        </button>
      </div>
      <div className="flex flex-col gap-4">
        <BlankTile />
        <LazyTemplateGallery limit={7} onUse={useTemplate} />
      </div>
      <SectionHeading>{t('backstage.recent')}</SectionHeading>
      <RecentList recent={lists.recent} onChange={lists.reload} />
    </>
  );
}

export function NewPage() {
  const { t } = useI18n();
  return (
    <>
      <PageTitle>{t('backstage.new')}</PageTitle>
      <button type="button" className="btn btn-secondary mb-6" onClick={() => void newBlankPresentation()}>
        <FilePlus2 size={16} aria-hidden="true" />
        {t('backstage.blank')}
      </button>
      <LazyTemplateGallery onUse={useTemplate} />
    </>
  );
}

export function OpenPage({ lists }: { lists: BackstageLists }) {
  const { t } = useI18n();
  return (
    <>
      <PageTitle>{t('backstage.open')}</PageTitle>
      <button type="button" className="btn btn-primary" data-testid="open-browse" onClick={() => void openPresentationDialog()}>
        <FolderOpen size={16} aria-hidden="true" />
        {t('backstage.browse')}
      </button>
      <SectionHeading>{t('backstage.recent')}</SectionHeading>
      <RecentList recent={lists.recent} onChange={lists.reload} />
      <SectionHeading>
        <Cloud size={16} aria-hidden="true" />
        {t('cloud.title')}
      </SectionHeading>
      <CloudPlace />
    </>
  );
}

function CloudPlace() {
  const { t } = useI18n();
  const signedIn = useAuthStore((state) => state.user !== null);
  if (signedIn) return <CloudBrowser />;
  return (
    <div className="flex flex-col items-start gap-3">
      <p className="m-0 text-[13px] text-tessaron-body">{t('cloud.signInHint')}</p>
      <button type="button" className="btn btn-secondary" data-testid="open-cloud-sign-in" onClick={requestSignIn}>
        <LogIn size={16} aria-hidden="true" />
        {t('signIn.button')}
      </button>
    </div>
  );
}

interface CardProps {
  icon: ReactNode;
  title: string;
  hint: string;
  testId?: string;
  onClick?: () => void;
}

function ActionCard({ icon, title, hint, testId, onClick }: CardProps) {
  const enabled = onClick !== undefined;
  return (
    <button
      type="button"
      data-testid={testId}
      disabled={!enabled}
      onClick={onClick}
      className="tx-card flex flex-col items-start gap-2 p-5 text-left transition-colors enabled:hover:bg-key-soft disabled:cursor-default disabled:opacity-70"
    >
      <span className="text-key-text" aria-hidden="true">
        {icon}
      </span>
      <span className="text-[15px] font-semibold text-tessaron-brand [word-break:keep-all] [overflow-wrap:break-word]">
        <WordBreaks text={title} />
      </span>
      <span className="text-[12.5px] text-tessaron-body">{hint}</span>
    </button>
  );
}

function CardGrid({ children }: { children: ReactNode }) {
  return <div className="grid max-w-[768px] grid-cols-1 gap-4 min-[640px]:grid-cols-2">{children}</div>;
}

export function SaveAsPage() {
  const { t } = useI18n();
  const signedIn = useAuthStore((state) => state.user !== null);
  return (
    <>
      <PageTitle>{t('files.saveAs')}</PageTitle>
      <CardGrid>
        <ActionCard
          testId="save-as-local"
          icon={<FolderOpen size={22} />}
          title={t('backstage.thisPc')}
          hint={t('backstage.thisPcHint')}
          onClick={() => void saveDocumentAs()}
        />
        <ActionCard
          testId="save-as-cloud"
          icon={<Cloud size={22} />}
          title={t('cloud.title')}
          hint={t(signedIn ? 'cloud.saveHint' : 'cloud.signInHint')}
          onClick={() => void saveToCloud()}
        />
      </CardGrid>
    </>
  );
}

/** What a finished print tells the user: where its pages went, naming the PDF when the host knows it. */
function showPrinted(printed: PrintedTo): void {
  if (!printed) return;
  if (printed.where === 'printer') showSuccessNotice('files.printed');
  else if (printed.file) showSuccessNotice('files.pdfSavedTo', { path: displayPath(printed.file) });
  else showSuccessNotice('files.pdfSaved');
}

export function exportPdf(): void {
  useUiStore.getState().openBackstage(null);
  printDeck().then(showPrinted, () => showErrorNotice('errors.status.generic'));
}

export function ExportPage() {
  const { t } = useI18n();
  return (
    <>
      <PageTitle>{t('backstage.export')}</PageTitle>
      <CardGrid>
        <ActionCard
          icon={<FileText size={22} />}
          title={t('backstage.exportPptx')}
          hint={t('backstage.exportPptxHint')}
          onClick={() => void saveDocumentAs()}
        />
        <ActionCard testId="export-pdf" icon={<Printer size={22} />} title={t('backstage.exportPdf')} hint={t('backstage.exportPdfHint')} onClick={exportPdf} />
      </CardGrid>
    </>
  );
}

export function HomeButton() {
  const { t } = useI18n();
  return (
    <button type="button" className="btn btn-secondary mt-6" onClick={() => useUiStore.getState().openBackstage('home')}>
      <LayoutTemplate size={16} aria-hidden="true" />
      {t('backstage.home')}
    </button>
  );
}

export function ConnectPage() {
  return (
    <>
      <McpPanel />
      <HomeButton />
    </>
  );
}

export function AccountPage() {
  const { t } = useI18n();
  return (
    <>
      <PageTitle>{t('backstage.account')}</PageTitle>
      <AccountCard />
      <UpdateCard />
    </>
  );
}

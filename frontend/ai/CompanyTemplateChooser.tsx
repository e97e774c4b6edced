// The company template box and the card that saves the open file as a company template.
import { Archive, Loader2 } from 'lucide-react';
import { useDocumentStore } from '../deck/store';
import { useI18n } from '../kit/i18n';
import { openExternal } from '../host/commands';
import { slidesWebUrl } from '../account/siteUrls';
import { useAiStore } from './aiStore';
import { pickCompanyTemplate, saveOpenFileAsTemplate, companyTemplateGroups } from './companyTemplates';
import { displayName } from '../editor/workflow/paths';
import { isTemplateFileName } from '../pptx/company/fileName';

export function CompanyTemplateChooser({ blocked }: { blocked: boolean }) {
  const { t } = useI18n();
  const templates = useAiStore((s) => s.companyTemplates);
  const organizations = useAiStore((s) => s.organizations);
  const picked = useAiStore((s) => s.companyTemplate);
  const picking = useAiStore((s) => s.pickingTemplate);
  if (templates.length === 0 && !picked) return null;
  const groups = companyTemplateGroups(templates, organizations);
  return (
    <div className="flex flex-col gap-1" data-testid="ai-company-template">
      <label htmlFor="ai-company-template" className="text-[12px] font-medium text-tessaron-muted">
        {t('ai.companyTemplate')}
      </label>
      <div className="flex items-center gap-2">
        <select
          id="ai-company-template"
          className="min-w-0 flex-1 rounded-md border border-[var(--tx-line-strong)] bg-[var(--color-surface)] px-2 py-1 text-[13px] disabled:opacity-60"
          value={picked?.id ?? ''}
          disabled={blocked || picking}
          onChange={(event) => void pickCompanyTemplate(event.currentTarget.value)}
        >
          <option value="">{t('ai.companyTemplateNone')}</option>
          {groups.map((group) => (
            <optgroup
              key={group.organizationId ?? ''}
              label={group.organizationId === null ? t('ai.companyTemplateMine') : (group.name ?? t('ai.companyTemplateOrg'))}
            >
              {group.templates.map((template) => (
                <option key={template.id} value={template.id} disabled={template.locked === true}>
                  {template.locked ? `${template.name} (${t('ai.companyTemplateLocked')})` : template.name}
                </option>
              ))}
            </optgroup>
          ))}
        </select>
        {picking ? <Loader2 size={14} className="animate-spin" aria-hidden="true" /> : null}
      </div>
      <button type="button" className="self-start text-[12px] text-key-text underline" onClick={() => openExternal(slidesWebUrl + '/library')}>
        {t('ai.companyTemplateManage')}
      </button>
    </div>
  );
}

export function SaveTemplateCard({ blocked }: { blocked: boolean }) {
  const { t } = useI18n();
  const filePath = useDocumentStore((s) => s.doc?.filePath ?? null);
  const picked = useAiStore((s) => s.companyTemplate);
  const saving = useAiStore((s) => s.savingTemplate);
  const fileName = filePath ? displayName(filePath) : '';
  if (!filePath || !isTemplateFileName(fileName)) return null;
  if (picked && picked.fileName === fileName) return null;
  return (
    <button
      type="button"
      data-testid="ai-save-open-template"
      className="flex w-full items-center gap-3 rounded-lg border border-dashed border-[var(--tx-line-strong)] px-3 py-2 text-left enabled:hover:bg-key-soft disabled:opacity-60"
      disabled={blocked || saving}
      onClick={() => void saveOpenFileAsTemplate()}
    >
      {saving ? <Loader2 size={16} className="shrink-0 animate-spin" aria-hidden="true" /> : <Archive size={16} className="shrink-0" aria-hidden="true" />}
      <span className="min-w-0">
        <span className="block text-[13px] font-semibold">{t('ai.saveOpenTemplate')}</span>
        <span className="block truncate text-[12px] text-tessaron-muted">{fileName}</span>
      </span>
    </button>
  );
}

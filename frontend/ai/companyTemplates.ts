// Company templates: picking one for generation, saving the open file as one, and the chooser's
// groups. Rules from the service pass the same checks as rules read from a file before they are
// kept, so a picked template styles nothing unchecked.
import { toast } from 'sonner';
import type { CompanyTemplateRules } from '../design/company';
import { useDocumentStore } from '../deck/store';
import { isRecord } from '../deck/textRules';
import { normalizeCompanyRules } from '../deck/themeStyle';
import { currentLocale, translate } from '../kit/i18n';
import { displayName } from '../editor/workflow/paths';
import { invokeBytes } from '../host/commands';
import { isTemplateFileName } from '../pptx/company/fileName';
import { companyLibraryApi, type CompanyTemplate, type Organization } from './aiApi';
import { aiPanelErrorOf } from './aiPanelError';
import { aiEpoch, useAiStore } from './aiStore';

/** The template with its rules in checked form; null when the record is no template. */
export function checkedTemplate(value: unknown): CompanyTemplate | null {
  if (!isRecord(value) || typeof value.id !== 'string' || value.id === '' || !isRecord(value.corporate)) return null;
  const template = value as unknown as CompanyTemplate;
  return { ...template, corporate: normalizeCompanyRules(value.corporate) as unknown as CompanyTemplateRules };
}

export async function pickCompanyTemplate(id: string | null): Promise<void> {
  if (!id) {
    useAiStore.setState({ companyTemplate: null });
    return;
  }
  useAiStore.setState({ pickingTemplate: true, error: null });
  const epoch = aiEpoch();
  try {
    const reply = await companyLibraryApi.useTemplate(id);
    const template = checkedTemplate(reply?.template);
    if (!template) throw new Error('no template in the reply');
    if (epoch === aiEpoch()) useAiStore.setState({ companyTemplate: template, pickingTemplate: false });
  } catch (failure) {
    if (epoch === aiEpoch()) useAiStore.setState({ pickingTemplate: false, error: aiPanelErrorOf(failure) });
  }
}

function fallbackScript(locale: string): 'Hang' | 'Jpan' | 'latin' {
  return locale === 'ko' ? 'Hang' : locale === 'jp' ? 'Jpan' : 'latin';
}

export async function saveOpenFileAsTemplate(): Promise<void> {
  const path = useDocumentStore.getState().doc?.filePath ?? null;
  if (!path || useAiStore.getState().savingTemplate) return;
  const fileName = displayName(path);
  if (!isTemplateFileName(fileName)) return;
  useAiStore.setState({ savingTemplate: true, error: null });
  const epoch = aiEpoch();
  let saved: CompanyTemplate;
  try {
    const bytes = await invokeBytes('file_read', { path });
    const { readCompanyTemplate, companyTemplateName } = await import('../pptx/company');
    const read = await readCompanyTemplate(bytes, fileName, fallbackScript(currentLocale()));
    const reply = await companyLibraryApi.saveTemplate({
      name: companyTemplateName(fileName),
      corporate: { ...read.rules, notes: [] },
      info: { wide: read.info.wide, tableFromSlides: read.info.tableFromSlides, slides: read.info.slides },
    });
    const template = checkedTemplate(reply?.template);
    if (!template) throw new Error('no template in the reply');
    saved = template;
  } catch (failure) {
    if (epoch === aiEpoch()) useAiStore.setState({ savingTemplate: false, error: aiPanelErrorOf(failure) });
    return;
  }
  if (epoch !== aiEpoch()) return;
  useAiStore.setState((state) => ({
    companyTemplates: [saved, ...state.companyTemplates.filter((t) => t.id !== saved.id)],
    savingTemplate: false,
  }));
  await pickCompanyTemplate(saved.id);
  toast.success(translate('ai.templateSaved', { name: saved.name }));
}

export interface CompanyTemplateGroup {
  /** Null for the user's own library. */
  organizationId: string | null;
  /** The organization's name; null for the own library or an organization not listed. */
  name: string | null;
  templates: CompanyTemplate[];
}

/** The chooser's groups: own templates first, then one per organization in library order. */
export function companyTemplateGroups(templates: readonly CompanyTemplate[], organizations: readonly Organization[]): CompanyTemplateGroup[] {
  const groups = new Map<string, CompanyTemplateGroup>();
  const own: CompanyTemplateGroup = { organizationId: null, name: null, templates: [] };
  for (const template of templates) {
    const org = typeof template.organizationId === 'string' && template.organizationId !== '' ? template.organizationId : null;
    if (org === null) {
      own.templates.push(template);
      continue;
    }
    let group = groups.get(org);
    if (!group) {
      group = { organizationId: org, name: organizations.find((o) => o.id === org)?.name ?? null, templates: [] };
      groups.set(org, group);
    }
    group.templates.push(template);
  }
  return [own, ...groups.values()].filter((group) => group.templates.length > 0);
}

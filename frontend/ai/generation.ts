// Deck generation jobs: starting one, polling the service deck until it is finished, and putting
// the finished slides into the document the job was started for, as one undo step.
import { toast } from 'sonner';
import { normalizeDeck } from '../deck/normalize';
import type { DeckOp } from '../deck/operations';
import { newSlideId } from '../deck/ids';
import { useDocumentStore } from '../deck/store';
import { clampText } from '../deck/textRules';
import { isDeck, type Deck, type TemplateStyleRecord } from '../deck/types';
import { companyRulesToStyle, type CompanyTemplateRules } from '../design/company';
import type { CatalogTemplate } from '../design/catalog';
import { loadCatalog, type TemplateCatalogModule } from '../design/catalogLoader';
import { translate } from '../kit/i18n';
import { SlidesApiError } from '../host/commands';
import { slidesApi, type CompanyTemplate, type GenerateRequest, type WebDeck } from './aiApi';
import { aiPanelErrorOf, plainAiError } from './aiPanelError';
import { aiEpoch, useAiStore, type GenerationJob, type GenerationMode } from './aiStore';
import { checkedTemplate } from './companyTemplates';
import { contentLimits } from './contentLimits';
import { armJobPoll, stopJobPoll } from './jobTimer';
import { clampSlideCount } from './slideCount';

export const jobPollIntervalMs = 2_500;
export const jobTimeLimitMs = 720_000;

/** Statuses of a poll that no later poll can change. */
const FINAL_STATUSES = new Set([401, 403, 404]);

/** A new blank document's lone cover slide, untouched, or no slides at all. */
export function isStarterDeck(deck: Deck | null | undefined): boolean {
  if (!deck || deck.slides.length === 0) return true;
  if (deck.slides.length > 1) return false;
  const [slide] = deck.slides;
  return (
    slide.layout === 'cover' &&
    (slide.elements ?? []).length === 0 &&
    (slide.title ?? '') === '' &&
    (slide.subtitle ?? '') === ''
  );
}

export interface StyleChoice {
  style: TemplateStyleRecord | null;
  templateId: string | null;
}

type CatalogLookups = Pick<TemplateCatalogModule, 'templateById' | 'defaultTemplateForPurpose'>;

/** The style a generation asks for when no company template is picked. */
export function generationStyleFor(deck: Deck, purpose: string, catalog: CatalogLookups): StyleChoice {
  if (deck.theme.style) return { style: deck.theme.style, templateId: deck.theme.templateId ?? null };
  if (isStarterDeck(deck)) {
    const template = catalog.defaultTemplateForPurpose(purpose);
    if (template) return { style: template.style as unknown as TemplateStyleRecord, templateId: template.id };
  }
  return { style: null, templateId: null };
}

/** The style of a picked company template, from its checked rules. */
export function companyStyleOf(template: CompanyTemplate): StyleChoice {
  const checked = checkedTemplate(template);
  const rules = (checked ?? template).corporate as CompanyTemplateRules;
  return { style: companyRulesToStyle(rules) as unknown as TemplateStyleRecord, templateId: null };
}

/** Arms the one poll timer for the job in the store. */
export function scheduleJobPoll(): void {
  armJobPoll(() => void pollGenerationJob(), jobPollIntervalMs);
}

export async function generate(mode: GenerationMode): Promise<void> {
  const start = useAiStore.getState();
  const docState = useDocumentStore.getState();
  const doc = docState.doc;
  const brief = start.brief;
  if (!brief || start.busy !== null || !doc) return;
  const afterSlideId = docState.slideId;
  useAiStore.setState({ busy: 'generate', error: null });
  const epoch = aiEpoch();
  try {
    const catalog = await loadCatalog();
    const company = start.companyTemplate;
    const choice = company ? companyStyleOf(company) : generationStyleFor(doc.content, brief.purpose, catalog);
    const template: CatalogTemplate | null = choice.templateId ? catalog.templateById(choice.templateId) : null;
    const slideCount = clampSlideCount(brief.slideCount, start.limits);
    const firstUserMessage = start.messages.find((m) => m.role === 'user')?.content ?? '';
    const topic = brief.topic.trim();
    const body: GenerateRequest = {
      prompt: clampText(topic !== '' ? topic : firstUserMessage, contentLimits.prompt),
      purpose: brief.purpose,
      language: brief.language,
      slideCount,
      sources: [],
      keyPoints: brief.keyPoints.map((point) => point.trim()).filter((point) => point !== ''),
      tone: brief.tone,
      theme: doc.content.theme.preset,
      style: choice.style,
      templateId: choice.templateId,
      companyTemplateId: company?.id ?? null,
    };
    if (template) body.category = template.category;
    if (brief.audience !== null) body.audience = brief.audience;
    if (mode === 'replace' && doc.title !== translate('files.untitled')) body.title = doc.title;
    const reply = await slidesApi.generate(body);
    if (typeof reply?.id !== 'string' || reply.id === '') throw new Error('generate reply without an id');
    if (epoch !== aiEpoch()) return;
    if (start.limits?.freeDeckTrial === true) refreshLimits(epoch);
    const job: GenerationJob = { deckId: reply.id, documentId: doc.id, startedAt: Date.now(), mode, afterSlideId, slideCount };
    useAiStore.setState({ busy: null, job });
    scheduleJobPoll();
  } catch (failure) {
    if (epoch === aiEpoch()) useAiStore.setState({ busy: null, error: aiPanelErrorOf(failure) });
  }
}

function refreshLimits(epoch: number): void {
  slidesApi.limits().then(
    (limits) => {
      if (limits && epoch === aiEpoch()) useAiStore.setState({ limits });
    },
    () => undefined,
  );
}

export function cancelJob(): void {
  stopJobPoll();
  useAiStore.setState({ job: null });
}

const isCurrentJob = (job: GenerationJob): boolean => useAiStore.getState().job?.deckId === job.deckId;

export async function pollGenerationJob(): Promise<void> {
  const job = useAiStore.getState().job;
  if (!job) return;
  if (Date.now() - job.startedAt > jobTimeLimitMs) {
    useAiStore.setState({ job: null, error: plainAiError('ai.timeout') });
    return;
  }
  let webDeck: WebDeck | null;
  try {
    webDeck = await slidesApi.get(job.deckId);
  } catch (failure) {
    if (!isCurrentJob(job)) return;
    // Refused access or a deck that is gone stays so; anything else may heal by the next poll.
    if (failure instanceof SlidesApiError && failure.status !== undefined && FINAL_STATUSES.has(failure.status)) {
      useAiStore.setState({ job: null, error: aiPanelErrorOf(failure) });
      return;
    }
    scheduleJobPoll();
    return;
  }
  if (!isCurrentJob(job)) return;
  const status = webDeck?.status;
  if (status === 'failed') {
    useAiStore.setState({ job: null, error: plainAiError('ai.failed') });
    return;
  }
  if (status !== 'completed') {
    scheduleJobPoll();
    return;
  }
  // A finished deck of an older format will never become one this editor opens.
  if (!isDeck(webDeck?.content)) {
    useAiStore.setState({ job: null, error: plainAiError('cloud.legacyDeck') });
    return;
  }
  const deck = normalizeDeck(webDeck!.content);
  useAiStore.setState({ job: null });
  if (!deck || deck.slides.length === 0) {
    useAiStore.setState({ error: plainAiError('ai.failed') });
    return;
  }
  applyGeneratedDeck(job, typeof webDeck!.title === 'string' ? webDeck!.title : '', webDeck!.id ?? job.deckId, deck);
  void useAiStore.getState().loadAccount();
}

export function applyGeneratedDeck(job: GenerationJob, title: string, webDeckId: string, deck: Deck): void {
  const store = useDocumentStore.getState();
  const doc = store.doc;
  if (!doc || doc.id !== job.documentId) {
    // The file it was asked for is closed: the deck stays on the service, among the cloud browser's web decks.
    toast(translate('ai.waitsInWebDecks'));
    return;
  }
  const slides = deck.slides.map((slide) => ({ ...slide, id: newSlideId() }));
  let ops: DeckOp[];
  if (job.mode === 'replace') {
    ops = [
      { type: 'setTheme', theme: deck.theme },
      { type: 'setMeta', patch: { ...deck.meta, slideCount: slides.length } },
      { type: 'replaceAllSlides', slides },
    ];
  } else {
    const after = job.afterSlideId === null ? -1 : doc.content.slides.findIndex((slide) => slide.id === job.afterSlideId);
    ops = [{ type: 'insertSlides', at: after < 0 ? 0 : after + 1, slides }];
  }
  store.apply(ops, { select: slides[0].id, highlight: true });
  if (job.mode === 'replace') {
    const current = useDocumentStore.getState();
    if (current.doc && current.doc.title === translate('files.untitled') && title.trim() !== '') current.setTitle(title);
    const cloud = useDocumentStore.getState().doc?.cloud ?? null;
    useDocumentStore.getState().setCloud({ storagePath: cloud?.storagePath ?? null, deckId: webDeckId });
  }
  toast.success(translate('ai.applied', { count: slides.length }));
}

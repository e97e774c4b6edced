// The chat that builds a deck brief: `send` and `setBrief` of the AI store.
import { useDocumentStore } from '../deck/store';
import { clampText } from '../deck/textRules';
import { deckLanguageFor, type Deck } from '../deck/types';
import { loadCatalog } from '../design/catalogLoader';
import { normalizeCompanyRules } from '../deck/themeStyle';
import { currentLocale } from '../kit/i18n';
import { slidesApi, type ChatBrief, type ChatMessage, type ChatTemplateRef, type CompanyTemplate, type PlanLimits } from './aiApi';
import { aiPanelErrorOf } from './aiPanelError';
import { aiEpoch, conversationEpoch, useAiStore } from './aiStore';
import { cleanBrief } from './briefRules';
import { contentLimits } from './contentLimits';
import { defaultSlideCount } from './slideCount';

const TEMPLATE_NOTES = 16;

/** The brief sent while none is stored: the open deck's purpose, audience and language. */
export function defaultBrief(deck: Deck, limits: PlanLimits | null, locale: string): ChatBrief {
  return {
    topic: '',
    purpose: deck.meta.purpose,
    audience: deck.meta.audience ?? null,
    language: deck.meta.language ?? deckLanguageFor(locale),
    slideCount: defaultSlideCount(limits),
    keyPoints: [],
    tone: null,
  };
}

export async function describeTemplate(company: CompanyTemplate | null, deck: Deck | null): Promise<ChatTemplateRef> {
  if (company) {
    const rules = normalizeCompanyRules(company.corporate as unknown as Record<string, unknown>);
    const notes = Array.isArray(rules.notes) ? (rules.notes as string[]).slice(0, TEMPLATE_NOTES) : [];
    return { kind: 'corporate', name: typeof rules.fileName === 'string' ? rules.fileName : null, notes };
  }
  const templateId = deck?.theme.style ? deck.theme.templateId : null;
  if (templateId) {
    const template = (await loadCatalog()).templateById(templateId);
    if (template) return { kind: 'gallery', name: template.name, notes: null };
  }
  return { kind: 'none', name: null, notes: null };
}

export async function send(text: string): Promise<void> {
  const content = clampText(text.trim(), contentLimits.chatMessage);
  const start = useAiStore.getState();
  if (content === '' || start.busy !== null) return;
  const limits = start.limits;
  const messages: ChatMessage[] = [...start.messages, { role: 'user' as const, content }].slice(-contentLimits.chatMessages);
  useAiStore.setState({ messages, busy: 'chat', error: null, quickReplies: [] });
  const epoch = aiEpoch();
  const conversation = conversationEpoch();
  // A reply that comes back after the account or the conversation changed belongs to neither.
  const stale = () => epoch !== aiEpoch() || conversation !== conversationEpoch();
  const deck = useDocumentStore.getState().doc?.content ?? null;
  const sentBrief = start.brief ?? (deck ? defaultBrief(deck, limits, currentLocale()) : null);
  try {
    const template = await describeTemplate(start.companyTemplate, deck);
    const reply = await slidesApi.chat({ messages, brief: sentBrief, template, uiLanguage: currentLocale(), sources: [] });
    if (stale()) return;
    const brief = cleanBrief(reply?.brief, sentBrief, limits);
    if (!reply || brief === null || typeof reply.message !== 'string') throw new Error('chat reply without a message or brief');
    const quick = Array.isArray(reply.quickReplies) ? reply.quickReplies.filter((q): q is string => typeof q === 'string') : [];
    useAiStore.setState((state) => ({
      brief,
      messages: [...messages, { role: 'assistant', content: clampText(reply.message, contentLimits.chatMessage) }],
      quickReplies: quick.slice(0, contentLimits.quickReplies),
      ready: reply.ready === true,
      remaining: typeof reply.remaining === 'number' && Number.isFinite(reply.remaining) ? reply.remaining : state.remaining,
      busy: null,
    }));
  } catch (failure) {
    if (stale()) throw failure;
    useAiStore.setState({ messages: messages.slice(0, -1), busy: null, error: aiPanelErrorOf(failure) });
    throw failure;
  }
}

export function setBrief(patch: Partial<ChatBrief>): void {
  const brief = useAiStore.getState().brief;
  if (brief) useAiStore.setState({ brief: { ...brief, ...patch } });
}

// The summary's corrections of what the chat read, made before anything is paid for.
export function setSubject(text: string): void {
  setBrief({ topic: text.slice(0, contentLimits.prompt) });
}

export function editKeyPoint(index: number, text: string): void {
  const points = useAiStore.getState().brief?.keyPoints;
  if (!points || index < 0 || index >= points.length) return;
  setBrief({ keyPoints: points.map((point, i) => (i === index ? text.slice(0, contentLimits.keyPoint) : point)) });
}

export function removeKeyPoint(index: number): void {
  const points = useAiStore.getState().brief?.keyPoints;
  if (points) setBrief({ keyPoints: points.filter((_, i) => i !== index) });
}

// A new empty point to type into, while the brief has room for one.
export function addKeyPoint(): void {
  const points = useAiStore.getState().brief?.keyPoints;
  if (points && points.length < contentLimits.keyPoints) setBrief({ keyPoints: [...points, ''] });
}

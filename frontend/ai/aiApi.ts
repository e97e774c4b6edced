// The AI assistant's calls of the Tessaron service and the records they carry. Plain wrappers over
// `apiRequest`: no state, no retries, no cache.
import type { CompanyTemplateRules } from '../design/company';
import type { Deck, DeckLanguage, DeckPurpose, TemplateStyleRecord } from '../deck/types';
import { apiRequest } from '../host/account';
import type { ServiceSlide } from '../deck/serviceForm';

export { toServiceDeck, toServiceSlide, type ServiceDeck, type ServiceSlide } from '../deck/serviceForm';

export type RewriteAction = 'simplify' | 'emphasize' | 'expand' | 'visualize';

export interface ChatMessage {
  role: 'user' | 'assistant';
  content: string;
}

export interface ChatBrief {
  topic: string;
  purpose: DeckPurpose;
  audience: string | null;
  language: DeckLanguage;
  slideCount: number;
  keyPoints: string[];
  tone: string | null;
}

export interface ChatTemplateRef {
  kind: 'corporate' | 'gallery' | 'none';
  name: string | null;
  notes: string[] | null;
}

export interface ChatRequest {
  messages: ChatMessage[];
  brief: ChatBrief | null;
  template: ChatTemplateRef;
  uiLanguage: string;
  sources: never[];
}

export interface ChatReply {
  message: string;
  brief: ChatBrief;
  quickReplies: string[];
  ready: boolean;
  remaining: number;
}

export interface GenerateRequest {
  prompt: string;
  purpose: DeckPurpose;
  category?: string;
  audience?: string;
  language: DeckLanguage;
  slideCount: number;
  sources: never[];
  keyPoints: string[];
  tone: string | null;
  theme: string;
  style: TemplateStyleRecord | null;
  templateId: string | null;
  companyTemplateId: string | null;
  title?: string;
}

/** One entry of the signed-in user's web-deck listing. */
export interface WebDeckSummary {
  id: string;
  title: string;
  slideCount: number;
  status: string;
}

export interface WebDeck {
  id: string;
  title: string;
  status: string;
  content: Deck | unknown;
}

export interface BlankDeckRequest {
  title: string;
  theme: string;
  purpose: DeckPurpose;
  language: DeckLanguage;
  style: TemplateStyleRecord | null;
  templateId: string | null;
  category: string | null;
  slides: ServiceSlide[] | null;
}

export interface SlideRewriteRequest {
  slide: ServiceSlide;
  action: RewriteAction;
}

export interface SlideRewriteReply {
  slide: unknown;
  remaining: number;
}

export interface SaveTemplateRequest {
  name: string;
  corporate: CompanyTemplateRules;
  info: { wide: boolean; tableFromSlides: boolean; slides: number };
}

export interface CompanyTemplate {
  id: string;
  name: string;
  organizationId?: string | null;
  locked?: boolean;
  corporate: CompanyTemplateRules;
  fileName?: string | null;
}

export interface AiPricing {
  chat: number;
  generate: number;
}

export interface PlanLimits {
  maxSlidesPerDeck?: number | null;
  freeDeckTrial?: boolean;
}

export interface CreditBalance {
  effectiveRemaining?: number | null;
  remaining?: number | null;
}

export interface Organization {
  id: string;
  name: string;
}

const CHAT_TIMEOUT_MS = 120_000;
const GENERATE_TIMEOUT_MS = 60_000;
const REWRITE_TIMEOUT_MS = 120_000;

const segment = (id: string) => encodeURIComponent(id);

export const slidesApi = {
  pricing: () => apiRequest<AiPricing | null>('GET', '/slides/pricing', null),
  limits: () => apiRequest<PlanLimits | null>('GET', '/slides/me/limits', null),
  credits: () => apiRequest<CreditBalance | null>('GET', '/token-history/token-usage', null),
  mine: (page = 1) => apiRequest<{ items?: WebDeckSummary[] } | null>('GET', `/slides/my?page=${Math.trunc(page)}&limit=48&status=all`, null),
  get: (id: string) => apiRequest<WebDeck | null>('GET', '/slides/' + segment(id), null),
  chat: (body: ChatRequest) => apiRequest<ChatReply | null>('POST', '/slides/chat', body, CHAT_TIMEOUT_MS),
  generate: (body: GenerateRequest) => apiRequest<{ id: string } | null>('POST', '/slides/generate', body, GENERATE_TIMEOUT_MS),
  blank: (body: BlankDeckRequest) => apiRequest<{ id: string } | null>('POST', '/slides/blank', body),
  aiSlide: (deckId: string, body: SlideRewriteRequest) =>
    apiRequest<SlideRewriteReply | null>('POST', `/slides/${segment(deckId)}/ai/slide`, body, REWRITE_TIMEOUT_MS),
};

export const companyLibraryApi = {
  library: () => apiRequest<{ templates?: CompanyTemplate[] } | null>('GET', '/company-library', null),
  useTemplate: (id: string) =>
    apiRequest<{ template?: CompanyTemplate } | null>('POST', `/company-library/templates/${segment(id)}/use`, {}),
  saveTemplate: (body: SaveTemplateRequest) =>
    apiRequest<{ template?: CompanyTemplate } | null>('POST', '/company-library/templates', body),
};

export const organizationsApi = {
  list: () => apiRequest<{ organizations?: Organization[] } | null>('GET', '/organizations', null),
};

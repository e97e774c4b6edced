// The AI assistant's one state container: the chat and its brief, the request in flight, the job
// being watched, the last error and the account figures. The actions live in their own modules
// (chat, generation, rewrite, company templates); this one holds the fields, `loadAccount`,
// `reset`, the rule that another account never sees this one's state, and the rule that every new or
// opened document starts its own conversation.
import { create } from 'zustand';
import { useAuthStore } from '../account/authStore';
import { useDocumentStore } from '../deck/store';
import type { User } from '../host/account';
import type { AiPricing, ChatBrief, ChatMessage, CompanyTemplate, Organization, PlanLimits, RewriteAction } from './aiApi';
import { companyLibraryApi, organizationsApi, slidesApi } from './aiApi';
import type { AiPanelError } from './aiPanelError';
import { stopJobPoll } from './jobTimer';

export type AiBusy = 'chat' | 'generate' | 'edit';
export type GenerationMode = 'insert' | 'replace';

export interface GenerationJob {
  deckId: string;
  /** The document the deck was asked for; it goes into no other. */
  documentId: string;
  startedAt: number;
  mode: GenerationMode;
  afterSlideId: string | null;
  slideCount: number;
}

export interface AiFields {
  messages: ChatMessage[];
  brief: ChatBrief | null;
  quickReplies: string[];
  ready: boolean;
  busy: AiBusy | null;
  editingAction: RewriteAction | null;
  job: GenerationJob | null;
  error: AiPanelError | null;
  pricing: AiPricing | null;
  limits: PlanLimits | null;
  remaining: number | null;
  companyTemplates: CompanyTemplate[];
  organizations: Organization[];
  companyTemplate: CompanyTemplate | null;
  pickingTemplate: boolean;
  savingTemplate: boolean;
}

export const initialAiFields: Readonly<AiFields> = Object.freeze({
  messages: [],
  brief: null,
  quickReplies: [],
  ready: false,
  busy: null,
  editingAction: null,
  job: null,
  error: null,
  pricing: null,
  limits: null,
  remaining: null,
  companyTemplates: [],
  organizations: [],
  companyTemplate: null,
  pickingTemplate: false,
  savingTemplate: false,
});

export interface AiState extends AiFields {
  loadAccount(): Promise<void>;
  reset(): void;
}

const settledValue = <T>(result: PromiseSettledResult<T>): T | undefined =>
  result.status === 'fulfilled' ? result.value : undefined;

const finiteOrNull = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);

export const useAiStore = create<AiState>()((set, get) => ({
  ...initialAiFields,

  loadAccount: async () => {
    const epoch = accountEpoch;
    const [pricing, limits, credits, library, organizations] = await Promise.allSettled([
      slidesApi.pricing(),
      slidesApi.limits(),
      slidesApi.credits(),
      companyLibraryApi.library(),
      organizationsApi.list(),
    ]);
    if (epoch !== accountEpoch) return;
    const state = get();
    const balance = settledValue(credits);
    const templates = settledValue(library)?.templates;
    const orgs = settledValue(organizations)?.organizations;
    set({
      pricing: settledValue(pricing) ?? state.pricing,
      limits: settledValue(limits) ?? state.limits,
      remaining: finiteOrNull(balance?.effectiveRemaining) ?? finiteOrNull(balance?.remaining) ?? state.remaining,
      companyTemplates: Array.isArray(templates) ? templates : state.companyTemplates,
      organizations: Array.isArray(orgs) ? orgs : state.organizations,
    });
  },

  reset: () => startNewConversation(),
}));

let conversation = 0;

/** Changes whenever a conversation ends; a chat reply that comes back under another one is dropped. */
export function conversationEpoch(): number {
  return conversation;
}

/**
 * Ends the conversation: an empty chat without a brief, suggestions or error. A chat reply still on
 * its way is dropped; a generation or rewrite goes on, bound to its own document.
 */
export function startNewConversation(): void {
  conversation += 1;
  useAiStore.setState((state) => ({
    messages: [],
    brief: null,
    quickReplies: [],
    ready: false,
    error: null,
    busy: state.busy === 'chat' ? null : state.busy,
  }));
}

let accountEpoch = 0;

/** Changes whenever the store is cleared; a reply that comes back under another epoch is dropped. */
export function aiEpoch(): number {
  return accountEpoch;
}

/** Forgets everything of the account: chat, job, error, figures, library and pick. */
export function clearAiStore(): void {
  accountEpoch += 1;
  stopJobPoll();
  useAiStore.setState({ ...initialAiFields });
}

/** True when moving from `before` to `after` leaves or changes the account. */
export function accountLeft(before: User | null, after: User | null): boolean {
  return before !== null && (after === null || after.id !== before.id);
}

// Every way a document starts (new, from a template, opened, restored, generated on the service) opens
// it in the document store under an id of its own.
useDocumentStore.subscribe((state, previous) => {
  if (state.doc !== null && state.doc.id !== previous.doc?.id) startNewConversation();
});

// Sign-out, an ended session (which also drops the user) and another account all pass here.
useAuthStore.subscribe((state, previous) => {
  if (accountLeft(previous.user, state.user)) clearAiStore();
});

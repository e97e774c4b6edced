// Slide rewrites: the service rewrites the current structured slide, and the answer, once it has
// passed the slide checks, takes the slide's place as one undo step.
import { normalizeSlide } from '../deck/normalize';
import { isStructuredSlide } from '../deck/serviceForm';
import { currentSlide, useDocumentStore } from '../deck/store';
import { clampText, isRecord } from '../deck/textRules';
import type { Slide } from '../deck/types';
import { slidesApi, toServiceDeck, toServiceSlide, type RewriteAction } from './aiApi';
import { aiPanelErrorOf } from './aiPanelError';
import { aiEpoch, useAiStore } from './aiStore';
import { contentLimits } from './contentLimits';
import { cleanStructuredSlide } from './tables';

const TITLE_LIMIT = 256;

/** The service deck of the open document, made from its structured slides the first time. */
export async function ensureWebDeck(): Promise<string> {
  const doc = useDocumentStore.getState().doc;
  if (!doc) throw new Error('no open document');
  if (doc.cloud?.deckId) return doc.cloud.deckId;
  const deck = doc.content;
  const serviceDeck = toServiceDeck(deck);
  const slides = serviceDeck.slides.slice(0, contentLimits.slides);
  const reply = await slidesApi.blank({
    title: clampText(doc.title, TITLE_LIMIT),
    theme: deck.theme.preset,
    purpose: deck.meta.purpose,
    language: deck.meta.language,
    style: deck.theme.style ?? null,
    templateId: deck.theme.templateId ?? null,
    category: deck.meta.category ?? null,
    slides: slides.length > 0 ? slides : null,
  });
  if (typeof reply?.id !== 'string' || reply.id === '') throw new Error('blank deck reply without an id');
  const store = useDocumentStore.getState();
  // The link belongs to the document that asked for it.
  if (store.doc?.id === doc.id) store.setCloud({ storagePath: store.doc.cloud?.storagePath ?? null, deckId: reply.id });
  return reply.id;
}

/**
 * The slide that replaces `original`: the reply's content with the original's id, free elements,
 * background and hidden flag, through the slide checks. Null when the reply is no structured slide.
 */
export function rewrittenSlide(original: Slide, reply: unknown): Slide | null {
  if (!isRecord(reply)) return null;
  const { id: _id, elements: _e, background: _b, hidden: _h, ...content } = reply;
  const merged: Record<string, unknown> = { ...content, id: original.id };
  if (original.elements) merged.elements = original.elements;
  if (original.background) merged.background = original.background;
  if (original.hidden) merged.hidden = true;
  const slide = normalizeSlide(merged);
  if (!slide || !isStructuredSlide(slide)) return null;
  return cleanStructuredSlide(slide) as unknown as Slide;
}

export async function editSlide(action: RewriteAction): Promise<void> {
  const slide = currentSlide(useDocumentStore.getState());
  const documentId = useDocumentStore.getState().doc?.id;
  if (!slide || !isStructuredSlide(slide) || useAiStore.getState().busy !== null) return;
  useAiStore.setState({ busy: 'edit', editingAction: action, error: null });
  const epoch = aiEpoch();
  try {
    const deckId = await ensureWebDeck();
    const reply = await slidesApi.aiSlide(deckId, { slide: toServiceSlide(slide), action });
    if (epoch !== aiEpoch()) return;
    const next = rewrittenSlide(slide, reply?.slide);
    if (!next) throw new Error('the rewrite reply holds no slide');
    const store = useDocumentStore.getState();
    if (store.doc?.id === documentId) store.apply([{ type: 'replaceSlide', id: slide.id, slide: next }], { highlight: true });
    useAiStore.setState((state) => ({
      busy: null,
      editingAction: null,
      remaining: typeof reply?.remaining === 'number' && Number.isFinite(reply.remaining) ? reply.remaining : state.remaining,
    }));
  } catch (failure) {
    if (epoch === aiEpoch()) useAiStore.setState({ busy: null, editingAction: null, error: aiPanelErrorOf(failure) });
  }
}

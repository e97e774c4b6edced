// The summary's corrections of the brief the chat read: the subject and the points.
import { beforeEach, describe, expect, it } from 'vitest';
import type { ChatBrief } from './aiApi';
import { useAiStore } from './aiStore';
import { addKeyPoint, editKeyPoint, removeKeyPoint, setSubject } from './chat';
import { contentLimits } from './contentLimits';

const brief = (keyPoints: string[]): ChatBrief => ({
  topic: 'Bonjour, je voudrais une présentation sur le compostage',
  purpose: 'general',
  audience: null,
  language: 'fr',
  slideCount: 8,
  keyPoints,
  tone: null,
});

describe('brief edits', () => {
  beforeEach(() => useAiStore.setState({ brief: brief(['Bonjour', 'le lombricomposteur', 'les odeurs']) }));

  it.each([
    ['edits a point in place', () => editKeyPoint(1, 'Le lombricomposteur'), ['Bonjour', 'Le lombricomposteur', 'les odeurs']],
    ['removes a misread point', () => removeKeyPoint(0), ['le lombricomposteur', 'les odeurs']],
    ['adds an empty point to type into', () => addKeyPoint(), ['Bonjour', 'le lombricomposteur', 'les odeurs', '']],
    ['ignores an edit of a point that is not there', () => editKeyPoint(7, 'x'), ['Bonjour', 'le lombricomposteur', 'les odeurs']],
    ['cuts a long point to the limit', () => editKeyPoint(2, 'o'.repeat(500)), ['Bonjour', 'le lombricomposteur', 'o'.repeat(contentLimits.keyPoint)]],
  ])('%s', (_name, edit, points) => {
    edit();
    expect(useAiStore.getState().brief?.keyPoints).toEqual(points);
  });

  it('adds no point beyond the limit', () => {
    useAiStore.setState({ brief: brief(Array.from({ length: contentLimits.keyPoints }, (_, i) => `p${i}`)) });
    addKeyPoint();
    expect(useAiStore.getState().brief?.keyPoints).toHaveLength(contentLimits.keyPoints);
  });

  it('changes the subject and leaves the rest of the brief', () => {
    setSubject('Le compostage en appartement');
    expect(useAiStore.getState().brief).toEqual({ ...brief(['Bonjour', 'le lombricomposteur', 'les odeurs']), topic: 'Le compostage en appartement' });
  });

  it('changes nothing without a brief', () => {
    useAiStore.setState({ brief: null });
    setSubject('x');
    addKeyPoint();
    removeKeyPoint(0);
    expect(useAiStore.getState().brief).toBeNull();
  });
});

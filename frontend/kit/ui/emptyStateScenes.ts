// The illustrated empty-state scenes. Their pictures are drawn at build time by
// tools/illustrations and served from /illustrations/.
export const emptyStateScenes = [
  'projects',
  'notifications',
  'payments',
  'inbox',
  'search',
  'files',
  'calendar',
  'analytics',
  'document',
  'media',
  'people',
  'tasks',
  'favorites',
  'deploy',
  'trash',
  'links',
] as const;

export type EmptyStateScene = (typeof emptyStateScenes)[number];

export interface ScenePictures {
  light: string;
  dark: string;
  lightStill: string;
  darkStill: string;
}

export const ILLUSTRATION_BASE = '/illustrations/';

export function scenePictures(scene: EmptyStateScene): ScenePictures {
  const at = (name: string) => `${ILLUSTRATION_BASE}${scene}-${name}`;
  return {
    light: at('light.gif'),
    dark: at('dark.gif'),
    lightStill: at('light-still.png'),
    darkStill: at('dark-still.png'),
  };
}

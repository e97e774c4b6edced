// Parts of the interface that a start with a file does not show: their code is fetched when they
// are first drawn, not with the page.
import { lazy, type ComponentType } from 'react';

/** A component exported by name from a module fetched on first use. */
export function lazyPart<Module, Name extends keyof Module>(load: () => Promise<Module>, name: Name) {
  return lazy(async () => ({ default: (await load())[name] as ComponentType }));
}

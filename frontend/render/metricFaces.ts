// Bundled faces with the metrics of the Office families that foreign decks name: text set in them
// breaks its lines where the file's program breaks them, whether or not the family is installed.
import { injectStylesheets } from './structured/stylesheetLinks';

// Helvetica, Times and Courier are the faces Arial, Times New Roman and Courier New share their
// metrics with, so the same bundled faces stand in for them.
const metricFaces: ReadonlyMap<string, string> = new Map([
  ['calibri', 'Carlito'],
  ['cambria', 'Caladea'],
  ['arial', 'Liberation Sans'],
  ['helvetica', 'Liberation Sans'],
  ['times new roman', 'Liberation Serif'],
  ['times', 'Liberation Serif'],
  ['courier new', 'Liberation Mono'],
  ['courier', 'Liberation Mono'],
]);

/** The bundled face that stands in for a family with the same metrics, or null. */
export function metricCompatibleFace(family: string): string | null {
  return metricFaces.get(family.trim().toLowerCase()) ?? null;
}

/** The one stylesheet of all these faces; a face's files load only once text uses it. */
export const metricFacesStylesheet =
  '/css2?' + [...new Set(metricFaces.values())].map((face) => 'family=' + face.replaceAll(' ', '+')).join('&') + '&display=swap';

let linked = false;

/** Links the faces' stylesheet into the page once. */
export function linkMetricFaces(): void {
  if (linked) return;
  linked = true;
  injectStylesheets([metricFacesStylesheet]);
}

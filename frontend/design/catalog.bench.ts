// Catalog build at start against JSON.parse of a JSON text of the same catalog.
import { bench, describe } from 'vitest';
import { buildCatalog, templateCatalog } from './catalog';
import { curatedTemplates } from './data/curated';
import { designRows } from './data/designs';
import { generatedRows } from './data/generated';
import { designPhotoSets, generatedPhotoSets, topicPhotoSets } from './photos';
import { parseDesign } from './sourceTables';
import { typographyTypes } from './typography';

const json = JSON.stringify(templateCatalog);

describe(`catalog of ${templateCatalog.length} templates (${(json.length / 1024).toFixed(0)} KiB as JSON)`, () => {
  bench('JSON.parse of the catalog as JSON text (baseline)', () => {
    JSON.parse(json);
  });

  bench('parse designs and build the catalog', () => {
    buildCatalog({
      curated: curatedTemplates,
      designs: designRows.map(parseDesign),
      generated: generatedRows,
      topicPhotoSets,
      designPhotoSets,
      generatedPhotoSets,
      types: typographyTypes,
    });
  });
});

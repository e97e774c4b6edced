// The chart section of the format pane: the data editor and the series and text colours.
import { useDocumentStore } from '../../../deck/store';
import type { ChartElement } from '../../../deck/types';
import { useI18n } from '../../../kit/i18n';
import { ChartDataEditor } from '../chart/ChartDataEditor';
import { ColorField } from '../formBlocks';
import { patchElements } from '../paneEdits';

/** How many style colours are listed: all for a pie (its slices take them in turn), else one per series. */
export function listedColorCount(element: ChartElement): number {
  const colors = element.style.colors.length;
  return element.chart.type === 'pie' ? colors : Math.min(colors, element.chart.series.length);
}

export function ChartFormat({ element }: { element: ChartElement }) {
  const { t } = useI18n();
  const slideId = useDocumentStore((s) => s.slideId);
  if (slideId === null) return null;
  const id = element.id;
  const styleEdit = (patch: (style: ChartElement['style']) => ChartElement['style']) =>
    patchElements(slideId, [id], (current) => (current.kind === 'chart' ? { style: patch(current.style) } : null));

  return (
    <>
      <ChartDataEditor
        chart={element.chart}
        onChange={(chart, key) =>
          patchElements(slideId, [id], (current) => (current.kind === 'chart' ? { chart } : null), key ? `${key}:${id}` : undefined)
        }
      />
      {element.style.colors.slice(0, listedColorCount(element)).map((color, i) => (
        <ColorField
          key={i}
          name={t('format.chartSeries', { n: i + 1 })}
          value={color}
          allowNone={false}
          onChange={(picked) =>
            picked && styleEdit((style) => ({ ...style, colors: style.colors.map((entry, j) => (j === i ? picked : entry)) }))
          }
        />
      ))}
      <ColorField
        name={t('format.chartText')}
        value={element.style.color}
        allowNone={false}
        onChange={(picked) => picked && styleEdit((style) => ({ ...style, color: picked }))}
      />
    </>
  );
}

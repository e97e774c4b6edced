// Bar, line and pie charts drawn as SVG. Palette colours are written as inline styles so they win
// over the stage stylesheet's chart rules, which only style charts without a palette.

import type { CSSProperties } from 'react';
import type { ChartData } from '../../deck/types';
import { fontStack } from '../cssValues';
import { fieldAttr, fieldKeys } from '../fieldKeys';
import {
  AXIS_LABEL_X,
  AXIS_LEFT,
  AXIS_RIGHT,
  axisLayout,
  chartAriaLabel,
  chartFill,
  pieLayout,
  type ChartPalette,
} from './chartGeometry';

export type { ChartPalette } from './chartGeometry';
export { chartFill, defaultChartFills } from './chartGeometry';

/** Fill and family of chart texts, or undefined when the palette sets neither. */
export function chartTextStyle(palette: ChartPalette | undefined, muted: boolean): CSSProperties | undefined {
  if (!palette) return undefined;
  const color = muted ? (palette.muted ?? palette.text) : palette.text;
  const family = palette.font ? fontStack(palette.font) : undefined;
  if (!color && !family) return undefined;
  const style: CSSProperties = {};
  if (color) style.fill = color;
  if (family) style.fontFamily = family;
  return style;
}

interface PartProps {
  chart: ChartData;
  palette?: ChartPalette;
  width: number;
  height: number;
}

function PieChart({ chart, palette, width, height }: PartProps) {
  const pie = pieLayout(chart, width, height);
  const text = chartTextStyle(palette, false);
  return (
    <>
      {pie.slices.map((slice) => (
        <path
          key={'s' + slice.index}
          {...fieldAttr(fieldKeys.chartValue(slice.index, 0))}
          className="deck-chart-slice"
          d={slice.path}
          style={{ fill: chartFill(palette, slice.index), stroke: palette?.background }}
        />
      ))}
      {pie.rows.map((row) => (
        <g key={'r' + row.index} {...fieldAttr(fieldKeys.chartCategory(row.index))}>
          <rect
            x={pie.legendX}
            y={row.y - 15}
            width={30}
            height={30}
            rx={6}
            style={{ fill: chartFill(palette, row.index) }}
          />
          <text
            className="deck-chart-label"
            x={pie.legendX + 52}
            y={row.y}
            dominantBaseline="central"
            fontSize={pie.fontSize}
            style={text}
          >
            {row.label}
          </text>
          <text
            className="deck-chart-value"
            x={width - 10}
            y={row.y}
            textAnchor="end"
            dominantBaseline="central"
            fontSize={pie.fontSize}
            style={text}
          >
            {row.share}
          </text>
        </g>
      ))}
    </>
  );
}

function AxisChart({ chart, palette, width, height }: PartProps) {
  const layout = axisLayout(chart, width, height);
  const text = chartTextStyle(palette, false);
  const muted = chartTextStyle(palette, true);
  const grid = palette?.grid ? { stroke: palette.grid } : undefined;
  return (
    <>
      {layout.ticks.map((tick, i) => (
        <g key={'t' + i}>
          <line
            className={tick.zero ? 'deck-chart-zero' : 'deck-chart-grid'}
            x1={AXIS_LEFT}
            x2={width - AXIS_RIGHT}
            y1={tick.y}
            y2={tick.y}
            style={grid}
          />
          <text
            className="deck-chart-axis"
            x={AXIS_LABEL_X}
            y={tick.y}
            textAnchor="end"
            dominantBaseline="central"
            style={muted}
          >
            {tick.label}
          </text>
        </g>
      ))}
      {chart.unit ? (
        <text
          className="deck-chart-axis"
          x={AXIS_LABEL_X}
          y={10}
          textAnchor="end"
          dominantBaseline="hanging"
          style={muted}
          {...fieldAttr(fieldKeys.chartUnit)}
        >
          {chart.unit}
        </text>
      ) : null}
      {layout.categories.map((category, k) => (
        <text
          key={'c' + k}
          {...fieldAttr(fieldKeys.chartCategory(k))}
          className="deck-chart-label"
          x={category.x}
          y={layout.categoryLabelY}
          textAnchor="middle"
          dominantBaseline="hanging"
          fontSize={layout.categoryFontSize}
          style={text}
        >
          {category.label}
        </text>
      ))}
      {layout.bars.map((bar, i) => (
        <g key={'b' + i} {...fieldAttr(fieldKeys.chartValue(bar.category, bar.series))}>
          <rect
            x={bar.x}
            y={bar.y}
            width={bar.width}
            height={bar.height}
            rx={4}
            style={{ fill: chartFill(palette, bar.series) }}
          />
          {layout.showValues ? (
            <text
              className="deck-chart-value"
              x={bar.labelX}
              y={bar.labelY}
              textAnchor="middle"
              dominantBaseline={bar.below ? 'hanging' : 'auto'}
              style={text}
            >
              {bar.label}
            </text>
          ) : null}
        </g>
      ))}
      {layout.lines.map((line) => {
        const color = chartFill(palette, line.series);
        return (
          <g key={'l' + line.series}>
            <polyline
              className="deck-chart-line"
              points={line.points.map((p) => `${p.x},${p.y}`).join(' ')}
              style={{ stroke: color }}
            />
            {line.points.map((p, k) => (
              <g key={k} {...fieldAttr(fieldKeys.chartValue(k, line.series))}>
                <circle cx={p.x} cy={p.y} r={9} style={{ fill: color }} />
                {layout.showValues ? (
                  <text className="deck-chart-value" x={p.x} y={p.y - 22} textAnchor="middle" style={text}>
                    {p.label}
                  </text>
                ) : null}
              </g>
            ))}
          </g>
        );
      })}
      {layout.legend.map((entry) => (
        <g key={'g' + entry.series} {...fieldAttr(fieldKeys.chartSeries(entry.series))}>
          <rect x={entry.x} y={height - 40} width={26} height={26} rx={5} style={{ fill: chartFill(palette, entry.series) }} />
          <text
            className="deck-chart-label"
            x={entry.x + 40}
            y={height - 27}
            dominantBaseline="central"
            style={text}
          >
            {entry.name}
          </text>
        </g>
      ))}
    </>
  );
}

export interface ChartSvgProps {
  chart: ChartData;
  palette?: ChartPalette;
  width?: number;
  height?: number;
  className?: string;
}

export function ChartSvg({ chart, palette, width = 1680, height = 600, className = 'deck-chart' }: ChartSvgProps) {
  const label = chartAriaLabel(chart);
  const Body = chart.type === 'pie' ? PieChart : AxisChart;
  return (
    <svg className={className} viewBox={`0 0 ${width} ${height}`} role="img" aria-label={label || undefined}>
      <Body chart={chart} palette={palette} width={width} height={height} />
    </svg>
  );
}

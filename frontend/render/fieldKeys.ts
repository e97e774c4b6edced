// Names of the editable regions of a slide's drawing: the renderer marks each region with
// `data-field`, and the side pane's field for the same text carries the same name (it is also the
// field's merge key), so a double-click on the slide can put the caret into that field.

export const fieldKeys = {
  /** A cell of a layout's table; row 0 is the header row. */
  tableCell: (row: number, col: number) => `tc${row}-${col}`,
  columnHeading: (i: number) => `col${i}`,
  columnBody: (i: number) => `colb${i}`,
  statValue: (i: number) => `sv${i}`,
  statLabel: (i: number) => `sl${i}`,
  step: (i: number) => `st${i}`,
  chartValue: (row: number, series: number) => `chart-v${row}-${series}`,
  chartSeries: (series: number) => `chart-s${series}`,
  chartCategory: (row: number) => `chart-c${row}`,
  chartUnit: 'chart-unit',
  chartCaption: 'chart-caption',
  /** A cell of a table element. */
  elementCell: (row: number, col: number) => `cell-${row}-${col}`,
} as const;

/** The attribute that marks a drawn region or a pane field with its name. */
export const fieldAttr = (key: string) => ({ 'data-field': key });

// The format pane's sections for the selected elements of a free slide.
import { Lock, LockOpen, Trash2 } from 'lucide-react';
import { useDocumentStore } from '../../../deck/store';
import type { Element, ElementPatch, ImageFit, LineDash, LineStyle, TextBody, VerticalAlign } from '../../../deck/types';
import { deleteSelection } from '../../commands/elementCommands';
import { setTextValign } from '../../textEditing/formatting';
import { useI18n } from '../../../kit/i18n';
import { ColorField, FieldLabel, FormSection, NumberField, SwitchRow, TextInput } from '../formBlocks';
import { patchElements } from '../paneEdits';
import { ChartFormat } from './ChartFormat';
import { TableFormat } from './TableFormat';

export const ALT_TEXT_LIMIT = 500;

type Stroked = Extract<Element, { line: LineStyle | null }> & { line: LineStyle };
const hasFillAndLine = (element: Element): element is Extract<Element, { kind: 'shape' | 'text' }> =>
  element.kind === 'shape' || element.kind === 'text';
const hasLine = (element: Element): element is Stroked => 'line' in element && element.line != null;
type TextBearing = Extract<Element, { kind: 'text' | 'shape' }> & { text: TextBody };
const bearsText = (element: Element): element is TextBearing =>
  element.kind === 'text' || (element.kind === 'shape' && element.text != null);

const valigns: readonly VerticalAlign[] = ['top', 'middle', 'bottom'];
const dashes: readonly { value: LineDash; label: string }[] = [
  { value: 'solid', label: 'format.dashSolid' },
  { value: 'dash', label: 'format.dashDash' },
  { value: 'dot', label: 'format.dashDot' },
];
const fits: readonly { value: ImageFit; label: string }[] = [
  { value: 'cover', label: 'format.fitCover' },
  { value: 'contain', label: 'format.fitContain' },
  { value: 'fill', label: 'format.fitFill' },
];

export function ElementFormat({ elements }: { elements: Element[] }) {
  const { t } = useI18n();
  const slideId = useDocumentStore((s) => s.slideId);
  const first = elements[0];
  if (slideId === null || !first) return null;
  const ids = elements.map((element) => element.id);
  const id = first.id;
  const single = elements.length === 1;
  /** Applies `patchFor` to each selected element as it is when the edit lands. */
  const edit = (patchFor: (element: Element) => ElementPatch | null, key?: string) => patchElements(slideId, ids, patchFor, key);
  const editFirst = (patchFor: (element: Element) => ElementPatch | null, key?: string) => patchElements(slideId, [id], patchFor, key);

  return (
    <>
      {single ? (
        <FormSection title={t('format.position')}>
          <div className="pane-grid2">
            <NumberField name="X" value={first.x} onChange={(x) => editFirst(() => ({ x }), 'x:' + id)} />
            <NumberField name="Y" value={first.y} onChange={(y) => editFirst(() => ({ y }), 'y:' + id)} />
            <NumberField name={t('format.width')} value={first.w} min={0} onChange={(w) => editFirst(() => ({ w: Math.max(0, w) }), 'w:' + id)} />
            <NumberField name={t('format.height')} value={first.h} min={0} onChange={(h) => editFirst(() => ({ h: Math.max(0, h) }), 'h:' + id)} />
            <NumberField name={t('format.rotation')} value={first.rot ?? 0} min={-360} max={360} onChange={(rot) => editFirst(() => ({ rot }), 'rot:' + id)} />
            <FieldLabel name={t('format.opacity')}>
              <input
                type="range"
                className="pane-range"
                min={0.1}
                max={1}
                step={0.05}
                value={first.opacity ?? 1}
                onChange={(event) => {
                  const opacity = Number(event.currentTarget.value);
                  if (Number.isFinite(opacity)) editFirst(() => ({ opacity }), 'op:' + id);
                }}
              />
            </FieldLabel>
          </div>
        </FormSection>
      ) : null}

      {hasFillAndLine(first) ? (
        <FormSection title={t('format.fillLine')}>
          {first.kind === 'shape' && first.geom === 'line' ? null : (
            <ColorField
              name={t('format.fill')}
              value={first.fill ?? null}
              onChange={(fill) => edit((element) => (hasFillAndLine(element) ? { fill } : null))}
            />
          )}
          <ColorField
            name={t('format.line')}
            value={first.line?.color ?? null}
            onChange={(color) =>
              edit((element) => {
                if (!hasFillAndLine(element)) return null;
                if (color === null) return { line: null };
                return { line: { color, width: element.line?.width ?? 1.5, dash: element.line?.dash ?? 'solid' } };
              })
            }
          />
          {first.line ? (
            <div className="pane-grid2">
              <NumberField
                name={t('format.lineWidth')}
                value={first.line.width}
                step={0.5}
                min={0.25}
                onChange={(width) =>
                  edit((element) => (hasLine(element) ? { line: { ...element.line, width: Math.max(0.25, width) } } : null), 'lw:' + id)
                }
              />
              <FieldLabel name={t('format.dash')}>
                <select
                  className="tx-input pane-input"
                  value={first.line.dash ?? 'solid'}
                  onChange={(event) => {
                    const dash = event.currentTarget.value as LineDash;
                    edit((element) => (hasLine(element) ? { line: { ...element.line, dash } } : null));
                  }}
                >
                  {dashes.map((option) => (
                    <option key={option.value} value={option.value}>
                      {t(option.label)}
                    </option>
                  ))}
                </select>
              </FieldLabel>
            </div>
          ) : null}
        </FormSection>
      ) : null}

      {bearsText(first) ? (
        <FormSection title={t('format.text')}>
          <div className="pane-buttons">
            {valigns.map((valign) => (
              <button key={valign} type="button" className="rb-sm" aria-pressed={first.text.valign === valign} onClick={() => setTextValign(valign)}>
                {t('format.valign.' + valign)}
              </button>
            ))}
          </div>
          {first.kind === 'text' ? (
            <SwitchRow
              label={t('format.autoGrow')}
              checked={first.text.autoGrow === true}
              onChange={(autoGrow) => edit((element) => (element.kind === 'text' ? { text: { ...element.text, autoGrow } } : null))}
            />
          ) : null}
          <NumberField
            name={t('format.lineSpacing')}
            value={first.text.lineHeight || 1}
            step={0.1}
            min={0.5}
            max={4}
            onChange={(lineHeight) =>
              edit((element) => (bearsText(element) ? { text: { ...element.text, lineHeight } } : null), 'lh:' + id)
            }
          />
        </FormSection>
      ) : null}

      {single && first.kind === 'image' ? (
        <FormSection title={t('format.picture')}>
          <FieldLabel name={t('format.fit')}>
            <select
              className="tx-input pane-input"
              value={first.fit}
              onChange={(event) => {
                const fit = event.currentTarget.value as ImageFit;
                editFirst(() => ({ fit }));
              }}
            >
              {fits.map((option) => (
                <option key={option.value} value={option.value}>
                  {t(option.label)}
                </option>
              ))}
            </select>
          </FieldLabel>
          <NumberField name={t('format.radius')} value={first.radius ?? 0} min={0} onChange={(radius) => editFirst(() => ({ radius: Math.max(0, radius) }), 'r:' + id)} />
          <FieldLabel name={t('format.alt')}>
            <TextInput value={first.alt ?? ''} limit={ALT_TEXT_LIMIT} onText={(alt) => editFirst(() => ({ alt }), 'alt:' + id)} />
          </FieldLabel>
        </FormSection>
      ) : null}

      {single && first.kind === 'video' ? (
        <FormSection title={t('format.video')}>
          {(['autoplay', 'loop', 'muted'] as const).map((flag) => (
            <SwitchRow key={flag} label={t('format.' + flag)} checked={first[flag] === true} onChange={(on) => editFirst(() => ({ [flag]: on }))} />
          ))}
        </FormSection>
      ) : null}

      {single && first.kind === 'table' ? (
        <FormSection title={t('format.table')}>
          <TableFormat table={first} />
        </FormSection>
      ) : null}

      {single && first.kind === 'chart' ? (
        <FormSection title={t('format.chart')}>
          <ChartFormat element={first} />
        </FormSection>
      ) : null}

      <FormSection title={t('format.arrange')}>
        <div className="pane-grid2">
          <button type="button" className="btn btn-secondary btn-sm" onClick={() => edit((element) => ({ locked: !element.locked }))}>
            {first.locked ? <LockOpen size={14} aria-hidden="true" /> : <Lock size={14} aria-hidden="true" />}
            {first.locked ? t('format.unlock') : t('format.lock')}
          </button>
          <button type="button" className="btn btn-secondary btn-sm text-red-600" data-testid="format-delete" onClick={deleteSelection}>
            <Trash2 size={14} aria-hidden="true" />
            {t('common.delete')}
          </button>
        </div>
      </FormSection>
    </>
  );
}

// A list of one-line items with delete buttons and an Add button; reports the whole new list.
import { Plus, X } from 'lucide-react';
import { contentLimits } from '../../../ai/contentLimits';
import { useI18n } from '../../../kit/i18n';
import { TextInput } from '../formBlocks';

export interface ItemListEditorProps {
  items: readonly string[] | null | undefined;
  onChange(items: string[]): void;
  max: number;
  placeholder: string;
  testId?: string;
}

export function ItemListEditor({ items, onChange, max, placeholder, testId }: ItemListEditorProps) {
  const { t } = useI18n();
  const list = items ?? [];
  return (
    <div className="pane-list" data-testid={testId}>
      {list.map((item, i) => (
        <div key={i} className="pane-item-row">
          <TextInput
            value={item}
            placeholder={placeholder}
            ariaLabel={placeholder}
            limit={contentLimits.bullet}
            onText={(text) => onChange(list.map((entry, j) => (j === i ? text : entry)))}
          />
          <button type="button" className="rb-sm" aria-label={t('common.delete')} onClick={() => onChange(list.filter((_, j) => j !== i))}>
            <X size={13} aria-hidden="true" />
          </button>
        </div>
      ))}
      {list.length < max ? <AddButton onClick={() => onChange([...list, ''])} /> : null}
    </div>
  );
}

export function AddButton({ onClick }: { onClick(): void }) {
  const { t } = useI18n();
  return (
    <button type="button" className="btn btn-ghost btn-sm self-start" onClick={onClick}>
      <Plus size={13} aria-hidden="true" />
      {t('format.addItem')}
    </button>
  );
}

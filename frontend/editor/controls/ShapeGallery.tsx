import { insertShape } from '../commands/elementCommands';
import { shapeGeometries, type ShapeGeometry } from '../../deck/types';
import { shapePath } from '../../render/shapes';
import { useI18n } from '../../kit/i18n';
import './controls.css';

export function ShapeIcon({ geom }: { geom: ShapeGeometry }) {
  const arrowSideways = geom === 'rightArrow' || geom === 'leftArrow';
  return (
    <svg width={22} height={22} viewBox="-1 -1 26 26" aria-hidden="true">
      {geom === 'line' ? (
        <line x1={2} y1={20} x2={22} y2={4} stroke="currentColor" strokeWidth={2} />
      ) : (
        <path
          d={shapePath(geom, 24, arrowSideways ? 16 : 24)}
          transform={arrowSideways ? 'translate(0 4)' : undefined}
          fill="none"
          stroke="currentColor"
          strokeWidth={1.6}
        />
      )}
    </svg>
  );
}

/** The menu of shape geometries; a choice inserts the shape on the current slide. */
export function ShapeGallery({ onPick }: { onPick(): void }) {
  const { t } = useI18n();
  return (
    <div className="shape-gallery" role="menu">
      {shapeGeometries.map((geom) => (
        <button
          key={geom}
          type="button"
          role="menuitem"
          className="rb-sm"
          title={t('shapes.' + geom)}
          aria-label={t('shapes.' + geom)}
          data-testid={'shape-' + geom}
          onClick={() => {
            insertShape(geom);
            onPick();
          }}
        >
          <ShapeIcon geom={geom} />
        </button>
      ))}
    </div>
  );
}

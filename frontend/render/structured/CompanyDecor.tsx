// Shapes and logo of a company template, laid over the slide like the template's own masters.
import { companyLayerShapes, companyLogo, type CompanyTemplateRules } from '../../design/company';

const boxStyle = (b: { x: number; y: number; w: number; h: number }) => ({
  left: `${b.x}%`,
  top: `${b.y}%`,
  width: `${b.w}%`,
  height: `${b.h}%`,
});

export function CompanyDecor({ rules, layout }: { rules: CompanyTemplateRules; layout: string }) {
  const cover = layout === 'cover' || layout === 'closing';
  const shapes = companyLayerShapes(rules, cover);
  const logo = companyLogo(rules);
  return (
    <>
      {shapes.length > 0 ? (
        <div className="deck-corp-shapes" aria-hidden="true">
          {shapes.map((shape, i) => (
            <i key={i} style={{ ...boxStyle(shape), background: shape.fill }} />
          ))}
        </div>
      ) : null}
      {logo ? <img className="deck-corp-logo" src={logo.dataUrl} alt="" aria-hidden="true" style={boxStyle(logo)} /> : null}
    </>
  );
}

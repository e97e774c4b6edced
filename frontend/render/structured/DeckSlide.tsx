// One structured slide in its template's look, inside a 16:9 frame.
import { useEffect, type CSSProperties } from 'react';
import '../../design/stylesheet';
import { assetUrl } from '../../host/media';
import { CompanyDecor } from './CompanyDecor';
import { GradientBackdrop } from '../GradientBackdrop';
import { StructuredBody } from './StructuredBody';
import { injectStylesheets } from './stylesheetLinks';
import { stageModel, type StageInput } from './stageModel';

export interface DeckSlideProps extends StageInput {
  decorative?: boolean;
  placeholder?: string;
  className?: string;
  style?: CSSProperties;
}

export function DeckSlide(props: DeckSlideProps) {
  const { slide, decorative = false, placeholder, className, style } = props;
  const m = stageModel(props);
  const fontKey = m.fontUrls.join('\n');
  useEffect(() => {
    if (fontKey) injectStylesheets(fontKey.split('\n'));
  }, [fontKey]);
  const logo = m.logoUrl ? assetUrl(m.logoUrl) : null;
  const footer = m.showFooter ? props.footerParts : null;
  return (
    <div
      className={className ? `deck-frame ${className}` : 'deck-frame'}
      style={style}
      aria-hidden={decorative ? true : undefined}
    >
      <div
        className={m.className}
        style={m.style as CSSProperties}
        data-index={m.dataIndex}
        data-script={m.dataScript}
        data-gradient={m.gradientId ? '1' : undefined}
      >
        {m.gradientId ? <GradientBackdrop value={m.gradientId} still={decorative} /> : null}
        <div className="deck-deco" aria-hidden="true" />
        {m.chrome ? (
          <div className="deck-chrome" aria-hidden="true" data-t={m.chrome === 'ticker' ? m.chromeText : undefined}>
            {Array.from({ length: 10 }, (_, i) => (
              <i key={i} />
            ))}
          </div>
        ) : null}
        {m.stageTheme.corporate ? <CompanyDecor rules={m.stageTheme.corporate} layout={String(slide.layout)} /> : null}
        {m.mainPhotoUrl ? (
          <div className={`deck-photo deck-photo--${m.modeWord}`} aria-hidden="true">
            <img src={m.mainPhotoUrl} alt="" loading="lazy" decoding="async" />
          </div>
        ) : null}
        <StructuredBody slide={slide} placeholder={placeholder} cardPhotos={m.cardPhotoUrls} />
        {logo ? <img className="deck-logo" src={logo} alt="" aria-hidden="true" /> : null}
        {footer ? (
          <div className="deck-footer" aria-hidden="true" data-testid="deck-footer">
            <span>{footer.text ?? ''}</span>
            <span>{footer.number ?? ''}</span>
          </div>
        ) : null}
      </div>
    </div>
  );
}

// One structured slide in its template's look, inside a 16:9 frame.
import { memo, useEffect, useMemo, type CSSProperties } from 'react';
import '../../design/stylesheet';
import { assetUrl } from '../../host/media';
import { CompanyDecor } from './CompanyDecor';
import { GradientBackdrop } from '../GradientBackdrop';
import { StructuredBody } from './StructuredBody';
import { watchNewFaces } from './measuredTitleFit';
import { injectStylesheets, stylesheetsReady } from './stylesheetLinks';
import { stageModel, type StageInput } from './stageModel';
import { unshownContent } from './unshown';

export interface DeckSlideProps extends StageInput {
  decorative?: boolean;
  placeholder?: string;
  titlePrompt?: string;
  subtitlePrompt?: string;
  className?: string;
  style?: CSSProperties;
}

function DeckSlideImpl(props: DeckSlideProps) {
  const { slide, decorative = false, placeholder, titlePrompt, subtitlePrompt, className, style } = props;
  const m = stageModel(props);
  const unshown = useMemo(() => unshownContent(slide), [slide]);
  const unshownCount = unshown.reduce((n, u) => n + u.count, 0);
  const fontKey = m.fontUrls.join('\n');
  useEffect(() => {
    if (!fontKey) return;
    injectStylesheets(fontKey.split('\n'));
    // Titles are fitted again when the faces these stylesheets declare come in.
    void stylesheetsReady().then(watchNewFaces);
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
        data-unshown={unshown.length > 0 ? unshown.map((u) => u.field).join(' ') : undefined}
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
        <StructuredBody
          slide={slide}
          placeholder={placeholder}
          titlePrompt={titlePrompt}
          subtitlePrompt={subtitlePrompt}
          cardPhotos={m.cardPhotoUrls}
        />
        {logo ? <img className="deck-logo" src={logo} alt="" aria-hidden="true" /> : null}
        {footer ? (
          <div className="deck-footer" aria-hidden="true" data-testid="deck-footer">
            <span>{footer.text ?? ''}</span>
            <span>{footer.number ?? ''}</span>
          </div>
        ) : null}
        {/* The editing stage (the one view given a placeholder) marks content its layout leaves out. */}
        {placeholder !== undefined && unshownCount > 0 ? (
          <div className="deck-unshown" aria-hidden="true" data-testid="deck-unshown">
            +{unshownCount}
          </div>
        ) : null}
      </div>
    </div>
  );
}

const sameFooter = (a: DeckSlideProps['footerParts'], b: DeckSlideProps['footerParts']) =>
  a === b || (!!a && !!b && a.text === b.text && a.number === b.number);

/** Equal props draw the same stage; the footer parts are compared by value, as callers rebuild them. */
export function sameDeckSlideProps(a: Readonly<DeckSlideProps>, b: Readonly<DeckSlideProps>): boolean {
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]) as Set<keyof DeckSlideProps>;
  for (const key of keys) {
    if (key === 'footerParts' ? !sameFooter(a.footerParts, b.footerParts) : !Object.is(a[key], b[key])) return false;
  }
  return true;
}

/** One structured slide; memoised on the slide, the theme inputs and the footer. */
export const DeckSlide = memo(DeckSlideImpl, sameDeckSlideProps);
DeckSlide.displayName = 'DeckSlide';

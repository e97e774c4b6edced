// The gradient behind a structured slide: live on the stage, a queued still in previews,
// and a still picture when printing.
import { useEffect, useMemo, useRef, type ReactNode } from 'react';
import { decodeGradient } from '../design/gradient/settings';
import { gradientStillDataUrl, queueStillGradient } from '../design/gradient/stills';
import { AnimatedGradient } from './AnimatedGradient';
import { gradientFallbackCss } from './gradientFallback';
import { PrintModeContext, usePrintMode } from './print/printMode';

export const STILL_WIDTH = 384;
export const STILL_HEIGHT = 216;
/** Size of the printed picture: a 13.333 in page at 144 dpi. */
export const PICTURE_WIDTH = 1920;
export const PICTURE_HEIGHT = 1080;

export interface GradientBackdropProps {
  /** The deck theme's background id. */
  value: string;
  still?: boolean;
  /** Draws a picture element instead of any canvas, for printing; by default as the scope says. */
  picture?: boolean;
}

/** Every gradient backdrop inside draws a still picture: pages being printed hold no live canvas. */
export function GradientPictureScope({ children }: { children: ReactNode }) {
  return <PrintModeContext.Provider value={true}>{children}</PrintModeContext.Provider>;
}

export function GradientBackdrop({ value, still = false, picture }: GradientBackdropProps) {
  const inPictureScope = usePrintMode();
  if (picture ?? inPictureScope) return <GradientPicture value={value} />;
  if (still) return <GradientStill value={value} />;
  return <AnimatedGradient value={value} className="deck-gradient" style={{ zIndex: -1 }} />;
}

function GradientStill({ value }: { value: string }) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    const canvas = canvasRef.current;
    const settings = decodeGradient(value);
    if (canvas && settings) queueStillGradient(canvas, settings);
  }, [value]);
  return (
    <div className="deck-gradient" aria-hidden="true">
      <canvas
        ref={canvasRef}
        width={STILL_WIDTH}
        height={STILL_HEIGHT}
        style={{ width: '100%', height: '100%', display: 'block', opacity: 0, transition: 'opacity 0.2s' }}
      />
    </div>
  );
}

function GradientPicture({ value }: { value: string }) {
  const settings = useMemo(() => decodeGradient(value), [value]);
  const url = useMemo(() => (settings ? gradientStillDataUrl(value, PICTURE_WIDTH, PICTURE_HEIGHT) : null), [settings, value]);
  if (!settings) return null;
  return (
    <div className="deck-gradient" aria-hidden="true" style={{ background: gradientFallbackCss(settings) }}>
      {url ? (
        <img src={url} alt="" style={{ width: '100%', height: '100%', display: 'block', objectFit: 'cover' }} />
      ) : null}
    </div>
  );
}

// A live gradient: one WebGL canvas over its CSS fallback, drawn only when something changed.
import { useEffect, useMemo, useRef, type CSSProperties } from 'react';
import { decodeGradient, defaultGradient, type GradientSettings } from '../design/gradient/settings';
import { createGradientRenderer } from '../design/gradient/renderer';
import { startGradientAnimation, type AnimationClock, type GradientAnimation } from '../design/gradient/animation';
import { gradientFallbackCss } from './gradientFallback';

export interface AnimatedGradientProps {
  value: GradientSettings | string;
  className?: string;
  style?: CSSProperties;
}

export function resolveGradientValue(value: GradientSettings | string): GradientSettings {
  if (typeof value !== 'string') return value;
  return decodeGradient(value) ?? { ...defaultGradient };
}

const pageClock: AnimationClock = {
  requestFrame: (callback) => requestAnimationFrame(callback),
  cancelFrame: (handle) => cancelAnimationFrame(handle),
  now: () => performance.now(),
  pageHidden: () => document.hidden,
};

export function AnimatedGradient({ value, className, style }: AnimatedGradientProps) {
  const settings = useMemo(() => resolveGradientValue(value), [value]);
  const hostRef = useRef<HTMLDivElement>(null);
  const animationRef = useRef<GradientAnimation | null>(null);
  const settingsRef = useRef(settings);
  settingsRef.current = settings;

  useEffect(() => {
    animationRef.current?.setSettings(settings);
  }, [settings]);

  // Switching animation on or off starts over with a fresh renderer.
  const animate = settings.animate;
  useEffect(() => {
    const host = hostRef.current;
    if (!host) return;
    // A canvas of our own per run: its context is lost when the view leaves, and a lost
    // context cannot be asked for again on the same element.
    const canvas = document.createElement('canvas');
    Object.assign(canvas.style, { width: '100%', height: '100%', display: 'block', opacity: '0', transition: 'opacity 0.3s ease' });
    host.appendChild(canvas);
    const renderer = createGradientRenderer(canvas);
    if (!renderer) {
      canvas.remove();
      return;
    }
    const frozen = typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;
    let released = false;
    const release = () => {
      if (released) return;
      released = true;
      animation.stop();
      resizeObserver?.disconnect();
      visibilityObserver?.disconnect();
      renderer.dispose(true);
      canvas.remove();
      animationRef.current = null;
    };
    const animation = startGradientAnimation({
      renderer,
      canvas,
      settings: settingsRef.current,
      frozen,
      clock: pageClock,
      onFailed: release,
    });
    animationRef.current = animation;
    const fit = () => animation.resize(host.clientWidth, host.clientHeight, window.devicePixelRatio);
    fit();
    const resizeObserver = typeof ResizeObserver === 'function' ? new ResizeObserver(fit) : null;
    resizeObserver?.observe(host);
    const visibilityObserver =
      typeof IntersectionObserver === 'function'
        ? new IntersectionObserver((records) => {
            const record = records[records.length - 1];
            if (record) animation.setVisible(record.isIntersecting);
          })
        : null;
    visibilityObserver?.observe(canvas);
    return release;
  }, [animate]);

  return (
    <div
      ref={hostRef}
      aria-hidden="true"
      className={className}
      style={{ position: 'absolute', inset: 0, overflow: 'hidden', background: gradientFallbackCss(settings), ...style }}
    />
  );
}

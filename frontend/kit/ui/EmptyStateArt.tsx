// The empty-state block: an optional illustrated scene above a title, subtitle, description and
// actions. The picture's light or dark drawing follows the page's theme class unless fixed.
import type { ReactNode } from 'react';
import { scenePictures, type EmptyStateScene } from './emptyStateScenes';
import './emptyState.css';

export type EmptyStateSize = 'xs' | 'sm' | 'md' | 'lg';
export type EmptyStateTheme = 'class' | 'system' | 'light' | 'dark';

const join = (...classes: (string | false | undefined)[]) => classes.filter(Boolean).join(' ');

/** One drawing that shows its still picture to users who ask for reduced motion. */
export function AnimatedPicture({ gif, still, className }: { gif: string; still: string; className?: string }) {
  return (
    <picture className={className}>
      <source media="(prefers-reduced-motion: reduce)" srcSet={still} />
      <img src={gif} alt="" width={240} height={200} loading="lazy" decoding="async" draggable={false} />
    </picture>
  );
}

export interface EmptyStateArtImageProps {
  scene: EmptyStateScene;
  size?: EmptyStateSize;
  theme?: EmptyStateTheme;
  className?: string;
}

export function EmptyStateArtImage({ scene, size = 'md', theme = 'class', className }: EmptyStateArtImageProps) {
  const pictures = scenePictures(scene);
  return (
    <span className={join('txe-art', `txe-art-${size}`, `txe-theme-${theme}`, className)} aria-hidden="true">
      {theme !== 'dark' ? <AnimatedPicture className="txe-v-light" gif={pictures.light} still={pictures.lightStill} /> : null}
      {theme !== 'light' ? <AnimatedPicture className="txe-v-dark" gif={pictures.dark} still={pictures.darkStill} /> : null}
    </span>
  );
}

export interface EmptyStateArtProps {
  scene?: EmptyStateScene;
  size?: EmptyStateSize;
  theme?: EmptyStateTheme;
  className?: string;
  title?: ReactNode;
  subtitle?: ReactNode;
  description?: ReactNode;
  action?: ReactNode;
  align?: 'start' | 'center';
}

export function EmptyStateArt({
  scene,
  size = 'md',
  theme = 'class',
  className,
  title,
  subtitle,
  description,
  action,
  align = 'start',
}: EmptyStateArtProps) {
  return (
    <div className={join('txe', `txe-${align}`, `txe-${size}`, className)}>
      {scene ? <EmptyStateArtImage scene={scene} size={size} theme={theme} /> : null}
      <div className="txe-head">
        <div className="txe-title">{title}</div>
        {subtitle ? <div className="txe-subtitle">{subtitle}</div> : null}
      </div>
      {description ? <p className="txe-desc">{description}</p> : null}
      {action ? <div className="txe-actions">{action}</div> : null}
    </div>
  );
}

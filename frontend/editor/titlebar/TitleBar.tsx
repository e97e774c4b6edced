// The frameless window's caption buttons, floating at the top right above everything, and the
// window drag over free spots of the top band. Publishes its width as --chrome-right.
import { useLayoutEffect, useRef } from 'react';
import { appWindow } from '../../host/framework';
import { titleBarTextsFor } from './titleBarTexts';
import { inDesktopHost, useDocumentLanguage, useWindowDrag, useWindowState } from './windowHooks';

export const CHROME_RIGHT_VAR = '--chrome-right';

const chromeStyles = `
.tx-chrome{position:fixed;top:0;right:calc(100% - 100vw);z-index:2147483000;display:flex;flex-direction:row;align-items:stretch;height:36px;color:inherit;user-select:none;-webkit-user-select:none}
.tx-chrome-btn{display:flex;width:46px;align-items:center;justify-content:center;border:0;background:transparent;color:inherit;opacity:.72;cursor:default;padding:0}
.tx-chrome-btn:hover{background:color-mix(in srgb,currentColor 12%,transparent);opacity:1}
.tx-chrome-btn:active{background:color-mix(in srgb,currentColor 20%,transparent)}
.tx-chrome-btn:focus-visible{outline:2px solid currentColor;outline-offset:-3px;opacity:1}
.tx-chrome-close:hover{background:#c42b1c;color:#fff}
.tx-chrome-close:active{background:#a52315;color:#fff}
.tx-chrome-update{align-self:center;display:flex;height:26px;align-items:center;gap:6px;margin-right:8px;padding:0 12px;border:0;border-radius:999px;background:color-mix(in srgb,currentColor 12%,transparent);color:inherit;font-family:inherit;font-size:12px;font-weight:500;line-height:1;cursor:default;white-space:nowrap}
.tx-chrome-update:hover{background:color-mix(in srgb,currentColor 20%,transparent)}
.tx-chrome-update:focus-visible{outline:2px solid currentColor;outline-offset:2px}
.tx-chrome-dot{width:7px;height:7px;border-radius:50%;background:#16a34a}
`;

const ignore = () => {};

function CaptionIcon({ children }: { children: React.ReactNode }) {
  return (
    <svg width="10" height="10" viewBox="0 0 10 10" fill="none" stroke="currentColor" aria-hidden="true">
      {children}
    </svg>
  );
}

/** One caption button: its label is also its tooltip; the close button has its own hover colour. */
function CaptionButton({ label, close = false, onClick, children }: { label: string; close?: boolean; onClick(): void; children: React.ReactNode }) {
  return (
    <button type="button" className={close ? 'tx-chrome-btn tx-chrome-close' : 'tx-chrome-btn'} aria-label={label} title={label} onClick={onClick}>
      <CaptionIcon>{children}</CaptionIcon>
    </button>
  );
}

export interface TitleBarProps {
  updateReady?: boolean;
  onRestart?: () => void;
}

export function TitleBar({ updateReady = false, onRestart }: TitleBarProps) {
  const inHost = inDesktopHost();
  const drawsCaption = inHost && !/mac/i.test(navigator.userAgent);
  const texts = titleBarTextsFor(useDocumentLanguage());
  const { maximized, fullscreen } = useWindowState(inHost);
  useWindowDrag(drawsCaption && !fullscreen);
  const hidden = !inHost || fullscreen;
  const updateShown = updateReady && onRestart !== undefined;
  const rendered = !hidden && (drawsCaption || updateShown);

  const block = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const publish = () => {
      const width = hidden ? 0 : Math.round(block.current?.getBoundingClientRect().width ?? 0);
      document.documentElement.style.setProperty(CHROME_RIGHT_VAR, `${width}px`);
    };
    publish();
    // The block's own rules may take effect only after the page's pending stylesheets (the fonts)
    // have loaded, and a measure taken before that is the width of the whole page: follow its size.
    const element = block.current;
    if (hidden || !element || typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(publish);
    observer.observe(element);
    return () => observer.disconnect();
  }, [hidden, drawsCaption, updateShown, texts.restart]);

  if (!rendered) return null;
  return (
    <div ref={block} className="tx-chrome" data-no-window-drag="">
      <style>{chromeStyles}</style>
      {updateShown ? (
        <button type="button" className="tx-chrome-update" data-testid="chrome-update" onClick={() => onRestart?.()}>
          <span className="tx-chrome-dot" aria-hidden="true" />
          {texts.restart}
        </button>
      ) : null}
      {drawsCaption ? (
        <>
          <CaptionButton label={texts.minimize} onClick={() => appWindow.minimize().catch(ignore)}>
            <path d="M0 5.5h10" />
          </CaptionButton>
          <CaptionButton label={maximized ? texts.restore : texts.maximize} onClick={() => appWindow.toggleMaximize().catch(ignore)}>
            {maximized ? <path d="M2.5 2.5V.5h7v7h-2M.5 2.5h7v7h-7z" /> : <rect x="0.5" y="0.5" width="9" height="9" />}
          </CaptionButton>
          <CaptionButton label={texts.close} close onClick={() => appWindow.close().catch(ignore)}>
            <path d="M.5.5l9 9M9.5.5l-9 9" />
          </CaptionButton>
        </>
      ) : null}
    </div>
  );
}

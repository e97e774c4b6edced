// @vitest-environment jsdom
// The update button of the caption block: when it shows, what it runs, and the macOS case where it
// is the only thing drawn. Rendering and window calls are the browser spec's business.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TitleBar } from './TitleBar';

vi.mock('../../host/framework', () => ({
  appWindow: {
    isMaximized: () => Promise.resolve(false),
    isFullscreen: () => Promise.resolve(false),
    minimize: () => Promise.resolve(),
    toggleMaximize: () => Promise.resolve(),
    close: () => Promise.resolve(),
    startDragging: () => Promise.resolve(),
  },
}));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let container: HTMLDivElement;
let root: Root;
const userAgent = navigator.userAgent;

function setUserAgent(value: string) {
  Object.defineProperty(window.navigator, 'userAgent', { value, configurable: true });
}

async function render(element: React.ReactElement) {
  await act(async () => root.render(element));
}

beforeEach(() => {
  window.__tessaronEvents = { listen: () => () => {} };
  container = document.createElement('div');
  document.body.append(container);
  root = createRoot(container);
});
afterEach(async () => {
  await act(async () => root.unmount());
  container.remove();
  delete window.__tessaronEvents;
  setUserAgent(userAgent);
});

const updateButton = () => container.querySelector<HTMLButtonElement>('[data-testid="chrome-update"]');
const captionCount = () => container.querySelectorAll('.tx-chrome-btn').length;

describe('update button', () => {
  it('shows before the caption buttons when an update is ready and runs the restart', async () => {
    const onRestart = vi.fn();
    await render(<TitleBar updateReady onRestart={onRestart} />);
    const button = updateButton()!;
    expect(button.textContent).toBe('Restart to update');
    expect(button.nextElementSibling?.classList.contains('tx-chrome-btn')).toBe(true);
    expect(button.querySelector('.tx-chrome-dot')?.getAttribute('aria-hidden')).toBe('true');
    await act(async () => button.click());
    expect(onRestart).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['not ready', { updateReady: false, onRestart: () => {} }],
    ['no restart action', { updateReady: true }],
  ])('is absent when %s', async (_, props) => {
    await render(<TitleBar {...props} />);
    expect(updateButton()).toBeNull();
    expect(captionCount()).toBe(3);
  });

  it('on macOS is the only thing drawn, and nothing without it', async () => {
    setUserAgent('Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)');
    await render(<TitleBar updateReady onRestart={() => {}} />);
    expect(updateButton()).not.toBeNull();
    expect(captionCount()).toBe(0);
    await render(<TitleBar />);
    expect(container.querySelector('.tx-chrome')).toBeNull();
    expect(document.documentElement.style.getPropertyValue('--chrome-right')).toBe('0px');
  });

  it('draws nothing outside the desktop host', async () => {
    delete window.__tessaronEvents;
    await render(<TitleBar updateReady onRestart={() => {}} />);
    expect(container.innerHTML).toBe('');
    expect(document.documentElement.style.getPropertyValue('--chrome-right')).toBe('0px');
  });
});

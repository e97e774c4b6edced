// @vitest-environment jsdom
// What the account page's update card says and allows in each phase of the store.
import { afterEach, expect, it, vi } from 'vitest';
import { renderInLocale, type Mounted } from '../controls/renderInLocale.test-util';
import { UpdateCard } from './UpdateCard';
import { useUpdateStore, type UpdateInfo, type UpdatePhase } from './updateStore';

vi.mock('../../host/commands', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../host/commands')>()),
  invokeCommand: vi.fn(() => new Promise(() => {})),
}));

vi.mock('../../host/framework', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../host/framework')>()),
  appVersion: vi.fn(async () => '0.1.9'),
}));

let view: Mounted;
afterEach(() => view?.unmount());

const newer: UpdateInfo = { current: '0.1.10', latest: '0.2.0', available: true, automatic: true, ready: false };
const latest: UpdateInfo = { ...newer, latest: '0.1.10', available: false };

it.each([
  ['downloading', newer, 42, 'Downloading… 42%', 'Update now', true],
  ['ready', newer, 100, 'Version 0.2.0 is available', 'Update now', false],
  ['installing', newer, 100, 'Installing. The app will restart.', 'Update now', true],
  ['idle', latest, 0, "You're on the latest version.", 'Check for updates', false],
  ['checking', latest, 0, "You're on the latest version.", 'Checking…', true],
  ['idle', { ...newer, automatic: false }, 0, 'Version 0.2.0 is available', 'Download update', false],
] as const)('phase %s (case %#)', async (phase, info, percent, status, button, disabled) => {
  useUpdateStore.setState({ phase: phase as UpdatePhase, info, percent });
  view = await renderInLocale(<UpdateCard />);
  const { container } = view;
  expect(container.querySelector('[data-testid="update-status"]')?.textContent).toBe(status);
  const action = container.querySelector<HTMLButtonElement>('[data-testid="update-card"] button')!;
  expect(action.textContent).toBe(button);
  expect(action.disabled).toBe(disabled);
  expect(container.textContent?.includes('Save your presentation first.')).toBe(phase === 'ready');
});

it('shows the running version when no check has answered', async () => {
  useUpdateStore.setState({ phase: 'idle', info: null, percent: 0 });
  view = await renderInLocale(<UpdateCard />);
  await vi.waitFor(() =>
    expect(view.container.querySelector('[data-testid="update-version"]')?.textContent).toBe('Version 0.1.9'),
  );
  expect(view.container.querySelector('[data-testid="update-status"]')).toBeNull();
});

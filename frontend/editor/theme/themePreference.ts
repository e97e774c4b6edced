// The light / dark choice of the interface: kept under slides_theme, applied as the class `dark` on
// the root element, and following the system's setting live while the choice is "system".
import { create } from 'zustand';

export type ThemePreference = 'light' | 'dark' | 'system';

export const THEME_KEY = 'slides_theme';
const DARK_QUERY = '(prefers-color-scheme: dark)';

/** The stored choice; anything but the three exact words (or no storage) reads as "system". */
export function readThemePreference(): ThemePreference {
  try {
    const value = window.localStorage.getItem(THEME_KEY);
    return value === 'light' || value === 'dark' || value === 'system' ? value : 'system';
  } catch {
    return 'system';
  }
}

export function storeThemePreference(preference: ThemePreference): void {
  try {
    window.localStorage.setItem(THEME_KEY, preference);
  } catch {
    // the choice lasts for this page only
  }
}

function darkQuery(): MediaQueryList | null {
  try {
    return typeof window.matchMedia === 'function' ? window.matchMedia(DARK_QUERY) : null;
  } catch {
    return null;
  }
}

export function systemPrefersDark(): boolean {
  return darkQuery()?.matches === true;
}

export function resolvesDark(preference: ThemePreference, systemDark: boolean): boolean {
  return preference === 'dark' || (preference === 'system' && systemDark);
}

/** Sets or clears `dark` on the root element; returns whether the dark appearance is on. */
export function applyThemeClass(preference: ThemePreference): boolean {
  const dark = resolvesDark(preference, systemPrefersDark());
  document.documentElement.classList.toggle('dark', dark);
  return dark;
}

export interface ThemePreferenceState {
  preference: ThemePreference;
  isDark: boolean;
  setPreference(preference: ThemePreference): void;
  init(): () => void;
}

export function createThemePreferenceStore() {
  return create<ThemePreferenceState>()((set, get) => ({
    preference: 'system',
    isDark: false,
    setPreference: (preference) => {
      storeThemePreference(preference);
      set({ preference, isDark: applyThemeClass(preference) });
    },
    init: () => {
      const preference = readThemePreference();
      set({ preference, isDark: applyThemeClass(preference) });
      const query = darkQuery();
      if (!query) return () => {};
      const onChange = () => {
        if (get().preference === 'system') set({ isDark: applyThemeClass('system') });
      };
      query.addEventListener('change', onChange);
      return () => query.removeEventListener('change', onChange);
    },
  }));
}

export const useThemePreferenceStore = createThemePreferenceStore();

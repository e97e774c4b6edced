export {
  THEME_KEY,
  applyThemeClass,
  createThemePreferenceStore,
  readThemePreference,
  resolvesDark,
  systemPrefersDark,
  useThemePreferenceStore,
  type ThemePreference,
  type ThemePreferenceState,
} from './themePreference';
export { linkInterfaceFonts } from './interfaceFonts';

import { Check, Globe, Monitor, Moon, Sun, type LucideIcon } from 'lucide-react';
import { usePopover } from '../../kit/dialogs/popover';
import { htmlLangs, uiLocaleNames, uiLocales, useI18n } from '../../kit/i18n';
import { useThemePreferenceStore, type ThemePreference } from '../theme';
import './preferences.css';

const THEMES: { value: ThemePreference; icon: LucideIcon }[] = [
  { value: 'light', icon: Sun },
  { value: 'dark', icon: Moon },
  { value: 'system', icon: Monitor },
];

/** The top bar's menu for the interface theme and language. */
export function PreferencesMenu() {
  const { t, locale, setLocale } = useI18n();
  const preference = useThemePreferenceStore((state) => state.preference);
  const setPreference = useThemePreferenceStore((state) => state.setPreference);
  const { open, close, rootRef, panelId, triggerProps } = usePopover();

  return (
    <div ref={rootRef} className="prefs-wrap">
      <button
        type="button"
        className="icon-btn"
        aria-label={t('prefs.title')}
        title={uiLocaleNames[locale] + ' · ' + t('prefs.theme.' + preference)}
        data-testid="prefs-button"
        {...triggerProps}
      >
        <Globe size={18} aria-hidden="true" />
      </button>
      {open ? (
        <div id={panelId} className="tx-card prefs-panel" role="group" aria-label={t('prefs.title')} data-testid="prefs-menu">
          <div className="prefs-heading" aria-hidden="true">
            {t('prefs.theme.label')}
          </div>
          <div className="prefs-themes" role="group" aria-label={t('prefs.theme.label')}>
            {THEMES.map(({ value, icon: Icon }) => (
              <button
                key={value}
                type="button"
                aria-pressed={value === preference}
                data-testid={'prefs-theme-' + value}
                onClick={() => setPreference(value)}
              >
                <Icon size={15} aria-hidden="true" />
                {t('prefs.theme.' + value)}
              </button>
            ))}
          </div>
          <div className="prefs-heading" aria-hidden="true">
            {t('prefs.language')}
          </div>
          <div className="prefs-languages" role="list" aria-label={t('prefs.language')}>
            {uiLocales.map((code) => (
              <button
                key={code}
                type="button"
                aria-current={code === locale ? 'true' : undefined}
                data-testid={'prefs-lang-' + code}
                onClick={() => {
                  close(true);
                  if (code !== locale) setLocale(code);
                }}
              >
                <span lang={htmlLangs[code]}>{uiLocaleNames[code]}</span>
                {code === locale ? <Check size={14} aria-hidden="true" /> : null}
              </button>
            ))}
          </div>
        </div>
      ) : null}
    </div>
  );
}

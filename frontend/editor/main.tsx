import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './index.css';
import '../design/stylesheet/index.css';
import '../render/structured/install';
import { App } from './App';
import { bootPage } from './boot/bootPage';
import { skinFontUrls } from '../design/stylesheet/skinFonts';
import { injectStylesheets } from '../render/structured/stylesheetLinks';
import { LocaleProvider } from '../kit/i18n';
import { TitleBarHost } from './titlebar';

// The curated skins' faces are shared by every deck that uses a skin.
injectStylesheets(skinFontUrls());

void bootPage(() => {
  createRoot(document.getElementById('root')!).render(
    <StrictMode>
      <LocaleProvider>
        <App />
        <TitleBarHost />
      </LocaleProvider>
    </StrictMode>,
  );
});

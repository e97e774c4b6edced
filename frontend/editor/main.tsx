import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './index.css';
import '../design/stylesheet/index.css';
import '../render/structured/install';
import { App } from './App';
import { setCatalogPort } from '../deck/catalogPort';
import { sampleDeckById, templateById, templateSampleSlides } from '../design/catalog';
import { skinFontUrls } from '../design/stylesheet/skinFonts';
import { PrintRoot } from '../render/print';
import { injectStylesheets } from '../render/structured/stylesheetLinks';

// Deck factories reach the template catalog through this port.
setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });
// The curated skins' faces are shared by every deck that uses a skin.
injectStylesheets(skinFontUrls());

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <App />
    <PrintRoot />
  </StrictMode>,
);

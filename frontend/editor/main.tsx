import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './index.css';
import { App } from './App';
import { setCatalogPort } from '../deck/catalogPort';
import { sampleDeckById, templateById, templateSampleSlides } from '../design/catalog';

// Deck factories reach the template catalog through this port.
setCatalogPort({ templateById, sampleDeckById, templateSampleSlides });

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);

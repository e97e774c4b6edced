// Hands the structured-slide view to the slide view; imported once when the editor starts.
import { installStructuredRenderer } from '../structuredPort';
import { resolveTheme } from '../../design/themes';
import { DeckSlide } from './DeckSlide';

installStructuredRenderer({ DeckSlide, resolveTheme });

// Loading this module puts the deck stylesheet on the page, once, ahead of the interface's own rules.
import './index.css';

export { deckStylesheetFiles } from './files';

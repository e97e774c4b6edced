export { EditorLayout } from './EditorLayout';
export { TopBar } from './TopBar';
export { committedTitle, saveStateOf } from './saveState';

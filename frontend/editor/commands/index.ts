export * from './clipboard';
export * from './elementCommands';
export * from './history';
export * from './selection';
export * from './slideCommands';
export { themeAccentColor } from './themeAccent';

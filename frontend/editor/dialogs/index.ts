export { TemplatesDialog } from './TemplatesDialog';
export { UnsavedDialog } from './UnsavedDialog';

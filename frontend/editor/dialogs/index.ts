export { focusableElements, focusableSelector, useFocusTrap } from './focusTrap';
export { usePopover, type Popover, type PopoverTriggerProps } from './popover';
export { tabListKeys } from './tabListKeys';
export { TemplatesDialog } from './TemplatesDialog';
export { UnsavedDialog } from './UnsavedDialog';

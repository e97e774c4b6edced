export { focusableElements, focusableSelector, useFocusTrap } from '../../kit/dialogs/focusTrap';
export { usePopover, type Popover, type PopoverTriggerProps } from '../../kit/dialogs/popover';
export { tabListKeys } from '../../kit/dialogs/tabListKeys';
export { TemplatesDialog } from './TemplatesDialog';
export { UnsavedDialog } from './UnsavedDialog';

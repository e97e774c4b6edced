export { closeDocument, importMediaAccess, newBlankPresentation, newPresentationFromTemplate, openDocument, openPresentationBytes, openPresentationDialog, openPresentationFile, openStartupFile, beginStartupRead, type StartupRead, type OpenDocumentOptions } from './documentFiles';
export { discardDraft, listDrafts, restoreDraft, type DraftSummary } from './drafts';
export { commitOpenEdits, registerOpenEditCommit } from './openEdits';
export { baseName, displayName, errorText, mediaFileFilters, newDocumentOptions, pptxFileFilters, presentationFileFilters, stripExtension } from './paths';
export { installPptxCodec, type ImportMediaAccess, type PptxCodec, type PptxImportResult } from './pptxCodec';
export { exportDocumentBytes, saveDocument, saveDocumentAs, saveDocumentToPath, writeDocumentTo } from './save';
export { isUntitled } from './untitled';
export { confirmUnsavedChanges, keepDiscardedChanges, settleDiscardedChanges } from './unsaved';
export { editedCopyPath, protectedOriginal, recoveryCopyPath } from './keepOriginal';

// File names a company template may have. Kept apart from the reader so the editor can check a name
// without loading the package code.
export function isTemplateFileName(name: string): boolean {
  return /\.(pptx|potx)$/i.test(name.trim());
}

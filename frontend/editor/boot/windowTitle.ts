// The window title: "• " while there are unsaved changes, the document title, then the product name.
export const productName = 'Tessaron Slides';

export function windowTitleFor(title: string | null | undefined, dirty: boolean): string {
  if (!title) return productName;
  return `${dirty ? '\u2022 ' : ''}${title} - ${productName}`;
}

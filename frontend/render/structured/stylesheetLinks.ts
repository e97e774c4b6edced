// Web-font stylesheets linked once per page and shared by every slide.

let linked: Set<string> | null = null;
const pending = new Set<Promise<void>>();

function linkedUrls(): Set<string> {
  if (!linked) {
    linked = new Set();
    if (typeof document !== 'undefined') {
      for (const link of document.querySelectorAll<HTMLLinkElement>('link[rel="stylesheet"]')) {
        const href = link.getAttribute('href');
        if (href) linked.add(href);
      }
    }
  }
  return linked;
}

/** Links each address not yet linked; a failed address is not tried again. */
export function injectStylesheets(urls: readonly string[]): void {
  if (typeof document === 'undefined') return;
  const known = linkedUrls();
  for (const url of urls) {
    if (!url || known.has(url)) continue;
    known.add(url);
    const link = document.createElement('link');
    link.rel = 'stylesheet';
    link.href = url;
    const done = new Promise<void>((resolve) => {
      link.addEventListener('load', () => resolve(), { once: true });
      link.addEventListener('error', () => resolve(), { once: true });
    });
    pending.add(done);
    void done.then(() => pending.delete(done));
    document.head.appendChild(link);
  }
}

/** Resolves once every linked stylesheet has loaded or failed. */
export async function stylesheetsReady(): Promise<void> {
  while (pending.size > 0) await Promise.all([...pending]);
}

export function resetStylesheetLinksForTests(): void {
  linked = null;
  pending.clear();
}

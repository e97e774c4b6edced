// @vitest-environment jsdom
import { beforeEach, describe, expect, it } from 'vitest';
import { injectStylesheets, resetStylesheetLinksForTests, stylesheetsReady } from './stylesheetLinks';

const links = () => [...document.head.querySelectorAll('link[rel="stylesheet"]')].map((l) => l.getAttribute('href'));

describe('injectStylesheets', () => {
  beforeEach(() => {
    document.head.innerHTML = '';
    resetStylesheetLinksForTests();
  });

  it('links each address once, however many slides ask for it', () => {
    injectStylesheets(['/css2?family=A', '/css2?family=B']);
    injectStylesheets(['/css2?family=B', '/css2?family=A', '/css2?family=C']);
    expect(links()).toEqual(['/css2?family=A', '/css2?family=B', '/css2?family=C']);
  });

  it('counts links that were on the page before its first use', () => {
    document.head.innerHTML = '<link rel="stylesheet" href="/css2?family=A">';
    injectStylesheets(['/css2?family=A']);
    expect(links()).toEqual(['/css2?family=A']);
  });

  it('never retries an address that failed', () => {
    injectStylesheets(['/css2?family=Bad']);
    document.head.querySelector('link')!.dispatchEvent(new Event('error'));
    document.head.innerHTML = '';
    injectStylesheets(['/css2?family=Bad']);
    expect(links()).toEqual([]);
  });

  it('is ready once every link has loaded or failed', async () => {
    injectStylesheets(['/a.css', '/b.css']);
    let ready = false;
    const waiting = stylesheetsReady().then(() => (ready = true));
    const [a, b] = document.head.querySelectorAll('link');
    a.dispatchEvent(new Event('load'));
    await Promise.resolve();
    expect(ready).toBe(false);
    b.dispatchEvent(new Event('error'));
    await waiting;
    expect(ready).toBe(true);
  });
});

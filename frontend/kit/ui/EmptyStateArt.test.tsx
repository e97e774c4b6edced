// @vitest-environment jsdom
import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import { EmptyStateArt, EmptyStateArtImage } from './EmptyStateArt';

const parse = (markup: string) => new DOMParser().parseFromString(markup, 'text/html').body;

describe('EmptyStateArt', () => {
  it('without a scene renders the text block alone, and leaves out absent parts', () => {
    const body = parse(renderToStaticMarkup(<EmptyStateArt title="Nothing here" />));
    const root = body.firstElementChild!;
    expect(root.className).toBe('txe txe-start txe-md');
    expect([...root.children].map((c) => c.className)).toEqual(['txe-head']);
    expect(root.querySelector('.txe-head')!.children).toHaveLength(1);
    expect(root.querySelector('.txe-title')!.textContent).toBe('Nothing here');
  });

  it('renders every part in order when given', () => {
    const markup = renderToStaticMarkup(
      <EmptyStateArt scene="inbox" size="sm" align="center" title="T" subtitle="S" description="D" action={<a className="txe-action">Go</a>} />,
    );
    const root = parse(markup).firstElementChild!;
    expect([...root.children].map((c) => c.className)).toEqual(['txe-art txe-art-sm txe-theme-class', 'txe-head', 'txe-desc', 'txe-actions']);
    expect(root.className).toBe('txe txe-center txe-sm');
  });
});

describe('EmptyStateArtImage', () => {
  it.each([
    ['class', ['txe-v-light', 'txe-v-dark']],
    ['system', ['txe-v-light', 'txe-v-dark']],
    ['light', ['txe-v-light']],
    ['dark', ['txe-v-dark']],
  ] as const)('theme %s holds %j', (theme, drawings) => {
    const span = parse(renderToStaticMarkup(<EmptyStateArtImage scene="trash" theme={theme} />)).firstElementChild!;
    expect(span.getAttribute('aria-hidden')).toBe('true');
    expect([...span.querySelectorAll('picture')].map((p) => p.className)).toEqual(drawings);
  });

  it('gives the still picture to reduced motion and the animation to everyone else', () => {
    const picture = parse(renderToStaticMarkup(<EmptyStateArtImage scene="trash" theme="dark" />)).querySelector('picture')!;
    const source = picture.querySelector('source')!;
    expect(source.getAttribute('media')).toBe('(prefers-reduced-motion: reduce)');
    expect(source.getAttribute('srcset')).toBe('/illustrations/trash-dark-still.png');
    const img = picture.querySelector('img')!;
    expect(img.getAttribute('src')).toBe('/illustrations/trash-dark.gif');
    expect([img.getAttribute('alt'), img.getAttribute('width'), img.getAttribute('height'), img.getAttribute('loading'), img.getAttribute('draggable')]).toEqual([
      '',
      '240',
      '200',
      'lazy',
      'false',
    ]);
  });
});

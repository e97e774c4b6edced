// The generated avatars: a shape, a colour and an expression, written "shape.colour.expression".
// The window draws their pictures at "/avatars/<spec>.webp"; the service names them by the public
// image folder's address, which the page maps to that route.
import { avatarImageBase } from './siteUrls';

export const avatarShapes = [
  'apple', 'avocado', 'balloon', 'barbell', 'bear', 'book', 'brain', 'bull', 'bunny', 'cactus', 'camera', 'cat',
  'chat', 'cloud', 'controller', 'cupcake', 'diamond', 'donut', 'drop', 'duck', 'egg', 'fish', 'flame', 'flower',
  'fox', 'frog', 'ghost', 'heart', 'house', 'icecream', 'leaf', 'lightbulb', 'magnifier', 'moon', 'mug', 'mushroom',
  'octopus', 'owl', 'paint-brush', 'palette', 'pear', 'penguin', 'pizza', 'planet', 'riceball', 'robot', 'rocket',
  'shield', 'sprout', 'star', 'strawberry', 'sun', 'toast', 'tree', 'turtle', 'tv', 'ufo', 'watering-can', 'whale',
  'witch-hat',
] as const;

export const avatarColors = [
  { id: 'c00', swatch: '#e74040' }, { id: 'c01', swatch: '#e76740' }, { id: 'c02', swatch: '#e78940' },
  { id: 'c03', swatch: '#e7aa40' }, { id: 'c04', swatch: '#d1ac1a' }, { id: 'c05', swatch: '#b2d11a' },
  { id: 'c06', swatch: '#66d11a' }, { id: 'c07', swatch: '#1ad138' }, { id: 'c08', swatch: '#1ad175' },
  { id: 'c09', swatch: '#1ad1ac' }, { id: 'c10', swatch: '#1acbd1' }, { id: 'c11', swatch: '#40bbe7' },
  { id: 'c12', swatch: '#4099e7' }, { id: 'c13', swatch: '#4072e7' }, { id: 'c14', swatch: '#404ce7' },
  { id: 'c15', swatch: '#5c40e7' }, { id: 'c16', swatch: '#8340e7' }, { id: 'c17', swatch: '#aa40e7' },
  { id: 'c18', swatch: '#d140e7' }, { id: 'c19', swatch: '#e740d7' }, { id: 'c20', swatch: '#e740b0' },
  { id: 'c21', swatch: '#e74089' }, { id: 'c22', swatch: '#e74067' }, { id: 'c23', swatch: '#e7404e' },
] as const;

export const avatarExpressions = ['neutral', 'happy', 'left', 'right'] as const;

export type AvatarExpression = (typeof avatarExpressions)[number];

export interface AvatarParts {
  shape: string;
  color: string;
  expression: string;
}

export const avatarCatalog = { shapes: avatarShapes, colors: avatarColors, expressions: avatarExpressions, avatarImageBase };

const shapeSet: ReadonlySet<string> = new Set(avatarShapes);
const colorSet: ReadonlySet<string> = new Set(avatarColors.map((c) => c.id));
const expressionSet: ReadonlySet<string> = new Set(avatarExpressions);

export function parseAvatarSpec(text: string | null | undefined): AvatarParts | null {
  if (typeof text !== 'string') return null;
  const parts = text.split('.');
  if (parts.length !== 3) return null;
  const [shape, color, expression] = parts;
  if (!shapeSet.has(shape) || !colorSet.has(color) || !expressionSet.has(expression)) return null;
  return { shape, color, expression };
}

export function formatAvatarSpec({ shape, color, expression }: AvatarParts): string {
  return `${shape}.${color}.${expression}`;
}

const localAvatarBase = '/avatars';

export function avatarImageUrl(spec: string): string {
  return `${localAvatarBase}/${spec}.webp`;
}

/**
 * The address to show for an account's image: a generated avatar named by the public image folder
 * becomes the window's own picture of it; anything else (an uploaded photo) is shown as it is.
 */
export function shownAvatarUrl(url: string): string {
  if (!url.startsWith(avatarImageBase + '/')) return url;
  const spec = url.slice(avatarImageBase.length + 1).replace(/\.webp$/, '');
  return parseAvatarSpec(spec) ? avatarImageUrl(spec) : url;
}

const pick = <T,>(list: readonly T[], random: () => number): T => list[Math.floor(random() * list.length)];

export function randomAvatarSpec(random: () => number = Math.random): AvatarParts {
  return {
    shape: pick(avatarShapes, random),
    color: pick(avatarColors, random).id,
    expression: pick(avatarExpressions, random),
  };
}

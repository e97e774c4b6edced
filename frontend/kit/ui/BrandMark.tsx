// The small logo with the product name, set in the serif face.
export const SMALL_LOGO = '/logo/slides-mark-small.svg';

export function BrandMark({ compact = false }: { compact?: boolean }) {
  const logo = compact ? 'h-5 w-5 rounded-[6px]' : 'h-6 w-6 rounded-[7px]';
  const name = compact ? 'text-[16px]' : 'text-[21px]';
  return (
    <span className="inline-flex select-none items-center gap-2">
      <img src={SMALL_LOGO} alt="" className={`${logo} shrink-0`} draggable={false} />
      <span className={`font-serif ${name} whitespace-nowrap tracking-[-0.01em] text-tessaron-brand`}>
        Tessaron <em>Slides</em>
      </span>
    </span>
  );
}

import type { ReactNode } from 'react';
import { WordBreaks } from '../../kit/ui';

export interface BackstageNavItemProps {
  icon: ReactNode;
  label: ReactNode;
  active?: boolean;
  onClick(): void;
  testId?: string;
  disabled?: boolean;
}

export function BackstageNavItem({ icon, label, active = false, onClick, testId, disabled }: BackstageNavItemProps) {
  return (
    <button
      type="button"
      data-testid={testId}
      aria-current={active ? 'page' : undefined}
      disabled={disabled}
      onClick={onClick}
      className={`flex w-full items-center gap-3 rounded-lg px-3 py-2 text-left text-[14px] transition-colors disabled:opacity-50 ${
        active ? 'bg-white/15 font-semibold text-white' : 'text-white/85 hover:bg-white/10'
      }`}
    >
      <span className="flex shrink-0" aria-hidden="true">
        {icon}
      </span>
      {/* A label wraps between its words only, also in scripts written without spaces; a word too
          long for the column alone may still break. */}
      <span className="min-w-0 leading-snug [word-break:keep-all] [overflow-wrap:break-word]">
        {typeof label === 'string' ? <WordBreaks text={label} /> : label}
      </span>
    </button>
  );
}

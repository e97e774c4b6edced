import type { ReactNode } from 'react';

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
      <span className="min-w-0 leading-snug [overflow-wrap:anywhere]">{label}</span>
    </button>
  );
}

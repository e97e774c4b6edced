import { useI18n } from '../i18n';

export function Spinner({ className = '' }: { className?: string }) {
  const { t } = useI18n();
  const classes = 'h-6 w-6 animate-spin rounded-full border-2 border-tessaron-warm-neutral/15 border-t-key';
  return <div role="status" aria-label={t('common.loading')} className={className ? `${classes} ${className}` : classes} />;
}

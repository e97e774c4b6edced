// The "App updates" card of the account page: version, progress and the one update button.
import { Download, RefreshCw } from 'lucide-react';
import { useEffect, useState } from 'react';
import { appVersion } from '../../host/framework';
import { useI18n } from '../../kit/i18n/LocaleProvider';
import { useUpdateStore } from './updateStore';

export function UpdateCard() {
  const { t } = useI18n();
  const info = useUpdateStore((state) => state.info);
  const phase = useUpdateStore((state) => state.phase);
  const percent = useUpdateStore((state) => state.percent);
  const check = useUpdateStore((state) => state.check);
  const install = useUpdateStore((state) => state.install);

  const running = useRunningVersion();

  useEffect(() => {
    if (!useUpdateStore.getState().info) void useUpdateStore.getState().check({ silent: true });
  }, []);

  // Without a check's answer (none yet, or it failed) the card still says which version runs.
  const version = info?.current ?? running;

  const status =
    phase === 'downloading'
      ? t('update.downloading', { percent })
      : phase === 'installing'
        ? t('update.installing')
        : info?.available
          ? t('update.available', { version: info.latest })
          : info
            ? t('update.upToDate')
            : null;

  return (
    <div className="tx-card mt-4 flex max-w-lg flex-wrap items-center justify-between gap-3 p-5" data-testid="update-card">
      <div className="min-w-0">
        <div className="text-[15px] font-semibold">{t('update.title')}</div>
        {version ? (
          <div className="text-[13px] text-tessaron-muted" data-testid="update-version">
            {t('update.version', { version })}
          </div>
        ) : null}
        {status ? (
          <div className="text-[13px] text-tessaron-body" data-testid="update-status">
            {status}
          </div>
        ) : null}
        {info?.available && phase === 'ready' ? <div className="text-[12.5px] text-tessaron-muted">{t('update.hint')}</div> : null}
      </div>
      {info?.available ? (
        <button
          type="button"
          className="btn btn-primary btn-sm"
          data-testid="update-install"
          disabled={info.automatic ? phase !== 'ready' : phase !== 'idle'}
          onClick={() => void install()}
        >
          <Download size={14} />
          {info.automatic ? t('update.install') : t('update.download')}
        </button>
      ) : (
        <button
          type="button"
          className="btn btn-secondary btn-sm"
          data-testid="update-check"
          disabled={phase !== 'idle'}
          onClick={() => void check({ silent: false })}
        >
          <RefreshCw size={14} className={phase === 'checking' ? 'animate-spin' : undefined} />
          {phase === 'checking' ? t('update.checking') : t('update.check')}
        </button>
      )}
    </div>
  );
}

function useRunningVersion(): string | null {
  const [version, setVersion] = useState<string | null>(null);
  useEffect(() => {
    let live = true;
    appVersion().then(
      (v) => live && typeof v === 'string' && v !== '' && setVersion(v),
      () => {},
    );
    return () => {
      live = false;
    };
  }, []);
  return version;
}

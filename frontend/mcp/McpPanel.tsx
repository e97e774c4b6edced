// File > Connect AI apps: the switch, the endpoint's state, the settings to copy and the key reset.
import { Check, Copy, KeyRound, Plug, TriangleAlert } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { toast } from 'sonner';
import { debugLog, invokeCommand } from '../host/commands';
import { useI18n } from '../kit/i18n';
import { desktopConfig, httpSettings, programPath, terminalCommand, type McpStatus } from './connectionTexts';

const COPIED_MS = 1500;

function McpCopyBlock({ label, text, testId }: { label: string; text: string; testId: string }) {
  const { t } = useI18n();
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => {
    if (timer.current) clearTimeout(timer.current);
  }, []);
  const copy = () => {
    navigator.clipboard.writeText(text).then(
      () => {
        setCopied(true);
        if (timer.current) clearTimeout(timer.current);
        timer.current = setTimeout(() => setCopied(false), COPIED_MS);
      },
      () => {},
    );
  };
  return (
    <div className="mt-2 max-w-[640px]">
      <div className="flex items-center justify-between">
        <span className="text-[12.5px] font-medium text-tessaron-body">{label}</span>
        <button type="button" className="btn btn-secondary btn-sm" onClick={copy}>
          {copied ? <Check size={14} aria-hidden="true" /> : <Copy size={14} aria-hidden="true" />}
          {copied ? t('mcp.copied') : t('mcp.copy')}
        </button>
      </div>
      <pre data-testid={testId} className="mt-1 overflow-x-auto whitespace-pre rounded-md bg-black/5 p-3 font-mono text-[12px] dark:bg-white/10">
        {text}
      </pre>
    </div>
  );
}

export function McpPanel() {
  const { t } = useI18n();
  const [status, setStatus] = useState<McpStatus | null>(null);
  const [busy, setBusy] = useState(false);

  useEffect(() => {
    let live = true;
    invokeCommand<McpStatus>('mcp_status').then(
      (s) => live && setStatus(s),
      (error: unknown) => debugLog('mcp status failed', error),
    );
    return () => {
      live = false;
    };
  }, []);

  const toggle = async () => {
    if (!status || busy) return;
    setBusy(true);
    try {
      setStatus(await invokeCommand<McpStatus>('mcp_set_enabled', { enabled: !status.enabled }));
    } catch {
      toast.error(t('mcp.failed'));
    } finally {
      setBusy(false);
    }
  };

  const resetKey = async () => {
    try {
      setStatus(await invokeCommand<McpStatus>('mcp_reset_token'));
      toast.success(t('mcp.resetDone'));
    } catch {
      toast.error(t('mcp.failed'));
    }
  };

  const on = status?.enabled === true;
  const program = programPath(status);
  const http = httpSettings(status);
  const stateLine = on ? (status?.running ? t('mcp.running', { port: String(status.port ?? 0) }) : t('mcp.notRunning')) : t('mcp.offHint');

  return (
    <>
      <h1 className="m-0 text-[26px] font-semibold text-tessaron-brand">{t('mcp.title')}</h1>
      <p className="m-0 mt-2 max-w-[640px] text-[13.5px] leading-relaxed text-tessaron-body">{t('mcp.intro')}</p>
      <div className="tx-card mt-5 flex max-w-[640px] items-center gap-3 p-4">
        <Plug size={20} aria-hidden="true" />
        <div className="min-w-0 flex-1">
          <div className="text-[14px] font-semibold">{on ? t('mcp.on') : t('mcp.off')}</div>
          <div className="text-[12.5px] text-tessaron-muted" data-testid="mcp-state">
            {stateLine}
          </div>
        </div>
        <button
          type="button"
          role="switch"
          aria-checked={on}
          aria-label={t('mcp.title')}
          data-testid="mcp-toggle"
          disabled={!status || busy}
          onClick={() => void toggle()}
          className={`relative h-6 w-11 shrink-0 rounded-full transition-colors disabled:opacity-50 ${on ? 'bg-key' : 'bg-black/20 dark:bg-white/20'}`}
        >
          <span className={`absolute top-0.5 h-5 w-5 rounded-full bg-white shadow transition-all ${on ? 'left-[22px]' : 'left-0.5'}`} />
        </button>
      </div>
      {on && status?.running && status.newAddressAndKey === true ? (
        <div
          role="status"
          data-testid="mcp-new-address"
          className="mt-4 flex max-w-[640px] gap-2 rounded-md border border-amber-500/40 bg-amber-500/10 p-3 text-[12.5px]"
        >
          <TriangleAlert size={16} aria-hidden="true" className="mt-0.5 shrink-0" />
          <div>{t('mcp.newAddressAndKey')}</div>
        </div>
      ) : null}
      {on ? (
        <section className="mt-6">
          <h2 className="m-0 text-[16px] font-semibold">{t('mcp.claudeDesktop')}</h2>
          <p className="m-0 mt-1 max-w-[640px] text-[12.5px] text-tessaron-muted">{t('mcp.claudeDesktopHint')}</p>
          <McpCopyBlock label="claude_desktop_config.json" text={desktopConfig(program)} testId="mcp-desktop-config" />
          <h2 className="m-0 mt-5 text-[16px] font-semibold">{t('mcp.claudeCode')}</h2>
          <McpCopyBlock label={t('mcp.terminal')} text={terminalCommand(program)} testId="mcp-code-command" />
          <h2 className="m-0 mt-5 text-[16px] font-semibold">{t('mcp.otherApps')}</h2>
          <p className="m-0 mt-1 max-w-[640px] text-[12.5px] text-tessaron-muted">{t('mcp.otherHint')}</p>
          {http !== '' ? <McpCopyBlock label="Streamable HTTP" text={http} testId="mcp-http-config" /> : null}
          <div className="mt-5 flex max-w-[640px] gap-2 rounded-md bg-black/5 p-3 text-[12.5px] dark:bg-white/10">
            <KeyRound size={16} aria-hidden="true" className="mt-0.5 shrink-0" />
            <div>
              <div>{t('mcp.safety')}</div>
              <button type="button" className="mt-1 text-key underline" data-testid="mcp-reset" onClick={() => void resetKey()}>
                {t('mcp.resetKey')}
              </button>
            </div>
          </div>
        </section>
      ) : null}
    </>
  );
}

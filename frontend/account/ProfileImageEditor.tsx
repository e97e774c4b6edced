// Chooses between a generated avatar and the uploaded photo of the account. Saves are not queued:
// the reply that arrives last wins, and so does the last load.
import { useEffect, useState } from 'react';
import {
  avatarColors,
  avatarExpressions,
  avatarImageUrl,
  avatarShapes,
  formatAvatarSpec,
  parseAvatarSpec,
  randomAvatarSpec,
  type AvatarParts,
} from './avatarCatalog';
import { hasPhoto, type AvatarFetcher, type AvatarInfo, type AvatarUpdate } from './avatarApi';
import { profileImageTextsFor } from './profileImageTexts';

export interface ProfileImageEditorProps {
  fetcher: AvatarFetcher;
  locale: string;
  refreshKey?: number;
  onChange?: (info: AvatarInfo) => void;
  onPickPhoto?: () => void;
}

type Mode = 'avatar' | 'photo';

const circle = 'shrink-0 overflow-hidden rounded-full bg-[var(--tx-line)]';

export function ProfileImageEditor({ fetcher, locale, refreshKey = 0, onChange, onPickPhoto }: ProfileImageEditorProps) {
  const texts = profileImageTextsFor(locale);
  const [info, setInfo] = useState<AvatarInfo | null>(null);
  const [draft, setDraft] = useState<AvatarParts | null>(null);
  const [mode, setMode] = useState<Mode>('avatar');
  const [loadFailed, setLoadFailed] = useState(false);
  const [saveFailed, setSaveFailed] = useState(false);
  const [saving, setSaving] = useState(false);
  const [loads, setLoads] = useState(0);

  useEffect(() => {
    let live = true;
    setLoadFailed(false);
    fetcher.get().then(
      (reply) => {
        if (!live) return;
        setInfo(reply);
        setDraft(parseAvatarSpec(reply.spec));
        setMode(reply.source === 'photo' ? 'photo' : 'avatar');
      },
      () => live && setLoadFailed(true),
    );
    return () => {
      live = false;
    };
  }, [fetcher, refreshKey, loads]);

  const save = async (body: AvatarUpdate) => {
    setSaving(true);
    setSaveFailed(false);
    try {
      const reply = await fetcher.update(body);
      setInfo(reply);
      setDraft(parseAvatarSpec(reply.spec));
      onChange?.(reply);
    } catch {
      setSaveFailed(true);
    } finally {
      setSaving(false);
    }
  };

  if (loadFailed) {
    return (
      <div className="flex flex-col items-start gap-2" data-testid="avatar-load-error">
        <p className="m-0 text-[13px]">{texts.loadError}</p>
        <button type="button" className="btn btn-secondary btn-sm" onClick={() => setLoads((n) => n + 1)}>
          {texts.retry}
        </button>
      </div>
    );
  }
  if (!info || !draft) return <div className="min-h-[120px]" aria-busy="true" />;

  const chooseMode = (next: Mode) => {
    setMode(next);
    if (next === 'avatar' && info.source !== 'avatar') void save({ source: 'avatar' });
    if (next === 'photo' && hasPhoto(info) && info.source !== 'photo') void save({ source: 'photo' });
  };
  const spec = formatAvatarSpec(draft);
  const withPart = (part: Partial<AvatarParts>) => avatarImageUrl(formatAvatarSpec({ ...draft, ...part }));
  const pill = (value: Mode, label: string) => (
    <button
      type="button"
      role="radio"
      aria-checked={mode === value}
      disabled={saving}
      data-testid={'avatar-mode-' + value}
      className={`btn btn-sm !rounded-full ${mode === value ? 'btn-primary' : 'btn-secondary'}`}
      onClick={() => chooseMode(value)}
    >
      {label}
    </button>
  );

  return (
    <div className="flex flex-col gap-4">
      <div role="radiogroup" aria-label={texts.title} className="flex gap-2">
        {pill('avatar', texts.avatar)}
        {pill('photo', texts.photo)}
      </div>
      {mode === 'photo' ? (
        <div className="flex items-center gap-4">
          {hasPhoto(info) ? (
            <img src={info.photoUrl!} alt="" className={`${circle} h-[72px] w-[72px] object-cover`} />
          ) : (
            <p className="m-0 text-[13px]">{texts.noPhoto}</p>
          )}
          <button type="button" className="btn btn-secondary btn-sm" onClick={() => onPickPhoto?.()}>
            {hasPhoto(info) ? texts.replacePhoto : texts.uploadPhoto}
          </button>
        </div>
      ) : (
        <>
          <div className="flex items-center gap-3">
            <img src={avatarImageUrl(spec)} alt="" className={`${circle} h-[88px] w-[88px]`} data-testid="avatar-preview" />
            <button type="button" className="btn btn-secondary btn-sm" onClick={() => setDraft(randomAvatarSpec())}>
              {texts.random}
            </button>
            <button
              type="button"
              className="btn btn-primary btn-sm"
              data-testid="avatar-save"
              disabled={spec === info.spec || saving}
              onClick={() => void save({ spec, source: 'avatar' })}
            >
              {texts.save}
            </button>
          </div>
          <Section title={texts.expression}>
            {avatarExpressions.map((expression) => (
              <button
                key={expression}
                type="button"
                aria-label={texts[expression]}
                title={texts[expression]}
                aria-pressed={draft.expression === expression}
                className={`${circle} h-11 w-11 aria-pressed:ring-2 aria-pressed:ring-key`}
                onClick={() => setDraft({ ...draft, expression })}
              >
                <img src={withPart({ expression })} alt="" loading="lazy" className="h-full w-full" />
              </button>
            ))}
          </Section>
          <Section title={texts.color}>
            {avatarColors.map((color, index) => (
              <button
                key={color.id}
                type="button"
                aria-label={`${texts.color} ${index + 1}`}
                aria-pressed={draft.color === color.id}
                className="h-6 w-6 rounded-full aria-pressed:ring-2 aria-pressed:ring-key aria-pressed:ring-offset-2"
                style={{ backgroundColor: color.swatch }}
                onClick={() => setDraft({ ...draft, color: color.id })}
              />
            ))}
          </Section>
          <section>
            <h3 className="mb-2 mt-0 text-[12.5px] font-semibold">{texts.shape}</h3>
            <div className="grid max-h-[232px] grid-cols-[repeat(auto-fill,minmax(44px,1fr))] gap-2 overflow-y-auto">
              {avatarShapes.map((shape) => (
                <button
                  key={shape}
                  type="button"
                  aria-label={shape}
                  aria-pressed={draft.shape === shape}
                  className={`${circle} h-11 w-11 aria-pressed:ring-2 aria-pressed:ring-key`}
                  onClick={() => setDraft({ ...draft, shape })}
                >
                  <img src={withPart({ shape })} alt="" loading="lazy" className="h-full w-full" />
                </button>
              ))}
            </div>
          </section>
        </>
      )}
      {saveFailed ? (
        <p role="alert" className="m-0 text-[12.5px] text-red-600">
          {texts.saveError}
        </p>
      ) : null}
    </div>
  );
}

function Section({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <section>
      <h3 className="mb-2 mt-0 text-[12.5px] font-semibold">{title}</h3>
      <div className="flex flex-wrap gap-2">{children}</div>
    </section>
  );
}

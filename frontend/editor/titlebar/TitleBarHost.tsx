import { useUpdateStore } from '../update/updateStore';
import { TitleBar } from './TitleBar';

// The title bar with the updater's restart button once an update is downloaded.
export function TitleBarHost() {
  const updateReady = useUpdateStore((state) => state.phase === 'ready');
  const install = useUpdateStore((state) => state.install);
  return <TitleBar updateReady={updateReady} onRestart={() => void install()} />;
}

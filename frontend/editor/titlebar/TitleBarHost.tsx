import { TitleBar } from './TitleBar';

// The updater has no page-side state yet, so no update is ever ready to install from here.
export function TitleBarHost() {
  return <TitleBar />;
}

// The show runs full screen when the desktop window allows it; anywhere else it stays in the window.
import { appWindow } from '../../host/framework';

export async function setShowFullScreen(on: boolean): Promise<void> {
  try {
    await appWindow.setFullscreen(on);
  } catch {
    // Outside the desktop host or refused: the show keeps the window's size.
  }
}

export function encodePng(picture: {
  width: number;
  height: number;
  pixels: Uint8Array;
  palette?: ReadonlyArray<readonly [number, number, number]> | null;
  level?: number;
}): Buffer;

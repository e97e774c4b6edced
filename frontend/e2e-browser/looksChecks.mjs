// Page-side helpers of the template-look specs; each runs inside the browser.

/** Leaves only the decoration layer of every slide stage visible. */
export function decorationOnly() {
  const style = document.createElement('style');
  style.textContent =
    '.deck-stage > :not(.deck-deco) { visibility: hidden !important; }' +
    '.deck-stage::before, .deck-stage::after { visibility: hidden !important; }';
  document.head.append(style);
}

/**
 * Counts the pixels of a PNG (base64) within a small distance of any of the colours: in the whole
 * picture and in its middle fifth (40 % to 60 % across and down).
 */
export async function countColourPixels({ png, colours }) {
  const img = new Image();
  img.src = 'data:image/png;base64,' + png;
  await img.decode();
  const canvas = document.createElement('canvas');
  canvas.width = img.naturalWidth;
  canvas.height = img.naturalHeight;
  const ctx = canvas.getContext('2d');
  ctx.drawImage(img, 0, 0);
  const { data, width, height } = ctx.getImageData(0, 0, canvas.width, canvas.height);
  const targets = colours.map((hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)));
  let all = 0;
  let middle = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const o = (y * width + x) * 4;
      const near = targets.some((t) => Math.abs(data[o] - t[0]) + Math.abs(data[o + 1] - t[1]) + Math.abs(data[o + 2] - t[2]) < 30);
      if (!near) continue;
      all++;
      if (x > width * 0.4 && x < width * 0.6 && y > height * 0.4 && y < height * 0.6) middle++;
    }
  }
  return { all, middle };
}

// A small paletted raster with the few filled shapes the empty-state scenes are drawn from.
// Shapes are tested per pixel centre, so edges are crisp: the pictures are flat drawings.

export class IndexedImage {
  constructor(width, height, background = 0) {
    this.width = width;
    this.height = height;
    this.pixels = new Uint8Array(width * height).fill(background);
  }

  /** Fills every pixel whose centre passes `inside(x, y)` within the box [x0, x1) x [y0, y1). */
  fillWhere(x0, y0, x1, y1, colour, inside) {
    const left = Math.max(0, Math.floor(x0));
    const top = Math.max(0, Math.floor(y0));
    const right = Math.min(this.width, Math.ceil(x1));
    const bottom = Math.min(this.height, Math.ceil(y1));
    for (let y = top; y < bottom; y++) {
      for (let x = left; x < right; x++) {
        if (inside(x + 0.5, y + 0.5)) this.pixels[y * this.width + x] = colour;
      }
    }
  }

  rect(x, y, w, h, colour, radius = 0) {
    const r = Math.min(radius, w / 2, h / 2);
    this.fillWhere(x, y, x + w, y + h, colour, (px, py) => {
      if (px < x || px >= x + w || py < y || py >= y + h) return false;
      if (r <= 0) return true;
      const cx = Math.min(Math.max(px, x + r), x + w - r);
      const cy = Math.min(Math.max(py, y + r), y + h - r);
      return (px - cx) ** 2 + (py - cy) ** 2 <= r * r;
    });
  }

  ellipse(cx, cy, rx, ry, colour) {
    this.fillWhere(cx - rx, cy - ry, cx + rx, cy + ry, colour, (px, py) => ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1);
  }

  circle(cx, cy, r, colour) {
    this.ellipse(cx, cy, r, r, colour);
  }

  ring(cx, cy, r, width, colour) {
    const inner = Math.max(0, r - width);
    this.fillWhere(cx - r, cy - r, cx + r, cy + r, colour, (px, py) => {
      const d = (px - cx) ** 2 + (py - cy) ** 2;
      return d <= r * r && d >= inner * inner;
    });
  }

  /** A stroke of `width` between two points with round ends. */
  line(x0, y0, x1, y1, width, colour) {
    const half = width / 2;
    const dx = x1 - x0;
    const dy = y1 - y0;
    const length2 = dx * dx + dy * dy || 1;
    this.fillWhere(Math.min(x0, x1) - half, Math.min(y0, y1) - half, Math.max(x0, x1) + half, Math.max(y0, y1) + half, colour, (px, py) => {
      const t = Math.max(0, Math.min(1, ((px - x0) * dx + (py - y0) * dy) / length2));
      return (px - x0 - t * dx) ** 2 + (py - y0 - t * dy) ** 2 <= half * half;
    });
  }

  /** A filled polygon (even-odd rule) through the points [[x, y], ...]. */
  polygon(points, colour) {
    const xs = points.map((p) => p[0]);
    const ys = points.map((p) => p[1]);
    this.fillWhere(Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys), colour, (px, py) => {
      let inside = false;
      for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
        const [xi, yi] = points[i];
        const [xj, yj] = points[j];
        if (yi > py !== yj > py && px < ((xj - xi) * (py - yi)) / (yj - yi) + xi) inside = !inside;
      }
      return inside;
    });
  }
}

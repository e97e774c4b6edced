// The 16 empty-state scenes as flat drawings on a 240 x 200 raster. Each scene draws one frame for
// a phase t in [0, 1); colours are palette slots, so one drawing serves the light and dark sets.

export const C = {
  clear: 0,
  blob: 1,
  card: 2,
  ink: 3,
  key: 4,
  keyLight: 5,
  line: 6,
  blue: 7,
  green: 8,
  rose: 9,
  shadow: 10,
  white: 11,
};

// Slot order matches C.
export const palettes = {
  light: ['#faf6ef', '#f6e9d3', '#ffffff', '#3a3127', '#f08c00', '#ffcc47', '#dccfbb', '#7aa2c8', '#5fae7a', '#e0735f', '#eadcc6', '#fffaf0'],
  dark: ['#16130f', '#2b2219', '#3a3027', '#eee6db', '#ffb52e', '#ffd27a', '#5e5143', '#6f95bd', '#63b27f', '#e58370', '#1d1813', '#fff3dc'],
};

const wave = (t, shift = 0) => Math.sin(2 * Math.PI * (t + shift));

/** A card with a shadow and an ink outline. */
function card(img, x, y, w, h, fill = C.card, radius = 10) {
  img.rect(x + 3, y + 5, w, h, C.shadow, radius);
  img.rect(x - 2, y - 2, w + 4, h + 4, C.ink, radius + 2);
  img.rect(x, y, w, h, fill, radius);
}

function textLines(img, x, y, widths, gap = 10, colour = C.line) {
  widths.forEach((w, i) => img.rect(x, y + i * gap, w, 5, colour, 2.5));
}

function sparkle(img, x, y, size, colour) {
  img.polygon([[x, y - size], [x + size * 0.3, y - size * 0.3], [x + size, y], [x + size * 0.3, y + size * 0.3], [x, y + size], [x - size * 0.3, y + size * 0.3], [x - size, y], [x - size * 0.3, y - size * 0.3]], colour);
}

export const scenes = {
  projects(img, t) {
    const lift = wave(t) * 3;
    [0, 1, 2].forEach((col) => {
      const x = 44 + col * 54;
      card(img, x, 48, 46, 104, C.card, 8);
      img.rect(x + 6, 56, 26, 5, col === 1 ? C.key : C.line, 2.5);
      const n = 3 - col;
      for (let i = 0; i < n; i++) img.rect(x + 6, 70 + i * 24 + (col === 1 && i === 0 ? lift : 0), 34, 18, i === 0 && col === 1 ? C.keyLight : C.blob, 4);
    });
  },
  notifications(img, t) {
    const swing = wave(t) * 5;
    const cx = 120 + swing;
    img.rect(cx - 4, 44, 8, 10, C.ink, 3);
    img.polygon([[cx - 34, 130], [cx - 26, 76], [cx - 14, 58], [cx + 14, 58], [cx + 26, 76], [cx + 34, 130]], C.ink);
    img.polygon([[cx - 29, 126], [cx - 22, 79], [cx - 11, 63], [cx + 11, 63], [cx + 22, 79], [cx + 29, 126]], C.keyLight);
    img.rect(cx - 42, 126, 84, 10, C.ink, 5);
    img.circle(cx - swing * 0.6, 146, 9, C.ink);
    img.circle(cx - swing * 0.6, 146, 6, C.key);
    img.circle(150, 62, 11, C.rose);
  },
  payments(img, t) {
    const slide = wave(t) * 4;
    card(img, 52, 70 + slide, 120, 76, C.blue, 10);
    card(img, 70, 56 - slide, 120, 76, C.card, 10);
    img.rect(70, 72 - slide, 120, 12, C.ink, 0);
    img.rect(84, 96 - slide, 22, 16, C.keyLight, 3);
    textLines(img, 84, 120 - slide, [60, 36], 8);
  },
  inbox(img, t) {
    const drop = ((t * 2) % 1) * 30;
    card(img, 62, 96, 116, 56, C.card, 10);
    img.polygon([[62, 112], [92, 112], [100, 126], [140, 126], [148, 112], [178, 112], [178, 116], [150, 116], [142, 130], [98, 130], [90, 116], [62, 116]], C.ink);
    card(img, 92, 34 + drop, 56, 36, C.keyLight, 4);
    img.line(94, 38 + drop, 120, 56 + drop, 3, C.ink);
    img.line(146, 38 + drop, 120, 56 + drop, 3, C.ink);
  },
  search(img, t) {
    const dx = wave(t) * 10;
    const dy = wave(t, 0.25) * 6;
    card(img, 52, 50, 104, 100, C.card, 8);
    textLines(img, 64, 64, [70, 56, 76, 48, 64, 40], 12);
    img.line(130 + dx, 116 + dy, 168 + dx, 152 + dy, 12, C.ink);
    img.ring(126 + dx, 104 + dy, 27, 8, C.ink);
    img.circle(126 + dx, 104 + dy, 19, C.keyLight);
  },
  files(img, t) {
    const peek = (wave(t) + 1) * 5;
    img.rect(58, 56, 50, 20, C.key, 6);
    card(img, 58, 66, 124, 80, C.key, 8);
    card(img, 74, 54 - peek, 92, 60, C.card, 4);
    textLines(img, 86, 66 - peek, [60, 48, 66], 10);
    img.rect(56, 84, 128, 66, C.keyLight, 8);
    img.rect(56, 84, 128, 4, C.ink, 0);
  },
  calendar(img, t) {
    const pick = Math.floor(t * 4);
    card(img, 56, 52, 128, 104, C.card, 10);
    img.rect(56, 52, 128, 24, C.key, 10);
    img.rect(56, 66, 128, 10, C.key, 0);
    img.rect(80, 42, 8, 20, C.ink, 4);
    img.rect(152, 42, 8, 20, C.ink, 4);
    for (let row = 0; row < 3; row++)
      for (let col = 0; col < 5; col++) {
        const index = row * 5 + col;
        img.rect(66 + col * 22, 86 + row * 22, 16, 14, index === 6 + pick ? C.keyLight : C.blob, 3);
      }
  },
  analytics(img, t) {
    card(img, 46, 44, 148, 112, C.card, 10);
    const heights = [30, 52, 40, 70, 58];
    heights.forEach((h, i) => {
      const grow = h * (0.75 + 0.25 * (wave(t, i * 0.15) + 1) / 2);
      img.rect(62 + i * 24, 140 - grow, 16, grow, i === 3 ? C.key : C.blue, 3);
    });
    img.rect(58, 140, 124, 3, C.ink, 1.5);
  },
  document(img, t) {
    const lift = wave(t) * 3;
    card(img, 80, 42 + lift, 80, 110, C.card, 6);
    img.polygon([[140, 40 + lift], [162, 62 + lift], [140, 62 + lift]], C.blob);
    textLines(img, 92, 74 + lift, [56, 48, 56, 36, 52, 44], 11);
    img.rect(92, 58 + lift, 30, 7, C.key, 3.5);
    sparkle(img, 60, 60 - lift, 7, C.keyLight);
  },
  media(img, t) {
    const sun = wave(t) * 3;
    card(img, 54, 52, 132, 96, C.card, 10);
    img.rect(64, 62, 112, 76, C.blue, 6);
    img.circle(150, 84 + sun, 11, C.keyLight);
    img.polygon([[64, 138], [100, 96], [126, 124], [142, 110], [176, 138]], C.green);
  },
  people(img, t) {
    const nod = wave(t) * 3;
    const person = (x, colour, shift) => {
      img.circle(x, 78 + shift, 18, C.ink);
      img.circle(x, 78 + shift, 15, colour);
      img.rect(x - 30, 104, 60, 44, C.ink, 22);
      img.rect(x - 27, 107, 54, 41, colour, 20);
    };
    person(94, C.blue, nod);
    person(146, C.keyLight, -nod);
  },
  tasks(img, t) {
    const done = Math.floor(t * 4);
    card(img, 60, 44, 120, 112, C.card, 10);
    for (let i = 0; i < 4; i++) {
      const y = 60 + i * 24;
      img.rect(72, y, 14, 14, C.ink, 4);
      img.rect(74, y + 2, 10, 10, i < done ? C.green : C.card, 3);
      img.rect(94, y + 4, i === 2 ? 50 : 70, 6, C.line, 3);
    }
  },
  favorites(img, t) {
    const pulse = 1 + wave(t) * 0.08;
    const star = (r) => Array.from({ length: 10 }, (_, i) => {
      const angle = -Math.PI / 2 + (i * Math.PI) / 5;
      const radius = i % 2 === 0 ? r : r * 0.45;
      return [120 + Math.cos(angle) * radius, 102 + Math.sin(angle) * radius];
    });
    img.polygon(star(56 * pulse), C.ink);
    img.polygon(star(49 * pulse), C.keyLight);
    sparkle(img, 178, 60, 6 * pulse, C.key);
  },
  deploy(img, t) {
    const rise = wave(t) * 5;
    const flame = (wave(t * 3) + 1) * 4;
    img.polygon([[120, 150 + rise + flame], [108, 132 + rise], [132, 132 + rise]], C.key);
    img.polygon([[96, 132 + rise], [104, 104 + rise], [104, 132 + rise]], C.rose);
    img.polygon([[144, 132 + rise], [136, 104 + rise], [136, 132 + rise]], C.rose);
    img.rect(102, 70 + rise, 36, 66, C.ink, 14);
    img.ellipse(120, 78 + rise, 16, 34, C.card);
    img.circle(120, 92 + rise, 8, C.blue);
  },
  trash(img, t) {
    const lid = Math.max(0, wave(t)) * 10;
    img.rect(78, 64 - lid, 84, 10, C.ink, 5);
    img.rect(108, 56 - lid, 24, 10, C.ink, 4);
    img.polygon([[82, 80], [158, 80], [150, 150], [90, 150]], C.ink);
    img.polygon([[87, 84], [153, 84], [146, 146], [94, 146]], C.card);
    [104, 120, 136].forEach((x) => img.rect(x - 2, 94, 5, 44, C.line, 2.5));
  },
  links(img, t) {
    const gap = wave(t) * 4;
    img.ring(96 - gap, 100, 26, 9, C.ink);
    img.ring(144 + gap, 100, 26, 9, C.key);
    img.line(106, 100, 134, 100, 8, C.ink);
  },
};

/** Background of every scene: a soft blob and a few seeded sparkles that twinkle. */
export function drawBackdrop(img, t, sparkles) {
  img.ellipse(120, 106, 100, 80, C.blob);
  for (const s of sparkles) {
    const on = Math.sin(2 * Math.PI * (t + s.phase)) > -0.2;
    if (on) sparkle(img, s.x, s.y, s.size, s.colour);
  }
}

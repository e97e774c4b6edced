/*
 * Turns a text into pixels by hashing it, seeding small random generators with the hash and
 * computing one colour per pixel in row order. The photo path draws palette, composition and
 * shapes, builds noise grids and column tables, then mixes sky, ground and accent colours. The
 * avatar path draws body proportions, then layers body, eyes and mouth by signed distance. Draws
 * come from shared sequences, so adding, removing or reordering one changes what follows it.
 */
#include "platform/photo_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace tessaron::platform {

namespace {

constexpr float kPi = 3.14159265358979f;

// 32-bit FNV-1a: the multiply relies on unsigned wraparound, and the cast to uint8_t keeps bytes
// above 127 from sign-extending into the upper bits.
std::uint32_t hash_text(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (const char c : text) {
    h ^= std::uint8_t(c);
    h *= 16777619u;
  }
  return h;
}

// A 0..1 source from a 32-bit seed (mulberry32), the same sequence as the page's data generators.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint32_t seed) : state_(seed) {}
  float operator()() {
    state_ += 0x6d2b79f5u;
    std::uint32_t t = state_;
    t = (t ^ (t >> 15)) * (t | 1u);
    t ^= t + (t ^ (t >> 7)) * (t | 61u);
    // Rounding to float can lift the highest results to exactly 1, so code that turns a draw into
    // an index needs a cap.
    return float(double(t ^ (t >> 14)) / 4294967296.0);
  }

 private:
  std::uint32_t state_;
};

struct Rgb {
  float r, g, b;
};

// Hue is in turns, and the double fmod brings negative or large values into 0..1, so callers may
// add offsets freely. With h 0, s 1 and l 0.5, q is 1 and p is 0, which gives red 255 and about 0
// for the others.
Rgb hsl_to_rgb(float h, float s, float l) {
  h = std::fmod(std::fmod(h, 1.0f) + 1.0f, 1.0f);
  const float q = l < 0.5f ? l * (1 + s) : l + s - l * s;
  const float p = 2 * l - q;
  auto f = [&](float t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0f / 6) return p + (q - p) * 6 * t;
    if (t < 0.5f) return q;
    if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
    return p;
  };
  return {f(h + 1.0f / 3) * 255, f(h) * 255, f(h - 1.0f / 3) * 255};
}

// Smooth value noise on a coarse lattice, sampled in unit coordinates. Whole pictures sample it on
// a pixel grid, so the lattice cell and blend weight of each column and row are worked out once.
class ValueNoise {
 public:
  struct Axis {
    std::vector<int> cell;
    std::vector<float> weight;
  };
  // Two extra lattice lines keep the right and lower neighbours in range: 5 cells make a 7 by 7
  // grid, taking 49 draws from the caller's generator.
  ValueNoise(SeededRandom& random, int cells) : cells_(cells), size_(cells + 2), grid_(std::size_t(size_ * size_)) {
    for (auto& v : grid_) v = random();
  }
  // Cells and weights of `count` samples at i / count * stretch.
  Axis axis(int count, float stretch = 1) const {
    Axis a{std::vector<int>(std::size_t(count)), std::vector<float>(std::size_t(count))};
    for (int i = 0; i < count; i++) {
      // With 5 cells and 10 samples, sample 3 lies at 1.5: cell 1, weight 0.5. Smoothing flattens
      // the slope at lattice points so cell borders do not show.
      const float g = float(i) / float(count) * stretch * float(cells_);
      const int c = int(g);
      a.cell[std::size_t(i)] = std::min(size_ - 2, c);
      a.weight[std::size_t(i)] = c > size_ - 2 ? 1.0f : smooth(g - float(c));
    }
    return a;
  }
  // Blends four neighbouring lattice values, first across x in two rows, then down y. Both axes
  // must come from an instance with the same cell count, since their cells index this grid
  // directly.
  float at(const Axis& xs, const Axis& ys, int px, int py) const {
    const float* row = &grid_[std::size_t(ys.cell[std::size_t(py)] * size_ + xs.cell[std::size_t(px)])];
    const float fx = xs.weight[std::size_t(px)], fy = ys.weight[std::size_t(py)];
    const float top = row[0] + (row[1] - row[0]) * fx;
    const float bottom = row[size_] + (row[size_ + 1] - row[size_]) * fx;
    return top + (bottom - top) * fy;
  }

 private:
  static float smooth(float t) { return t * t * (3 - 2 * t); }
  int cells_;
  int size_;
  std::vector<float> grid_;
};

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }
// Clamps before the cast, as converting a float outside the byte range is undefined; the fraction
// is cut off, so 254.9 becomes 254.
std::uint8_t to_byte(float v) { return std::uint8_t(std::min(255.0f, std::max(0.0f, v))); }
// Soft edges, as out-of-focus shapes in a photo.
float soft_edge(float d, float softness) { return clamp01((1 - d) / softness); }

enum class Composition { Ridges, Bokeh, Blocks, Subject, Waves };

// One set of random values serves different scenes: Bokeh uses x, y, r and tone, Blocks x, w, h
// and tone, Ridges and Waves only phase, and Subject only the first x.
struct Shape {
  float x, y, r, w, h, phase, tone;
};

}  // namespace

RgbPicture draw_stand_in_photo(std::string_view photo_id, int width, int height) {
  RgbPicture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 3)};
  if (width <= 0 || height <= 0) return picture;

  // The palette and the scene both come from the id, so a photo looks the same wherever it is used.
  SeededRandom palette(hash_text(photo_id) ^ 0x5bd1e995u);
  SeededRandom scene_random(hash_text(photo_id));
  const float hue = palette() + (scene_random() - 0.5f) * 0.12f;
  const float brightness = 0.22f + scene_random() * 0.5f;
  const float accent_hue = hue + 0.08f + palette() * 0.4f;
  const float saturation = 0.25f + palette() * 0.45f;
  // A draw of 0.7 gives 3, Subject; the cap covers a draw of exactly 1.
  const auto composition = Composition(std::min(4, int(scene_random() * 5)));

  SeededRandom random(hash_text(std::string(photo_id) + "/scene"));
  // The grids are filled in declaration order from one generator, and the later accent, horizon
  // and shape draws continue that sequence.
  const ValueNoise clouds(random, 5), detail(random, 17), texture(random, 160);
  const Rgb sky = hsl_to_rgb(hue, saturation, std::min(0.92f, brightness + 0.3f));
  const Rgb ground = hsl_to_rgb(hue + 0.04f, saturation * 0.9f, brightness * 0.55f);
  const Rgb accent = hsl_to_rgb(accent_hue, std::min(1.0f, saturation + 0.3f), 0.35f + random() * 0.4f);
  const float horizon = 0.45f + random() * 0.3f;

  // Shapes in unit coordinates so every size shows the same picture.
  std::vector<Shape> shapes(3 + std::size_t(random() * 6));
  // At least three shapes exist because the ridges read the phases of the first three. Braces
  // evaluate the draws left to right, which keeps the fields repeatable.
  for (auto& s : shapes)
    s = {random(), random(), 0.04f + random() * 0.22f, 0.05f + random() * 0.25f, 0.15f + random() * 0.6f,
         random() * 2 * kPi, 0.5f + random() * 0.5f};
  const float aspect = float(width) / float(height);
  // Grain has its own generator, advanced once per pixel in row order, so skipping a pixel would
  // shift the grain after it.
  SeededRandom grain_random(hash_text(std::string(photo_id) + "/scene") ^ 0x9e3779b9u);
  const float subject_x = 0.3f + shapes[0].x * 0.4f;

  // What depends on the column alone is worked out once per column.
  const auto clouds_x = clouds.axis(width), clouds_y = clouds.axis(height);
  const auto detail_x = detail.axis(width), detail_y = detail.axis(height), ridge_y = detail.axis(height, 0.2f);
  const auto texture_x = texture.axis(width), texture_y = texture.axis(height);
  const auto columns = std::size_t(width);
  std::vector<float> column_a(columns), column_b(columns), column_c(columns);
  for (int px = 0; px < width; px++) {
    const float x = float(px) / float(width);
    const auto i = std::size_t(px);
    if (composition == Composition::Ridges) {
      column_a[i] = std::sin(x * 4 + shapes[0].phase) * 0.05f;
      column_b[i] = std::sin(x * 7 + shapes[1].phase) * 0.05f;
      column_c[i] = std::sin(x * 10 + shapes[2].phase) * 0.05f;
    } else if (composition == Composition::Blocks) {
      column_a[i] = std::sin(x * 220) > 0 ? 1.0f : 0.0f;
    }
  }

  std::uint8_t* out = picture.pixels.data();
  for (int py = 0; py < height; py++) {
    const float y = float(py) / float(height);
    // Sky turns into ground over half the picture height: t is 0 at 0.25 above the horizon, 0.5 on
    // it and 1 at 0.25 below.
    const float t = clamp01((y - horizon + 0.25f) / 0.5f);
    const Rgb base{sky.r + (ground.r - sky.r) * t, sky.g + (ground.g - sky.g) * t, sky.b + (ground.b - sky.b) * t};
    const float window_row = std::sin(y * 140) > 0.6f ? 0.12f : 0.0f;
    const float wave_bend = std::sin(y * 7) * 1.5f;
    const float vy = y - 0.45f;
    for (int px = 0; px < width; px++) {
      const float x = float(px) / float(width);
      const auto col = std::size_t(px);
      float mix = 0;
      switch (composition) {
        case Composition::Ridges: {
          const float wobble = (detail.at(detail_x, ridge_y, px, py) - 0.5f) * 0.08f;
          const float ridges[3] = {column_a[col], column_b[col], column_c[col]};
          for (int i = 0; i < 3; i++) {
            // y grows downward, so the edge term is 0 above the ridge line and 1 from 0.02 below
            // it; 0.01 below gives 0.5. Lower ridges weigh more, and max lets the strongest win.
            const float ridge = horizon - 0.12f + float(i) * 0.09f + ridges[i] + wobble;
            mix = std::max(mix, soft_edge((ridge - y) / 0.02f + 1, 1) * (0.35f + float(i) * 0.2f));
          }
          break;
        }
        case Composition::Bokeh:
          for (const auto& s : shapes) {
            const float dx = (x - s.x) * aspect, dy = y - s.y;
            // Comparing squares skips the root for pixels at 1.05 radii or more, where soft_edge
            // would give 0 anyway.
            if (dx * dx + dy * dy >= 1.1025f * s.r * s.r) continue;
            const float d = std::sqrt(dx * dx + dy * dy) / s.r;
            mix = std::max(mix, soft_edge(d, 0.08f) * (1 - d * d * 0.6f) * s.tone);
          }
          break;
        case Composition::Blocks: {
          // Rows of windows give the blocks a building's rhythm.
          const float windows = window_row * column_a[col];
          for (const auto& s : shapes) {
            // The first term limits the width; the second starts the block at its top and leaves
            // it open to the bottom edge: with h 0.4 it begins at y 0.6 and is full from 0.61.
            const float inside = std::min(soft_edge(std::fabs(x - s.x) / (s.w / 2), 0.04f), soft_edge((1 - s.h - y) / 0.01f + 1, 1));
            mix = std::max(mix, inside * (s.tone * 0.9f - windows));
          }
          break;
        }
        case Composition::Subject: {
          const float dx = (x - subject_x) * aspect;
          const float hy = y - 0.38f, bx = dx / 1.6f, by = (y - 0.95f) / 1.1f;
          const float head = std::sqrt(dx * dx + hy * hy) / 0.12f;
          const float body = std::sqrt(bx * bx + by * by) / 0.3f;
          const float d = std::min(head, body);
          // Both distances are 1 on the outline, and the smaller one joins head and body. The
          // second term is a halo, 0.25 at the outline and gone at d 1.5.
          mix = std::max(soft_edge(d, 0.06f) * 0.85f, std::max(0.0f, 0.25f - (d - 1) * 0.5f));
          break;
        }
        case Composition::Waves: {
          const float wave = std::sin(x * 9 + shapes[0].phase + wave_bend) * 0.5f + 0.5f;
          // Rises from 0 to 1 between 0.04 above the horizon and 0.04 below it, so waves keep a
          // quarter of their strength above.
          const float below = clamp01((y - horizon) / 0.08f + 0.5f);
          mix = wave * (0.15f + 0.45f * below);
          break;
        }
      }
      const float r = base.r + (accent.r - base.r) * mix;
      const float g = base.g + (accent.g - base.g) * mix;
      const float b = base.b + (accent.b - base.b) * mix;
      const float vx = x - 0.5f;
      // Added equally to the three channels, so it changes brightness: clouds give up to 23 either
      // way, detail 7, and the last term 18 near the centre, fading outward.
      const float light = (clouds.at(clouds_x, clouds_y, px, py) - 0.5f) * 46 + (detail.at(detail_x, detail_y, px, py) - 0.5f) * 14 +
                          (1 - std::sqrt(vx * vx + vy * vy) * 0.9f) * 18;
      const float grain = (grain_random() - 0.5f) * 7 + (texture.at(texture_x, texture_y, px, py) - 0.5f) * 22;
      out[0] = to_byte(r + light + grain);
      out[1] = to_byte(g + light + grain);
      out[2] = to_byte(b + light + grain);
      out += 3;
    }
  }
  return picture;
}

namespace {

// The swatches of the avatar colour ids c00..c23, in order.
constexpr std::array<std::uint32_t, 24> kAvatarSwatches = {
    0xe74040, 0xe76740, 0xe78940, 0xe7aa40, 0xd1ac1a, 0xb2d11a, 0x66d11a, 0x1ad138, 0x1ad175, 0x1ad1ac, 0x1acbd1, 0x40bbe7,
    0x4099e7, 0x4072e7, 0x404ce7, 0x5c40e7, 0x8340e7, 0xaa40e7, 0xd140e7, 0xe740d7, 0xe740b0, 0xe74089, 0xe74067, 0xe7404e};

// An index outside the table takes the nearest end, so -1 gives entry 0 and 30 gives entry 23.
Rgb swatch(int index) {
  const std::uint32_t c = kAvatarSwatches[std::size_t(std::clamp(index, 0, int(kAvatarSwatches.size()) - 1))];
  return {float((c >> 16) & 0xff), float((c >> 8) & 0xff), float(c & 0xff)};
}

Rgb blend(Rgb under, Rgb over, float amount) {
  return {under.r + (over.r - under.r) * amount, under.g + (over.g - under.g) * amount, under.b + (over.b - under.b) * amount};
}

// Coverage of a pixel by a shape whose signed distance (in pixels) is d: one pixel of anti-aliasing.
float coverage(float d) { return clamp01(0.5f - d); }

}  // namespace

// A size of 0 gives an empty picture. The shape text alone decides the silhouette; colour and
// expression consume no random draws, so changing them keeps the body.
RgbPicture draw_avatar(std::string_view shape, int color_index, std::string_view expression, int size) {
  RgbPicture picture{size, size, std::vector<std::uint8_t>(std::size_t(size) * std::size_t(size) * 3)};
  if (size <= 0) return picture;
  // The shape name sets the silhouette: how square the body is, how wide, and its ears or leaves.
  SeededRandom random(hash_text(shape));
  const float squareness = 2.0f + random() * 2.5f;
  const float half_width = 0.27f + random() * 0.08f;
  const float half_height = 0.25f + random() * 0.08f;
  const int bumps = int(random() * 3);  // none, two ears, or a leaf on top
  const float bump_size = 0.07f + random() * 0.05f;
  const Rgb body = swatch(color_index);
  const Rgb backdrop = blend(body, {255, 255, 255}, 0.82f);
  const Rgb shade = blend(body, {0, 0, 0}, 0.25f);
  const Rgb ink = {40, 36, 48};
  const Rgb white = {255, 255, 255};
  const float look = expression == "left" ? -0.025f : expression == "right" ? 0.025f : 0.0f;
  const bool happy = expression == "happy";
  const float scale = float(size);
  const float cy = 0.56f;

  std::uint8_t* out = picture.pixels.data();
  for (int py = 0; py < size; py++) {
    const float y = (float(py) + 0.5f) / scale;
    for (int px = 0; px < size; px++) {
      const float x = (float(px) + 0.5f) / scale;
      Rgb color = backdrop;
      // Body: a superellipse, its distance to the edge approximated in pixels.
      const float ux = std::fabs(x - 0.5f) / half_width, uy = std::fabs(y - cy) / half_height;
      // norm is 1 on the outline. With half sizes 0.3 and 0.25 and size 100, a norm of 1.1 counts
      // as 0.1 * 0.25 * 100 = 2.5 pixels outside.
      const float norm = std::pow(std::pow(ux, squareness) + std::pow(uy, squareness), 1.0f / squareness);
      float body_d = (norm - 1) * std::min(half_width, half_height) * scale;
      if (bumps == 1) {
        for (const float side : {-1.0f, 1.0f}) {
          const float ex = 0.5f + side * half_width * 0.6f, ey = cy - half_height * 0.95f;
          // Taking the minimum of the distances joins each ear to the body as one silhouette
          // without a seam.
          body_d = std::min(body_d, (std::hypot(x - ex, y - ey) - bump_size) * scale);
        }
      } else if (bumps == 2) {
        const float lx = (x - 0.5f - bump_size * 0.5f) / (bump_size * 1.2f), ly = (y - (cy - half_height - bump_size * 0.2f)) / (bump_size * 0.6f);
        body_d = std::min(body_d, (std::sqrt(lx * lx + ly * ly) - 1) * bump_size * 0.6f * scale);
      }
      color = blend(color, blend(body, shade, clamp01((y - cy) / half_height * 0.6f)), coverage(body_d));
      // Eyes, looking ahead or to one side.
      for (const float side : {-1.0f, 1.0f}) {
        const float ex = 0.5f + side * 0.085f, ey = cy - 0.04f;
        // Dividing x by 0.8 narrows the white to radii of 0.04 by 0.05. The pupil goes on
        // afterwards, since later blends cover earlier ones.
        const float eye_d = (std::hypot((x - ex) / 0.8f, y - ey) - 0.05f) * scale;
        color = blend(color, white, coverage(eye_d));
        const float pupil_d = (std::hypot(x - ex - look, y - ey) - 0.026f) * scale;
        color = blend(color, ink, coverage(pupil_d));
      }
      // Mouth: a smile when happy, else a short straight line.
      float mouth_d;
      if (happy) {
        const float mx = x - 0.5f, my = y - (cy + 0.03f);
        // The distance to a circle of radius 0.07, less half the line thickness. Only the half
        // below the mouth centre is used; above it, distances to the two arc ends give round tips.
        const float ring = std::fabs(std::hypot(mx, my) - 0.07f) - 0.011f;
        mouth_d = (my > 0.0f ? ring : std::hypot(std::fabs(mx) - 0.07f, my) - 0.011f) * scale;
      } else {
        const float mx = std::max(0.0f, std::fabs(x - 0.5f) - 0.045f), my = y - (cy + 0.09f);
        mouth_d = (std::hypot(mx, my) - 0.011f) * scale;
      }
      color = blend(color, ink, coverage(mouth_d));
      out[0] = to_byte(color.r);
      out[1] = to_byte(color.g);
      out[2] = to_byte(color.b);
      out += 3;
    }
  }
  return picture;
}

}  // namespace tessaron::platform

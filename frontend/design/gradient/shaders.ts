// The shading program. Denominators that a parameter can bring to zero are guarded, so no
// setting produces NaN pixels.

export const gradientVertexShader = `
attribute vec2 a_pos;
void main() {
  gl_Position = vec4(a_pos, 0.0, 1.0);
}
`;

const fragmentBody = `
precision highp float;

uniform sampler2D u_ramp;
uniform vec2 u_res;
uniform float u_time;
uniform float u_shift;
uniform vec4 u_p;
uniform float u_seed;
uniform float u_angle;
uniform vec2 u_center;
uniform float u_pn;
uniform vec3 u_pc[8];
uniform vec2 u_pp[8];
uniform float u_pr[8];
uniform vec3 u_bg;
uniform float u_oklab;
uniform float u_ln;
uniform vec3 u_lc[3];
uniform vec2 u_lp[3];
uniform vec2 u_lr[3];
uniform vec4 u_grade;
uniform float u_grain;
uniform float u_grainSize;
uniform float u_px;
uniform float u_warp;
uniform float u_warpScale;
uniform float u_aberr;
uniform float u_glass;
uniform float u_glassN;
uniform float u_vignette;
uniform float u_pixel;
uniform float u_post;
uniform float u_invert;
uniform float u_treat;
uniform float u_treatSize;
uniform float u_pat;
uniform vec3 u_patv;
uniform vec3 u_patColor;
uniform vec3 u_mouse;

const float TAU = 6.283185307179586;

float nz(float x) { return abs(x) < 1e-4 ? (x < 0.0 ? -1e-4 : 1e-4) : x; }

float sstep(float a, float b, float x) {
  float d = b - a;
  if (abs(d) < 1e-6) return x < a ? 0.0 : 1.0;
  float k = clamp((x - a) / d, 0.0, 1.0);
  return k * k * (3.0 - 2.0 * k);
}

float rnd(float x) { return floor(x + 0.5); }

vec2 rot(vec2 v, float a) {
  float c = cos(a); float s = sin(a);
  return vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}

float atan2s(float y, float x) {
  if (abs(x) < 1e-20 && abs(y) < 1e-20) return 0.0;
  return atan(y, x);
}

float upAngle(vec2 v) { return atan2s(v.x, -v.y); }

vec3 mod289(vec3 x) { return x - floor(x * (1.0 / 289.0)) * 289.0; }
vec2 mod289(vec2 x) { return x - floor(x * (1.0 / 289.0)) * 289.0; }
vec3 permute(vec3 x) { return mod289(((x * 34.0) + 1.0) * x); }

float noise(vec2 v) {
  const vec4 C = vec4(0.211324865405187, 0.366025403784439, -0.577350269189626, 0.024390243902439);
  vec2 i = floor(v + dot(v, C.yy));
  vec2 x0 = v - i + dot(i, C.xx);
  vec2 i1 = (x0.x > x0.y) ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
  vec4 x12 = x0.xyxy + C.xxzz;
  x12.xy -= i1;
  i = mod289(i);
  vec3 p = permute(permute(i.y + vec3(0.0, i1.y, 1.0)) + i.x + vec3(0.0, i1.x, 1.0));
  vec3 m = max(0.5 - vec3(dot(x0, x0), dot(x12.xy, x12.xy), dot(x12.zw, x12.zw)), 0.0);
  m = m * m;
  m = m * m;
  vec3 x = 2.0 * fract(p * C.www) - 1.0;
  vec3 h = abs(x) - 0.5;
  vec3 a0 = x - floor(x + 0.5);
  m *= 1.79284291400159 - 0.85373472095314 * (a0 * a0 + h * h);
  vec3 g;
  g.x = a0.x * x0.x + h.x * x0.y;
  g.yz = a0.yz * x12.xz + h.yz * x12.yw;
  return 130.0 * dot(m, g);
}

float fbm(vec2 v) {
  vec2 v1 = 2.02 * v + vec2(13.1, 7.7);
  vec2 v2 = 2.02 * v1 + vec2(13.1, 7.7);
  return (0.5 * noise(v) + 0.2 * noise(v1) + 0.08 * noise(v2)) / 0.78;
}

float hash(vec2 v) { return fract(sin(12.9898 * v.x + 78.233 * v.y) * 43758.5453); }
vec2 hash2(vec2 v) {
  return fract(sin(vec2(127.1 * v.x + 311.7 * v.y, 269.5 * v.x + 183.3 * v.y)) * 43758.5453);
}

float luma(vec3 c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

vec3 ramp(float t) {
  float t2 = t + u_shift;
  float t3 = 1.0 - abs(1.0 - mod(t2, 2.0));
  return texture2D(u_ramp, vec2((t3 * 255.0 + 0.5) / 256.0, 0.5)).rgb;
}

vec3 linToSrgb(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  vec3 lo = c * 12.92;
  vec3 hi = 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055;
  return vec3(c.r <= 0.0031308 ? lo.r : hi.r, c.g <= 0.0031308 ? lo.g : hi.g, c.b <= 0.0031308 ? lo.b : hi.b);
}

vec3 oklabToSrgb(vec3 c) {
  float l = c.x + 0.3963377774 * c.y + 0.2158037573 * c.z;
  float m = c.x - 0.1055613458 * c.y - 0.0638541728 * c.z;
  float s = c.x - 0.0894841775 * c.y - 1.291485548 * c.z;
  l = l * l * l; m = m * m * m; s = s * s * s;
  vec3 lin = vec3(
    4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
    -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
    -0.0041960863 * l - 0.7034186147 * m + 1.707614701 * s);
  return linToSrgb(lin);
}

vec3 meshColor(vec2 p, float asp) {
  vec3 sum = 0.12 * u_bg;
  float weight = 0.12;
  float T = u_time;
  for (int i = 0; i < 8; i++) {
    if (float(i) >= u_pn) break;
    float fi = float(i);
    vec2 o = 0.08 * vec2(sin(0.6 * T + 1.7 * fi) - sin(1.7 * fi), cos(0.5 * T + 2.3 * fi) - cos(2.3 * fi));
    vec2 v = vec2((p.x - u_pp[i].x - o.x) * asp, p.y - u_pp[i].y - o.y);
    float r = u_pr[i] * u_p.x;
    float k = exp(-dot(v, v) / max(r * r, 1e-8));
    sum += k * u_pc[i];
    weight += k;
  }
  vec3 c = sum / weight;
  return u_oklab > 0.5 ? oklabToSrgb(c) : c;
}

void voronoi(vec2 x, float jitter, out float f1, out float f2, out float id) {
  vec2 n = floor(x);
  vec2 r = fract(x);
  float b1 = 8.0;
  float b2 = 8.0;
  id = 0.0;
  for (int gy = -1; gy <= 1; gy++) {
    for (int gx = -1; gx <= 1; gx++) {
      vec2 g = vec2(float(gx), float(gy));
      vec2 pt = g + 0.5 + 0.5 * jitter * sin(0.4 * u_time + TAU * hash2(n + g));
      vec2 dv = pt - r;
      float d = dot(dv, dv);
      if (d < b1) { b2 = b1; b1 = d; id = hash(n + g); }
      else if (d < b2) { b2 = d; }
    }
  }
  f1 = sqrt(b1);
  f2 = sqrt(b2);
}

vec3 lookColor(vec2 p) {
  float W = u_res.x; float H = u_res.y; float asp = W / H;
  float T = u_time; float seed = u_seed; float th = u_angle;
  float A = u_p.x; float B = u_p.y; float C = u_p.z; float D = u_p.w;
  vec2 q = vec2((p.x - 0.5) * asp, p.y - 0.5);
  vec2 c = vec2((p.x - u_center.x) * asp, p.y - u_center.y);
  float t = 0.0;
  float sh = 1.0;
#if LOOK == 0
    vec2 d = vec2(sin(th), -cos(th));
    float L = abs(W * sin(th)) + abs(H * cos(th));
    t = ((p.x - 0.5) * W * d.x + (p.y - 0.5) * H * d.y) / max(L, 1e-6) + 0.5;
#elif LOOK == 1
    t = length(vec2((p.x - u_center.x) / max(A, 0.01), (p.y - u_center.y) / max(B, 0.01)));
#elif LOOK == 2
    vec2 v = vec2((p.x - u_center.x) * W, (p.y - u_center.y) * H);
    float a = fract((upAngle(v) - th) / TAU);
    t = fract(a * rnd(A));
    if (B > 0.5) t = 1.0 - abs(2.0 * t - 1.0);
#elif LOOK == 3
    return meshColor(p, asp);
#elif LOOK == 4
    vec2 g = 0.6 * A * q + 3.7 * seed;
    float tau = 0.08 * T;
    vec2 w = vec2(fbm(g + vec2(0.0, tau)), fbm(g + vec2(5.2, 1.3 - tau)));
    float n = fbm(g + 1.5 * B * w + vec2(1.7 + 0.5 * tau, 9.2));
    float k = 1.3 - C;
    t = sstep(-k, k, n);
#elif LOOK == 5
    vec2 v = A * rot(q, -th);
    float y = 1.6 * v.y + 0.45 * B * sin(2.0 * C * v.x + 0.5 * T + seed)
      + 0.25 * B * sin(4.3 * C * v.x - 0.35 * T + 1.7 * seed)
      + 0.4 * B * noise(vec2(0.8 * v.x + seed, 0.4 * v.y + 0.08 * T));
    t = 0.5 + 0.5 * sin(2.4 * y);
#elif LOOK == 6
    vec2 v = rot(q, -th);
    float x = A * v.x + 0.6 * C * sin(3.0 * v.y + 0.5 * T + seed) + 0.06 * T;
    t = sstep(0.5 - B / 2.0, 0.5 + B / 2.0, abs(2.0 * fract(x) - 1.0));
#elif LOOK == 7
    vec2 u = rot(p - 0.5, -th) + 0.5;
    float n = max(rnd(A), 1.0);
    float i = floor(n * u.x);
    float e = fract(n * u.x);
    float m = (i + 0.5) / n;
    float s;
    if (B < 0.5) s = 1.0 - abs(2.0 * m - 1.0);
    else if (B < 1.5) s = abs(2.0 * m - 1.0);
    else if (B < 2.5) s = 0.5 + 0.5 * sin(9.42 * m + 0.6 * T + seed);
    else s = 0.5 + 0.5 * noise(vec2(0.37 * i + seed, 0.15 * T));
    float h = C + (1.0 - C) * s;
    t = 1.0 - clamp((1.0 - u.y) / nz(h), 0.0, 1.0);
    sh = (1.0 - 0.4 * D * e) * (1.0 - 0.5 * D * (1.0 - sstep(0.0, 0.03, e)));
#elif LOOK == 8
    float d = length(c) + 0.15 * C * noise(3.0 * c + seed + 0.1 * T);
    t = sstep(0.5 - B / 2.0, 0.5 + B / 2.0, abs(2.0 * fract(A * d - 0.1 * T) - 1.0));
#elif LOOK == 9
    float x = A * q.x;
    float base = fbm(vec2(1.2 * x + seed, 0.05 * T));
    float cur = fbm(vec2(3.0 * x + 2.0 * base, 0.08 * T + 2.0 * seed));
    float y = 1.0 - p.y;
    float top = (0.45 + 0.3 * cur) * B;
    float z = max(y - 0.35 * top, 0.0) / nz(0.65 * top + 0.01);
    float v = sstep(0.0, 0.12, y) * exp(-z * z * 2.0 * C);
    v *= 0.55 + 0.45 * sstep(-0.4, 0.5, fbm(vec2(9.0 * x + seed, 0.6 * y + 0.1 * T)));
    t = clamp(v, 0.0, 1.0);
#elif LOOK == 10
    vec2 v = rot(c, -th);
    float e = abs(v.x);
    float w = e / nz(0.15 * A + 0.004);
    float core = exp(-w * w);
    float halo = exp(-e / nz(0.5 * B + 0.02));
    t = clamp(core + 0.55 * C * halo, 0.0, 1.0) * (0.7 + 0.3 * sstep(1.0, -1.0, v.y));
#elif LOOK == 11
    float r = length(c);
    vec2 u = c / max(r, 0.0001);
    float na = 0.5 + 0.5 * noise(A * u + seed + 0.08 * T);
    float nb = 0.5 + 0.5 * noise(2.7 * A * u - seed - 0.05 * T);
    float ray = pow(max(clamp(0.65 * na + 0.35 * nb, 0.0, 1.0), 1e-7), 1.0 + 5.0 * C);
    t = clamp(1.6 * ray * exp(-r / nz(B + 0.05)) + exp(-30.0 * r * r), 0.0, 1.0);
#elif LOOK == 12
    float n = 0.5 + 0.5 * fbm(A * q + seed + vec2(0.0, 0.05 * T));
    float x = B * n;
    t = (floor(x) + sstep(0.0, C, fract(x))) / nz(B);
#elif LOOK == 13
    float F = 0.0;
    float size = 0.09 * B;
    for (int i = 0; i < 8; i++) {
      float fi = float(i);
      if (fi >= A - 0.5) break;
      vec2 m = vec2(0.4 * asp * sin(0.37 * seed + 2.1 * fi + 0.3 * T * (1.0 + 0.13 * fi)),
                    0.4 * cos(0.21 * seed + 1.7 * fi + 0.25 * T));
      vec2 dv = q - m;
      F += size * size / (dot(dv, dv) + 0.0001);
    }
    t = (1.0 - C) * sstep(0.9, 1.1, F) + C * (1.0 - exp(-0.55 * F));
#elif LOOK == 14
    vec2 v = 3.0 * A * q;
    float S = sin(B * v.x + 0.4 * T + seed) + sin(1.3 * B * v.y - 0.3 * T) + sin(0.7 * (v.x + v.y) + 0.2 * T)
      + sin(1.5 * B * length(v + vec2(sin(0.2 * T), cos(0.3 * T))));
    t = 0.5 + 0.5 * sin(1.3 * S);
#elif LOOK == 15
    float f1; float f2; float id;
    voronoi(2.0 * A * q + seed, C, f1, f2, id);
    float e = sstep(0.0, 0.12, f2 - f1);
    sh = 1.0 + B * (0.45 + 0.55 * e - 1.0);
    t = clamp(id + 0.25 * (f1 - 0.4), 0.0, 1.0);
#elif LOOK == 16
    float r = length(c);
    float R = 0.5 * A;
    float g = exp(-max(r - R, 0.0) / nz(0.5 * B + 0.02));
    float edge = sstep(R - (0.2 - 0.196 * C), R, r);
    t = g * edge * (0.92 + 0.08 * noise(1.5 * c / max(r, 0.0001) + 0.1 * T + seed));
#elif LOOK == 17
    vec2 v = rot(c, -th);
    float r = length(v);
    float a = fract(upAngle(v) / TAU + 0.03 * T);
    float n = max(rnd(A), 1.0);
    float inner = 0.48 * B;
    float rr = (r - inner) / max(0.48 - inner, 0.001);
    if (rr >= 0.0 && rr < 1.0) {
      float x = n * rr;
      float len = C * (0.45 + 0.55 * (floor(x) + 1.0) / n);
      t = 1.0 - clamp(a / nz(len), 0.0, 1.0);
      sh = 1.0 - 0.4 * D * fract(x);
    } else {
      t = 0.0;
    }
#elif LOOK == 18
    float r = length(c);
    float a = atan2s(c.y, c.x) + A / nz(2.0 * r * (C + 0.2) + 0.3);
    t = 0.5 + 0.5 * sin(a * rnd(B) + 6.0 * C * r - 0.6 * T + 0.6 * noise(1.5 * c + seed));
#else
    float d = p.y + 0.5 * C * q.x * q.x - A;
    float glow = exp(-max(-d, 0.0) / nz(0.4 * B + 0.01));
    t = glow * (1.0 - sstep(-0.002, 0.004, d));
#endif
  return ramp(t) * sh;
}

float bayer2(vec2 v) { v = floor(v); return fract(v.x / 2.0 + 0.75 * v.y * v.y); }
float bayer4(vec2 v) { return 0.25 * bayer2(v / 2.0) + bayer2(v); }

void main() {
  vec2 res = u_res;
  float asp = res.x / res.y;
  float s = u_px;
  float T = u_time;
  vec2 f = gl_FragCoord.xy;

  float cell = max(u_pixel, abs(u_treat - 1.0) < 0.5 ? u_treatSize : 0.0) * s;
  vec2 fb = cell > 0.0 ? (floor(f / cell) + 0.5) * cell : f;
  vec2 uv = vec2(fb.x / res.x, 1.0 - fb.y / res.y);
  vec2 p = uv;
  float G = 1.0;

  if (u_glass > 0.0) {
    float N = u_glassN;
    float phi = fract(N * p.x);
    p.x += 3.0 * u_glass * (phi - 0.5) / N;
    G = 1.0 + u_glass * (0.2 * sstep(0.0, 0.12, phi) * (1.0 - sstep(0.12, 0.5, phi)) - 0.28 * sstep(0.7, 1.0, phi));
  }

  if (u_mouse.z != 0.0) {
    vec2 d = vec2((p.x - u_mouse.x) * asp, p.y - u_mouse.y);
    vec2 dir = normalize(d + vec2(0.00001));
    vec2 mv = u_mouse.z * 0.12 * exp(-14.0 * dot(d, d)) * dir;
    p += vec2(mv.x / asp, mv.y);
  }

  if (u_warp > 0.0) {
    vec2 w = vec2(uv.x * asp, uv.y) * u_warpScale + u_seed;
    p += 0.3 * u_warp * vec2(noise(w + vec2(0.0, 0.15 * T)), noise(w + vec2(40.9, 9.2 - 0.15 * T)));
  }

  vec3 col;
  if (u_aberr > 0.0) {
    vec2 o = (p - 0.5) * 0.08 * u_aberr;
    col = vec3(lookColor(p + o).r, lookColor(p).g, lookColor(p - o).b);
  } else {
    col = lookColor(p);
  }
  col *= G;

  for (int i = 0; i < 3; i++) {
    if (float(i) >= u_ln) break;
    vec2 d = vec2((uv.x - u_lp[i].x) * asp, uv.y - u_lp[i].y);
    float r = u_lr[i].x;
    float k = exp(-dot(d, d) / (r * r)) * u_lr[i].y;
    col = 1.0 - (1.0 - col) * (1.0 - clamp(u_lc[i] * k, 0.0, 1.0));
  }

  col *= exp2(u_grade.x);
  col = (col - 0.5) * u_grade.y + 0.5;
  float l0 = luma(col);
  col = l0 + (col - l0) * u_grade.z;
  if (u_grade.w != 0.0) {
    vec3 k = vec3(0.57735);
    float ca = cos(u_grade.w);
    col = col * ca + cross(k, col) * sin(u_grade.w) + k * dot(k, col) * (1.0 - ca);
  }
  col = clamp(col, 0.0, 1.0);

  if (u_post > 1.0) {
    float P = u_post - 1.0;
    col = floor(col * P + 0.5) / P;
  }

  float L = luma(col);

  if (abs(u_treat - 1.0) < 0.5) {
    vec2 g = fract(f / cell) - 0.5;
    float rho = 0.62 * sqrt(L) + 0.06;
    float a = 1.2 / cell;
    col = mix(0.06 * col, col, 1.0 - sstep(rho - a, rho + a, length(g)));
  } else if (abs(u_treat - 2.0) < 0.5) {
    float b = bayer4(f / max(1.0, floor(0.25 * u_treatSize * s)));
    col = floor(3.0 * col + b) / 3.0;
  } else if (abs(u_treat - 3.0) < 0.5) {
    float rows = max(2.0, 0.5 * u_treatSize * s);
    if (fract(f.y / rows) >= 0.5) col *= 0.62;
  } else if (abs(u_treat - 4.0) < 0.5) {
    float size = max(3.0, u_treatSize * s);
    float phi = 2.0 * abs(fract((f.x + f.y) * 0.7071 / size) - 0.5);
    float a = 1.5 / size;
    col = mix(0.05 * col, col, 1.0 - sstep(1.1 * L - a, 1.1 * L + a, phi));
  }

  if (u_pat > 0.5) {
    float size = u_patv.x * s;
    vec2 g = f / size;
    vec2 h = fract(g) - 0.5;
    float th = u_patv.z / 2.0;
    float a = 1.5 / size;
    float mask = 0.0;
    if (u_pat < 1.5) mask = 1.0 - sstep(th, th + a, min(abs(h.x), abs(h.y)));
    else if (u_pat < 2.5) mask = 1.0 - sstep(2.0 * th, 2.0 * th + a, length(h));
    else if (u_pat < 3.5) mask = 1.0 - sstep(th, th + a, abs(h.y));
    else if (u_pat < 4.5) mask = 1.0 - sstep(th, th + a, abs(h.x));
    else if (u_pat < 5.5) mask = 1.0 - sstep(th, th + a, abs(fract((g.x + g.y) * 0.7071) - 0.5));
    else if (u_pat < 6.5) {
      float d1 = max(abs(h.x) - th, abs(h.y) - 0.28);
      float d2 = max(abs(h.y) - th, abs(h.x) - 0.28);
      mask = 1.0 - sstep(0.0, a, min(d1, d2));
    } else if (u_pat < 7.5) mask = mod(floor(g.x) + floor(g.y), 2.0);
    else if (u_pat < 8.5) mask = 1.0 - sstep(th, th + a, abs(fract(g.y + 0.25 * sin(3.14159 * g.x)) - 0.5));
    else mask = 1.0 - sstep(th, th + a, abs(fract(length(f - res / 2.0) / size) - 0.5));
    col = mix(col, u_patColor, mask * u_patv.y);
  }

  col *= 1.0 - u_vignette * sstep(0.25, 0.85, length(uv - 0.5));

  float n = hash(floor(f / max(1.0, u_grainSize * s)) + 17.0 * u_seed);
  col += (n - 0.5) * (0.4 * u_grain + 0.006);

  col = clamp(col, 0.0, 1.0);
  if (u_invert > 0.5) col = 1.0 - col;
  gl_FragColor = vec4(col, 1.0);
}
`;

/**
 * The fragment program of one look (its number in the list of looks). Each look gets a program of
 * its own: one program branching over all looks runs many times slower in software rendering.
 */
export function gradientFragmentShader(look: number): string {
  const n = Number.isInteger(look) && look >= 0 && look <= 19 ? look : 0;
  return `#define LOOK ${n}\n${fragmentBody}`;
}

type UniformKind = '1f' | '2f' | '3f' | '4f' | '1fv' | '2fv' | '3fv';

/** How each frame input is handed to the program. */
export const gradientUniformKinds: Readonly<Record<string, UniformKind>> = {
  u_res: '2f', u_time: '1f', u_shift: '1f', u_p: '4f', u_seed: '1f', u_angle: '1f', u_center: '2f',
  u_pn: '1f', u_pc: '3fv', u_pp: '2fv', u_pr: '1fv', u_bg: '3f', u_oklab: '1f', u_ln: '1f', u_lc: '3fv', u_lp: '2fv',
  u_lr: '2fv', u_grade: '4f', u_grain: '1f', u_grainSize: '1f', u_px: '1f', u_warp: '1f', u_warpScale: '1f',
  u_aberr: '1f', u_glass: '1f', u_glassN: '1f', u_vignette: '1f', u_pixel: '1f', u_post: '1f', u_invert: '1f',
  u_treat: '1f', u_treatSize: '1f', u_pat: '1f', u_patv: '3f', u_patColor: '3f', u_mouse: '3f',
};

// Modes 0 to 10 and 12 and their building blocks. Every constant is part of
// the look; loops run in the order written because light adds up and
// solidDisc covers.
#include "visualizer/visual_scenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace velton {

namespace {

constexpr double kPi = std::numbers::pi;

// The per-cell scenes sweep a grid of cells; the cell's sines and hue are
// the cost, the light added per cell is one rect.
template <class Cell>
void forEachCell(const visualScene& s, int step, Cell&& cell) {
  // Rows outside, columns inside: classicScene keeps one row's sine until y changes and relies on
  // this order. A last cell may reach past the image edge when the size is no multiple of step.
  for (int y = 0; y < s.H; y += step)
    for (int x = 0; x < s.W; x += step)
      cell(static_cast<double>(x), static_cast<double>(y));
}

}  // namespace

// The result refers to c and f instead of copying them, so both must outlive it.
visualScene visualSceneOf(VisualCanvas& c, const VisualFrame& f, double gain) {
  const double W = c.image.Width, H = c.image.Height;
  return {c, f, gain, W, H, W / 2, H / 2, std::min(W, H)};
}

void radial(VisualCanvas& c, double x, double y, double R, double alpha, const VisualFrame& f) {
  const double H = c.image.Height;
  c.ring(x, y, R, 80, 153, 187, 0.55 * alpha);
  for (int i = 0; i < 64; ++i) {
    // Spokes i and i + 32 show the same band and stand opposite each other.
    const double level = f.Bands[i % 32];
    const visualRGB col = visHue(i / 64.0 * 0.7 + 0.5 + 0.009 * c.phase, 225);
    const double theta = 2 * kPi * i / 64 - kPi / 2;
    // A silent band still leaves a stub of one pixel, from R + 2 to R + 3. At H 400 a level of 0.5
    // adds 34 pixels.
    const double L = 3 + R + level * H * 0.17;
    const double ct = std::cos(theta), st = std::sin(theta);
    c.line(x + (2 + R) * ct, y + (2 + R) * st, x + L * ct, y + L * st, col, 0.95 * alpha);
    c.dot(x + L * ct, y + L * st, 230, 245, 250, 0.7 * alpha);
  }
  c.glow(x, y, std::min(R, 45.0), 19, 83, 111, (f.Bass + 0.4) * alpha);
}

// Nothing is stored between frames: each position follows from the hashes of the index and the
// canvas phase alone, so particle i keeps its identity whatever count is.
void particles(VisualCanvas& c, int count, bool starfield, const VisualFrame& f) {
  const double W = c.image.Width, H = c.image.Height, cx = W / 2, cy = H / 2;
  for (int i = 0; i < count; ++i) {
    const uint32_t n = static_cast<uint32_t>(i);
    const double h1 = visHash(3 * n + 1), h2 = visHash(3 * n + 2), h3 = visHash(3 * n + 3);
    double x, y;
    if (starfield) {
      // The depth z sinks from 2.2 to 0.2 as the phase grows, then jumps back. The 0.2 keeps the
      // divisions below off zero, and the 1000 keeps fmod's argument positive for phases up to
      // 5000. A star with h1 0.75 is W / 8 from the centre at z 2 and at the edge, W / 2, at z
      // 0.5.
      const double z = std::fmod(2 * h3 - 0.2 * c.phase + 1000, 2) + 0.2;
      x = (h1 - 0.5) * W / z + cx;
      y = (h2 - 0.5) * H / z + cy;
      const double streak = 0.015 + 0.03 * f.Bass;
      c.line(x, y, x + (x - cx) * streak, y + (y - cy) * streak, visHue(0.3 * h1 + 0.52, 190),
             0.35 + 0.6 * f.Treble);
    } else {
      x = W * h1 + std::sin(0.5 * c.phase + 7 * h2) * (12 + 25 * f.Bass);
      y = H * h2 + std::cos(0.3 * c.phase + 7 * h1) * (8 + 18 * f.Treble);
    }
    c.glow(x, y, 1.5 + 2 * h3 + 2 * f.Treble, visHue(0.36 * h1 + 0.42, 220), 0.5 * h3 + 0.5);
  }
}

void tunnel(VisualCanvas& c, double alpha, const VisualFrame& f) {
  const double W = c.image.Width, H = c.image.Height, cx = W / 2, cy = H / 2;
  const double D = std::sqrt(W * W + H * H);
  for (int i = 0; i < 18; ++i) {
    // The octagons are spaced evenly in t, so while one wraps to the centre the other 17 keep the
    // tunnel filled.
    const double t = std::fmod(i / 18.0 + 0.12 * c.phase, 1);
    const double sq = t * t;
    const visualRGB col = visHue(0.61 + 0.35 * t + 0.017 * c.phase, 220);
    // Squaring t makes the rings crawl near the centre and rush outward. At t 1 the radius is at
    // least 0.62 D and the flat sides are still 0.57 D away, beyond the corners at 0.5 D, so an
    // octagon is out of sight before it wraps.
    const double r = (0.06 * f.Bass + 1) * sq * D * 0.62;
    for (int j = 0; j < 8; ++j) {
      const double a = 0.025 * i + 0.06 * c.phase + j * kPi / 4;
      c.line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(a + kPi / 4),
             cy + r * std::sin(a + kPi / 4), col, (0.1 + 0.7 * t) * alpha);
    }
  }
}

void spectrumScene(const visualScene& s, bool mirror) {
  VisualCanvas& c = s.c;
  const double y0 = mirror ? 0.5 * s.H : 0.8 * s.H;
  // Margins of 24 pixels on both sides: W 688 gives columns of 20 pixels, bars 17 wide and gaps of
  // 3.
  const double cw = (s.W - 48) / 32;
  for (int i = 0; i < 32; ++i) {
    // A full band rises 0.6 H from the baseline at 0.8 H, or with mirror 0.34 H each way from the
    // middle.
    const double h = s.f.Bands[i] * s.H * 0.6 * (mirror ? 0.57 : 1.0);
    const visualRGB col = visHue(0.011 * i + 0.55, 215);
    const double x = 24 + cw * i, w = cw - 3;
    for (int step = 0; step < h; step += 4) {
      const double alpha = 0.6 * step / std::max(1.0, h) + 0.35;
      c.rect(x, y0 - step, w, 2, col, alpha);
      if (mirror) c.rect(x, y0 + step, w, 2, col, 0.65 * alpha);
    }
    // The cap is drawn even for a silent band, whose bar has no segments, and then lies on the
    // baseline.
    c.rect(x, y0 - h, w, 2, 225, 237, 248, 0.7);
    if (!mirror) c.rect(x, y0 + 8, w, 0.13 * h, col, 0.14);
  }
  c.line(24, y0, s.W - 24, y0, 90, 149, 178, 0.7);
}

void waveScene(const visualScene& s) {
  VisualCanvas& c = s.c;
  // Quiet signals are magnified, up to five times.
  const double k = std::min(5.0, 1 / std::max(0.2, static_cast<double>(s.f.Peak)));
  // Peak 0.5 gives k 2; 0.2 and everything below it give 5. The floor of 0.2 also keeps a silent
  // frame from dividing by zero.
  const double A = 0.36 * s.H * k;
  for (int n = 2; n >= 0; --n) {
    const visualRGB col = visHue(0.11 * n + 0.5, 240);
    const double o = 3 * (n - 1);
    // Dividing by 127 puts point 127 exactly on the right margin, so both divisors must change
    // along with kVisualWavePoints.
    for (int i = 1; i < kVisualWavePoints; ++i)
      c.line((i - 1) * (s.W - 40) / 127 + 20, s.cy + A * s.f.Wave[i - 1] + o,
             i * (s.W - 40) / 127 + 20, s.cy + A * s.f.Wave[i] + o, col, 0.65);
  }
  c.line(20, s.cy, s.W - 20, s.cy, 40, 67, 82, 0.4);
}

void horizonScene(const visualScene& s) {
  VisualCanvas& c = s.c;
  // Oldest first, so the newest spectrum is in front.
  for (int i = kVisualHistoryRows - 1; i >= 0; --i) {
    // p is nearness: 1 for the newest row, falling with age. It must not go negative, or pow below
    // returns NaN, so the history may have at most 43 rows. Row 21 has p 0.5, which puts its base
    // at about 0.39 H and narrows it to 0.56 of the full width.
    const double p = 1 - i / 42.0;
    const visualRGB col = visHue(0.77 - 0.27 * p, 230);
    const double base = std::pow(p, 1.5) * s.H * 0.73 + 0.13 * s.H;
    const double alpha = 0.7 * p + 0.18;
    double px = 0, py = 0;
    for (int j = 0; j < 32; ++j) {
      // The history keeps unscaled levels; the intensity applies here, as it
      // does to the live bands.
      const double level = visClamp(s.gain * c.bandHistory[i][j], 0, 1);
      const double x = (j / 31.0 - 0.5) * (s.W - 30) * (0.88 * p + 0.12) + s.cx;
      const double y = base - level * s.H * 0.22 * p;
      if (j > 0) c.line(px, py, x, y, col, alpha);
      px = x;
      py = y;
    }
  }
}

void veltonScene(const visualScene& s) {
  VisualCanvas& c = s.c;
  const auto& b = s.f.Bands;
  for (int i = 0; i < 5; ++i) {
    const visualRGB col = visHue(0.07 * i + 0.4, 230);
    double px = 0, py = 0;
    for (int j = 0; j < 160; ++j) {
      const double t = 31.0 * j / 159;
      // Blends the 32 bands over 160 points: j 80 gives t 15.6, so band 15 counts 0.4 and band 16
      // counts 0.6. At j 159 t is 31, and the min keeps k2 from reading past the last band.
      const int k = static_cast<int>(t), k2 = std::min(k + 1, 31);
      const double level = b[k] + (b[k2] - b[k]) * (t - k);
      const double x = j * s.W / 159;
      const double v = x / s.W;
      // The 0.08 H term and the second sine do not depend on the level, so the ribbons keep moving
      // in silence.
      const double y =
          std::sin(6 * v + 0.6 * c.phase + 0.6 * i) * (level * s.H * 0.24 + 0.08 * s.H) + s.cy +
          std::sin(12 * v - c.phase) * s.H * 0.06;
      if (j > 0) {
        c.line(px, py, x, y, col, 0.6);
        c.line(px, py + 3, x, y + 3, col, 0.18);
      }
      px = x;
      py = y;
    }
  }
  particles(c, 90, false, s.f);
}

void classicScene(const visualScene& s) {
  VisualCanvas& c = s.c;
  const double q = 0.55 * c.phase;
  const double k = 0.8 * s.f.Bass + 0.35 * s.f.Treble;
  const double value = 90 * k + 85;
  // The first wave depends on the column alone and the second on the row:
  // computed once per column (for the first 1024) and per row, the same
  // numbers in the same order of addition.
  std::array<double, 1024> columnWave;
  // The table covers 4096 pixels of width; columns beyond it compute the same sine in the cell
  // loop.
  for (int x = 0, i = 0; x < s.W && i < static_cast<int>(columnWave.size()); x += 4, ++i)
    columnWave[i] = std::sin(q + 1.8 * (5 * x / s.W));
  // No cell has y -1, so the first one always fills rowWave.
  double rowY = -1, rowWave = 0;
  forEachCell(s, 4, [&](double x, double y) {
    const double v = 5 * x / s.W, w = 4 * y / s.H;
    if (y != rowY) {
      rowY = y;
      rowWave = std::sin(2.1 * w - 0.7 * q);
    }
    const size_t column = static_cast<size_t>(x) / 4;
    const double first = column < columnWave.size() ? columnWave[column] : std::sin(q + 1.8 * v);
    const double sum = first + rowWave + std::sin(1.4 * (w + v) + 0.3 * q) +
                       std::sin(4 * std::sqrt((v - 2.5) * (v - 2.5) + (w - 2) * (w - 2)) - q);
    // Four sines keep sum within -4..4, so the hue swings by at most 0.22 either way and the alpha
    // stays within 0.15..0.65.
    c.rect(x, y, 4, 4, visHue(0.055 * sum + 0.62 + 0.017 * q, value),
           0.25 * std::sin(sum + q) + 0.4);
  });
  radial(c, s.cx, s.cy, 0.16 * s.m, 0.5, s.f);
}

void cityScene(const visualScene& s) {
  VisualCanvas& c = s.c;
  const double ground = 0.84 * s.H;
  const double cw = (s.W - 32) / 32;
  for (int i = 0; i < 32; ++i) {
    const double level = s.f.Bands[i];
    const visualRGB col = visHue(0.013 * i + 0.53, 220);
    // Silent buildings still stand 0.1 H tall, and a full band gives 0.72 H, whose top is at 0.12
    // H.
    const double x = 16 + cw * i, h = (0.62 * level + 0.1) * s.H, top = ground - h;
    c.rect(x, top, cw - 2, h, col, 0.15);
    c.line(x, top, x + cw - 3, top, col, 0.8);
    // Lit windows: a fixed pattern per building.
    for (double wy = top + 5; wy < ground; wy += 7)
      for (double wx = x + 3; wx < x + cw - 4; wx += 5)
        if (std::sin(0.43 * wx + 0.39 * wy + i) > -0.2)
          c.rect(wx, wy, 2, 3, col, 0.6 * level + 0.35);
    c.rect(x, 0.87 * s.H, cw - 2, 0.1 * h, col, 0.16);
  }
  c.line(10, 0.85 * s.H, s.W - 10, 0.85 * s.H, 78, 103, 153, 0.7);
}

void recordScene(const visualScene& s) {
  VisualCanvas& c = s.c;
  const double R = 0.31 * s.m;
  c.solidDisc(s.cx, s.cy, R, 9, 11, 15);
  for (int i = 0; i < 12; ++i)
    c.ring(s.cx, s.cy, R - 2.4 * i, 63, 75, 81, 0.35);
  radial(c, s.cx, s.cy, R + 4, 0.7, s.f);
  // The label has to follow radial, because solidDisc covers what radial's centre glow left under
  // it; the rim ring and the marker then go on top.
  c.solidDisc(s.cx, s.cy, 0.29 * R, 91, 72, 46);
  c.ring(s.cx, s.cy, 0.31 * R, 231, 198, 137, 0.9);
  const double a = 0.65 * c.phase;
  const double px = s.cx + 0.12 * R * std::cos(a), py = s.cy + 0.12 * R * std::sin(a);
  c.solidDisc(px, py, 4, 245, 218, 163);
  // The stem stays upright while its disc circles the centre, since only px and py turn with the
  // phase.
  c.line(px + 3, py, px + 3, py - 0.2 * R, 245, 218, 163, 0.9);
}

void hyperdriveScene(const visualScene& s) {
  VisualCanvas& c = s.c;
  const double phase = c.phase, beat = c.beatLevel, m = s.m;
  const double cellAlpha = 0.24 * s.f.Bass + 0.24;
  forEachCell(s, 8, [&](double x, double y) {
    const double u = (x - s.cx) / s.W, v = (y - s.cy) / s.H;
    // A spiral of five arms. atan2 jumps by a full turn left of the centre; the factor 5 must stay
    // a whole number so that the jump is a multiple of 2 pi and leaves no seam.
    const double swirl =
        std::sin(18 * std::sqrt(u * u + v * v) + 5 * std::atan2(v, u) - 0.8 * phase);
    c.rect(x, y, 8, 8, visHue(0.17 * swirl + 0.66 + 0.025 * phase, 100), cellAlpha);
  });
  tunnel(c, 0.9, s.f);
  particles(c, 220, true, s.f);
  radial(c, s.cx, s.cy, (0.02 * beat + 0.17) * m, 1, s.f);
  for (int i = 0; i < 8; ++i) {
    // Every fourth band, 0 to 28, drives one of the eight arms, which reach from 0.25 m to between
    // 0.31 m and 0.51 m.
    const double level = s.f.Bands[4 * i];
    const visualRGB col = visHue(0.125 * i + 0.04 * phase, 240);
    const double a = 0.3 * phase + kPi * i / 4;
    const double r = (0.2 * level + 0.31) * m;
    c.line(s.cx + 0.25 * m * std::cos(a), s.cy + 0.25 * m * std::sin(a), s.cx + r * std::cos(a),
           s.cy + r * std::sin(a), col, 0.7);
    c.glow(s.cx + r * std::cos(a), s.cy + r * std::sin(a), 7 * beat + 9, col, 0.75);
  }
  for (int i = 0; i < 50; ++i) {
    // Each spark drifts from 0.22 m out to 0.77 m and starts again; the offset 0.137 * i staggers
    // them so they do not restart together.
    const double d = std::fmod(0.137 * i + 0.18 * phase, 0.55);
    // Neighbours in i are about 137.5 degrees apart, which spreads the 50 sparks round the circle
    // instead of lining them up in spokes.
    const double a = 2.39996 * i + phase;
    const visualRGB col = visHue(0.02 * phase + 0.071 * i, 230);
    const double r = (0.22 + d) * m;
    const double px = s.cx + r * std::cos(a), py = s.cy + r * std::sin(a);
    c.line(px, py, px + 3 + 5 * beat, py + 2, col, 0.65 * s.f.Treble + 0.2);
  }
}

}  // namespace velton

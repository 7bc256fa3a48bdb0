// Sprite making and the two additive blits. The blits run a few hundred
// times a frame over thousands of pixels each, so they work on whole rows
// with integer arithmetic and clip once per call, not per pixel.
#include <algorithm>
#include <cmath>

#include "visualizer/visual_rhythm_fall.h"

namespace velton {

namespace {

// Positions further out than this land nowhere on any canvas; the bound
// also keeps NaN and infinities out of the integer conversions.
constexpr double kFarAway = 1e6;

// 256 * clamp(gain, 0, 2), truncated: the blits' fixed-point gain.
int blitGain(double gain) {
  return static_cast<int>(256 * visClamp(gain, 0, 2));
}

uint8_t* canvasRow(const VisualCanvas& c, int y) {
  return c.image.Pix + static_cast<size_t>(y) * c.image.Stride;
}

// The columns i in 0..n-1 and rows j in 0..m-1 of a footprint at (left, top)
// that fall on the canvas.
struct footprintClip {
  int i0, i1, j0, j1;
  bool empty() const { return i0 >= i1 || j0 >= j1; }
};
footprintClip clipFootprint(const VisualCanvas& c, int left, int top, int n, int m) {
  return {std::max(0, -left), std::min(n, c.image.Width - left), std::max(0, -top),
          std::min(m, c.image.Height - top)};
}

}  // namespace

visualRGB rhythmRGB(visualRGB c, double k, double white) {
  return {std::min(255.0, c.r * k + 255 * white), std::min(255.0, c.g * k + 255 * white),
          std::min(255.0, c.b * k + 255 * white)};
}

void putRhythmRGB(uint8_t* p, bool bgra, visualRGB c) {
  const auto byte = [](double v) { return static_cast<uint8_t>(visClamp(v, 0, 255)); };
  const int red = bgra ? 2 : 0;
  p[red] = byte(c.r);
  p[1] = byte(c.g);
  p[2 - red] = byte(c.b);
}

rhythmSprite makeRhythmSprite(int w, int h, bool bgra, const rhythmShader& shader) {
  rhythmSprite s;
  s.w = std::max(1, w);
  s.h = std::max(1, h);
  s.pix.assign(4 * static_cast<size_t>(s.w) * s.h, 0);
  uint8_t* p = s.pix.data();
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x, p += 4)
      putRhythmRGB(p, bgra, shader(x - (s.w - 1) / 2.0, y - (s.h - 1) / 2.0));
  return s;
}

void rhythmSprite::add(VisualCanvas& c, double x, double y, double gain) const {
  const int k = blitGain(gain);
  if (k == 0 || !c.image.Pix || !(std::abs(x) < kFarAway && std::abs(y) < kFarAway)) return;
  const int left = static_cast<int>(std::lround(x)) - w / 2;
  const int top = static_cast<int>(std::lround(y)) - h / 2;
  const footprintClip clip = clipFootprint(c, left, top, w, h);
  if (clip.empty()) return;
  for (int j = clip.j0; j < clip.j1; ++j) {
    const uint8_t* s = pix.data() + 4 * (static_cast<size_t>(j) * w + clip.i0);
    uint8_t* d = canvasRow(c, top + j) + 4 * static_cast<size_t>(left + clip.i0);
    for (int i = clip.i0; i < clip.i1; ++i, s += 4, d += 4)
      for (int ch = 0; ch < 3; ++ch)
        d[ch] = static_cast<uint8_t>(std::min(255, d[ch] + ((k * s[ch]) >> 8)));
  }
}

void rhythmSprite::addSmooth(VisualCanvas& c, double x, double y, double gain) const {
  const int k = blitGain(gain);
  if (k == 0 || !c.image.Pix || !(std::abs(x) < kFarAway && std::abs(y) < kFarAway)) return;
  const double fx = std::floor(x), fy = std::floor(y);
  const int u = static_cast<int>(std::lround(256 * (x - fx)));
  const int v = static_cast<int>(std::lround(256 * (y - fy)));
  if (u == 0 && v == 0) {
    add(c, fx, fy, gain);
    return;
  }
  const int left = static_cast<int>(fx) - w / 2, top = static_cast<int>(fy) - h / 2;
  const footprintClip clip = clipFootprint(c, left, top, w + 1, h + 1);
  if (clip.empty()) return;
  // Weights of the sprite pixels (i, j), (i - 1, j), (i, j - 1), (i - 1, j - 1).
  const int w00 = (256 - u) * (256 - v), w10 = u * (256 - v);
  const int w01 = (256 - u) * v, w11 = u * v;
  const size_t rowBytes = 4 * static_cast<size_t>(w);
  for (int j = clip.j0; j < clip.j1; ++j) {
    // The sprite rows j and j - 1, either of which may lie outside it.
    const uint8_t* below = j < h ? pix.data() + rowBytes * j : nullptr;
    const uint8_t* above = j >= 1 ? pix.data() + rowBytes * (j - 1) : nullptr;
    uint8_t* d = canvasRow(c, top + j) + 4 * static_cast<size_t>(left + clip.i0);
    for (int i = clip.i0; i < clip.i1; ++i, d += 4) {
      const bool here = i < w, left1 = i >= 1;
      for (int ch = 0; ch < 3; ++ch) {
        int sum = 0;
        if (below) {
          if (here) sum += w00 * below[4 * i + ch];
          if (left1) sum += w10 * below[4 * (i - 1) + ch];
        }
        if (above) {
          if (here) sum += w01 * above[4 * i + ch];
          if (left1) sum += w11 * above[4 * (i - 1) + ch];
        }
        const int added = (k * ((sum + 128) >> 8) + 32768) >> 16;
        d[ch] = static_cast<uint8_t>(std::min(255, d[ch] + added));
      }
    }
  }
}

}  // namespace velton

#include "visualizer/visualizer_cat_soft_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace velton {

namespace {

// Source columns run in fixed point with 40 fractional bits. A column whose
// position lies within kGuard units of a 1/256 pixel boundary is computed
// again in floating point, so every column samples exactly where the plain
// formula puts it: the accumulated error of a row (at most 2048 steps, half a
// unit each, plus the rounding of the formula) stays far below kGuard.
constexpr int kFracBits = 40;
constexpr double kOne = static_cast<double>(int64_t{1} << kFracBits);
constexpr int64_t kCell = int64_t{1} << (kFracBits - 8);  // 1/256 pixel
constexpr int64_t kGuard = int64_t{1} << 14;
// Steps longer than this many source pixels per column (a sprite squeezed
// nearly edge-on) are not worth the fixed point and would overflow it.
constexpr double kMaxFixedStep = 64;

struct rowSampler {
  const uint8_t* row0;
  const uint8_t* row1;
  int fy;
  int shade256;
  int rByte, bByte;  // where R and B go in the target

  // Blends the bilinear sample at (P + fx / 256) over the target pixel.
  void blend(uint8_t* out, int P, int fx) const {
    const uint8_t* p00 = row0 + P * 4;
    const uint8_t* p01 = row1 + P * 4;
    const int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy);
    const int w01 = (256 - fx) * fy, w11 = fx * fy;
    const int alpha = w00 * p00[3] + w10 * p00[7] + w01 * p01[3] + w11 * p01[7];
    if (alpha <= 65535) return;
    const int inv = 255 - (alpha >> 16);
    const int at[3] = {rByte, 1, bByte};
    for (int c = 0; c < 3; ++c) {
      const int sum = w00 * p00[c] + w10 * p00[c + 4] + w01 * p01[c] + w11 * p01[c + 4];
      const int v = ((shade256 * (sum >> 16)) >> 8) + (inv * out[at[c]] + 127) / 255;
      out[at[c]] = static_cast<uint8_t>(std::min(v, 255));
    }
  }
};

}  // namespace

void catSoftSprite(const catPixels& target, const catImage* image, const catSpriteTransform& t) {
  if (image == nullptr || image->empty() || !(t.size > 0) || !(t.scaleY > 0) ||
      !(std::abs(t.scaleX) >= 0.0001))
    return;
  const int iw = image->w, ih = image->h;
  const double foot = kCatFootLine * ih;
  const double v = t.size / ih;
  const double e = t.scaleY * v;
  const int shade256 = static_cast<int>(256 * std::clamp(t.shade, 0.0, 1.0));
  const bool spansKnown = image->rowSpans.size() == static_cast<size_t>(ih);

  const int rowBegin = static_cast<int>(std::max(0.0, std::floor(t.y - foot * e)));
  const int rowEnd =
      static_cast<int>(std::min<double>(target.height, std::ceil(t.y + (ih - foot) * e)));
  for (int i = rowBegin; i < rowEnd; ++i) {
    const double D = (i + 0.5 - t.y) / e + foot - 0.5;
    const double Ff = std::floor(D);
    if (!(Ff >= 0 && Ff < ih - 1)) continue;
    const int F = static_cast<int>(Ff);
    const double k = std::clamp((foot - D) / ih, 0.0, 1.0);
    const double Hs = ((1 - k) * 0.38 * t.squash + 1) * t.scaleX * v;
    const double J = std::abs(Hs) * iw / 2;
    const double L = t.x + (std::sin(k * std::numbers::pi) * t.bend + k * t.lean) * t.size;
    const int fy = static_cast<int>(256 * (D - F));
    const int colBegin = static_cast<int>(std::max(0.0, std::floor(L - J)));
    const int colEnd = static_cast<int>(std::min<double>(target.width, std::ceil(L + J)));
    if (colBegin >= colEnd) continue;

    const rowSampler s{image->rgba.data() + static_cast<size_t>(F) * iw * 4,
                       image->rgba.data() + static_cast<size_t>(F + 1) * iw * 4,
                       fy,
                       shade256,
                       target.bgra ? 2 : 0,
                       target.bgra ? 0 : 2};
    uint8_t* out = target.data + static_cast<ptrdiff_t>(i) * target.stride;
    // The plain formula for the source column of destination column j.
    auto column = [&](int j) { return iw / 2.0 + (j + 0.5 - L) / Hs - 0.5; };
    auto direct = [&](int j) {
      const double O = column(j);
      const double Pf = std::floor(O);
      if (!(Pf >= 0 && Pf < iw - 1)) return;
      const int P = static_cast<int>(Pf);
      s.blend(out + j * 4, P, static_cast<int>(256 * (O - P)));
    };
    auto run = [&](int from, int to) {
      if (from >= to) return;
      const double step = 1 / Hs;
      if (!(std::abs(step) <= kMaxFixedStep)) {
        for (int j = from; j < to; ++j)
          direct(j);
        return;
      }
      int64_t O = std::llround(column(from) * kOne);
      const int64_t dO = std::llround(step * kOne);
      for (int j = from; j < to; ++j, O += dO) {
        const int64_t within = O & (kCell - 1);
        if (within < kGuard || within > kCell - kGuard) {
          direct(j);
          continue;
        }
        const int64_t P = O >> kFracBits;
        if (P < 0 || P >= iw - 1) continue;
        s.blend(out + j * 4, static_cast<int>(P), static_cast<int>((O >> (kFracBits - 8)) & 255));
      }
    };

    if (!spansKnown) {
      run(colBegin, colEnd);
      continue;
    }
    // Only the destination columns whose samples can touch a visible source
    // pixel, one widened range per source span, in ascending order, each
    // column at most once.
    const uint32_t first = image->rowSpans[F], last = image->rowSpans[F + 1];
    const int n = static_cast<int>(last - first) / 2;
    int done = colBegin;
    for (int q = 0; q < n; ++q) {
      const int idx = static_cast<int>(first) + 2 * (Hs > 0 ? q : n - 1 - q);
      const double a = L + (image->spans[idx] + 0.5 - iw / 2.0) * Hs - 0.5;
      const double b = L + (image->spans[idx + 1] + 0.5 - iw / 2.0) * Hs - 0.5;
      const int from = std::max(done, static_cast<int>(std::floor(std::min(a, b))) - 1);
      const int to = std::min(colEnd, static_cast<int>(std::ceil(std::max(a, b))) + 2);
      run(from, to);
      done = std::max(done, to);
    }
  }
}

}  // namespace velton

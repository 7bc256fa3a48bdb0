// The cat's warp written straight from its formulas, one column at a time,
// with no spans, no fixed point and nothing skipped: the yardstick the fast
// warp must match byte for byte (tests) and beat (benchmarks).
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "visualizer/visualizer_cat_mipmap.h"
#include "visualizer/visualizer_cat_soft_sprite.h"

namespace velton {

// Works backwards: each target pixel centre is mapped to a source position and sampled there, so
// enlarging leaves no gaps. t.x and t.y place the foot line, 97.3% of the way down the image, and
// t.size is the target height of the whole image at scaleY 1. The image must be premultiplied,
// because colour is added without multiplying it by alpha.
inline void referenceSprite(const catPixels& target, const catImage& img,
                            const catSpriteTransform& t) {
  // The negated comparisons turn away NaN as well. A negative scaleX passes and mirrors the image.
  if (!(t.size > 0) || !(t.scaleY > 0) || !(std::abs(t.scaleX) >= 0.0001)) return;
  const int iw = img.w, ih = img.h;
  const double foot = 0.973 * ih, v = t.size / ih, e = t.scaleY * v;
  const int shade256 = static_cast<int>(256 * std::clamp(t.shade, 0.0, 1.0));
  const int i0 = static_cast<int>(std::max(0.0, std::floor(t.y - foot * e)));
  const int i1 =
      static_cast<int>(std::min<double>(target.height, std::ceil(t.y + (ih - foot) * e)));
  for (int i = i0; i < i1; ++i) {
    const double D = (i + 0.5 - t.y) / e + foot - 0.5;
    const double F = std::floor(D);
    // Sampling reads rows F and F + 1, so F may be ih - 2 at most.
    if (!(F >= 0 && F < ih - 1)) continue;
    // k is 0 at the foot and grows upwards, so squash widens the feet most, while lean and bend
    // leave them in place.
    const double k = std::clamp((foot - D) / ih, 0.0, 1.0);
    const double Hs = ((1 - k) * 0.38 * t.squash + 1) * t.scaleX * v;
    const double J = std::abs(Hs) * iw / 2;
    const double L = t.x + (std::sin(k * std::numbers::pi) * t.bend + k * t.lean) * t.size;
    const int fy = static_cast<int>(256 * (D - F));
    const int j0 = static_cast<int>(std::max(0.0, std::floor(L - J)));
    const int j1 = static_cast<int>(std::min<double>(target.width, std::ceil(L + J)));
    for (int j = j0; j < j1; ++j) {
      const double O = iw / 2.0 + (j + 0.5 - L) / Hs - 0.5;
      const double P = std::floor(O);
      if (!(P >= 0 && P < iw - 1)) continue;
      const int fx = static_cast<int>(256 * (O - P));
      // The four weights sum to 65536, so a shift by 16 brings a weighted sum back to byte range.
      const int w[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
      const uint8_t* src[4];
      for (int q = 0; q < 4; ++q)
        src[q] = img.rgba.data() +
                 ((static_cast<int>(F) + q / 2) * iw + static_cast<int>(P) + q % 2) * 4;
      int alpha = 0;
      for (int q = 0; q < 4; ++q)
        alpha += w[q] * src[q][3];
      if (alpha <= 65535) continue;
      const int inv = 255 - (alpha >> 16);
      uint8_t* out = target.data + i * target.stride + j * 4;
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int q = 0; q < 4; ++q)
          sum += w[q] * src[q][c];
        const int at = target.bgra ? 2 - c : c;
        // Adding 127 rounds the background share to nearest: inv 127 over a byte of 200 gives
        // 25527 / 255 = 100.
        out[at] = static_cast<uint8_t>(
            std::min(255, ((shade256 * (sum >> 16)) >> 8) + (inv * out[at] + 127) / 255));
      }
    }
  }
}

}  // namespace velton

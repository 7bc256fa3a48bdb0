// The falling-notes stage's per-pixel light written the plain way, every
// term for every pixel and lane: the yardstick the player's faster stage
// must match byte for byte, and the "before" of its benchmark.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "visualizer/vis_math.h"
#include "visualizer/visual_rhythm_shapes.h"

namespace velton {

// Packed rows of w * 4 bytes in the given channel order.
inline std::vector<uint8_t> referenceStagePixels(int w, int h, bool bgra) {
  std::vector<uint8_t> out(4 * static_cast<size_t>(w) * h);
  const double W = w, H = h, S = std::max(0.45, std::min(w, h) / 360.0), hz = 0.77 * H;
  const int red = bgra ? 2 : 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double p = visClamp(y / hz, 0, 1), e = 0.168 + 0.027 * p;
      double R = 3, G = 6, B = 15;
      for (int k = 0; k < 4; ++k) {
        const visualRGB c = kRhythmLaneColours[k];
        const double lx = (k - 1.5) * W * e + W / 2, dx = std::abs(x - lx);
        double g;
        if (y < hz) {
          const double half = 0.45 * e * W;
          g = dx < half
                  ? 0.04 + 0.047 * (1 - p) + 0.025 * std::exp(-dx * dx / (0.16 * (e * W) * (e * W)))
                  : 0;
          const double de = std::abs(dx - half);
          g +=
              0.038 * std::exp(-de * de / (24 * S * S)) + 0.22 * std::exp(-de * de / (1.2 * S * S));
        } else {
          g = 0.035 * (1 - (y - hz) / (H - hz)) * std::exp(-dx * dx / (0.1 * (e * W) * (e * W)));
        }
        R += c.r * g;
        G += c.g * g;
        B += c.b * g;
      }
      const double m = y - 0.07 * H;
      if (m > 0)
        for (const double xx : {static_cast<double>(x), W - 1 - x}) {
          const double z = (xx - (0.16 * m + 0.035 * W)) / std::max(2.0, 0.033 * m + 0.009 * W);
          const double b = 0.2 * std::exp(-z * z) * std::exp(-m / (0.4 * H));
          R += 18 * b;
          G += 124 * b;
          B += 255 * b;
        }
      uint8_t* px = out.data() + 4 * (static_cast<size_t>(y) * w + x);
      px[red] = static_cast<uint8_t>(std::min(255.0, R));
      px[1] = static_cast<uint8_t>(std::min(255.0, G));
      px[2 - red] = static_cast<uint8_t>(std::min(255.0, B));
      px[3] = 255;
    }
  return out;
}

}  // namespace velton

// The vector dancer: a cat with headphones made of primitives, bobbing on
// beats and bass, swaying, stepping and waving to the mids.
#include <algorithm>
#include <cmath>

#include "visualizer/visual_scenes.h"

namespace velton {

void dance(VisualCanvas& c, const VisualFrame& f) {
  // Mode 11 leaves the backdrop to its scene; without it the dancer would
  // pile up over the previous frames and wash out to white.
  c.background();
  const double W = c.image.Width, H = c.image.Height, cx = W / 2;
  const double u = std::min(W / 6, H / 4.5);
  const double p = 4 * c.phase, B = c.beatLevel;
  const visualRGB fur{145, 171, 209}, dark{17, 22, 35}, paw{243, 198, 107}, cyan{72, 199, 217};
  c.ring(cx, 0.76 * H, 1.6 * u, cyan, 0.4);
  const double a = 0.55 * H - (0.3 * B + std::abs(std::sin(p)) * f.Bass) * u * 0.19;
  for (int i = 0; i < 32; ++i) {
    const double h = f.Bands[i] * H * 0.13;
    c.rect(0.1 * W + i * 0.8 * W / 32, 0.88 * H - h, 0.8 * W / 32 - 3, h,
           visHue(0.016 * i + 0.5, 180), 0.45);
  }
  const double x = cx + std::sin(0.5 * p) * u * 0.15;
  c.solidDisc(x, a + 0.3 * u, 0.52 * u, fur.r, fur.g, fur.b);
  c.solidDisc(x, a - 0.45 * u, 0.67 * u, fur.r, fur.g, fur.b);
  for (int side = -1; side <= 1; side += 2) {
    const double h = side * u;
    for (int j = 0; j < 20; ++j) {
      const double w = 0.011 * j * u;
      const double y = a - 1.43 * u + 0.028 * j * u;
      c.line(x + 0.45 * h - w, y, x + 0.45 * h + w, y, fur, 1);
    }
    c.solidDisc(x + 0.26 * h, a - 0.46 * u, 0.09 * u, dark.r, dark.g, dark.b);
    c.dot(x + 0.23 * h, a - 0.49 * u, 240, 248, 255, 1);
    const double swing = std::sin(p + side);
    c.line(x + 0.3 * h, a + 0.65 * u, x + (0.42 + 0.17 * swing) * h,
           a + (1.12 - 0.15 * std::max(0.0, swing) * f.Bass) * u, paw, 0.95);
    const double k = std::max(0.0, swing);
    const double hx = x + (0.87 + 0.16 * f.Mid) * h, hy = a + (0.25 - 0.7 * f.Mid * k) * u;
    c.line(x + 0.4 * h, a, hx, hy, cyan, 1);
    c.solidDisc(hx, hy, 0.1 * u, paw.r, paw.g, paw.b);
    c.solidDisc(x + 0.66 * h, a - 0.44 * u, 0.14 * u, cyan.r, cyan.g, cyan.b);
  }
  c.ring(x, a - 0.5 * u, 0.69 * u, cyan, 0.8);
  c.solidDisc(x, a - 0.24 * u, 0.065 * u, paw.r, paw.g, paw.b);
  c.line(x, a - 0.17 * u, x - 0.11 * u, a - 0.1 * u, dark, 1);
  c.line(x, a - 0.17 * u, x + 0.11 * u, a - 0.1 * u, dark, 1);
  c.line(x + 0.42 * u, a + 0.46 * u, x + 0.94 * u, a + (0.52 - std::sin(p) * 0.3 * f.Treble) * u,
         fur, 1);
}

}  // namespace velton

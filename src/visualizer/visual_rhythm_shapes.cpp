/*
 * Draws an ellipse as a closed chain of straight canvas lines, each starting where the last ended.
 */
#include "visualizer/visual_rhythm_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velton {

void rhythmEllipse(VisualCanvas& c, double cx, double cy, double rx, double ry, visualRGB colour,
                   double a) {
  // Only rx counts: 5 gives 24 segments, 20 gives 60, 100 gives 140.
  const int n = static_cast<int>(std::min(140.0, std::max(24.0, 3 * rx)));
  double px = cx + rx, py = cy;
  for (int k = 1; k <= n; ++k) {
    const double t = 2 * std::numbers::pi * k / n;
    const double x = cx + rx * std::cos(t), y = cy + ry * std::sin(t);
    c.line(px, py, x, y, colour, a);
    px = x;
    py = y;
  }
}

}  // namespace velton

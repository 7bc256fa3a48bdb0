#include "visualizer/visualizer_resolution.h"

#include <algorithm>
#include <cmath>

#include "visualizer/visual_modes.h"

namespace velton {

namespace {

bool positiveFinite(double v) {
  return std::isfinite(v) && v > 0;
}

// Scaled by s, truncated, and at least 120 x 60. s never exceeds 1 and the
// inputs are finite, so the products fit an int whenever the limits hold.
visualSize shrink(double w, double h, double s) {
  return {std::max(120, static_cast<int>(w * s)), std::max(60, static_cast<int>(h * s))};
}

}  // namespace

visualSize visualLegacySize(double width, double height) {
  if (!positiveFinite(width) || !positiveFinite(height)) return {120, 60};
  const double s = std::min({1.0, 640 / width, 360 / height});
  return shrink(width, height, s);
}

visualSize visualBackingSize(int mode, double width, double height, double scale) {
  if (mode != kVisualModeDance && mode != kVisualModeAuto) return visualLegacySize(width, height);
  if (!positiveFinite(scale)) scale = 1;
  const double W = width * scale, H = height * scale;
  if (!positiveFinite(W) || !positiveFinite(H)) return {120, 60};
  const double s = std::min({1.0, 2048 / W, 2048 / H, std::sqrt(2097152 / (W * H))});
  return shrink(W, H, s);
}

}  // namespace velton

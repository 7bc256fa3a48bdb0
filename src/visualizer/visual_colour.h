// The visualizer's colour wheel and its stable pseudo-random numbers. Both
// run per cell and per particle, so they are inline and allocate nothing.
#pragma once

#include <cmath>
#include <cstdint>

namespace velton {

// A colour on the 0..255 scale, red, green, blue.
struct visualRGB {
  double r = 0;
  double g = 0;
  double b = 0;
};

// A hue wheel (h in turns; only its fractional part counts) whose weakest
// channel is 12 % of the brightness v (0..255). A non-finite hue takes the
// last sector rather than an undefined integer conversion.
inline visualRGB visHue(double h, double v) {
  const double f = h - std::floor(h);
  const double t = 6 * f;
  const double q = (t - std::floor(t)) * 0.88;
  const double hi = v, lo = 0.12 * v, up = (q + 0.12) * v, down = (1 - q) * v;
  if (t >= 0 && t < 1) return {hi, up, lo};
  if (t >= 1 && t < 2) return {down, hi, lo};
  if (t >= 2 && t < 3) return {lo, hi, up};
  if (t >= 3 && t < 4) return {lo, down, hi};
  if (t >= 4 && t < 5) return {up, lo, hi};
  return {hi, lo, down};
}

// The PCG hash on 32-bit unsigned arithmetic, as a number in [0, 1). Scenes
// place things with it so the same n lands in the same place every frame.
inline double visHash(uint32_t n) {
  const uint32_t s = n * 747796405u + 2891336453u;
  const uint32_t w = ((s >> ((s >> 28) + 4u)) ^ s) * 277803737u;
  return static_cast<double>((w >> 22) ^ w) / 4294967296.0;
}

}  // namespace velton

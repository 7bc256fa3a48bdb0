#include "visualizer/visual_fft.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace velton {
namespace {

constexpr int kN = kVisualFFTSize;
constexpr int kLog2N = 11;
static_assert((1 << kLog2N) == kN);

// Bit-reversal pairs and per-stage twiddles, built once. Each stage's
// twiddles sit next to each other (stage with half-length h at offset h - 1)
// so the butterfly loops read them in order. Taking them from cos/sin
// directly rather than by repeated multiplication keeps the error of the
// last stages at one rounding.
struct fftTables {
  uint16_t swapA[kN / 2];
  uint16_t swapB[kN / 2];
  int swaps = 0;
  double twRe[kN - 1];
  double twIm[kN - 1];

  fftTables() {
    for (int i = 0; i < kN; ++i) {
      int r = 0;
      for (int b = 0; b < kLog2N; ++b)
        if (i & (1 << b)) r |= 1 << (kLog2N - 1 - b);
      if (i < r) {
        swapA[swaps] = static_cast<uint16_t>(i);
        swapB[swaps] = static_cast<uint16_t>(r);
        ++swaps;
      }
    }
    for (int h = 1; h < kN; h *= 2) {
      for (int j = 0; j < h; ++j) {
        const double angle = -std::numbers::pi * j / h;
        twRe[h - 1 + j] = std::cos(angle);
        twIm[h - 1 + j] = std::sin(angle);
      }
    }
  }
};

const fftTables& tables() {
  static const fftTables t;
  return t;
}

}  // namespace

void visualFFT(double* re, double* im) {
  const fftTables& t = tables();
  for (int s = 0; s < t.swaps; ++s) {
    std::swap(re[t.swapA[s]], re[t.swapB[s]]);
    std::swap(im[t.swapA[s]], im[t.swapB[s]]);
  }
  // Length 2: the twiddle is 1.
  for (int i = 0; i < kN; i += 2) {
    const double ur = re[i], ui = im[i], vr = re[i + 1], vi = im[i + 1];
    re[i] = ur + vr;
    im[i] = ui + vi;
    re[i + 1] = ur - vr;
    im[i + 1] = ui - vi;
  }
  // Length 4: the twiddles are 1 and -i.
  for (int i = 0; i < kN; i += 4) {
    double ur = re[i], ui = im[i], vr = re[i + 2], vi = im[i + 2];
    re[i] = ur + vr;
    im[i] = ui + vi;
    re[i + 2] = ur - vr;
    im[i + 2] = ui - vi;
    ur = re[i + 1];
    ui = im[i + 1];
    // (-i) * (vr + i vi) = vi - i vr
    const double wr = im[i + 3], wi = -re[i + 3];
    re[i + 1] = ur + wr;
    im[i + 1] = ui + wi;
    re[i + 3] = ur - wr;
    im[i + 3] = ui - wi;
  }
  for (int h = 4; h < kN; h *= 2) {
    const double* __restrict wr = t.twRe + h - 1;
    const double* __restrict wi = t.twIm + h - 1;
    for (int base = 0; base < kN; base += 2 * h) {
      double* __restrict ar = re + base;
      double* __restrict ai = im + base;
      double* __restrict br = re + base + h;
      double* __restrict bi = im + base + h;
      for (int j = 0; j < h; ++j) {
        const double xr = br[j] * wr[j] - bi[j] * wi[j];
        const double xi = br[j] * wi[j] + bi[j] * wr[j];
        const double ur = ar[j], ui = ai[j];
        ar[j] = ur + xr;
        ai[j] = ui + xi;
        br[j] = ur - xr;
        bi[j] = ui - xi;
      }
    }
  }
}

}  // namespace velton

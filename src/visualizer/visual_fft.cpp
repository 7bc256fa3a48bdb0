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
struct bitReversal {
  uint16_t a[kN / 2];
  uint16_t b[kN / 2];
  int count = 0;

  explicit bitReversal(int log2n) {
    for (int i = 0; i < (1 << log2n); ++i) {
      int r = 0;
      for (int bit = 0; bit < log2n; ++bit)
        if (i & (1 << bit)) r |= 1 << (log2n - 1 - bit);
      if (i < r) {
        a[count] = static_cast<uint16_t>(i);
        b[count] = static_cast<uint16_t>(r);
        ++count;
      }
    }
  }
};

struct fftTables {
  bitReversal full{kLog2N};
  bitReversal half{kLog2N - 1};
  // exp(-i pi j / h) at [h - 1 + j]; the same for every transform size.
  double twRe[kN - 1];
  double twIm[kN - 1];

  fftTables() {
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

// Radix-2 decimation in time over n = 2^log2n points.
void transform(double* re, double* im, int n, const bitReversal& rev, const fftTables& t) {
  for (int s = 0; s < rev.count; ++s) {
    std::swap(re[rev.a[s]], re[rev.b[s]]);
    std::swap(im[rev.a[s]], im[rev.b[s]]);
  }
  // Length 2: the twiddle is 1.
  for (int i = 0; i < n; i += 2) {
    const double ur = re[i], ui = im[i], vr = re[i + 1], vi = im[i + 1];
    re[i] = ur + vr;
    im[i] = ui + vi;
    re[i + 1] = ur - vr;
    im[i + 1] = ui - vi;
  }
  // Length 4: the twiddles are 1 and -i.
  for (int i = 0; i < n; i += 4) {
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
  for (int h = 4; h < n; h *= 2) {
    const double* __restrict wr = t.twRe + h - 1;
    const double* __restrict wi = t.twIm + h - 1;
    for (int base = 0; base < n; base += 2 * h) {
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

}  // namespace

void visualFFT(double* re, double* im) {
  const fftTables& t = tables();
  transform(re, im, kN, t.full, t);
}

void visualRealFFT(double* re, double* im) {
  const fftTables& t = tables();
  constexpr int m = kN / 2;
  // Even samples as real parts, odd samples as imaginary parts: one
  // transform of half the length carries both halves of the work.
  transform(re, im, m, t.half, t);
  // Separate the two interleaved spectra and join them with the twiddles
  // exp(-2 pi i k / N), which are the last stage's table.
  const double* wr = t.twRe + m - 1;
  const double* wi = t.twIm + m - 1;
  const double z0r = re[0], z0i = im[0];
  re[0] = z0r + z0i;
  im[0] = 0;
  re[m] = z0r - z0i;
  im[m] = 0;
  for (int k = 1; k <= m / 2; ++k) {
    const int l = m - k;
    const double ar = re[k], ai = im[k], br = re[l], bi = im[l];
    // E = (Z[k] + conj Z[m-k]) / 2, O = -i (Z[k] - conj Z[m-k]) / 2
    const double er = 0.5 * (ar + br), ei = 0.5 * (ai - bi);
    const double or_ = 0.5 * (ai + bi), oi = -0.5 * (ar - br);
    // W^k O
    const double tr = wr[k] * or_ - wi[k] * oi;
    const double ti = wr[k] * oi + wi[k] * or_;
    re[k] = er + tr;
    im[k] = ei + ti;
    // X[m-k] = conj(E - W^k O)
    re[l] = er - tr;
    im[l] = -(ei - ti);
  }
}

}  // namespace velton

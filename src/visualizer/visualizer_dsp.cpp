#include "visualizer/visualizer_dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "visualizer/vis_math.h"

namespace velton {
namespace {

constexpr double kLowHz = 40;
constexpr double kHighHz = 10000;
constexpr int kHalf = kVisualFFTSize / 2;

std::array<visualBandBins, kVisualBands> makeBandTable() {
  std::array<visualBandBins, kVisualBands> t{};
  const double ratio = kHighHz / kLowHz;
  for (int b = 0; b < kVisualBands; ++b) {
    const double lo = kLowHz * std::pow(ratio, static_cast<double>(b) / kVisualBands);
    const double hi = kLowHz * std::pow(ratio, static_cast<double>(b + 1) / kVisualBands);
    int k0 = static_cast<int>(std::floor(lo * kVisualFFTSize / kVisualSampleRate));
    int k1 = static_cast<int>(std::ceil(hi * kVisualFFTSize / kVisualSampleRate));
    k0 = std::max(k0, 1);
    if (k0 >= k1) k1 = k0 + 1;
    k1 = std::min(k1, kHalf);
    t[b] = {k0, k1};
  }
  return t;
}

}  // namespace

const std::array<visualBandBins, kVisualBands>& visualBandTable() {
  static const std::array<visualBandBins, kVisualBands> t = makeBandTable();
  return t;
}

VisualDSP NewVisualDSP(double startMS) {
  VisualDSP d;
  d.input.fill(0);
  d.real.fill(0);
  d.imag.fill(0);
  d.previous.fill(0);
  d.count = 0;
  d.total = 0;
  d.startMS = startMS;
  d.fluxMean = 0;
  d.lastBeatMS = -1000;
  // Symmetric (denominator N - 1): both ends are exactly 0.
  for (int i = 0; i < kVisualWindow; ++i)
    d.window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (kVisualWindow - 1));
  return d;
}

VisualFrame VisualDSP::analyze() {
  VisualFrame f;
  f.MS = 1000.0 * static_cast<double>(total - kVisualWindow / 2) / kVisualSampleRate + startMS;

  double sum = 0;
  for (int i = 0; i < kVisualWindow; ++i)
    sum += input[i];
  const double mean = sum / kVisualWindow;
  double squares = 0;
  double peak = 0;
  // Even samples go to real and odd ones to imag, the packing the
  // half-length real transform below expects.
  for (int i = 0; i < kVisualWindow; i += 2) {
    const double d0 = input[i] - mean;
    const double d1 = input[i + 1] - mean;
    real[i / 2] = window[i] * d0;
    imag[i / 2] = window[i + 1] * d1;
    squares += d0 * d0 + d1 * d1;
    peak = std::max(peak, std::max(std::abs(d0), std::abs(d1)));
  }
  f.RMS = static_cast<float>(std::sqrt(squares / kVisualWindow));
  f.Peak = static_cast<float>(peak);

  // The last quarter of the window, every fourth sample: the newest audio.
  constexpr int waveStart = kVisualWindow - 4 * kVisualWavePoints;
  for (int j = 0; j < kVisualWavePoints; ++j)
    f.Wave[j] = static_cast<float>(input[waveStart + 4 * j] - mean);

  // The windowed samples are real, so the half-length transform gives the
  // bins the bands need (all below 1024) for half the work.
  visualRealFFT(real.data(), imag.data());

  // 4 / N makes a full-scale sine read 1.0 through the Hann window (whose
  // mean is one half).
  constexpr double scale = 4.0 / kVisualFFTSize;
  const auto& bands = visualBandTable();
  double flux = 0;
  for (int b = 0; b < kVisualBands; ++b) {
    double most = 0;
    for (int k = bands[b].First; k < bands[b].End; ++k)
      most = std::max(most, real[k] * real[k] + imag[k] * imag[k]);
    f.Bands[b] = visLevel(scale * std::sqrt(most));
    const double level = f.Bands[b];
    flux += std::max(0.0, level - previous[b]);
    previous[b] = level;
  }
  flux /= kVisualBands;

  fluxMean = 0.94 * fluxMean + 0.06 * flux;
  if (f.RMS > 0.003f && flux > 0.025 && flux > 1.5 * fluxMean && f.MS - lastBeatMS > 180) {
    f.Beat = static_cast<float>(visClamp(9 * flux, 0, 1));
    lastBeatMS = f.MS;
  }

  float bass = 0, mid = 0, treble = 0;
  for (int b = 0; b < 10; ++b)
    bass += f.Bands[b];
  for (int b = 10; b < 23; ++b)
    mid += f.Bands[b];
  for (int b = 23; b < kVisualBands; ++b)
    treble += f.Bands[b];
  f.Bass = bass / 10;
  f.Mid = mid / 13;
  f.Treble = treble / 9;

  // Near-silence: rounding noise of the FFT must not light the picture. The
  // detector's state above is kept as it is.
  if (f.RMS < 0.00003f) {
    const double ms = f.MS;
    f = VisualFrame{};
    f.MS = ms;
  }
  return f;
}

}  // namespace velton

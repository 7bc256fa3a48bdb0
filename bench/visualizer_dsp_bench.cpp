// The visualizer's analysis alone, without the decode that feeds it: five
// minutes of mono PCM at 22050 Hz through one analyser. The counter
// x_realtime is seconds of audio analysed per second of CPU time on one core
// (the goal is at least 2000). The transform is also measured alone, beside
// KISS FFT when its Debian package (libkissfft-dev) is installed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "visualizer/visualizer_dsp.h"

#ifdef VELTON_HAVE_KISSFFT
#include <kiss_fft.h>
#include <kiss_fftr.h>
#endif

namespace velton {
namespace {

constexpr int kSeconds = 300;

// Music-like enough to exercise every path: a bass line, a chord, noise and a
// click at 120 BPM.
const std::vector<int16_t>& fiveMinutes() {
  static const std::vector<int16_t> pcm = [] {
    std::vector<int16_t> out(static_cast<size_t>(kSeconds) * kVisualSampleRate);
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> noise(-1, 1);
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kVisualSampleRate;
      double x = 0.3 * std::sin(2 * std::numbers::pi * 55 * t) +
                 0.1 * std::sin(2 * std::numbers::pi * 440 * t) +
                 0.1 * std::sin(2 * std::numbers::pi * 660 * t) + 0.05 * noise(rng);
      const size_t inBeat = i % (kVisualSampleRate / 2);
      if (inBeat < 200) x += 0.4 * noise(rng) * std::exp(-static_cast<double>(inBeat) / 40);
      out[i] = static_cast<int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767));
    }
    return out;
  }();
  return pcm;
}

void BM_VisualAnalysisFiveMinutes(benchmark::State& state) {
  const auto& pcm = fiveMinutes();
  auto dsp = std::make_unique<VisualDSP>(NewVisualDSP(0));
  int64_t frames = 0;
  for (auto _ : state) {
    *dsp = NewVisualDSP(0);
    dsp->Add(pcm, [&](const VisualFrame& f) {
      benchmark::DoNotOptimize(f.Beat);
      ++frames;
    });
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
  state.counters["x_realtime"] =
      benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_VisualAnalysisFiveMinutes)->Unit(benchmark::kMillisecond);

// One window's transform, fed from a fixed noise window each time (the copy
// is part of every figure below alike).
const std::vector<double>& noiseWindow() {
  static const std::vector<double> x = [] {
    std::vector<double> out(kVisualFFTSize);
    std::mt19937 rng(2);
    std::uniform_real_distribution<double> u(-1, 1);
    for (double& v : out)
      v = u(rng);
    return out;
  }();
  return x;
}

void BM_VisualFFTComplex(benchmark::State& state) {
  const auto& x = noiseWindow();
  std::vector<double> re(kVisualFFTSize), im(kVisualFFTSize);
  for (auto _ : state) {
    std::copy(x.begin(), x.end(), re.begin());
    std::fill(im.begin(), im.end(), 0.0);
    visualFFT(re.data(), im.data());
    benchmark::DoNotOptimize(re.data());
    benchmark::DoNotOptimize(im.data());
  }
}
BENCHMARK(BM_VisualFFTComplex);

// What the analysis actually runs: the half-length transform of a real window.
void BM_VisualFFTReal(benchmark::State& state) {
  const auto& x = noiseWindow();
  std::vector<double> re(kVisualFFTSize), im(kVisualFFTSize);
  for (auto _ : state) {
    for (int i = 0; i < kVisualFFTSize / 2; ++i)
      re[i] = x[2 * i], im[i] = x[2 * i + 1];
    visualRealFFT(re.data(), im.data());
    benchmark::DoNotOptimize(re.data());
    benchmark::DoNotOptimize(im.data());
  }
}
BENCHMARK(BM_VisualFFTReal);

#ifdef VELTON_HAVE_KISSFFT
// For comparison only: KISS FFT as Debian ships it, which is single
// precision (the analysis works in double).
void BM_KissFFTComplexFloat(benchmark::State& state) {
  const auto& x = noiseWindow();
  kiss_fft_cfg cfg = kiss_fft_alloc(kVisualFFTSize, 0, nullptr, nullptr);
  std::vector<kiss_fft_cpx> in(kVisualFFTSize), out(kVisualFFTSize);
  for (auto _ : state) {
    for (int i = 0; i < kVisualFFTSize; ++i)
      in[i] = {static_cast<float>(x[i]), 0.0f};
    kiss_fft(cfg, in.data(), out.data());
    benchmark::DoNotOptimize(out.data());
  }
  kiss_fft_free(cfg);
}
BENCHMARK(BM_KissFFTComplexFloat);

void BM_KissFFTRealFloat(benchmark::State& state) {
  const auto& x = noiseWindow();
  kiss_fftr_cfg cfg = kiss_fftr_alloc(kVisualFFTSize, 0, nullptr, nullptr);
  std::vector<float> in(kVisualFFTSize);
  std::vector<kiss_fft_cpx> out(kVisualFFTSize / 2 + 1);
  for (auto _ : state) {
    for (int i = 0; i < kVisualFFTSize; ++i)
      in[i] = static_cast<float>(x[i]);
    kiss_fftr(cfg, in.data(), out.data());
    benchmark::DoNotOptimize(out.data());
  }
  kiss_fftr_free(cfg);
}
BENCHMARK(BM_KissFFTRealFloat);
#endif

}  // namespace
}  // namespace velton

BENCHMARK_MAIN();

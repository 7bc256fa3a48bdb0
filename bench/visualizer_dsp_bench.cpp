// The visualizer's analysis alone, without the decode that feeds it: five
// minutes of mono PCM at 22050 Hz through one analyser. The counter
// x_realtime is seconds of audio analysed per second of CPU time on one core
// (the goal is at least 2000).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "visualizer/visualizer_dsp.h"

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

void BM_VisualFFT(benchmark::State& state) {
  std::vector<double> re(kVisualFFTSize), im(kVisualFFTSize);
  std::mt19937 rng(2);
  std::uniform_real_distribution<double> u(-1, 1);
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kVisualFFTSize; ++i)
      re[i] = u(rng), im[i] = 0;
    state.ResumeTiming();
    visualFFT(re.data(), im.data());
    benchmark::DoNotOptimize(re.data());
  }
}
BENCHMARK(BM_VisualFFT);

}  // namespace
}  // namespace velton

BENCHMARK_MAIN();

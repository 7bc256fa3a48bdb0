// Time per frame of every visual mode at 640 x 360, fed with the analysed
// frames of a piece of music in playing order (phase, beats and history
// move as they do on screen), against the backdrop copy and a plain memcpy
// of the image, the floor of any frame.
//
//   taskset -c 1 build/bench/visual_modes_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "visual_signal.h"
#include "visualizer/visual_canvas.h"
#include "visualizer/visual_modes.h"

namespace velton {
namespace {

constexpr int kWidth = 640, kHeight = 360;

const std::vector<VisualFrame>& frames() {
  static const std::vector<VisualFrame> analysed = visualTestFrames();
  return analysed;
}

void BM_Mode(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  std::vector<uint8_t> pixels(4 * kWidth * kHeight);
  VisualCanvas c;
  c.image = VisualImage{pixels.data(), 4 * kWidth, kWidth, kHeight};
  c.bgra = true;
  const std::vector<VisualFrame>& fs = frames();
  size_t k = 0;
  for (auto _ : state) {
    const VisualFrame& f = fs[k];
    const int drawn = c.advanceVisualMode(mode, false, 1.0 / 30, f, f.MS);
    c.renderVisualMode(drawn, false, 1.0 / 30, 1.0, f);
    benchmark::DoNotOptimize(pixels.data());
    k = (k + 1) % fs.size();
  }
  state.SetLabel(visualModeTable()[mode].Label);
}
BENCHMARK(BM_Mode)->DenseRange(0, kVisualModeCount - 1)->Unit(benchmark::kMillisecond);

void BM_BackdropCopy(benchmark::State& state) {
  std::vector<uint8_t> pixels(4 * kWidth * kHeight);
  VisualCanvas c;
  c.image = VisualImage{pixels.data(), 4 * kWidth, kWidth, kHeight};
  c.background();  // made once; every later call copies
  for (auto _ : state) {
    c.background();
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetBytesProcessed(state.iterations() * pixels.size());
}
BENCHMARK(BM_BackdropCopy)->Unit(benchmark::kMicrosecond);

void BM_Memcpy(benchmark::State& state) {
  std::vector<uint8_t> from(4 * kWidth * kHeight, 7), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * from.size());
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velton

BENCHMARK_MAIN();

// The falling-notes mode and the rhythm chart on one core: a frame of mode
// 15 at 640 x 360 with a dense chart (goal: at most 4 ms median), the
// artwork made for a new canvas size (stage and sprites), and the chart
// rebuilt over a full stream of 3600 analysed frames (goal: under 1 ms).
//
//   taskset -c 1 build/bench/visual_rhythm_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <vector>

#include "visual_signal.h"
#include "visualizer/rhythm_stage_reference.h"
#include "visualizer/visual_canvas.h"
#include "visualizer/visual_modes.h"
#include "visualizer/visual_rhythm.h"
#include "visualizer/visual_rhythm_fall.h"

namespace velton {
namespace {

constexpr int kWidth = 640, kHeight = 360;

// Two minutes of the analysed test piece, its frames repeated end to end
// with their times moved on, as a full stream holds them.
const std::vector<VisualFrame>& fullStream() {
  static const std::vector<VisualFrame> frames = [] {
    const std::vector<VisualFrame> piece = visualTestFrames();
    std::vector<VisualFrame> out;
    const double span = kVisualSignalSeconds * 1000;
    for (int r = 0; out.size() < 3600; ++r)
      for (const VisualFrame& f : piece) {
        if (out.size() == 3600) break;
        VisualFrame g = f;
        g.MS += r * span;
        out.push_back(g);
      }
    return out;
  }();
  return frames;
}

// Denser than any chart can be: a note every 280 ms, the closest the chart
// allows, and a second note on every one.
std::vector<VisualRhythmNote> denseChart() {
  std::vector<VisualRhythmNote> chart;
  for (int i = 0; i < 1000; ++i) {
    const int lane = kRhythmLanePattern[i % 8];
    chart.push_back({280.0 * i, lane, 1});
    chart.push_back({280.0 * i, (lane + 2) % 4, 0.93});
  }
  return chart;
}

void BM_RhythmFallFrame(benchmark::State& state) {
  std::vector<uint8_t> pixels(4 * kWidth * kHeight);
  VisualCanvas c;
  c.image = VisualImage{pixels.data(), 4 * kWidth, kWidth, kHeight};
  c.bgra = true;
  const std::vector<VisualRhythmNote> chart = denseChart();
  const std::vector<VisualFrame>& fs = fullStream();
  size_t k = 0;
  int drawnNotes = 0, frames = 0;
  for (auto _ : state) {
    const VisualFrame& f = fs[k];
    c.notes = rhythmWindow(chart, f.MS, 1);
    drawnNotes += c.notes.Count;
    ++frames;
    const int drawn = c.advanceVisualMode(kVisualModeRhythmFall, false, 1.0 / 30, f, f.MS);
    c.renderVisualMode(drawn, false, 1.0 / 30, 1.0, f);
    benchmark::DoNotOptimize(pixels.data());
    k = (k + 1) % fs.size();
  }
  state.counters["notes"] = static_cast<double>(drawnNotes) / std::max(1, frames);
}
BENCHMARK(BM_RhythmFallFrame)->Unit(benchmark::kMillisecond);

void BM_RhythmArtwork(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  for (auto _ : state) {
    auto art = newRhythmArtwork(w, h, true);
    benchmark::DoNotOptimize(art->background.data());
  }
}
BENCHMARK(BM_RhythmArtwork)->Args({640, 360})->Args({120, 60})->Unit(benchmark::kMillisecond);

// The stage's per-pixel light alone, as the player makes it and in its
// plain form (every term of every pixel), which it matches byte for byte.
void BM_RhythmStageLight(benchmark::State& state) {
  std::vector<uint8_t> pixels(4 * kWidth * kHeight);
  VisualCanvas c;
  c.image = VisualImage{pixels.data(), 4 * kWidth, kWidth, kHeight};
  c.bgra = true;
  for (auto _ : state) {
    drawRhythmStageLight(c, 1);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_RhythmStageLight)->Unit(benchmark::kMillisecond);

void BM_RhythmStageLightPlain(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<uint8_t> pixels = referenceStagePixels(kWidth, kHeight, true);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_RhythmStageLightPlain)->Unit(benchmark::kMillisecond);

void BM_RhythmChartRebuild(benchmark::State& state) {
  const std::vector<VisualFrame>& fs = fullStream();
  visualRhythmCache cache;
  buildRhythmChart(fs, true, cache);  // the storage a growing stream has reached
  for (auto _ : state) {
    buildRhythmChart(fs, true, cache);
    benchmark::DoNotOptimize(cache.chart.data());
  }
  state.counters["notes"] = static_cast<double>(cache.chart.size());
}
BENCHMARK(BM_RhythmChartRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velton

BENCHMARK_MAIN();

// The dancing cat's costs on one core: a whole mode 11 frame at the
// full-size surface of a 1920 x 1080 panel at 150 % (1930 x 1086) and at
// 1280 x 720, the warp of an 825 pixel tall cat (the fast warp against the
// formulas written out directly), the stage build, and the first frame after
// a character is chosen (six images decoded, mipmaps, stage).
//
//   build/bench/cat_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/cat_art_files.h"
#include "visualizer/cat_dance_fixture.h"
#include "visualizer/cat_sprite_reference.h"
#include "visualizer/visual_modes.h"
#include "visualizer/visualizer_cat.h"

namespace velton {
namespace {

struct surface {
  std::vector<uint8_t> pix;
  VisualCanvas canvas;

  surface(int w, int h) : pix(static_cast<size_t>(w) * h * 4) {
    canvas.image = VisualImage{pix.data(), w * 4, w, h};
    canvas.bgra = true;
  }
};

std::shared_ptr<catLibrary> art() {
  static const auto lib = [] {
    auto l = NewCatLibrary(VELTON_BUILD_ASSETS);
    for (int c = 0; c < kCatCharacters; ++c)
      catPreload(*l, c);
    return l;
  }();
  return lib;
}

// Whole frames of a dance in progress: every pose, turns and jumps come by.
void BM_DanceFrame(benchmark::State& state) {
  surface s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  s.canvas.catArt = art();
  s.canvas.catCharacter = std::string(1, 'A');  // not a literal: GCC 12 warns wrongly (-Wrestrict)
  s.canvas.catStage = catBuildStage(s.canvas.image.Width, s.canvas.image.Height, true);
  double ms = 5000;
  for (auto _ : state) {
    ms += 1000.0 / 60;
    s.canvas.notes = catDanceBeat(ms);
    s.canvas.renderVisualMode(kVisualModeDance, false, 1.0 / 60, 1, catDanceFrame(ms));
    benchmark::DoNotOptimize(s.pix.data());
  }
}
BENCHMARK(BM_DanceFrame)->Args({1930, 1086})->Args({1280, 720})->Unit(benchmark::kMillisecond);

// The warp alone: the 825 pixel tall cat of a 1930 x 1086 surface, drawn
// from the 1024 level, as it stands and mid-squash, leaning and mirrored.
void warp(benchmark::State& state, bool direct) {
  surface s(1930, 1086);
  const catImage& img = catPoseChain(*art(), 0, static_cast<int>(state.range(0))).front();
  catSpriteTransform t{965, 0.86 * 1086, 0.76 * 1086, 1, 1, 0, 0, 0, 1};
  if (state.range(1) == 1) {
    t.squash = 0.12;
    t.scaleY = 1 - t.squash;
    t.scaleX = -1 / std::sqrt(1 - t.squash);
    t.lean = 0.06;
    t.bend = 0.02;
    t.shade = 0.9;
  }
  for (auto _ : state) {
    if (direct)
      referenceSprite(catPixelsOf(s.canvas), img, t);
    else
      catSoftSprite(s.canvas, &img, t);
    benchmark::DoNotOptimize(s.pix.data());
  }
}
void BM_Warp825(benchmark::State& state) {
  warp(state, false);
}
void BM_Warp825Direct(benchmark::State& state) {
  warp(state, true);
}
BENCHMARK(BM_Warp825)->Args({1, 0})->Args({5, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Warp825Direct)->Args({1, 0})->Args({5, 1})->Unit(benchmark::kMillisecond);

void BM_StageBuild(benchmark::State& state) {
  for (auto _ : state) {
    visualCatStage stage = catBuildStage(1930, 1086, true);
    benchmark::DoNotOptimize(stage.pixels.data());
  }
}
BENCHMARK(BM_StageBuild)->Unit(benchmark::kMillisecond);

// A character chosen for the first time: what catPrepare does off the
// drawing path (six pictures read and decoded, 30 mipmap levels, the stage).
void BM_FirstFrameOfACharacter(benchmark::State& state) {
  for (auto _ : state) {
    catLibrary lib(VELTON_BUILD_ASSETS, CatImagesFromFiles());
    visualCatStage stage = catPrepare(lib, "C", 1930, 1086, true);
    benchmark::DoNotOptimize(stage.pixels.data());
  }
}
BENCHMARK(BM_FirstFrameOfACharacter)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace velton

BENCHMARK_MAIN();

// How long the UI thread waits while the volume changes quickly: the wheel
// saves the settings on every notch, so each change is a volume action and
// a save. The counters give the median and the longest wait of one change.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "input/actions.h"
#include "platform/headless/headless.h"

namespace velton {
namespace {

void BM_QuickVolumeChanges(benchmark::State& state) {
  // On the disk the player would use, not in memory: the save's cost is the disk's.
  std::string dir = "/var/tmp/velton-bench-XXXXXX";
  if (::mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  headless::Reset();
  StartupOptions options;
  options.ExePath = dir + "/VELTON";
  options.FindEngine = [](const std::string&, const std::string&) { return std::string(); };
  PlayerProcess p;
  if (!StartPlayer(p, {}, options)) {
    state.SkipWithError("the player did not start");
    return;
  }
  Application& app = *p.App;
  Window& w = *app.MusicWindow;
  std::vector<double> waits;
  int volume = 0;
  for (auto _ : state) {
    for (int i = 0; i < 50; ++i) {
      const auto start = std::chrono::steady_clock::now();
      SetVolume(app, w, volume++ % 101, true);
      waits.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  FinishPlayer(p);
  std::filesystem::remove_all(dir);
  std::sort(waits.begin(), waits.end());
  state.counters["median_ms"] = waits[waits.size() / 2];
  state.counters["max_ms"] = waits.back();
}
BENCHMARK(BM_QuickVolumeChanges)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velton

BENCHMARK_MAIN();

// The two queue operations that touch a whole 10,000-track list at once:
// opening a full folder and sorting it by name. Both run on the UI thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "media/queue.h"

namespace velton {
namespace {

// Library-shaped paths in a fixed shuffled order: 100 artists, 10 albums
// each, 10 numbered tracks per album.
std::vector<std::string> libraryPaths() {
  std::vector<std::string> paths;
  paths.reserve(kQueueLimit);
  for (int i = 0; i < kQueueLimit; ++i) {
    const int artist = i / 100, album = i / 10 % 10, track = i % 10 + 1;
    paths.push_back("/home/user/Music/Artist " + std::to_string(artist) + "/Album " +
                    std::to_string(album) + "/" + (track < 10 ? "0" : "") + std::to_string(track) +
                    " Track name " + std::to_string(i) + ".flac");
  }
  std::shuffle(paths.begin(), paths.end(), std::mt19937(42));
  return paths;
}

void BM_QueueAddFull(benchmark::State& state) {
  const std::vector<std::string> paths = libraryPaths();
  for (auto _ : state) {
    Queue q;
    benchmark::DoNotOptimize(q.Add(paths));
  }
  state.SetItemsProcessed(state.iterations() * kQueueLimit);
}
BENCHMARK(BM_QueueAddFull)->Unit(benchmark::kMillisecond);

void BM_QueueSortFull(benchmark::State& state) {
  Queue shuffled;
  shuffled.Add(libraryPaths());
  shuffled.Select(kQueueLimit / 2);
  for (auto _ : state) {
    state.PauseTiming();
    Queue q = shuffled;
    state.ResumeTiming();
    q.Sort();
    benchmark::DoNotOptimize(q.Current);
  }
  state.SetItemsProcessed(state.iterations() * kQueueLimit);
}
BENCHMARK(BM_QueueSortFull)->Unit(benchmark::kMillisecond);

// A shuffled "next" looks at every track's key; this is its cost on a full list.
void BM_QueueShuffleNextFull(benchmark::State& state) {
  Queue q;
  q.Add(libraryPaths());
  q.ToggleShuffle();
  q.Select(0);
  for (auto _ : state)
    benchmark::DoNotOptimize(q.Next(true));
}
BENCHMARK(BM_QueueShuffleNextFull)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velton

BENCHMARK_MAIN();

// A waveform cache hit, from the media file's key to the peaks: the path the
// seek bar takes before anything is decoded, so it must feel instant.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "wave/wave_cache.h"

namespace velton {
namespace {

// A folder of its own holding a media file and its cache entry, gone with
// the object.
struct CacheFixture {
  std::string dir;
  std::string media;
  std::string folder;

  CacheFixture() {
    std::string tmpl = std::filesystem::temp_directory_path() / "velton-wave-bench-XXXXXX";
    if (!::mkdtemp(tmpl.data())) std::abort();
    dir = tmpl;
    media = dir + "/song.flac";
    if (FILE* f = std::fopen(media.c_str(), "wb")) {
      std::fputs("not really audio", f);
      std::fclose(f);
    }
    folder = WaveCacheFolder(dir);
    // Peaks like real music: many distinct values, most with long decimals.
    WaveData data;
    data.Version = 1;
    data.DurationMS = 245000;
    data.Peaks.resize(kWaveBins);
    for (int i = 0; i < kWaveBins; ++i)
      data.Peaks[static_cast<size_t>(i)] = static_cast<float>((i * 7919) % 32768) / 32768;
    if (WriteWaveCache(WaveCachePath(folder, WaveKey(media)), data)) std::abort();
  }
  ~CacheFixture() { std::filesystem::remove_all(dir); }
};

void BM_WaveCacheHit(benchmark::State& state) {
  const CacheFixture fx;
  for (auto _ : state) {
    WaveData out;
    const bool hit = ReadWaveCache(WaveCachePath(fx.folder, WaveKey(fx.media)), out);
    if (!hit) state.SkipWithError("cache miss");
    benchmark::DoNotOptimize(out.Peaks.data());
  }
}
BENCHMARK(BM_WaveCacheHit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velton

BENCHMARK_MAIN();

// Waveform extraction through the engine, side by side with ffmpeg decoding
// the same 5-minute Ogg Vorbis file to 8 kHz mono (the goal: at most twice
// ffmpeg's time), and the peak memory of one extraction of a 5-minute and
// of a 60-minute file, each measured in a process of its own (the goal:
// within 5 MB of each other).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/context.h"
#include "engine/vlc.h"
#include "engine/wave_extract.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child sees
// the same environment as its parent.
extern char** environ;

namespace velton {
namespace {

namespace fs = std::filesystem;

bool run(const std::string& cmd) {
  const int status = std::system((cmd + " >/dev/null 2>&1").c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// ok turns true only when both files were made. If the folder cannot be created, dir stays empty
// and the destructor has nothing to remove.
struct Media {
  std::string dir, five, sixty;
  bool ok = false;
  Media() {
    // mkdtemp replaces the XXXXXX in place, so it needs a string it can write to.
    std::string tmpl = (fs::temp_directory_path() / "velton-wave-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) return;
    dir = tmpl;
    five = dir + "/five.ogg";
    sixty = dir + "/sixty.ogg";
    const std::string src =
        "ffmpeg -nostdin -y -f lavfi -i anoisesrc=color=pink:amplitude=0.3:duration=";
    ok = run(src + "300 -ac 2 -ar 44100 -c:a libvorbis -q:a 4 " + five) &&
         run(src + "3600 -ac 2 -ar 44100 -c:a libvorbis -q:a 0 " + sixty);
  }
  ~Media() {
    // The error_code form reports a failed removal without throwing, which in a destructor would
    // end the program.
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
};

// Made on the first call, which the benchmarks place before their timed loops. The --extract-once
// child never calls it and so encodes nothing.
const Media& media() {
  static Media m;
  return m;
}

// Started once per process. A failed start is kept too, so later calls return null without trying
// again.
std::shared_ptr<VLC> engine() {
  static auto r = NewVLC(FindRuntime("", ""), {"--aout=adummy", "--vout=dummy"});
  return r.ok() ? r.value : nullptr;
}

void BM_EngineExtract5MinOgg(benchmark::State& state) {
  const auto v = engine();
  if (!media().ok || !v) return state.SkipWithError("no media or engine");
  for (auto _ : state) {
    auto r = ExtractWave(*v, NewContext(), media().five, nullptr);
    if (!r.ok()) return state.SkipWithError(r.err.text.c_str());
    benchmark::DoNotOptimize(r.value.Peaks.data());
  }
}
// Wall time, because decoding done on other threads would be absent from the calling thread's CPU
// time.
BENCHMARK(BM_EngineExtract5MinOgg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_FfmpegDecode5MinOggTo8kMono(benchmark::State& state) {
  if (!media().ok) return state.SkipWithError("no media");
  for (auto _ : state) {
    if (!run("ffmpeg -nostdin -i " + media().five + " -ac 1 -ar 8000 -f s16le -y /dev/null")) {
      return state.SkipWithError("ffmpeg failed");
    }
  }
}
// ffmpeg is a separate process, so its work shows in wall time alone.
BENCHMARK(BM_FfmpegDecode5MinOggTo8kMono)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// Peak resident memory in KiB of a fresh process that extracts one file.
long peakOfOneExtraction(const std::string& file) {
  // The link leads to the running binary whatever the current folder or the name it was started
  // by.
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const char* argv[] = {self.c_str(), "--extract-once", file.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    return -1;
  }
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this one child. The total for all children would mix in the ffmpeg
  // runs that made the media.
  if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  // Linux gives ru_maxrss in KiB, so no conversion is needed.
  return usage.ru_maxrss;
}

// Each file gets a fresh process, because a peak never falls: within one process the second file
// would inherit the first one's.
void BM_PeakMemoryOfOneExtraction(benchmark::State& state) {
  if (!media().ok) return state.SkipWithError("no media");
  long five = 0, sixty = 0;
  for (auto _ : state) {
    five = peakOfOneExtraction(media().five);
    sixty = peakOfOneExtraction(media().sixty);
    if (five < 0 || sixty < 0) return state.SkipWithError("extraction failed");
  }
  state.counters["five_min_kib"] = static_cast<double>(five);
  state.counters["sixty_min_kib"] = static_cast<double>(sixty);
  state.counters["difference_kib"] = static_cast<double>(sixty - five);
}
BENCHMARK(BM_PeakMemoryOfOneExtraction)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace velton

int main(int argc, char** argv) {
  // Handled before the benchmark library sees the arguments. The child exits with 2 without an
  // engine, 1 for a failed extraction or a wrong number of peaks, and 0 otherwise; the parent
  // treats anything but 0 as failure.
  if (argc == 3 && std::strcmp(argv[1], "--extract-once") == 0) {
    const auto v = velton::engine();
    if (!v) return 2;
    const auto r = velton::ExtractWave(*v, velton::NewContext(), argv[2], nullptr);
    return r.ok() && r.value.Peaks.size() == static_cast<size_t>(velton::kWaveBins) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

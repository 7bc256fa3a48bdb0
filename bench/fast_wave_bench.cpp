// The fast waveform readers against their floors, on 5-minute files of pink
// noise made with ffmpeg: FastMP3Wave on a 192 kbps MP3 against libmpg123
// decoding the same file with the same settings (goal: at most 1.1 times the
// floor), and FastWAVWave on a 44.1 kHz stereo WAV in the page cache against
// plain read() calls over the same file (goal: at most twice the floor).
//
//   fast_wave_bench [benchmark flags]
//   fast_wave_bench --wave-once FILE   one reading, for whole-process timing
//
// VELTON_FAST_WAVE_DIR names a folder holding five.mp3 and five.wav made
// elsewhere instead (the whole-process comparison makes its own).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <mpg123.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/context.h"
#include "wave/fast_wave.h"

namespace velton {
namespace {

namespace fs = std::filesystem;

constexpr size_t kBuffer = 262144;  // what the readers use

bool run(const std::string& cmd) {
  const int status = std::system((cmd + " >/dev/null 2>&1").c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Media {
  std::string dir, mp3, wav;
  bool owned = false;
  bool ok = false;
  Media() {
    if (const char* given = std::getenv("VELTON_FAST_WAVE_DIR")) {
      dir = given;
    } else {
      std::string tmpl = (fs::temp_directory_path() / "velton-fast-wave-bench-XXXXXX").string();
      if (::mkdtemp(tmpl.data()) == nullptr) return;
      dir = tmpl;
      owned = true;
    }
    mp3 = dir + "/five.mp3";
    wav = dir + "/five.wav";
    if (owned) {
      const std::string src =
          "ffmpeg -nostdin -y -f lavfi -i anoisesrc=color=pink:amplitude=0.3:duration=300 -ac 2 "
          "-ar 44100 ";
      if (!run(src + "-c:a libmp3lame -b:a 192k " + mp3) || !run(src + "-c:a pcm_s16le " + wav)) {
        return;
      }
    }
    ok = fs::exists(mp3) && fs::exists(wav);
  }
  ~Media() {
    std::error_code ec;
    if (owned) fs::remove_all(dir, ec);
  }
};

const Media& media() {
  static Media m;
  return m;
}

void BM_FastMP3Wave5Min(benchmark::State& state) {
  if (!media().ok) return state.SkipWithError("no media");
  for (auto _ : state) {
    const FastWaveResult r = FastMP3Wave(NewContext(), media().mp3, nullptr);
    if (!r.Handled || r.Err) return state.SkipWithError(("not read: " + r.Err.text).c_str());
    benchmark::DoNotOptimize(r.Data.Peaks.data());
  }
}
BENCHMARK(BM_FastMP3Wave5Min)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The floor: the decoder alone, opened and set up the way the platform
// decoder does it, its output thrown away.
void BM_Mpg123Decode5Min(benchmark::State& state) {
  if (!media().ok) return state.SkipWithError("no media");
  mpg123_init();
  std::vector<unsigned char> buffer(kBuffer);
  for (auto _ : state) {
    mpg123_handle* h = mpg123_new(nullptr, nullptr);
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    if (mpg123_open_fixed(h, media().mp3.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16) !=
        MPG123_OK) {
      mpg123_delete(h);
      return state.SkipWithError("mpg123 cannot open the file");
    }
    size_t done = 0;
    size_t total = 0;
    int code = MPG123_OK;
    while (code == MPG123_OK || code == MPG123_NEW_FORMAT) {
      code = mpg123_read(h, buffer.data(), buffer.size(), &done);
      total += done;
    }
    mpg123_close(h);
    mpg123_delete(h);
    if (code != MPG123_DONE) return state.SkipWithError("mpg123 decoding failed");
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_Mpg123Decode5Min)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_FastWAVWave5Min(benchmark::State& state) {
  if (!media().ok) return state.SkipWithError("no media");
  for (auto _ : state) {
    const FastWaveResult r = FastWAVWave(NewContext(), media().wav, nullptr);
    if (!r.Handled || r.Err) return state.SkipWithError(("not read: " + r.Err.text).c_str());
    benchmark::DoNotOptimize(r.Data.Peaks.data());
  }
}
BENCHMARK(BM_FastWAVWave5Min)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The floor: `cat F > /dev/null`, read() into one buffer until the end.
void BM_ReadWav5Min(benchmark::State& state) {
  if (!media().ok) return state.SkipWithError("no media");
  std::vector<char> buffer(kBuffer);
  for (auto _ : state) {
    const int fd = ::open(media().wav.c_str(), O_RDONLY);
    if (fd < 0) return state.SkipWithError("cannot open the file");
    size_t total = 0;
    ssize_t n;
    while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
      total += static_cast<size_t>(n);
    ::close(fd);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReadWav5Min)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
}  // namespace velton

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--wave-once") == 0) {
    // Each reader refuses the other's files by their names, at no cost.
    velton::FastWaveResult r = velton::FastWAVWave(velton::NewContext(), argv[2], nullptr);
    if (!r.Handled) r = velton::FastMP3Wave(velton::NewContext(), argv[2], nullptr);
    return r.Handled && !r.Err ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

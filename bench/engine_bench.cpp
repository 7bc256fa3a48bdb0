// Start-up cost of the engine and the time the metadata worker spends per
// track, by format. Media are generated with ffmpeg into a temporary folder.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "base/context.h"
#include "engine/vlc.h"

namespace velton {
namespace {

namespace fs = std::filesystem;

// A dummy audio and video output let the benchmarks run on a machine with no sound card or
// display. The lists passed to NewVLC in this file all start from these two.
const std::vector<std::string> kEngineArgs = {"--aout=adummy", "--vout=dummy"};

bool ffmpeg(const std::string& args) {
  // The shell parses this string, so callers put file paths in single quotes. -nostdin stops
  // ffmpeg from reading the terminal, and -y overwrites without asking.
  const std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y " + args + " 2>&1";
  const int status = std::system(cmd.c_str());
  // system() returns -1 when no child could be started, and a child killed by a signal has no exit
  // code, so both are ruled out before the code is compared with 0.
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct BenchMedia {
  std::string dir;
  std::string ok;  // empty when every file was made
  BenchMedia() {
    // mkdtemp writes the final name over the X's, so it needs a writable string. If it fails, dir
    // and ok both stay empty.
    std::string tmpl = (fs::temp_directory_path() / "velton-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) return;
    dir = tmpl;
    // Art fetched from the files lands here, not in the user's cache.
    ::setenv("XDG_CACHE_HOME", (dir + "/cache").c_str(), 1);
    const std::string tone = "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=180 ";
    const std::string tags =
        " -metadata title='Bench Title' -metadata artist='Bench Artist' -metadata album='Bench' ";
    const std::pair<const char*, const char*> files[] = {
        {"tone.wav", "-ac 2 -c:a pcm_s16le"},
        {"tone.mp3", "-ac 2 -c:a libmp3lame -b:a 192k -id3v2_version 3"},
        {"tone.ogg", "-ac 2 -c:a libvorbis -q:a 4"},
        {"tone.opus", "-ac 2 -ar 48000 -c:a libopus -b:a 96k"},
        {"tone.flac", "-ac 2 -c:a flac"},
        {"tone.m4a", "-ac 2 -c:a aac -b:a 192k"},
    };
    bool made = true;
    // made short-circuits: after the first failure no further ffmpeg run is started, here or
    // below.
    for (const auto& [name, codec] : files) {
      made = made && ffmpeg(tone + codec + tags + "'" + dir + "/" + name + "'");
    }
    // The still must exist before the next command, which takes it as its second input and copies
    // it unchanged into the MP3 as the attached picture.
    made = made && ffmpeg("-f lavfi -i color=c=blue:s=500x500 -frames:v 1 -pix_fmt yuvj420p '" +
                          dir + "/art.jpg'");
    made = made && ffmpeg(tone + "-i '" + dir +
                          "/art.jpg' -map 0:a -map 1:v -c:v copy -disposition:v:0 attached_pic "
                          "-ac 2 -c:a libmp3lame -b:a 192k -id3v2_version 3" +
                          " -metadata title=Cover -metadata artist=Cover -metadata album=Cover '" +
                          dir + "/cover.mp3'");
    made =
        made && ffmpeg(
                    "-f lavfi -i testsrc=size=640x360:rate=25:duration=60 -f lavfi -i "
                    "sine=duration=60 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac '" +
                    dir + "/video.mp4'");
    // ok becomes non-empty only here, after every ffmpeg run has succeeded; ready() reads an empty
    // ok as failure.
    if (made) ok = "yes";
  }
  ~BenchMedia() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
};

// The files are made on the first call, shared by the later ones and removed when the process
// exits.
BenchMedia& media() {
  static BenchMedia m;
  return m;
}

// Filled by the cold benchmark or, when a filter leaves that one out, by the first ready() call.
std::shared_ptr<VLC>& engine() {
  static std::shared_ptr<VLC> v;
  return v;
}

// The first binding in a process: libraries loaded, plug-in cache read.
// Registered first so that it runs before anything else has touched the engine.
void BM_FindRuntimeAndNewVLC_Cold(benchmark::State& state) {
  for (auto _ : state) {
    const std::string dir = FindRuntime("", "");
    auto r = NewVLC(dir, kEngineArgs);
    if (!r.ok()) {
      state.SkipWithError(r.err.text.c_str());
      return;
    }
    engine() = r.value;
  }
}
// One iteration only, since a second would find the libraries already loaded.
BENCHMARK(BM_FindRuntimeAndNewVLC_Cold)->Iterations(1)->Unit(benchmark::kMillisecond);

// Later bindings: the libraries are resident, so this is the instance start.
void BM_FindRuntimeAndNewVLC_Warm(benchmark::State& state) {
  for (auto _ : state) {
    auto r = NewVLC(FindRuntime("", ""), kEngineArgs);
    if (!r.ok()) {
      state.SkipWithError(r.err.text.c_str());
      return;
    }
    // Releasing inside the loop keeps instances from piling up, so the time covers the release as
    // well as the start.
    r.value->Procs.libvlc_release(r.value->Instance);
  }
}
BENCHMARK(BM_FindRuntimeAndNewVLC_Warm)->Unit(benchmark::kMillisecond);

// The lookup alone, which is also part of both figures above.
void BM_FindRuntime(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(FindRuntime("", ""));
}
BENCHMARK(BM_FindRuntime)->Unit(benchmark::kMicrosecond);

// Benchmark arguments index this table, so its length must agree with DenseRange(0, 7) below, and
// the names with those BenchMedia makes.
const char* const kFiles[] = {"tone.wav",  "tone.mp3", "tone.ogg",  "tone.opus",
                              "tone.flac", "tone.m4a", "cover.mp3", "video.mp4"};

// Called before the timed loop, so making the media and starting the engine are not counted. On
// false the error is already reported and the caller must return.
bool ready(benchmark::State& state) {
  if (media().ok.empty()) {
    state.SkipWithError("ffmpeg could not make the media");
    return false;
  }
  if (!engine()) {
    auto r = NewVLC(FindRuntime("", ""), kEngineArgs);
    if (!r.ok()) {
      state.SkipWithError(r.err.text.c_str());
      return false;
    }
    engine() = r.value;
  }
  return true;
}

// What the metadata worker pays per track.
void BM_Inspect(benchmark::State& state) {
  if (!ready(state)) return;
  const std::string path = media().dir + "/" + kFiles[state.range(0)];
  state.SetLabel(kFiles[state.range(0)]);
  const Context ctx = NewContext();
  for (auto _ : state)
    benchmark::DoNotOptimize(engine()->Inspect(ctx, path));
}
BENCHMARK(BM_Inspect)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine's own parse, watched at 1 ms: the part of Inspect's time that is
// not the 25 ms polling step.
void BM_EngineParse(benchmark::State& state) {
  if (!ready(state)) return;
  const std::string path = media().dir + "/" + kFiles[state.range(0)];
  state.SetLabel(kFiles[state.range(0)]);
  const VLC& v = *engine();
  for (auto _ : state) {
    libvlc_media_t* m = v.Media(path);
    // The 1800 ms limit bounds the wait below: status 0 means no result yet, while done, failed,
    // skipped and timed out are all non-zero and end the loop.
    v.Procs.libvlc_media_parse_with_options(m, libvlc_media_fetch_local, 1800);
    while (v.Procs.libvlc_media_get_parsed_status(m) == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    v.Procs.libvlc_media_parse_stop(m);
    v.Procs.libvlc_media_release(m);
  }
}
BENCHMARK(BM_EngineParse)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->UseRealTime();

// PCM capture as the waveform and the visualizer use it: a 5-minute 44.1 kHz
// file decoded to 11,025 Hz mono. The drift counter is the difference
// between the samples delivered and the file's length at that rate, in ms.
struct Capture {
  std::vector<char> block;
  int64_t samples = 0;
  // -1 marks that no block has arrived yet.
  int64_t firstPTS = -1;
  int64_t lastPTS = 0;
};

// The engine calls this for a buffer to fill, then postrender once the block is in it. The buffer
// only grows, so most calls allocate nothing.
void prerender(void* data, uint8_t** buffer, size_t size) {
  auto* c = static_cast<Capture*>(data);
  // A request for 0 bytes still needs a valid buffer, or the stream stops.
  if (c->block.size() < size || c->block.empty()) c->block.resize(std::max<size_t>(size, 1));
  *buffer = reinterpret_cast<uint8_t*>(c->block.data());
}

void postrender(void* data, uint8_t*, unsigned, unsigned, unsigned samples, unsigned, size_t,
                int64_t pts) {
  auto* c = static_cast<Capture*>(data);
  // The count is per channel, which for the mono output is the total.
  c->samples += samples;
  if (c->firstPTS < 0) c->firstPTS = pts;
  c->lastPTS = pts;
}

void BM_PCMCaptureDrift(benchmark::State& state) {
  static const std::string longTone = [] {
    const std::string path = media().dir + "/five-minutes.wav";
    ffmpeg("-f lavfi -i sine=frequency=440:sample_rate=44100:duration=300 -ac 2 -c:a pcm_s16le '" +
           path + "'");
    return path;
  }();
  const bool soxr = state.range(0) == 1;
  state.SetLabel(soxr ? "soxr" : "default resampler");
  auto args = kEngineArgs;
  // The resampler is an engine argument, so each variant needs an instance of its own.
  if (soxr) args.push_back("--audio-resampler=soxr");
  auto r = NewVLC(FindRuntime("", ""), args);
  if (!r.ok()) {
    state.SkipWithError(r.err.text.c_str());
    return;
  }
  const VLC& v = *r.value;
  constexpr int kRate = 11025;
  constexpr int64_t kExpected = 300LL * kRate;
  Capture c;
  for (auto _ : state) {
    // Assigned in place, so the address of c passed to the callbacks below stays valid.
    c = Capture{};
    libvlc_media_t* m = v.Media(longTone);
    char option[512];
    // The stream output takes callbacks and their data as decimal addresses in the option text.
    // no-time-sync lets decoding run faster than playback.
    std::snprintf(option, sizeof option,
                  ":sout=#transcode{acodec=s16l,channels=1,samplerate=%d}:smem{audio-prerender-"
                  "callback=%lld,audio-postrender-callback=%lld,audio-data=%lld,no-time-sync}",
                  kRate, static_cast<long long>(reinterpret_cast<intptr_t>(&prerender)),
                  static_cast<long long>(reinterpret_cast<intptr_t>(&postrender)),
                  static_cast<long long>(reinterpret_cast<intptr_t>(&c)));
    v.Option(m, option);
    libvlc_media_player_t* p = v.Procs.libvlc_media_player_new(v.Instance);
    v.Procs.libvlc_media_player_set_media(p, m);
    v.Procs.libvlc_media_player_play(p);
    // Caps a run that never reports its end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
      const int st = v.Procs.libvlc_media_player_get_state(p);
      if (st == libvlc_Ended || st == libvlc_Error) break;
      if (std::chrono::steady_clock::now() > deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Stop before release, and both before c is read, so that no callback is still writing to it.
    v.Procs.libvlc_media_player_stop(p);
    v.Procs.libvlc_media_player_release(p);
    v.Procs.libvlc_media_release(m);
  }
  state.counters["samples"] = static_cast<double>(c.samples);
  state.counters["expected"] = static_cast<double>(kExpected);
  // Negative when samples are missing: 3,307,500 are expected, so 3,307,059 delivered is 441
  // short, or -40 ms.
  state.counters["drift_ms"] = static_cast<double>(c.samples - kExpected) * 1000.0 / kRate;
  // Timestamps are in microseconds and mark block starts, so the span leaves out the last block's
  // length.
  state.counters["pts_span_s"] = static_cast<double>(c.lastPTS - c.firstPTS) / 1e6;
  v.Procs.libvlc_release(v.Instance);
}
BENCHMARK(BM_PCMCaptureDrift)
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace velton

BENCHMARK_MAIN();

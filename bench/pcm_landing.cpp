// Where the engine's memory output really starts: for each container and
// demuxer, a click track is captured from a start-time and the media time of
// the first delivered sample is found from where the clicks come. Prints one
// row per file, demuxer and start, with that time minus the start asked for.
//
//   build/bench/pcm_landing [SECONDS] [raw]
//
// With raw, every demuxer at every start; without, the start plan of each
// file checked against where the engine really starts.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/media_fixtures.h"
#include "engine/pcm_capture.h"
#include "engine/pcm_timing.h"
#include "support/test_support.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
constexpr int kRate = 22050;

struct Captured {
  std::vector<int16_t> samples;
  bool ended = false;
  double firstBlockAfterMS = -1;  // wall time from play to the first block
};

Captured capture(const VLC& v, const std::string& path, int64_t startMS, bool avformat,
                 double seconds, bool demuxOption = true) {
  struct State {
    std::mutex mu;
    std::vector<int16_t> s;
    std::chrono::steady_clock::time_point first{};
  };
  auto st = std::make_shared<State>();
  const size_t want = static_cast<size_t>(seconds * kRate);
  PCMSink sink;
  sink.Rate = kRate;
  sink.State = st;
  sink.Samples = [st, want](std::span<const int16_t> s) {
    std::lock_guard<std::mutex> lock(st->mu);
    if (st->s.empty()) st->first = std::chrono::steady_clock::now();
    if (st->s.size() < want) st->s.insert(st->s.end(), s.begin(), s.end());
  };
  Captured out;
  PCMCapture c;
  if (c.Open(v, path, sink) != PCMStep::Ok) return out;
  const auto t0 = std::chrono::steady_clock::now();
  if (c.Start(startMS, avformat && demuxOption) != PCMStep::Ok) return out;
  for (int i = 0; i < 2000; ++i) {
    std::this_thread::sleep_for(5ms);
    {
      std::lock_guard<std::mutex> lock(st->mu);
      if (st->s.size() >= want) break;
    }
    if (c.Ended() || c.EngineFailed()) {
      out.ended = true;
      break;
    }
  }
  c.Close();
  std::lock_guard<std::mutex> lock(st->mu);
  out.samples = st->s;
  if (!out.samples.empty())
    out.firstBlockAfterMS = std::chrono::duration<double, std::milli>(st->first - t0).count();
  return out;
}

// Onsets of clicks: the first sample above a threshold after 100 ms below it.
std::vector<double> onsetsMS(const std::vector<int16_t>& s) {
  std::vector<double> out;
  size_t quiet = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (std::abs(static_cast<int>(s[i])) > 4000) {
      if (quiet >= static_cast<size_t>(kRate / 10)) out.push_back(1000.0 * i / kRate);
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  return out;
}

// The media time of the first sample: the shift that best puts the onsets
// on clicks. NaN when nothing fits.
double landingMS(const std::vector<double>& onsets, const std::vector<double>& clicksMS,
                 double near) {
  if (onsets.size() < 3) return NAN;
  if (std::getenv("PCM_LANDING_DEBUG") != nullptr) {
    for (double o : onsets)
      std::printf(" %.1f", o);
    std::printf("\n");
  }
  double best = NAN, bestErr = 1e9;
  for (double c : clicksMS) {
    const double shift = c - onsets[0];
    if (std::abs(shift - near) > 8000) continue;
    std::vector<double> errs;
    for (double o : onsets) {
      double e = 1e9;
      for (double k : clicksMS)
        e = std::min(e, std::abs(k - (o + shift)));
      errs.push_back(e);
    }
    // Ten clicks on, the pattern nearly repeats: only the worst of all the
    // onsets tells the true shift from one 5 s off.
    std::sort(errs.begin(), errs.end());
    const double med = errs.back();
    if (med < bestErr) {
      bestErr = med;
      best = shift;
    }
  }
  return bestErr < 5 ? best : NAN;
}

}  // namespace
}  // namespace velton

int main(int argc, char** argv) {
  using namespace velton;
  const double seconds = argc > 1 ? std::atof(argv[1]) : 120;
  auto engine = testing::SharedTestEngine();
  if (!engine.ok()) return 1;
  testing::TempDir dir;
  struct File {
    const char* name;
    const char* ext;
    testing::ClickOptions opt;
  };
  std::vector<File> files = {
      {"WAV PCM", ".wav", {}},
      {"WAV float", ".wav", {testing::kClickRate, {"-c:a", "pcm_f32le"}, 0}},
      {"WAV IMA-ADPCM", ".wav", {testing::kClickRate, {"-c:a", "adpcm_ima_wav"}, 0}},
      {"MP3 44.1k", ".mp3", {}},
      {"MP3 22.05k", ".mp3", {22050, {}, 0}},
      {"MP3 VBR", ".mp3", {testing::kClickRate, {"-c:a", "libmp3lame", "-q:a", "4"}, 0}},
      {"FLAC", ".flac", {}},
      {"Vorbis 44.1k", ".ogg", {}},
      {"Vorbis 8k", ".ogg", {8000, {}, 0}},
      {"Vorbis 11k m", ".ogg", {11025, {}, 0, 1}},
      {"Vorbis 16k", ".ogg", {16000, {}, 0}},
      {"Vorbis 22k m", ".ogg", {22050, {}, 0, 1}},
      {"Vorbis 22k", ".ogg", {22050, {}, 0}},
      {"Vorbis 32k", ".ogg", {32000, {}, 0}},
      {"Vorbis 48k m", ".ogg", {48000, {}, 0, 1}},
      {"Vorbis 44k q8", ".ogg", {testing::kClickRate, {"-c:a", "libvorbis", "-q:a", "8"}, 0}},
      {"Opus", ".opus", {}},
      {"M4A 44.1k", ".m4a", {}},
      {"M4A 8k", ".m4a", {8000, {}, 0}},
  };
  const auto clicks = testing::ClickTimes(seconds);
  std::vector<double> clicksMS;
  for (double c : clicks)
    clicksMS.push_back(c * 1000);
  const bool raw = argc > 2 && std::string(argv[2]) == "raw";
  if (raw)
    std::printf("%-14s %-9s %9s %12s %10s %8s\n", "file", "demux", "start", "first-start",
                "1st block", "samples");
  else
    std::printf("%-14s %9s %9s %-9s %11s %12s\n", "file", "wanted", "asked", "demux", "planned",
                "real-planned");
  int n = 0;
  const char* only = std::getenv("PCM_LANDING_ONLY");
  for (const auto& f : files) {
    if (only != nullptr && std::string(f.name).find(only) == std::string::npos) continue;
    const std::string path = dir / (std::to_string(n++) + f.ext);
    const std::string err = testing::MakeClicks(path, seconds, f.opt);
    if (!err.empty()) {
      std::printf("%s: %s\n", f.name, err.c_str());
      continue;
    }
    if (!raw) {
      for (int64_t at :
           {int64_t{0}, int64_t{900}, int64_t{30000}, int64_t{61234}, int64_t{97777}}) {
        const PCMStartPlan plan = pcmStartPlanFor(path, at);
        const Captured c = capture(**&engine.value, path, plan.EngineStartMS, plan.Avformat, 12);
        const double l = landingMS(onsetsMS(c.samples), clicksMS, plan.FirstSampleMS);
        std::printf("%-14s %9lld %9lld %-9s %11.2f %12.2f\n", f.name, static_cast<long long>(at),
                    static_cast<long long>(plan.EngineStartMS),
                    plan.Avformat ? "avformat" : "native", plan.FirstSampleMS,
                    l - plan.FirstSampleMS);
      }
      continue;
    }
    for (bool av : {false, true}) {
      for (int64_t start : {int64_t{0}, int64_t{30000}, int64_t{61234}, int64_t{97777}}) {
        if (start > (seconds - 10) * 1000) continue;
        const Captured c = capture(**&engine.value, path, start, av, 12);
        const double l = landingMS(onsetsMS(c.samples), clicksMS, static_cast<double>(start));
        std::printf("%-14s %-9s %9lld %12.2f %10.1f %8zu%s\n", f.name, av ? "avformat" : "native",
                    static_cast<long long>(start), l - static_cast<double>(start),
                    c.firstBlockAfterMS, c.samples.size(), c.ended ? " ended" : "");
      }
    }
  }
  return 0;
}

// Measurements of the feature stream through the real engine, in one run:
//
//   1. alignment: a 3-minute click track at known media times as WAV, MP3,
//      FLAC, Ogg Vorbis, Opus and M4A, streams started at 0 s and at 60 s;
//      the distance between each detected beat and its click, after taking
//      off the analyser's own lag (measured on the same clicks fed straight
//      to it);
//   2. speed: the whole stream of a 5-minute MP3 and Ogg against ffmpeg
//      decoding the same file to 22050 Hz mono 16-bit;
//   3. memory: the heap in use at the peak of a stream, for tracks of 5
//      minutes to 10 hours;
//   4. cancellation: from cancel to done set, slot free and native block
//      freed.
//
//   build/bench/visual_stream_bench [runs]
//
// Not a Google Benchmark program: each figure is a whole stream or process.
#include <malloc.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/task_counter.h"
#include "engine/media_fixtures.h"
#include "engine/pcm_capture.h"
#include "support/test_support.h"
#include "visualizer/beat_alignment.h"
#include "visualizer/visual_stream.h"
#include "visualizer/visualizer_dsp.h"

namespace velton {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Keeps the fraction, so a duration of 1500 µs comes out as 1.5 and not as a whole millisecond.
double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// True only when the command ran and exited with 0. std::system gives a wait status, not an exit
// code: -1 means no child could be made, and WIFEXITED rules out a shell ended by a signal, whose
// status holds no exit code. The redirection is appended as text, so in a pipeline it would cover
// just the last command.
bool shell(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Shared by the sections, which run one after another. Files made in dir by one section stay there
// for later ones.
struct Bench {
  std::shared_ptr<const VLC> vlc;
  TaskCounter workers;
  testing::TempDir dir;

  // A stream from start to done.
  std::shared_ptr<visualStream> run(const std::string& path, double at) {
    auto s = startVisualStream(vlc, NewContext(), workers, path, at);
    while (!s->status().done)
      std::this_thread::sleep_for(1ms);
    // Waits for the worker count as well as for done, so callers can read the frames directly and
    // the next stream starts with no worker left over.
    workers.Wait();
    return s;
  }
};

// Runs the clicks through a fresh analyser with no decoder between and aligns them with a lag of
// 0, so the signed median is the analyser's own delay. If beats typically come 30 ms after their
// clicks, this gives +30, which callers hand to AlignBeats as its last argument.
double analyserLag(double seconds) {
  VisualDSP dsp = NewVisualDSP(0);
  std::vector<VisualFrame> frames;
  dsp.Add(testing::ClickSamples(seconds, kVisualSampleRate),
          [&](const VisualFrame& f) { frames.push_back(f); });
  // Click times are in seconds, but the bounds of the window are in milliseconds, hence the factor
  // of 1000.
  return testing::AlignBeats(testing::BeatTimes(frames), testing::ClickTimes(seconds), 0,
                             seconds * 1000, 0)
      .signedMedianMS;
}

void alignment(Bench& b) {
  constexpr double kSeconds = 180;
  const double lag = analyserLag(kSeconds);
  // The same feed as in analyserLag, aligned again with the lag now known. What is left is the
  // analyser's own scatter, the figure to hold the rows of each format against.
  const auto direct = [&] {
    VisualDSP dsp = NewVisualDSP(0);
    std::vector<VisualFrame> frames;
    dsp.Add(testing::ClickSamples(kSeconds, kVisualSampleRate),
            [&](const VisualFrame& f) { frames.push_back(f); });
    return testing::AlignBeats(testing::BeatTimes(frames), testing::ClickTimes(kSeconds), 0,
                               kSeconds * 1000, lag);
  }();
  std::printf("\n1. Alignment of beats with clicks (3-minute click track, %zu clicks)\n",
              testing::ClickTimes(kSeconds).size());
  std::printf(
      "   analyser's own lag, clicks fed straight to it: median %+.1f ms "
      "(beat minus click); left after taking it off: median %.1f, worst %.1f ms\n",
      lag, direct.medianMS, direct.worstMS);
  std::printf("   %-6s %6s %8s %8s %7s %6s %12s %11s\n", "format", "start", "clicks", "matched",
              "extra", "frames", "median (ms)", "worst (ms)");
  for (const char* ext : {".wav", ".mp3", ".flac", ".ogg", ".opus", ".m4a"}) {
    const std::string path = b.dir / (std::string("clicks") + ext);
    const std::string err = testing::MakeClicks(path, kSeconds);
    // A format that could not be made costs its own rows and no others.
    if (!err.empty()) {
      std::printf("   %s: %s\n", ext, err.c_str());
      continue;
    }
    for (const double at : {0.0, 60000.0}) {
      const auto s = b.run(path, at);
      const visualStreamStatus st = s->status();
      // Clicks past the last frame were never analysed and must not count as missed. The limit is
      // 178500 ms for this track, or the last frame's time if that is earlier: a stream from 0
      // that stops at 120000 gives 120000. With no frames the end is 0, which leaves an empty
      // window.
      const double end =
          std::min(kSeconds * 1000 - 1500, s->frames.empty() ? 0 : s->frames.back().MS);
      // Both ends move in by 200 ms, so that a click right at the edge of the streamed span, whose
      // beat may fall outside it, is left out. A start at 60000 counts from 60200.
      const auto a = testing::AlignBeats(testing::BeatTimes(s->frames),
                                         testing::ClickTimes(kSeconds), at + 200, end - 200, lag);
      std::printf("   %-6s %5.0fs %8d %8d %7d %6zu %12.1f %11.1f%s%s\n", ext + 1, at / 1000,
                  a.clicks, a.matched, a.extra, st.frames, a.medianMS, a.worstMS,
                  st.err.empty() ? "" : "  error: ", st.err.c_str());
      std::printf("   %-6s %6s raw beat minus click, median %+.1f ms\n", "", "", a.signedMedianMS);
    }
  }
}

// The median of runs of fn, in ms.
template <class Fn>
double medianOf(int runs, Fn fn) {
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    fn();
    t.push_back(ms(Clock::now() - start));
  }
  return testing::Median(t);
}

// Must run before memory and cancellation, which read the five.mp3 it leaves in the shared folder.
void speed(Bench& b, int runs) {
  std::printf("\n2. Whole feature stream against ffmpeg (5-minute files, median of %d runs)\n",
              runs);
  // The common front of both commands. It ends in a space because the codec and the output name
  // are added to it below.
  const std::string src =
      "ffmpeg -nostdin -loglevel error -y -f lavfi -i "
      "anoisesrc=color=pink:amplitude=0.3:duration=300 -ac 2 -ar 44100 ";
  const std::string mp3 = b.dir / "five.mp3";
  const std::string ogg = b.dir / "five.ogg";
  if (!shell(src + "-c:a libmp3lame -b:a 192k '" + mp3 + "'") ||
      !shell(src + "-c:a libvorbis -q:a 5 '" + ogg + "'")) {
    std::printf("   could not make the media\n");
    return;
  }
  std::printf("   %-5s %26s %26s %24s %9s\n", "file", "stream from 0 s (2 min)",
              "stream from 170 s (2 min)", "ffmpeg whole file", "ratio");
  for (const auto& path : {mp3, ogg}) {
    double from0 = 0, late = 0, ff = 0;
    size_t frames0 = 0, framesLate = 0;
    std::vector<double> a, c, f;
    // Alternated run by run, so that load from other work falls on all alike.
    for (int i = 0; i < runs; ++i) {
      auto t = Clock::now();
      frames0 = b.run(path, 0)->status().frames;
      a.push_back(ms(Clock::now() - t));
      t = Clock::now();
      // 170 s plus two minutes is 290 s, so this stream still fits inside the 300 s file. Starting
      // much later would measure a shorter stream.
      framesLate = b.run(path, 170000)->status().frames;
      c.push_back(ms(Clock::now() - t));
      t = Clock::now();
      // This time includes starting the process and decoding all 300 s, while each stream above
      // covers two minutes of the file.
      shell("ffmpeg -nostdin -loglevel error -i '" + path +
            "' -ac 1 -ar 22050 -f s16le -y /dev/null");
      f.push_back(ms(Clock::now() - t));
    }
    from0 = testing::Median(a);
    late = testing::Median(c);
    ff = testing::Median(f);
    // Ratios are stream time over ffmpeg time, so below 1 the stream is quicker: 200 ms against
    // 400 ms prints 0.50. The last three characters of the path serve as the row's name.
    std::printf("   %-5s %14.0f ms (%4zu fr) %14.0f ms (%4zu fr) %21.0f ms %4.2f/%4.2f\n",
                path.substr(path.size() - 3).c_str(), from0, frames0, late, framesLate, ff,
                from0 / ff, late / ff);
  }
}

void memory(Bench& b) {
  std::printf("\n3. Heap in use at the peak of one stream, above what was in use before it\n");
  struct Track {
    const char* name;
    std::string path;
    double at;
  };
  const std::string five = b.dir / "five.mp3";
  const std::string hour = b.dir / "hour.mp3";
  const std::string tenHours = b.dir / "ten-hours.wav";
  // At 8 kbit/s an hour takes about 3.6 MB, which keeps a long track cheap to make and store.
  shell(
      "ffmpeg -nostdin -loglevel error -y -f lavfi -i "
      "anoisesrc=color=pink:amplitude=0.3:duration=3600:sample_rate=8000 -ac 1 -c:a "
      "libmp3lame -b:a 8k '" +
      hour + "'");
  testing::MakeSilentWav(tenHours, 36000);
  // Start positions are in milliseconds: 3000000 is 50 minutes and 32400000 is 9 hours. Each track
  // is streamed from its beginning and from late in the file, so a cost that grows with length or
  // position would show.
  const Track tracks[] = {
      {"5-minute MP3 from 0 s", five, 0},    {"5-minute MP3 from 170 s", five, 170000},
      {"1-hour MP3 from 0 s", hour, 0},      {"1-hour MP3 from 50 min", hour, 3000000},
      {"10-hour WAV from 0 s", tenHours, 0}, {"10-hour WAV from 9 h", tenHours, 32400000},
  };
  std::printf("   frames alone: %zu x %zu bytes = %.2f MiB\n", kVisualStreamFrames,
              sizeof(VisualFrame), kVisualStreamFrames * sizeof(VisualFrame) / 1048576.0);
  std::printf("   %-26s %7s %15s %18s %10s\n", "track", "frames", "peak (MiB)", "kept after (MiB)",
              "time (ms)");
  for (const Track& t : tracks) {
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    std::atomic<bool> stop{false};
    // Starting from the baseline means the peak printed below cannot be negative.
    std::atomic<size_t> peak{before};
    // Samples the heap while the stream runs. This thread is the sole writer of peak, so a plain
    // read, max and store loses no update; the value is printed after the join.
    std::thread watch([&] {
      while (!stop) {
        peak = std::max<size_t>(peak, mallinfo2().uordblks);
        std::this_thread::sleep_for(200us);
      }
    });
    const auto started = Clock::now();
    auto s = b.run(t.path, t.at);
    const double took = ms(Clock::now() - started);
    // Has to be set before the join, as the watcher's loop has no other way out.
    stop = true;
    watch.join();
    // Read while s is still alive, so the figure includes whatever the finished stream holds, its
    // frames among them.
    const size_t kept = mallinfo2().uordblks;
    // Converted to double before subtracting, since kept can be below the baseline and an unsigned
    // difference would wrap to a huge number.
    std::printf("   %-26s %7zu %15.2f %18.2f %10.0f\n", t.name, s->status().frames,
                (static_cast<double>(peak) - before) / 1048576.0,
                (static_cast<double>(kept) - before) / 1048576.0, took);
  }
}

// Starts its streams directly and not through Bench::run, which would wait for the end and leave
// no point at which to cancel.
void cancellation(Bench& b, int runs) {
  std::printf(
      "\n4. From cancel to done set, slot free and native block freed (%d streams "
      "cancelled mid-decode)\n",
      runs);
  const std::string path = b.dir / "five.mp3";
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) {
    auto s = startVisualStream(b.vlc, NewContext(), b.workers, path, 0);
    // 300 frames show that decoding is well under way. The test of done ends the wait for a stream
    // that stops or fails before reaching them.
    while (s->status().frames < 300 && !s->status().done)
      std::this_thread::sleep_for(200us);
    const size_t at = s->status().frames;
    const auto start = Clock::now();
    s->cancel();
    // The clock runs until all three hold at once, so the figure is that of the slowest. The poll
    // of 50 µs adds little to a result printed in tenths of a millisecond.
    while (!(s->status().done && !visualAnalysisBusy() && livePCMBlocks() == 0))
      std::this_thread::sleep_for(50us);
    t.push_back(ms(Clock::now() - start));
    // Outside the timed span, but needed before the next round, whose busy and block checks would
    // otherwise see this stream's remains.
    b.workers.Wait();
    if (i == 0) std::printf("   cancelled at %zu frames\n", at);
  }
  // Sorted so that the front is the best time and the back the worst. Both need at least one run,
  // and main asks for ten or more.
  std::sort(t.begin(), t.end());
  std::printf("   median %.1f ms, worst %.1f ms, best %.1f ms\n", testing::Median(t), t.back(),
              t.front());
}

// The time from asking for a stream to its first frame, at three places of
// a 60-minute file, and at the last how its beats line up with the clicks.
// The files (57 minutes of silence, then 3 minutes of clicks, mono at
// 22.05 kHz) take minutes to make and are kept in cacheDir.
void firstFrame(Bench& b, const std::string& cacheDir, int runs) {
  // 3420 s is 57 minutes, and 180 s of clicks bring the file to 3600 s.
  constexpr double kLead = 3420, kClicks = 180;
  std::printf(
      "\n5. First frame after the request in a 60-minute file (median of %d runs; clicks in "
      "its last 3 minutes)\n",
      runs);
  std::filesystem::create_directories(cacheDir);
  struct Format {
    const char* name;
    const char* ext;
  } formats[] = {{"WAV", ".wav"},   {"MP3", ".mp3"},   {"M4A", ".m4a"},
                 {"FLAC", ".flac"}, {"Opus", ".opus"}, {"Vorbis", ".ogg"}};
  // In milliseconds: 0:00, 30:00 and 57:50. The last lies 50 s into the clicks, which begin at
  // 3420 s.
  const double positions[] = {0, 1800e3, 3470e3};
  const double lag = analyserLag(kClicks);
  std::vector<double> clicks;
  // Moves the click times from the click track's own start to the file's: a click at 50 s is
  // expected at 3470 s.
  for (double c : testing::ClickTimes(kClicks))
    clicks.push_back(kLead + c);
  std::printf("   %-7s %12s %12s %12s %20s\n", "format", "at 0:00", "at 30:00", "at 57:50",
              "57:50 median/worst");
  for (const Format& f : formats) {
    const std::string path = cacheDir + "/hour-clicks" + f.ext;
    if (!std::filesystem::exists(path)) {
      testing::ClickOptions o;
      o.rate = 22050;
      o.channels = 1;
      o.leadSeconds = kLead;
      // Written under a temporary name and renamed once complete, so an interrupted run leaves
      // nothing that the exists test would take for a finished file. The extension is repeated at
      // the end because MakeClicks is told the format by the file name alone.
      const std::string err = testing::MakeClicks(path + ".part" + f.ext, kClicks, o);
      if (!err.empty()) {
        std::printf("   %s: %s\n", f.name, err.c_str());
        continue;
      }
      std::filesystem::rename(path + ".part" + f.ext, path);
    }
    std::printf("   %-7s", f.name);
    testing::BeatAlignment last;
    for (const double at : positions) {
      std::vector<double> t;
      for (int i = 0; i < runs; ++i) {
        const auto started = Clock::now();
        auto s = startVisualStream(b.vlc, NewContext(), b.workers, path, at);
        // -1 stands for no frame seen yet, and stays if the stream ends without one.
        double first = -1;
        while (!s->status().done) {
          if (first < 0 && s->status().frames > 0) first = ms(Clock::now() - started);
          std::this_thread::sleep_for(1ms);
        }
        // Asked once more, because a stream can give its first frame and finish between two polls,
        // and the loop then ends without having noted it.
        if (first < 0 && s->status().frames > 0) first = ms(Clock::now() - started);
        b.workers.Wait();
        t.push_back(first);
        // The exact comparison of doubles holds because at is a copy of that very element. Each
        // run overwrites last, so the row shows the final one.
        if (at == positions[2])
          last = testing::AlignBeats(testing::BeatTimes(s->frames), clicks, at + 200,
                                     (kLead + kClicks - 1.5) * 1000, lag);
      }
      std::printf(" %9.0f ms", testing::Median(t));
    }
    std::printf(" %9.1f / %5.1f ms (%d of %d)\n", last.medianMS, last.worstMS, last.matched,
                last.clicks);
  }
}

}  // namespace
}  // namespace velton

int main(int argc, char** argv) {
  using namespace velton;
  // atoi gives 0 for text that is no number, and max turns that, or a negative count, into 1.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  auto engine = testing::SharedTestEngine();
  if (!engine.ok()) {
    std::fprintf(stderr, "no engine: %s\n", engine.err.text.c_str());
    return 1;
  }
  Bench b;
  b.vlc = engine.value;
  std::printf("Feature stream through libVLC %s\n", engine.value->Version.c_str());
  // VELTON_BENCH_ONLY=5 runs the first-frame rows alone.
  const char* only = std::getenv("VELTON_BENCH_ONLY");
  const char* media = std::getenv("VELTON_BENCH_MEDIA");
  // The order matters: speed makes the MP3 that memory and cancellation stream. Any value other
  // than 5 runs everything.
  if (only == nullptr || std::string(only) != "5") {
    alignment(b);
    speed(b, runs);
    memory(b);
    cancellation(b, std::max(runs, 10));
  }
  // At most three runs, since each one is repeated for three positions in six formats.
  firstFrame(b, media != nullptr ? media : "bench-media", std::min(runs, 3));
  return 0;
}

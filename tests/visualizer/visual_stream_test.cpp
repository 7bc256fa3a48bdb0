// The feature stream: lookups by time, the sample callbacks' rules as the
// engine's streaming thread meets them, the replacement rules on a test
// clock, and real decodes through the engine, bad input included.
#include "visualizer/visual_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/media_fixtures.h"
#include "engine/pcm_capture.h"
#include "engine/wave_extract.h"
#include "support/test_support.h"
#include "visualizer/beat_alignment.h"
#include "visualizer/visualizer_dsp.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
using testing::TempDir;

VisualFrame frameAt(double ms, float level) {
  VisualFrame f;
  f.MS = ms;
  f.Bands.fill(level);
  f.RMS = level;
  return f;
}

TEST(VisualStreamLookupTest, AnswersByTimeAsATable) {
  visualStream empty;
  EXPECT_FALSE(empty.at(0).second);
  const visualStreamStatus none = empty.status();
  EXPECT_EQ(none.err, "");
  EXPECT_FALSE(none.done);
  EXPECT_EQ(none.frames, 0u);

  visualStream s;
  s.frames = {frameAt(100, 0.2f), frameAt(140, 0.6f), frameAt(180, 1.0f)};
  struct Case {
    double ms;
    bool found;
    double wantMS;
    float wantRMS;
    double analysedMS;  // the stored frame the answer starts from
  } cases[] = {
      {120, true, 120, 0.4f, 100},  // halfway between the first two
      {-40, false, 0, 0, -1},       // the first frame is more than 130 ms later
      {-20, true, 100, 0.2f, 100},  // the first frame, unblended
      {100, true, 100, 0.2f, 100}, {140, true, 140, 0.6f, 100}, {141, true, 141, 0.61f, 140},
      {170, true, 170, 0.9f, 140}, {330, true, 180, 1.0f, 180},  // the last frame, up to 150 ms
                                                                 // after it
      {331, false, 0, 0, -1},
  };
  for (const Case& c : cases) {
    double analysed = -1;
    const auto [f, found] = s.at(c.ms, &analysed);
    EXPECT_EQ(found, c.found) << c.ms;
    EXPECT_NEAR(f.MS, c.wantMS, 1e-9) << c.ms;
    EXPECT_NEAR(f.RMS, c.wantRMS, 1e-6) << c.ms;
    EXPECT_EQ(analysed, c.analysedMS) << c.ms;
    EXPECT_EQ(s.at(c.ms).first.MS, f.MS) << "the same answer without asking for the source";
  }
}

// The callbacks as the engine calls them, for a job registered as a decode
// registers it.
struct VisualCallbacksTest : ::testing::Test {
  visualStream stream;
  uintptr_t id = 0;
  void* data() const { return reinterpret_cast<void*>(id); }
  void SetUp() override {
    stream.frames.reserve(kVisualStreamFrames);
    id = registerVisualJobForTest(stream, 0);
  }
  void TearDown() override { unregisterPCMJob(id); }

  // Hands samples over in blocks of up to 4096 bytes, as the engine does.
  void deliver(const std::vector<int16_t>& samples) {
    for (size_t at = 0; at < samples.size(); at += 2048) {
      const size_t n = std::min<size_t>(2048, samples.size() - at);
      uint8_t* block = nullptr;
      pcmPrerender(data(), &block, n * 2);
      ASSERT_NE(block, nullptr);
      std::memcpy(block, samples.data() + at, n * 2);
      pcmPostrender(data(), block, 1, 22050, static_cast<unsigned>(n), 16, n * 2, 0);
    }
  }
};

TEST_F(VisualCallbacksTest, FramesComeEvery735SamplesUpToTheLimit) {
  // Asked for nothing, the engine still gets a usable block, and an empty
  // block is no error.
  uint8_t* block = nullptr;
  pcmPrerender(data(), &block, 0);
  ASSERT_NE(block, nullptr);
  pcmPostrender(data(), block, 1, 22050, 0, 16, 0, 0);
  EXPECT_EQ(stream.status().err, "");

  std::vector<int16_t> noise(2048 + 735 * 4);
  for (size_t i = 0; i < noise.size(); ++i)
    noise[i] = static_cast<int16_t>((i * 7919) % 20000 - 10000);
  deliver(noise);
  ASSERT_EQ(stream.status().frames, 5u);
  for (size_t i = 0; i < 5; ++i)
    EXPECT_NEAR(stream.frames[i].MS, 1000.0 * 1024 / 22050 + i * 1000.0 * 735 / 22050, 1e-9);

  // Up to 3600 frames; the one after sets full and is dropped.
  std::vector<int16_t> more(735 * (kVisualStreamFrames - 5) + 735, 1000);
  EXPECT_FALSE(visualJobFullForTest(id));
  deliver(more);
  EXPECT_EQ(stream.status().frames, kVisualStreamFrames);
  EXPECT_TRUE(visualJobFullForTest(id));
  EXPECT_EQ(stream.status().err, "");
}

TEST_F(VisualCallbacksTest, FramesBeforeTheRequestedStartAreDropped) {
  stream.startMS = 100;
  deliver(std::vector<int16_t>(2048 + 735 * 4, 3000));
  // Frames at 46.4, 79.8, 113.1, 146.5, 179.8 ms: the first two go.
  ASSERT_EQ(stream.status().frames, 3u);
  EXPECT_GE(stream.frames.front().MS, 100);
}

TEST(VisualCallbackFaultsTest, EachRefusalLeavesItsTextAndOnlyTheFirstStays) {
  struct Case {
    const char* name;
    unsigned channels, rate, bits, samples;
    size_t size;
    bool nullBlock;
    const char* text;
  } cases[] = {
      {"stereo", 2, 22050, 16, 1024, 4096, false,
       "音声解析: PCM形式エラー ch=2 rate=22050 bits=16 samples=1024 bytes=4096"},
      {"44.1 kHz", 1, 44100, 16, 2048, 4096, false,
       "音声解析: PCM形式エラー ch=1 rate=44100 bits=16 samples=2048 bytes=4096"},
      {"8 bits", 1, 22050, 8, 4096, 4096, false,
       "音声解析: PCM形式エラー ch=1 rate=22050 bits=8 samples=4096 bytes=4096"},
      {"odd size", 1, 22050, 16, 2047, 4095, false,
       "音声解析: PCM形式エラー ch=1 rate=22050 bits=16 samples=2047 bytes=4095"},
      {"no data", 1, 22050, 16, 2048, 4096, true,
       "音声解析: PCM形式エラー ch=1 rate=22050 bits=16 samples=2048 bytes=4096"},
  };
  std::vector<uint8_t> bytes(8192, 0);
  for (const Case& c : cases) {
    visualStream stream;
    const uintptr_t id = registerVisualJobForTest(stream, 0);
    void* data = reinterpret_cast<void*>(id);
    pcmPostrender(data, c.nullBlock ? nullptr : bytes.data(), c.channels, c.rate, c.samples, c.bits,
                  c.size, 0);
    // A later, different refusal does not replace the first text.
    uint8_t* big = reinterpret_cast<uint8_t*>(1);
    pcmPrerender(data, &big, 5u << 20);
    EXPECT_EQ(big, nullptr) << c.name;
    EXPECT_EQ(stream.status().err, c.text) << c.name;
    EXPECT_TRUE(probePCMJob(id).failed) << c.name;
    EXPECT_EQ(stream.status().frames, 0u) << c.name;
    unregisterPCMJob(id);
  }

  visualStream stream;
  const uintptr_t id = registerVisualJobForTest(stream, 0);
  uint8_t* big = reinterpret_cast<uint8_t*>(1);
  pcmPrerender(reinterpret_cast<void*>(id), &big, 5u << 20);
  EXPECT_EQ(big, nullptr);
  EXPECT_EQ(stream.status().err, "音声解析: PCMブロックが大きすぎます (5242880)");
  unregisterPCMJob(id);

  // Late calls for a job that is gone do nothing and hand out no block.
  uint8_t* late = reinterpret_cast<uint8_t*>(1);
  pcmPrerender(reinterpret_cast<void*>(id), &late, 4096);
  EXPECT_EQ(late, reinterpret_cast<uint8_t*>(1));
  pcmPostrender(reinterpret_cast<void*>(id), bytes.data(), 1, 22050, 2048, 16, 4096, 0);
}

// The replacement rules on a test clock.
TEST(VisualStreamRulesTest, ReplacesOnTrackGenerationSeekAndNearTheEnd) {
  const TimePoint t0 = TimePoint{} + 1000s;
  auto tick = [&](const std::string& path, int gen, int state, double position, bool loaded,
                  std::chrono::milliseconds after) {
    visualHostTick t;
    t.path = path;
    t.generation = gen;
    t.engineLoaded = loaded;
    t.input.State = state;
    t.input.Generation = gen;
    t.input.Position = position;
    t.input.Rate = 1;
    t.input.SyncAt = t0;
    t.now = t0 + after;
    return t;
  };
  auto streamOf = [](double start, bool done, const std::string& err, size_t frames) {
    auto s = std::make_shared<visualStream>();
    s->startMS = start;
    s->done = done;
    s->err = err;
    s->frames.resize(frames);
    return s;
  };
  struct Case {
    const char* name;
    std::shared_ptr<visualStream> stream;  // the host's, for "a.mp3" in generation 1
    visualHostTick tick;
    visualStreamStep want;
  } cases[] = {
      {"nothing yet: start a second before the playhead (200 ms after a report at 5 s)",
       nullptr,
       tick("a.mp3", 1, 3, 5000, true, 200ms),
       {false, false, true, 4200}},
      {"near the start: from 0",
       nullptr,
       tick("a.mp3", 1, 3, 600, true, 0ms),
       {false, false, true, 0}},
      {"paused: nothing", nullptr, tick("a.mp3", 1, 4, 5000, true, 0ms), {}},
      {"engine not loaded: nothing", nullptr, tick("a.mp3", 1, 3, 5000, false, 0ms), {}},
      {"new track: drop and start",
       streamOf(0, false, "", 10),
       tick("b.mp3", 1, 3, 0, true, 0ms),
       {true, true, true, 0}},
      {"new generation: drop and start",
       streamOf(0, false, "", 10),
       tick("a.mp3", 2, 3, 3000, true, 0ms),
       {true, true, true, 2000}},
      {"track gone: drop only",
       streamOf(0, false, "", 10),
       tick("", 1, 0, 0, true, 0ms),
       {true, true, false, 0}},
      {"playing inside the stream: keep",
       streamOf(10000, false, "", 10),
       tick("a.mp3", 1, 3, 9800, true, 0ms),
       {}},
      {"back more than 250 ms before its start: replace",
       streamOf(10000, false, "", 10),
       tick("a.mp3", 1, 3, 9700, true, 0ms),
       {true, false, true, 8700}},
      {"4 s before the end of a complete stream: replace",
       streamOf(10000, true, "", 3600),
       tick("a.mp3", 1, 3, 126001, true, 0ms),
       {true, false, true, 125001}},
      {"exactly 116 s in: keep",
       streamOf(10000, true, "", 3600),
       tick("a.mp3", 1, 3, 126000, true, 0ms),
       {}},
      {"still decoding: keep",
       streamOf(10000, false, "", 3600),
       tick("a.mp3", 1, 3, 127000, true, 0ms),
       {}},
      {"ended with an error: keep, its text is shown",
       streamOf(10000, true, "x", 3600),
       tick("a.mp3", 1, 3, 127000, true, 0ms),
       {}},
      {"ended with no frame: keep",
       streamOf(10000, true, "", 0),
       tick("a.mp3", 1, 3, 127000, true, 0ms),
       {}},
      {"a report 5 s old counts only 0.5 s on",
       nullptr,
       tick("a.mp3", 1, 3, 5000, true, 5000ms),
       {false, false, true, 4500}},
  };
  for (const Case& c : cases) {
    visualHostStream host{c.stream, "a.mp3", 1};
    const visualStreamStep got = planVisualStream(host, c.tick);
    EXPECT_EQ(got.drop, c.want.drop) << c.name;
    EXPECT_EQ(got.remember, c.want.remember) << c.name;
    EXPECT_EQ(got.start, c.want.start) << c.name;
    EXPECT_NEAR(got.startAt, c.want.startAt, 1e-6) << c.name;
  }

  // Applied: the old stream is cancelled, the new one comes from the starter.
  visualHostStream host{streamOf(10000, false, "", 10), "a.mp3", 1};
  int cancels = 0;
  host.stream->cancel = [&] { ++cancels; };
  std::vector<std::pair<std::string, double>> started;
  tickVisualStream(host, tick("b.mp3", 2, 3, 1500, true, 0ms),
                   [&](const std::string& p, double at) {
                     started.emplace_back(p, at);
                     return streamOf(at, false, "", 0);
                   });
  EXPECT_EQ(cancels, 1);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].first, "b.mp3");
  EXPECT_EQ(started[0].second, 500);
  EXPECT_EQ(host.path, "b.mp3");
  EXPECT_EQ(host.generation, 2);
  ASSERT_NE(host.stream, nullptr);
  EXPECT_EQ(host.stream->startMS, 500);
  dropVisualStream(host);
  EXPECT_EQ(host.stream, nullptr);
}

// Real decodes through the engine.
struct VisualStreamEngineTest : ::testing::Test {
  static std::shared_ptr<const VLC> engine() { return testing::SharedTestEngine().value; }
  void SetUp() override { ASSERT_TRUE(testing::SharedTestEngine().ok()); }

  TaskCounter workers;
  void TearDown() override { workers.Wait(); }

  std::shared_ptr<visualStream> start(const std::string& path, double at,
                                      const Context& parent = NewContext()) {
    return startVisualStream(engine(), parent, workers, path, at);
  }
  static bool waitDone(const visualStream& s, std::chrono::milliseconds limit = 60s) {
    return testing::Eventually([&] { return s.status().done; }, limit);
  }
  // Every stream gives everything back when it ends.
  static void expectReleased(const char* name) {
    EXPECT_FALSE(visualAnalysisBusy()) << name;
    EXPECT_EQ(livePCMBlocks(), 0) << name;
  }
};

// The analyser's own lag between a click and its beat, on the same clicks
// fed straight to it.
double analyserLagMS(double seconds) {
  VisualDSP dsp = NewVisualDSP(0);
  std::vector<VisualFrame> frames;
  const auto pcm = testing::ClickSamples(seconds, kVisualSampleRate);
  dsp.Add(pcm, [&](const VisualFrame& f) { frames.push_back(f); });
  return testing::AlignBeats(testing::BeatTimes(frames), testing::ClickTimes(seconds), 0,
                             seconds * 1000, 0)
      .signedMedianMS;
}

TEST_F(VisualStreamEngineTest, BeatsLineUpWithClicksInEveryFormatAndStart) {
  TempDir dir;
  constexpr double kSeconds = 40;
  const double lag = analyserLagMS(kSeconds);
  const auto rate = [](int r) {
    testing::ClickOptions o;
    o.rate = r;
    return o;
  };
  const auto codec = [](std::vector<std::string> args) {
    testing::ClickOptions o;
    o.codec = std::move(args);
    return o;
  };
  struct Format {
    const char* name;
    const char* ext;
    testing::ClickOptions options;
    // The engine is started near the time asked for rather than decoding
    // from the start (which would put the first frame seconds late in a
    // long file).
    bool startsNear;
  } formats[] = {
      {"WAV", ".wav", rate(testing::kClickRate), true},
      {"WAV float", ".wav", codec({"-c:a", "pcm_f32le"}), true},
      // The engine lands seconds away in a WAV file of compressed samples.
      {"WAV IMA-ADPCM", ".wav", codec({"-c:a", "adpcm_ima_wav"}), false},
      {"MP3", ".mp3", rate(testing::kClickRate), true},
      {"MP3 22.05 kHz", ".mp3", rate(22050), true},
      // A variable bit rate: the engine's start lands hundreds of ms away.
      {"MP3 VBR", ".mp3", codec({"-c:a", "libmp3lame", "-q:a", "4"}), false},
      {"FLAC", ".flac", rate(testing::kClickRate), true},
      {"Vorbis", ".ogg", rate(testing::kClickRate), false},
      {"Vorbis 8 kHz", ".ogg", rate(8000), false},
      {"Opus", ".opus", rate(testing::kClickRate), true},
      {"M4A", ".m4a", rate(testing::kClickRate), true},
      {"M4A 8 kHz", ".m4a", rate(8000), true},
  };
  int n = 0;
  for (const Format& f : formats) {
    const std::string path = dir / (std::to_string(n++) + f.ext);
    ASSERT_EQ(testing::MakeClicks(path, kSeconds, f.options), "") << f.name;
    for (const double at : {0.0, 20000.0, 31234.0}) {
      SCOPED_TRACE(std::string(f.name) + " from " + std::to_string(at));
      const auto s = start(path, at);
      ASSERT_TRUE(waitDone(*s));
      const visualStreamStatus st = s->status();
      EXPECT_EQ(st.err, "");
      ASSERT_GT(st.frames, 0u);
      // The first kept frame is the first at or after the start asked for;
      // from the very start, the first whole window (later where the
      // engine's decode begins late: one 8 kHz AAC frame is 128 ms).
      EXPECT_GE(s->frames.front().MS, at);
      EXPECT_LT(s->frames.front().MS, at > 0 ? at + 34 : 46.44 + 128);
      if (at > 0 && f.startsNear) {
        EXPECT_GT(s->decodeFromMS, at - kVisualWarmUpMS - 1100);
        EXPECT_LE(s->decodeFromMS, at - kVisualWarmUpMS);
      }
      const auto a =
          testing::AlignBeats(testing::BeatTimes(s->frames), testing::ClickTimes(kSeconds),
                              at + 200, kSeconds * 1000 - 1500, lag);
      // bench/visual_stream_bench.cpp measures the real figures.
      EXPECT_GE(a.matched, a.clicks * 9 / 10);
      EXPECT_LE(a.medianMS, 15);
      EXPECT_LE(a.worstMS, 60);
      expectReleased(f.name);
    }
  }
}

// GTK sets the process locale from the environment; the start still reaches
// the engine as 19.500 s, not "19,500" (which it reads as 19 s).
TEST_F(VisualStreamEngineTest, AStartWithAFractionLandsUnderACommaDecimalLocale) {
  const testing::ScopedLocale german(testing::kCommaLocale);
  ASSERT_TRUE(german.ok) << testing::kCommaLocale << " is missing";
  TempDir dir;
  constexpr double kSeconds = 30, kAt = 19500;
  const double lag = analyserLagMS(kSeconds);
  const std::string path = dir / "clicks.wav";
  ASSERT_EQ(testing::MakeClicks(path, kSeconds), "");
  const auto s = start(path, kAt);
  ASSERT_TRUE(waitDone(*s));
  ASSERT_GT(s->status().frames, 0u);
  EXPECT_GE(s->frames.front().MS, kAt);
  EXPECT_LT(s->frames.front().MS, kAt + 34);
  const auto a = testing::AlignBeats(testing::BeatTimes(s->frames), testing::ClickTimes(kSeconds),
                                     kAt + 200, kSeconds * 1000 - 1500, lag);
  EXPECT_GE(a.matched, a.clicks * 9 / 10);
  EXPECT_LE(a.medianMS, 25);
  expectReleased("wav");
}

TEST_F(VisualStreamEngineTest, BadInputEndsWithItsTextAndGivesEverythingBack) {
  TempDir dir;
  const auto& media = testing::SharedMediaFiles();
  REQUIRE_MEDIA(media);
  const std::string shortWav = dir / "short.wav";
  testing::ToneOptions shortTone;
  shortTone.seconds = 0.2;
  ASSERT_EQ(testing::MakeTone(shortWav, shortTone), "");
  const std::string shortOgg = dir / "short.ogg";
  ASSERT_EQ(testing::MakeTone(shortOgg, shortTone), "");
  const std::string tenHours = dir / "ten-hours.wav";
  ASSERT_EQ(testing::MakeSilentWav(tenHours, 10 * 3600), "");

  // The waveform job, with its own slot, runs beside all of it.
  std::atomic<bool> waveOK{false};
  std::thread wave([&] { waveOK = ExtractWave(*engine(), NewContext(), media.ogg, nullptr).ok(); });

  struct Case {
    const char* name;
    std::string path;
    double at;
    std::vector<std::string> texts;  // any of these; empty text: ended without error
    size_t minFrames, maxFrames;
  } cases[] = {
      // The engine ends these rather than failing them; nothing decoded
      // from the start of a file is a failure all the same.
      {"random bytes", media.noise, 0, {visualtexts::kDecodeFailed}, 0, 0},
      {"text named .ogg", media.text, 0, {visualtexts::kDecodeFailed}, 0, 0},
      {"missing file", dir / "missing.mp3", 0, {visualtexts::kOpenFailed}, 0, 0},
      {"a folder", dir.path, 0, {visualtexts::kOpenFailed}, 0, 0},
      {"a video file: its sound", media.video, 0, {""}, 60, 100},
      {"0.2 s WAV", shortWav, 0, {""}, 1, 5},
      {"0.2 s Ogg", shortOgg, 0, {""}, 0, 5},
      {"10 hours: stops at the limit", tenHours, 0, {""}, kVisualStreamFrames, kVisualStreamFrames},
      {"10 hours from 9 h on",
       tenHours,
       9 * 3600e3,
       {""},
       kVisualStreamFrames,
       kVisualStreamFrames},
      {"start beyond the end (WAV)", media.wav, 60000, {""}, 0, 0},
      {"start beyond the end (MP3)", media.mp3, 60000, {""}, 0, 0},
  };
  for (const Case& c : cases) {
    const auto s = start(c.path, c.at);
    ASSERT_TRUE(waitDone(*s)) << c.name;
    const visualStreamStatus st = s->status();
    EXPECT_NE(std::find(c.texts.begin(), c.texts.end(), st.err), c.texts.end())
        << c.name << ": " << st.err;
    EXPECT_GE(st.frames, c.minFrames) << c.name;
    EXPECT_LE(st.frames, c.maxFrames) << c.name;
    workers.Wait();
    // The waveform's block is counted too while it runs; see the end.
    EXPECT_FALSE(visualAnalysisBusy()) << c.name;
  }

  // A FIFO named like a track is refused before the engine could wait on it.
  const std::string fifo = dir / "pipe.mp3";
  testing::MakeFifo(fifo);
  EXPECT_TRUE(testing::ReturnsWithoutWaiting(fifo, [&] {
    visualStream s;
    EXPECT_EQ(decodeVisualStream(NewContext(), *engine(), fifo, s).text, visualtexts::kOpenFailed);
  }));
  EXPECT_FALSE(visualAnalysisBusy());

  // Deleted while decoding: the decode ends one way or the other.
  const std::string doomed = dir / "doomed.wav";
  ASSERT_EQ(testing::MakeSilentWav(doomed, 3600), "");
  const auto s = start(doomed, 0);
  ASSERT_TRUE(testing::Eventually([&] { return s->status().frames > 0 || s->status().done; }, 10s));
  std::remove(doomed.c_str());
  ASSERT_TRUE(waitDone(*s));
  const std::string err = s->status().err;
  EXPECT_TRUE(err == "" || err == visualtexts::kDecodeFailed) << err;
  workers.Wait();
  EXPECT_FALSE(visualAnalysisBusy());

  wave.join();
  EXPECT_TRUE(waveOK);
  expectReleased("all");
}

TEST_F(VisualStreamEngineTest, CancelledStreamsEndAndNeverRunTogether) {
  TempDir dir;
  const std::string noise = dir / "noise.mp3";
  ASSERT_EQ(testing::Capture("ffmpeg -nostdin -loglevel error -y -f lavfi -i "
                             "anoisesrc=duration=240:amplitude=0.3 -ac 1 -ar 44100 -b:a 64k '" +
                             noise + "' 2>&1"),
            "");
  // Cancelled mid-decode: done with no text, slot and block given back.
  {
    const auto s = start(noise, 0);
    ASSERT_TRUE(testing::Eventually([&] { return s->status().frames > 0; }, 10s));
    s->cancel();
    ASSERT_TRUE(waitDone(*s, 5s));
    EXPECT_EQ(s->status().err, "");
    EXPECT_LT(s->status().frames, kVisualStreamFrames);
    workers.Wait();
    expectReleased("cancelled mid-decode");
  }
  // A queued stream cancelled while the first holds the slot ends at once,
  // without frames; the next one starts only when the first has ended. The
  // first holds the slot once it has frames.
  const auto first = start(noise, 0);
  ASSERT_TRUE(testing::Eventually([&] { return first->status().frames > 0; }, 10s));
  const auto queued = start(noise, 0);
  queued->cancel();
  const auto next = start(noise, 30000);
  ASSERT_TRUE(waitDone(*queued, 5s));
  EXPECT_EQ(queued->status().err, "");
  EXPECT_EQ(queued->status().frames, 0u);
  bool overlapped = false;
  ASSERT_TRUE(testing::Eventually(
      [&] {
        const visualStreamStatus a = first->status(), b = next->status();
        if (a.frames > 0 && !a.done && b.frames > 0 && !b.done) overlapped = true;
        if (b.frames > 0 && !a.done) overlapped = true;
        return a.done && b.done;
      },
      60s));
  EXPECT_FALSE(overlapped);
  EXPECT_EQ(first->status().frames, kVisualStreamFrames);
  EXPECT_EQ(next->status().frames, kVisualStreamFrames);
  EXPECT_GE(next->frames.front().MS, 30000);
  workers.Wait();
  expectReleased("queued");

  // Without an engine there is nothing to decode with.
  const auto none = startVisualStream(nullptr, NewContext(), workers, noise, 0);
  ASSERT_TRUE(waitDone(*none, 5s));
  EXPECT_EQ(none->status().err, visualtexts::kInitFailed);

  // A cancelled parent (shutdown) ends a stream that waits for the slot.
  const Context app = NewContext();
  app.Cancel();
  const auto late = start(noise, 0, app);
  ASSERT_TRUE(waitDone(*late, 5s));
  EXPECT_EQ(late->status().err, "");
  EXPECT_EQ(late->status().frames, 0u);
}

}  // namespace
}  // namespace velton

// The music window's waveform job with the real readers and engine: the
// cache on a second play, superseded jobs, the setting, and the window
// kinds that never analyse.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/strings.h"
#include "input/actions.h"
#include "player_fixture.h"
#include "wave/wave.h"
#include "wave/wave_cache.h"

namespace velton {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct WaveJobTest : PlayerFixture {
  void SetUp() override {
    ASSERT_TRUE(start() && runUntil([&] { return app().Ready; }));
  }

  Window& music() { return *app().MusicWindow; }

  // A short tone at a level of its own, so each file has its own waveform.
  std::string tone(const std::string& name, double level) {
    const std::string path = dir / name;
    const std::string out = testing::Capture(Sprintf(
        "ffmpeg -nostdin -loglevel error -y -f lavfi -i 'sine=frequency=440:duration=2' -af "
        "volume=%.2f -ac 1 '%s' 2>&1",
        level, path.c_str()));
    EXPECT_EQ(out, "");
    return path;
  }

  bool waveDone(Window& w) {
    return runUntil([&] { return !w.WaveBusy && w.Wave.size() == kWaveBins; });
  }

  std::string cacheFile(const std::string& media) {
    return WaveCachePath(WaveCacheFolder(dataDir()), WaveKey(media));
  }
};

TEST_F(WaveJobTest, ASecondPlayIsACacheHitThatMakesTheEntryNewest) {
  const std::string a = tone("a.wav", 0.5);
  Window& w = music();
  OpenPaths(app(), {a}, w.Hwnd, true);
  ASSERT_TRUE(waveDone(w));
  EXPECT_TRUE(w.WaveError.empty());
  const std::string file = cacheFile(a);
  ASSERT_TRUE(fs::exists(file));
  const auto old = fs::file_time_type::clock::now() - 24h;
  fs::last_write_time(file, old);
  const std::vector<float> first = w.Wave;

  PlayMusicSessionAt(app(), &w, 0);
  EXPECT_TRUE(w.Wave.empty());  // dropped at the track start
  ASSERT_TRUE(waveDone(w));
  EXPECT_EQ(w.Wave, first);
  EXPECT_GT(fs::last_write_time(file), old + 23h);
}

TEST_F(WaveJobTest, QuickTrackChangesShowOnlyTheLastTracksWaveform) {
  std::vector<std::string> files;
  for (int i = 0; i < 5; ++i)
    files.push_back(tone(Sprintf("t%d.wav", i), 0.15 * (i + 1)));
  Window& w = music();
  PlayMusicSession(app(), &w, files);
  for (int i = 1; i < 5; ++i)
    PlayMusicSessionAt(app(), &w, i);
  const int gen = w.WaveGen;
  ASSERT_TRUE(waveDone(w));
  headless::RunUntilIdle(200ms);  // late results of the earlier jobs, if any
  EXPECT_EQ(w.WaveGen, gen);
  WaveData last;
  ASSERT_TRUE(ReadWaveCache(cacheFile(files[4]), last));
  EXPECT_EQ(w.Wave, last.Peaks);
  // ffmpeg's sine is at 1/8 of full scale; the last track's level is 0.75
  // of that, and the peaks say so, not those of a quieter track.
  EXPECT_NEAR(w.Wave[kWaveBins / 2], 0.75 / 8, 0.005);
}

TEST_F(WaveJobTest, WithTheSettingOffStartingOnlyCancels) {
  const std::string a = tone("a.wav", 0.5);
  app().Prefs.Waveform = false;
  Window& w = music();
  OpenPaths(app(), {a}, w.Hwnd, true);
  ASSERT_TRUE(runUntil([&] { return w.Generation > 0; }));
  EXPECT_FALSE(w.WaveBusy);
  headless::RunUntilIdle(100ms);
  EXPECT_TRUE(w.Wave.empty());
  EXPECT_FALSE(fs::exists(cacheFile(a)));

  app().Prefs.Waveform = true;
  StartWave(app(), w);
  EXPECT_TRUE(w.WaveBusy);
  EXPECT_TRUE(waveDone(w));
}

TEST_F(WaveJobTest, AnOpenCachePageCountsTheNewCacheFile) {
  Window* s = NewWindow(app(), MediaKind::Settings, music().Hwnd);
  Action(app(), *s, "tab:2");
  ASSERT_TRUE(runUntil([&] { return s->CacheBytes == 0; }));
  OpenPaths(app(), {tone("counted.wav", 0.4)}, music().Hwnd, true);
  ASSERT_TRUE(waveDone(music()));
  EXPECT_TRUE(runUntil([&] { return s->CacheFiles == 1 && s->CacheBytes > 0; }));
}

TEST_F(WaveJobTest, VideoWindowsNeverAnalyseAndAMissingFileIsExplained) {
  Window* v = NewWindow(app(), MediaKind::Video, 0);
  v->Queue.Add({dir / "clip.mp4"});
  v->Queue.Current = 0;
  StartWave(app(), *v);
  EXPECT_FALSE(v->WaveBusy);

  Window& w = music();
  w.Queue.Add({dir / "gone.wav"});
  w.Queue.Current = 0;
  StartWave(app(), w);
  ASSERT_TRUE(runUntil([&] { return !w.WaveBusy; }));
  EXPECT_EQ(w.WaveError, "ファイルが見つかりません");
  EXPECT_NE(testing::ReadFile(dataDir() + "/velton.log").find("wave: ファイルが見つかりません"),
            std::string::npos);
}

// A FIFO named like a track is no file to analyse: neither the fast readers
// nor the engine read it (reading could wait for ever, or take the data the
// player needs), and the job ends at once with its own message.
TEST_F(WaveJobTest, AFifoNamedLikeATrackIsExplainedAndNeverRead) {
  Window& w = music();
  for (const char* name : {"fifo.mp3", "fifo.wav"}) {
    SCOPED_TRACE(name);
    const std::string fifo = dir / name;
    testing::MakeFifo(fifo);
    w.Queue.Add({fifo});
    w.Queue.Current = static_cast<int>(w.Queue.Tracks.size()) - 1;
    StartWave(app(), w);
    const bool quick = runUntil([&] { return !w.WaveBusy; });
    // A job that waits on the FIFO instead is set free, so the test fails
    // rather than hangs.
    while (!runUntil([&] { return !w.WaveBusy; }, 50ms))
      testing::FreeFifoReader(fifo);
    EXPECT_TRUE(quick);
    EXPECT_EQ(w.WaveError, kWaveNotAFile);
  }
}

// A WAV named .mp3 whose sound happens to hold MPEG frames: the MP3 reader
// decodes those frames alone (half a second from ten seconds of WAV), a
// result too short for the file, so the engine reads the file for what it
// is, and the cache keeps that waveform.
TEST_F(WaveJobTest, AWavNamedMp3IsAnalysedByTheEngine) {
  const std::string wav = dir / "real.wav";
  const std::string mp3 = dir / "short.mp3";
  ASSERT_EQ(testing::Capture("ffmpeg -nostdin -loglevel error -y -f lavfi -i "
                             "'sine=frequency=440:duration=10' -ac 2 -c:a pcm_s16le '" +
                             wav +
                             "' && ffmpeg -nostdin -loglevel error -y -f lavfi -i "
                             "'sine=frequency=440:duration=0.5' '" +
                             mp3 + "' && echo ok"),
            "ok\n");
  std::string bytes = testing::ReadFile(wav);
  const std::string frames = testing::ReadFile(mp3);
  ASSERT_GT(bytes.size(), 1000000u);
  bytes.replace(1000, frames.size(), frames);  // inside the PCM data
  const std::string named = dir / "named.mp3";
  testing::WriteFile(named, bytes);

  Window& w = music();
  OpenPaths(app(), {named}, w.Hwnd, true);
  ASSERT_TRUE(waveDone(w));
  WaveData cached;
  ASSERT_TRUE(ReadWaveCache(cacheFile(named), cached));
  EXPECT_NEAR(static_cast<double>(cached.DurationMS), 10000, 300);
}

}  // namespace
}  // namespace velton

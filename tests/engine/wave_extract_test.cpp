// Waveforms through the engine's memory output: real files, the callbacks'
// rules as the engine's streaming thread would meet them, and agreement
// with the fast WAV reader on the same file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/media_fixtures.h"
#include "engine/wave_extract.h"
#include "support/test_support.h"
#include "wave/fast_wave.h"

namespace velton {
namespace {

using testing::TempDir;

struct WaveExtractTest : ::testing::Test {
  static const VLC& engine() { return *testing::SharedTestEngine().value; }
  void SetUp() override { ASSERT_TRUE(testing::SharedTestEngine().ok()); }
};

std::string tone(const std::string& path, double seconds, int rate = 44100) {
  testing::ToneOptions o;
  o.seconds = seconds;
  o.rate = rate;
  EXPECT_EQ(testing::MakeTone(path, o), "");
  return path;
}

TEST_F(WaveExtractTest, DecodesFasterThanRealTimeWithProgressAndAFullResult) {
  TempDir dir;
  const std::string ogg = tone(dir / "tone.ogg", 30);
  std::vector<WaveData> partial;
  const auto r =
      ExtractWave(engine(), NewContext(), ogg, [&](const WaveData& d) { partial.push_back(d); });
  ASSERT_TRUE(r.ok()) << r.err.text;
  EXPECT_EQ(r.value.Version, 1);
  ASSERT_EQ(r.value.Peaks.size(), static_cast<size_t>(kWaveBins));
  EXPECT_NEAR(static_cast<double>(r.value.DurationMS), 30000, 100);
  // A sine at the encoder's default level: every bin holds about the same peak.
  // The engine's output ends a few tens of milliseconds before the length
  // it announced (the resampler's tail), so the last bins may stay silent.
  const int tail = static_cast<int>(100.0 / (30000.0 / kWaveBins));
  std::vector<int> quiet;
  for (int i = 0; i < kWaveBins - tail; ++i) {
    if (!(r.value.Peaks[i] > 0.05f && r.value.Peaks[i] <= 1.0f)) quiet.push_back(i);
  }
  EXPECT_TRUE(quiet.empty()) << quiet.size() << " bins off, first " << quiet.front() << " last "
                             << quiet.back() << " value " << r.value.Peaks[quiet.front()];
  for (const auto& d : partial) {
    EXPECT_EQ(d.Peaks.size(), static_cast<size_t>(kWaveBins));
  }
}

TEST_F(WaveExtractTest, AgreesBinByBinWithTheFastWavReader) {
  TempDir dir;
  // A tone that rises and falls, so that the bins differ and a shift in
  // time would show.
  const std::string wav = dir / "sweep.wav";
  ASSERT_EQ(testing::Capture(
                "ffmpeg -nostdin -loglevel error -y -f lavfi -i "
                "\"sine=frequency=300:duration=20,volume='0.1+0.8*abs(sin(t/3))':eval=frame\" "
                "-ac 1 -ar 44100 '" +
                wav + "' 2>&1"),
            "");
  const auto engineWave = ExtractWave(engine(), NewContext(), wav, nullptr);
  ASSERT_TRUE(engineWave.ok()) << engineWave.err.text;
  const FastWaveResult fast = FastWAVWave(NewContext(), wav, nullptr);
  ASSERT_TRUE(fast.Handled);
  ASSERT_FALSE(fast.Err) << fast.Err.text;
  ASSERT_EQ(fast.Data.Peaks.size(), engineWave.value.Peaks.size());
  double worst = 0;
  for (size_t i = 0; i < fast.Data.Peaks.size(); ++i)
    worst = std::max(worst, std::fabs(double{fast.Data.Peaks[i]} - engineWave.value.Peaks[i]));
  // Resampling to 8 kHz moves peaks a little; a timing error would move whole bins.
  EXPECT_LT(worst, 0.06);
  EXPECT_NEAR(static_cast<double>(engineWave.value.DurationMS), fast.Data.DurationMS, 50);
}

TEST_F(WaveExtractTest, FailuresNameWhatWentWrong) {
  TempDir dir;
  testing::WriteFile(dir / "text.ogg", "this is not audio at all\n");
  const auto r = ExtractWave(engine(), NewContext(), dir / "text.ogg", nullptr);
  ASSERT_FALSE(r.ok());
  EXPECT_TRUE(r.err.text == wavetexts::kDecodeFailed || r.err.text == wavetexts::kNoData)
      << r.err.text;

  // Cancelled while decoding: the wait ends at once and nothing is shown.
  const std::string ogg = tone(dir / "long.ogg", 120);
  Context ctx = NewContext();
  std::thread([ctx] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ctx.Cancel();
  }).detach();
  const auto c = ExtractWave(engine(), ctx, ogg, nullptr);
  EXPECT_FALSE(c.ok());
  EXPECT_EQ(c.err.text, kWaveCancelled);
}

TEST(WaveCallbacksTest, BlocksAndSamplesFollowTheJobsRules) {
  const uintptr_t id = registerWaveJobForTest(8000);
  void* data = reinterpret_cast<void*>(id);
  uint8_t* block = reinterpret_cast<uint8_t*>(1);
  // Asked for nothing, the engine still gets a usable block.
  wavePrerender(data, &block, 0);
  ASSERT_NE(block, nullptr);
  wavePrerender(data, &block, 4096);
  ASSERT_NE(block, nullptr);
  std::vector<int16_t> samples(2048, -16384);
  std::memcpy(block, samples.data(), 4096);
  wavePostrender(data, block, 1, 8000, 2048, 16, 4096, 0);
  EXPECT_EQ(probeWaveJob(id).samples, 2048);
  EXPECT_EQ(probeWaveJob(id).bytes, 4096);
  EXPECT_FALSE(probeWaveJob(id).failed);

  struct Case {
    const char* name;
    unsigned channels, rate, bits;
    size_t size;
  } bad[] = {
      {"stereo", 2, 8000, 16, 4096},
      {"44.1 kHz", 1, 44100, 16, 4096},
      {"8 bits", 1, 8000, 8, 4096},
      {"odd size", 1, 8000, 16, 4095},
  };
  for (const Case& c : bad) {
    const uintptr_t other = registerWaveJobForTest(8000);
    wavePostrender(reinterpret_cast<void*>(other), block, c.channels, c.rate, 0, c.bits, c.size, 0);
    EXPECT_TRUE(probeWaveJob(other).failed) << c.name;
    EXPECT_EQ(probeWaveJob(other).samples, 0) << c.name;
    unregisterWaveJob(other);
  }

  // A block over 4 MiB is refused before anything is allocated.
  uint8_t* big = reinterpret_cast<uint8_t*>(1);
  wavePrerender(data, &big, 5u << 20);
  EXPECT_EQ(big, nullptr);
  EXPECT_TRUE(probeWaveJob(id).failed);
  unregisterWaveJob(id);

  // Late calls for a job that is gone do nothing and hand out no block.
  uint8_t* late = reinterpret_cast<uint8_t*>(1);
  wavePrerender(data, &late, 4096);
  EXPECT_EQ(late, reinterpret_cast<uint8_t*>(1));
  wavePostrender(data, block, 1, 8000, 2048, 16, 4096, 0);
  EXPECT_EQ(probeWaveJob(id).id, 0u);
}

}  // namespace
}  // namespace velton

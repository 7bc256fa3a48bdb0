// Where a capture's samples sit in the media: the container read from the
// head of a file and the start plan that follows from it.
#include "engine/pcm_timing.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/media_fixtures.h"
#include "engine/seek_plan.h"
#include "support/test_support.h"

namespace velton {
namespace {

TEST(PCMTimingTest, ReadsTheContainerFromRealFiles) {
  const auto& media = testing::SharedMediaFiles();
  REQUIRE_MEDIA(media);
  testing::TempDir dir;
  testing::ToneOptions at48;
  at48.rate = 48000;
  at48.seconds = 1;
  ASSERT_EQ(testing::MakeTone(dir / "48k.ogg", at48), "");
  struct Case {
    std::string path;
    MediaContainer::Kind kind;
    uint32_t rate, preSkip;
  } cases[] = {
      {media.wav, MediaContainer::WAV, 0, 0},
      {media.mp3, MediaContainer::MP3, 0, 0},  // behind its ID3v2 tag
      {media.flac, MediaContainer::FLAC, 0, 0},
      {media.ogg, MediaContainer::Vorbis, 44100, 0},
      {dir / "48k.ogg", MediaContainer::Vorbis, 48000, 0},
      {media.opus, MediaContainer::Opus, 0, 312},  // the encoder's pre-skip
      {media.m4a, MediaContainer::MP4, 0, 0},
      {media.video, MediaContainer::MP4, 0, 0},
      {media.text, MediaContainer::Unknown, 0, 0},
      {dir / "missing.mp3", MediaContainer::Unknown, 0, 0},
      {dir.path, MediaContainer::Unknown, 0, 0},
  };
  for (const Case& c : cases) {
    const MediaContainer got = mediaContainerFor(c.path);
    EXPECT_EQ(got.kind, c.kind) << c.path;
    EXPECT_EQ(got.Rate, c.rate) << c.path;
    EXPECT_EQ(got.PreSkip, c.preSkip) << c.path;
  }
  // A FIFO is never opened for reading in a way that could wait.
  const std::string fifo = dir / "pipe.mp3";
  testing::MakeFifo(fifo);
  EXPECT_TRUE(testing::ReturnsWithoutWaiting(
      fifo, [&] { EXPECT_EQ(mediaContainerFor(fifo).kind, MediaContainer::Unknown); }));
}

TEST(PCMTimingTest, OnlyWavStartsWhereAskedOthersFromTheirKnownLead) {
  const auto of = [](MediaContainer::Kind k, uint32_t rate = 0, uint32_t preSkip = 0) {
    MediaContainer c;
    c.kind = k;
    c.Rate = rate;
    c.PreSkip = preSkip;
    return c;
  };
  struct Case {
    const char* name;
    MediaContainer c;
    int64_t at;
    int64_t engineStart;
    double firstSample;
  } cases[] = {
      {"WAV at 0", of(MediaContainer::WAV), 0, 0, 0},
      {"WAV at 59 s", of(MediaContainer::WAV), 59000, 59000, 59000},
      {"WAV before 0", of(MediaContainer::WAV), -5, 0, 0},
      {"MP3", of(MediaContainer::MP3), 59000, 0, 0},
      {"FLAC", of(MediaContainer::FLAC), 59000, 0, 0},
      {"Vorbis 44.1 kHz", of(MediaContainer::Vorbis, 44100), 59000, 0, 1000.0 * 1600 / 44100},
      {"Vorbis 48 kHz", of(MediaContainer::Vorbis, 48000), 59000, 0, 1000.0 * 1600 / 48000},
      {"Opus, pre-skip 312", of(MediaContainer::Opus, 0, 312), 59000, 0, 80 - 312 / 48.0},
      {"MP4", of(MediaContainer::MP4), 59000, 0, 1000.0 * 1024 / 44100},
      {"unknown", of(MediaContainer::Unknown), 59000, 0, 0},
  };
  for (const Case& c : cases) {
    const PCMStartPlan p = pcmStartPlan(c.c, c.at);
    EXPECT_EQ(p.EngineStartMS, c.engineStart) << c.name;
    EXPECT_NEAR(p.FirstSampleMS, c.firstSample, 1e-9) << c.name;
  }
}

}  // namespace
}  // namespace velton

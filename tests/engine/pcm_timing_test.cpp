// Where a capture's samples sit in the media: the container read from the
// head of a file and the start plan that follows from it.
#include "engine/pcm_timing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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
  testing::ClickOptions half;
  half.rate = 22050;
  ASSERT_EQ(testing::MakeClicks(dir / "22k.mp3", 3, half), "");
  testing::ClickOptions slow;
  slow.rate = 8000;
  ASSERT_EQ(testing::MakeClicks(dir / "8k.m4a", 3, slow), "");
  testing::ClickOptions vbr;
  vbr.codec = {"-c:a", "libmp3lame", "-q:a", "4"};
  ASSERT_EQ(testing::MakeClicks(dir / "vbr.mp3", 3, vbr), "");
  testing::ClickOptions adpcm;
  adpcm.codec = {"-c:a", "adpcm_ima_wav"};
  ASSERT_EQ(testing::MakeClicks(dir / "adpcm.wav", 3, adpcm), "");
  testing::ClickOptions floats;
  floats.codec = {"-c:a", "pcm_f32le"};
  floats.channels = 6;  // an extensible header
  ASSERT_EQ(testing::MakeClicks(dir / "float.wav", 3, floats), "");
  struct Case {
    std::string path;
    MediaContainer::Kind kind;
    uint32_t rate, preSkip;
    bool plainWAV;
    uint32_t blockFrames, frameSamples;
    bool constantInfo;
  } cases[] = {
      {media.wav, MediaContainer::WAV, 44100, 0, true, 0, 0, false},
      {dir / "float.wav", MediaContainer::WAV, 44100, 0, true, 0, 0, false},
      {dir / "adpcm.wav", MediaContainer::WAV, 44100, 0, false, 0, 0, false},
      // behind its ID3v2 tag; LAME marks a constant bit rate with "Info"
      {media.mp3, MediaContainer::MP3, 44100, 0, false, 0, 1152, true},
      {dir / "22k.mp3", MediaContainer::MP3, 22050, 0, false, 0, 576, true},
      {dir / "vbr.mp3", MediaContainer::MP3, 44100, 0, false, 0, 1152, false},
      {media.flac, MediaContainer::FLAC, 44100, 0, false, 4608, 0, false},
      {media.ogg, MediaContainer::Vorbis, 44100, 0, false, 0, 0, false},
      {dir / "48k.ogg", MediaContainer::Vorbis, 48000, 0, false, 0, 0, false},
      {media.opus, MediaContainer::Opus, 48000, 312, false, 0, 0, false},  // its pre-skip
      {media.m4a, MediaContainer::MP4, 44100, 0, false, 0, 0, false},
      {dir / "8k.m4a", MediaContainer::MP4, 8000, 0, false, 0, 0, false},
      {media.text, MediaContainer::Unknown, 0, 0, false, 0, 0, false},
      {dir / "missing.mp3", MediaContainer::Unknown, 0, 0, false, 0, 0, false},
      {dir.path, MediaContainer::Unknown, 0, 0, false, 0, 0, false},
  };
  for (const Case& c : cases) {
    const MediaContainer got = mediaContainerFor(c.path);
    EXPECT_EQ(got.kind, c.kind) << c.path;
    EXPECT_EQ(got.Rate, c.rate) << c.path;
    EXPECT_EQ(got.PreSkip, c.preSkip) << c.path;
    EXPECT_EQ(got.PlainWAV, c.plainWAV) << c.path;
    EXPECT_EQ(got.BlockFrames, c.blockFrames) << c.path;
    EXPECT_EQ(got.FrameSamples, c.frameSamples) << c.path;
    EXPECT_EQ(got.ConstantInfo, c.constantInfo) << c.path;
  }
  // The video's sound track is found among its tracks.
  EXPECT_GT(mediaContainerFor(media.video).Rate, 0u);
  // A FIFO is never opened for reading in a way that could wait.
  const std::string fifo = dir / "pipe.mp3";
  testing::MakeFifo(fifo);
  EXPECT_TRUE(testing::ReturnsWithoutWaiting(
      fifo, [&] { EXPECT_EQ(mediaContainerFor(fifo).kind, MediaContainer::Unknown); }));
}

// A head cut inside the first page's lacing values (as the fuzzer found: the
// reader threw, ending the process) is no container at all.
TEST(PCMTimingTest, AHeadCutInsideItsFirstPageIsUnknown) {
  std::string head = "OggS";
  head += std::string(22, '\0');
  head += static_cast<char>(200);  // 200 lacing values announced
  head += std::string(100, '\0');
  EXPECT_EQ(mediaContainerFromHead(head).kind, MediaContainer::Unknown);
  EXPECT_FALSE(seekPlanFromHead(head).Avformat);
}

// A chunk whose size brings the walk back to where it stands (as the fuzzer
// found: 8 + size + its padding is 2^32 in 32 bits, and the reader never
// returned) ends the walk: there is no format to read.
TEST(PCMTimingTest, AWAVChunkAsLongAsTheWholeWalkEndsIt) {
  std::string head = "RIFF";
  head += std::string(4, '\0');
  head += "WAVEjunk";
  head += "\xF7\xFF\xFF\xFF";  // 0xFFFFFFF7, an odd size padded by one
  head += std::string(40, '\xFF');
  const MediaContainer c = mediaContainerFromHead(head);
  EXPECT_EQ(c.kind, MediaContainer::WAV);
  EXPECT_EQ(c.Rate, 0u);
  EXPECT_FALSE(c.PlainWAV);
}

// Where the engine lands on each grid, as measured (pcm_timing.h): the plan
// must ask for a time from which the engine lands on the first sample it
// promises, at or before the time wanted and less than one step before it.
TEST(PCMTimingTest, PlansLandOnTheGridAtOrJustBeforeTheTimeWanted) {
  const auto of = [](MediaContainer::Kind k, uint32_t rate) {
    MediaContainer c;
    c.kind = k;
    c.Rate = rate;
    return c;
  };
  MediaContainer mp3 = of(MediaContainer::MP3, 44100), mp3Half = of(MediaContainer::MP3, 22050);
  mp3.FrameSamples = 1152;
  mp3.ConstantInfo = true;
  mp3Half.FrameSamples = 576;
  mp3Half.ConstantInfo = true;
  MediaContainer flac = of(MediaContainer::FLAC, 44100);
  flac.BlockFrames = 4608;
  struct Case {
    const char* name;
    MediaContainer c;
    bool avformat;
    double step;                                  // grid step, ms
    std::function<double(double asked)> landing;  // the engine's rule
  } cases[] = {
      {"MP3 44.1 kHz", mp3, false, 1152 / 44.1,
       [](double t) { return (std::floor(t / (1152 / 44.1)) + 1) * (1152 / 44.1) - 529 / 44.1; }},
      {"MP3 22.05 kHz", mp3Half, false, 576 / 22.05,
       [](double t) { return (std::floor(t / (576 / 22.05)) + 1) * (576 / 22.05) - 529 / 22.05; }},
      {"FLAC", flac, true, 4608 / 44.1,
       [](double t) { return std::floor(t / (4608 / 44.1)) * (4608 / 44.1); }},
      {"M4A 44.1 kHz", of(MediaContainer::MP4, 44100), true, 1024 / 44.1,
       [](double t) { return std::ceil(t / (1024 / 44.1)) * (1024 / 44.1); }},
      {"M4A 8 kHz", of(MediaContainer::MP4, 8000), true, 128,
       [](double t) { return std::ceil(t / 128) * 128; }},
  };
  for (const Case& c : cases) {
    for (const int64_t at : {int64_t{300}, int64_t{19000}, int64_t{3470000}, int64_t{35999999}}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(at));
      const PCMStartPlan p = pcmStartPlan(c.c, at);
      ASSERT_GT(p.EngineStartMS, 0);
      EXPECT_EQ(p.Avformat, c.avformat);
      EXPECT_NEAR(c.landing(static_cast<double>(p.EngineStartMS)), p.FirstSampleMS, 1e-6);
      EXPECT_LE(p.FirstSampleMS, static_cast<double>(at));
      EXPECT_GT(p.FirstSampleMS, static_cast<double>(at) - c.step);
      // Asked for the middle of a step: half a step either way lands the same.
      for (const double d : {-0.45, 0.45})
        EXPECT_NEAR(c.landing(static_cast<double>(p.EngineStartMS) + d * c.step), p.FirstSampleMS,
                    1e-6);
    }
  }

  // Opus starts on the page that holds the time, asked for its middle.
  const PCMStartPlan opus = pcmStartPlan(of(MediaContainer::Opus, 48000), 19000, [](double ms) {
    PCMPageSpan s;
    s.Found = true;
    s.BeginMS = std::floor(ms / 1000) * 1000 - 6.5;
    s.EndMS = s.BeginMS + 1000;
    return s;
  });
  EXPECT_EQ(opus.EngineStartMS, 19494);
  EXPECT_TRUE(opus.Avformat);
  EXPECT_DOUBLE_EQ(opus.FirstSampleMS, 18993.5);

  // Decoded from the start, with the lead that follows from the file's rate.
  MediaContainer adpcm = of(MediaContainer::WAV, 44100);
  MediaContainer vbr = mp3, varying = flac;
  vbr.ConstantInfo = false;
  varying.BlockFrames = 0;
  MediaContainer opusHead = of(MediaContainer::Opus, 48000);
  opusHead.PreSkip = 312;
  struct Start {
    const char* name;
    MediaContainer c;
    int64_t at;
    double first;
  } starts[] = {
      {"WAV of other samples", adpcm, 59000, 0},
      {"MP3 of a variable rate", vbr, 59000, 0},
      {"MP3 22.05 kHz from 0", mp3Half, 0, 576 / 22.05},
      {"FLAC of varying blocks", varying, 59000, 0},
      {"Vorbis 44.1 kHz", of(MediaContainer::Vorbis, 44100), 59000, 1600 / 44.1},
      {"Vorbis 8 kHz", of(MediaContainer::Vorbis, 8000), 59000, 256 / 8.0},
      {"Vorbis 22.05 kHz", of(MediaContainer::Vorbis, 22050), 59000, 896 / 22.05},
      {"Vorbis 32 kHz", of(MediaContainer::Vorbis, 32000), 59000, 576 / 32.0},
      {"Vorbis 96 kHz: as 48 kHz", of(MediaContainer::Vorbis, 96000), 59000, 1600 / 96.0},
      {"Opus from 0", opusHead, 0, 80 - 312 / 48.0},
      {"Opus without its pages", opusHead, 59000, 80 - 312 / 48.0},
      {"M4A 8 kHz from 0", of(MediaContainer::MP4, 8000), 0, 128},
      {"unknown", of(MediaContainer::Unknown, 0), 59000, 0},
  };
  for (const Start& c : starts) {
    const PCMStartPlan p = pcmStartPlan(c.c, c.at);
    EXPECT_EQ(p.EngineStartMS, 0) << c.name;
    EXPECT_FALSE(p.Avformat) << c.name;
    EXPECT_NEAR(p.FirstSampleMS, c.first, 1e-9) << c.name;
  }
  // Plain WAV starts exactly where asked.
  MediaContainer wav = of(MediaContainer::WAV, 44100);
  wav.PlainWAV = true;
  const PCMStartPlan w = pcmStartPlan(wav, 59000);
  EXPECT_EQ(w.EngineStartMS, 59000);
  EXPECT_EQ(w.FirstSampleMS, 59000);
}

// The pages of a real Opus file: bisected, the page holding the time is found
// in a file of any length; a chained file is decoded from its start.
TEST(PCMTimingTest, OpusStartsOnThePageHoldingTheTimeExceptInAChainedFile) {
  testing::TempDir dir;
  testing::ToneOptions tone;
  tone.seconds = 30;
  const std::string opus = dir / "a.opus", other = dir / "b.opus", chained = dir / "chained.opus";
  ASSERT_EQ(testing::MakeTone(opus, tone), "");
  ASSERT_EQ(testing::MakeTone(other, tone), "");
  for (const int64_t at : {int64_t{1500}, int64_t{20000}, int64_t{29000}}) {
    const PCMStartPlan p = pcmStartPlanFor(opus, at);
    EXPECT_TRUE(p.Avformat) << at;
    EXPECT_LE(p.FirstSampleMS, static_cast<double>(at)) << at;
    EXPECT_GT(p.FirstSampleMS, static_cast<double>(at) - 1100) << at;
    EXPECT_GT(static_cast<double>(p.EngineStartMS), p.FirstSampleMS) << at;
  }
  // Beyond the last page there is no page to start on.
  EXPECT_FALSE(pcmStartPlanFor(opus, 40000).Avformat);
  // Each link with a serial of its own.
  testing::WriteFile(chained, testing::ReadFile(opus) + testing::ReadFile(other));
  EXPECT_FALSE(pcmStartPlanFor(chained, 20000).Avformat);
  EXPECT_EQ(pcmStartPlanFor(chained, 20000).EngineStartMS, 0);
}

}  // namespace
}  // namespace velton

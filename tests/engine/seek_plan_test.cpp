#include "engine/seek_plan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/media_fixtures.h"
#include "support/test_support.h"

namespace velton {
namespace {

// An Ogg page header (checksum not checked here) with one segment.
std::string oggFirstPage(const std::string& payload) {
  std::string page = "OggS";
  page.append(22, '\0');
  page.push_back('\1');
  page.push_back(static_cast<char>(payload.size()));
  return page + payload;
}

std::string flacHead(uint32_t minBlock, uint32_t maxBlock, uint32_t rate, uint8_t firstType = 0) {
  std::string b = "fLaC";
  b += {static_cast<char>(0x80 | firstType), 0, 0, 34};
  b += {static_cast<char>(minBlock >> 8), static_cast<char>(minBlock & 0xFF),
        static_cast<char>(maxBlock >> 8), static_cast<char>(maxBlock & 0xFF)};
  b.append(6, '\0');  // frame sizes
  b += {static_cast<char>(rate >> 12), static_cast<char>((rate >> 4) & 0xFF),
        static_cast<char>(((rate & 0xF) << 4) | 0x02)};
  b.append(21, '\0');  // the rest of the 34-byte block
  return b;
}

TEST(SeekPlanTest, ReadsTheHeadOfOpusAndFlacStreams) {
  struct Case {
    const char* name;
    std::string head;
    bool avformat;
    uint32_t block, rate;
  } cases[] = {
      {"Ogg Opus", oggFirstPage("OpusHead\1\2\x38\1\x80\xBB\0\0\0\0\0"), true, 0, 0},
      {"Ogg Vorbis", oggFirstPage(std::string("\1vorbis") + std::string(23, '\0')), false, 0, 0},
      {"Opus header cut short", oggFirstPage("OpusHead").substr(0, 30), false, 0, 0},
      {"FLAC, fixed blocks", flacHead(4608, 4608, 48000), true, 4608, 48000},
      {"FLAC, 4096 at 44.1 kHz", flacHead(4096, 4096, 44100), true, 4096, 44100},
      {"FLAC, varying blocks", flacHead(1152, 4608, 48000), true, 0, 0},
      {"FLAC, no rate", flacHead(4608, 4608, 0), true, 0, 0},
      {"FLAC without STREAMINFO first", flacHead(4608, 4608, 48000, 4), false, 0, 0},
      {"FLAC cut short", flacHead(4608, 4608, 48000).substr(0, 20), false, 0, 0},
      {"MP3", "ID3\3\0\0\0\0\0\0\xFF\xFB", false, 0, 0},
      {"nothing", "", false, 0, 0},
  };
  for (const Case& c : cases) {
    const SeekPlan plan = seekPlanFromHead(c.head);
    EXPECT_EQ(plan.Avformat, c.avformat) << c.name;
    EXPECT_EQ(plan.BlockFrames, c.block) << c.name;
    EXPECT_EQ(plan.Rate, c.rate) << c.name;
  }
}

TEST(SeekPlanTest, AsksForTheNearestBlockStartNeverPastTheLimit) {
  SeekPlan at48;  // 96 ms blocks
  at48.Avformat = true;
  at48.BlockFrames = 4608;
  at48.Rate = 48000;
  SeekPlan at44 = at48;  // 104.49 ms blocks
  at44.Rate = 44100;
  const SeekPlan none{true, 0, 0};
  struct Case {
    const SeekPlan& plan;
    int64_t ms, limit, want;
  } cases[] = {
      {at48, 60000, INT64_MAX, 60000},    // a block starts there
      {at48, 29960, INT64_MAX, 29952},    // 8 ms into a block
      {at48, 30040, INT64_MAX, 30048},    // 8 ms before the next
      {at48, 240000, INT64_MAX, 240000},  // 2500 blocks exactly
      {at48, 299990, 299975, 299904},     // the nearest start is past the limit
      {at48, 40, INT64_MAX, 0},           // the start of the file
      {at44, 1000, INT64_MAX, 1044},      // ten blocks end at 1044.9 ms
      {at44, 30000, INT64_MAX, 29988},    // 287 blocks
      {at48, 0, INT64_MAX, 0},            // nothing to move
      {at48, -5, INT64_MAX, -5},          // left to the caller
      {none, 30040, INT64_MAX, 30040},    // blocks of varying size
  };
  for (const Case& c : cases) {
    const int64_t got = blockSeekMS(c.plan, c.ms, c.limit);
    EXPECT_EQ(got, c.want) << c.ms;
    if (c.plan.BlockFrames != 0 && c.ms > 0 && c.limit == INT64_MAX) {
      const double blockMS = 1000.0 * c.plan.BlockFrames / c.plan.Rate;
      EXPECT_LE(std::abs(static_cast<double>(got - c.ms)), blockMS / 2 + 1) << c.ms;
    }
  }
}

TEST(SeekPlanTest, ReadsRealFilesAndNothingElse) {
  testing::TempDir dir;
  testing::ToneOptions tone;
  tone.seconds = 1;
  tone.rate = 48000;
  const std::string flac = dir / "tone.flac", opus = dir / "tone.opus", ogg = dir / "tone.ogg",
                    mp3 = dir / "tone.mp3", fifo = dir / "fifo.flac", tagged = dir / "tagged.flac";
  for (const std::string& p : {flac, opus, ogg, mp3})
    ASSERT_EQ(testing::MakeTone(p, tone), "") << p;
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto bytesOf = [](const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  {
    // Some taggers put an ID3v2 tag in front of the FLAC stream.
    const std::string bytes = bytesOf(flac);
    std::string tag("ID3\4\0\0\0\0\x02\x00", 10);  // 256 bytes of tag body follow
    tag.append(256, '\0');
    std::ofstream(tagged, std::ios::binary) << tag << bytes;
  }

  const SeekPlan f = seekPlanFor(flac);
  EXPECT_TRUE(f.Avformat);
  EXPECT_EQ(f.Rate, 48000u);
  EXPECT_GT(f.BlockFrames, 0u);
  const SeekPlan t = seekPlanFor(tagged);
  EXPECT_TRUE(t.Avformat);
  EXPECT_EQ(t.BlockFrames, f.BlockFrames);
  EXPECT_TRUE(seekPlanFor(opus).Avformat);
  // A chained file (each link with a serial of its own) and one cut short
  // stay with the engine's own demuxer.
  const std::string other = dir / "other.opus", chained = dir / "chained.opus",
                    cut = dir / "cut.opus";
  ASSERT_EQ(testing::MakeTone(other, tone), "");
  const std::string opusBytes = bytesOf(opus);
  std::ofstream(chained, std::ios::binary) << opusBytes << bytesOf(other);
  std::ofstream(cut, std::ios::binary) << opusBytes.substr(0, opusBytes.size() - 10);
  EXPECT_FALSE(seekPlanFor(chained).Avformat);
  EXPECT_FALSE(seekPlanFor(cut).Avformat);
  EXPECT_FALSE(seekPlanFor(ogg).Avformat);
  EXPECT_FALSE(seekPlanFor(mp3).Avformat);
  EXPECT_FALSE(seekPlanFor(fifo).Avformat);  // and returns at once
  EXPECT_FALSE(seekPlanFor(dir / "missing.flac").Avformat);
  EXPECT_FALSE(seekPlanFor(dir.path).Avformat);
}

}  // namespace
}  // namespace velton

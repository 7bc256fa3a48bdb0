/*
 * Checks how the engine gets a track length from the pages of an Ogg Vorbis file, and how its
 * playhead turns coarse engine times into a steady position. The first half builds pages byte by
 * byte: vorbisId makes the identification packet, page wraps a payload in a header with lacing
 * values and CRC, and durationCases strings pages into whole files that are written to a temporary
 * directory and measured. An expected duration of 0 stands for a file whose length is not
 * accepted. The playhead tests feed made-up clock instants to timeMS, so they never sleep; calls
 * on one playhead build on each other until Reset.
 */
#include "engine/ogg_timing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace velton {
namespace {

using testing::TempDir;
using testing::WriteFile;

// Bit by bit, independent of the production table, so a wrong table shows.
uint32_t bitwiseOggCrc(std::string_view bytes) {
  uint32_t crc = 0;
  for (unsigned char c : bytes) {
    // The byte enters at the top because this CRC runs most significant bit first; the inner loop
    // then shifts its eight bits out one by one.
    crc ^= uint32_t{c} << 24;
    for (int b = 0; b < 8; ++b)
      crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

// Overwrites bytes in place, lowest first, and never grows the string, so the caller must have
// sized it: 0x1234 over 4 bytes becomes 34 12 00 00.
void putLE(std::string& out, size_t at, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The defaults describe a valid page, so a test sets just the field it is about. Pages of one
// stream share the default serial.
struct PageFields {
  uint8_t type = 0;
  int64_t granule = 0;
  uint32_t serial = 0x1234;
  uint32_t sequence = 0;
  std::string payload;
  // Unset and empty differ: an empty list makes a page with no segments, while an unset one with
  // an empty payload still yields a single lacing value of 0.
  std::optional<std::vector<uint8_t>> lacing;  // derived from the payload when unset
  uint8_t version = 0;
  bool badCrc = false;
};

std::string page(const PageFields& s) {
  std::vector<uint8_t> lacing = s.lacing.value_or(std::vector<uint8_t>{});
  if (!s.lacing) {
    size_t rest = s.payload.size();
    // A packet ends at the first lacing value below 255, so the remainder is written even when it
    // is 0: 511 bytes give 255, 255, 1 and 510 bytes give 255, 255, 0.
    for (; rest >= 255; rest -= 255)
      lacing.push_back(255);
    lacing.push_back(static_cast<uint8_t>(rest));
  }
  std::string p(27, '\0');
  p.replace(0, 4, "OggS");
  p[4] = static_cast<char>(s.version);
  p[5] = static_cast<char>(s.type);
  putLE(p, 6, static_cast<uint64_t>(s.granule), 8);
  putLE(p, 14, s.serial, 4);
  putLE(p, 18, s.sequence, 4);
  // The count is a single byte, so there may be at most 255 lacing values. Derived lacing
  // therefore carries up to 254 * 255 + 254 = 65024 payload bytes; a fuller page has to set its
  // lacing itself.
  p[26] = static_cast<char>(lacing.size());
  for (uint8_t l : lacing)
    p.push_back(static_cast<char>(l));
  p += s.payload;
  // The CRC comes last because it covers the header, lacing and payload, and it is computed while
  // its own four bytes are still zero, as Ogg requires. Flipping the lowest bit is enough to make
  // it wrong for any content.
  putLE(p, 22, bitwiseOggCrc(p) ^ (s.badCrc ? 1u : 0u), 4);
  return p;
}

struct VorbisId {
  uint32_t version = 0;
  uint8_t channels = 2;
  uint32_t rate = 44100;
  uint8_t framing = 1;
};

std::string vorbisId(const VorbisId& v) {
  // Bytes 16 to 27, the three bitrate fields, stay zero. With its header and one lacing value,
  // this packet makes a first page of 27 + 1 + 30 = 58 bytes, which is why the 57-byte case ends
  // just inside it.
  std::string id(30, '\0');
  id[0] = 1;
  id.replace(1, 6, "vorbis");
  putLE(id, 7, v.version, 4);
  id[11] = static_cast<char>(v.channels);
  putLE(id, 12, v.rate, 4);
  id[28] = static_cast<char>(0xB8);  // block sizes 256 and 2048
  id[29] = static_cast<char>(v.framing);
  return id;
}

// A copy with a few fields changed.
template <class T, class F>
T with(T value, F change) {
  // The value was taken by copy, so the page or packet passed in keeps its fields and can be
  // reused by other cases.
  change(value);
  return value;
}

// Type 2 is the beginning-of-stream flag; granule and sequence stay 0, as the first page needs.
PageFields firstPage(const VorbisId& v = {}) {
  PageFields s;
  s.type = 2;
  s.payload = vorbisId(v);
  return s;
}

// Type 4 is the end-of-stream flag. The default sequence 2 follows the identification page (0) and
// one page in between (1).
PageFields lastPage(int64_t granule, uint32_t sequence = 2) {
  PageFields s;
  s.type = 4;
  s.granule = granule;
  s.sequence = sequence;
  s.payload = std::string(40, 'a');
  return s;
}

// A Vorbis stream: identification page, a comment/setup page, last page.
std::string vorbisFile(int64_t granule, uint32_t rate = 44100) {
  PageFields comments;
  comments.sequence = 1;
  comments.payload = std::string(100, 'c');
  return page(firstPage(with(VorbisId{}, [&](auto& v) { v.rate = rate; }))) + page(comments) +
         page(lastPage(granule));
}

TEST(OggTimingTest, CrcHelperMatchesTheKnownCheckValue) {
  // Polynomial 0x04C11DB7, MSB first, initial 0, no final inversion.
  EXPECT_EQ(bitwiseOggCrc("123456789"), 0x89A1897Fu);
}

TEST(OggTimingTest, PlaybackPath) {
  // Only the extension of the last path component counts, in any letter case and with either slash
  // as separator. A bare "ogg" has no dot and fails, while ".ogg" passes.
  const struct {
    const char* path;
    bool ogg;
  } cases[] = {
      {"Album.ogg\\track.mp3", false},
      {"TRACK.OGA", true},
      {"a.opus", true},
      {"a.ogv", false},
      {"/music/Song.Ogg", true},
      {"C:\\m\\x.oPuS", true},
      {"dir.ogg/track", false},
      {"a.ogg.tmp", false},
      {"ogg", false},
      {"", false},
      {".ogg", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(oggPlaybackPath(c.path), c.ogg) << c.path;
}

TEST(OggTimingTest, ReadPageDecodesFieldsAndStopsAtItsEnd) {
  PageFields s;
  // The values are picked to expose decoding slips: type 5 combines two flags, the granule is
  // negative, the serial has its top bit set, and the four sequence bytes all differ, so a swapped
  // byte order shows.
  s.type = 5;
  s.granule = -2;
  s.serial = 0xA1B2C3D4;
  s.sequence = 0x01020304;
  s.payload = std::string(255, 'x') + std::string(255, 'y') + "z";
  // The trailing bytes begin like another page, so the length has to come from the lacing values
  // and not from the end of the input.
  const std::string bytes = page(s) + "OggS trailing";
  const OggPage p = readOggPage(bytes);
  ASSERT_TRUE(p.Valid);
  EXPECT_EQ(p.HeaderType, 5);
  EXPECT_EQ(p.Granule, -2);
  EXPECT_EQ(p.Serial, 0xA1B2C3D4u);
  EXPECT_EQ(p.Sequence, 0x01020304u);
  EXPECT_EQ(p.Segments, 3);
  EXPECT_EQ(p.Length, 27u + 3 + 511);
  EXPECT_EQ(p.Payload, s.payload);
  // The payload is a view into the input, starting after 27 header bytes and 3 lacing values, so
  // the input string must outlive the decoded page.
  EXPECT_EQ(p.Payload.data(), bytes.data() + 30);
}

TEST(OggTimingTest, ReadPageValidity) {
  const std::string good = page(lastPage(1000));
  auto corrupt = [](std::string b, size_t at) {
    b[at] = static_cast<char>(b[at] ^ 0x40);
    return b;
  };
  // page computes the CRC after the odd type or version is in place, so those pages carry a
  // correct checksum and are refused for the field itself. Cut to 27 bytes, the header is whole
  // but the one lacing value it announces is absent.
  const struct {
    const char* name;
    std::string bytes;
    bool valid;
  } cases[] = {
      {"whole page", good, true},
      {"one byte short", good.substr(0, good.size() - 1), false},
      {"26 bytes", good.substr(0, 26), false},
      {"lacing values cut off", good.substr(0, 27), false},
      {"header type 7", page(with(PageFields{}, [](auto& p) { p.type = 7; })), true},
      {"header type 8", page(with(PageFields{}, [](auto& p) { p.type = 8; })), false},
      {"version 1", page(with(PageFields{}, [](auto& p) { p.version = 1; })), false},
      {"capture pattern", corrupt(good, 1), false},
      {"wrong CRC", page(with(lastPage(1000), [](auto& p) { p.badCrc = true; })), false},
      {"payload byte flipped", corrupt(good, good.size() - 1), false},
      {"no segments", page(with(PageFields{}, [](auto& p) { p.lacing.emplace(); })), true},
      {"empty", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(readOggPage(c.bytes).Valid, c.valid) << c.name;
}

struct DurationCase {
  const char* name;
  std::string bytes;
  int64_t ms;
};

std::vector<DurationCase> durationCases() {
  const std::string first = page(firstPage());
  PageFields mid;
  mid.sequence = 1;
  mid.payload = std::string(200, 'm');
  // A complete page image with the end-of-stream bit inside the last page's
  // payload: the backward search meets it before the real page header.
  auto nested = [&](bool badCrc) {
    // The two granules stand for different lengths, 5 s inside and 9 s outside, so the result
    // tells which page the search settled on.
    PageFields inner = lastPage(44100 * 5, 7);
    inner.badCrc = badCrc;
    PageFields outer = lastPage(44100 * 9, 2);
    outer.payload = "audio" + page(inner);
    return first + page(mid) + page(outer);
  };
  PageFields bothEnds = firstPage();
  // Both flags at once, 2 for the beginning and 4 for the end of the stream.
  bothEnds.type = 6;
  PageFields opus;
  opus.type = 2;
  // The length is given because the header contains zero bytes, at which a plain C string would
  // end.
  opus.payload = std::string("OpusHead\x01\x02\x38\x01\x80\xBB\x00\x00\x00\x00\x00", 19);
  PageFields second = firstPage();
  // The lengths still add up to the 30 payload bytes, but a value below 255 closes a packet, so
  // the identification is split into packets of 10 and 20 bytes.
  second.lacing = {10, 20};
  PageFields seqOne = firstPage();
  seqOne.sequence = 1;
  PageFields granuleSet = firstPage();
  granuleSet.granule = 1;
  // 2646000 samples at 44100 Hz are exactly 60 s. Broken variants keep this granule, so a 0 comes
  // from the one field that was changed.
  PageFields otherSerial = lastPage(2646000);
  otherSerial.serial = 0x9999;
  PageFields badLast = lastPage(2646000);
  badLast.badCrc = true;
  PageFields notLast = lastPage(2646000);
  notLast.type = 0;
  const int64_t max = std::numeric_limits<int64_t>::max();
  // The largest granule for which granule * 1000 plus half the rate (24000) still fits in 64
  // signed bits; one more must give 0 instead of wrapping.
  const int64_t largest48k = (max - 24000) / 1000;

  // Durations are rounded to the nearest millisecond. At 48 kHz, 2880023 samples are 60000.48 ms
  // and give 60000, while 2880024 are 60000.5 ms and give 60001. A single sample would round to 0,
  // which means no duration, so it is raised to 1.
  return {
      {"sixty seconds", vorbisFile(2646000), 60000},
      {"bytes after the last page", vorbisFile(2646000) + "x", 0},
      {"first page of type 6", page(bothEnds) + page(mid) + page(lastPage(2646000)), 0},
      {"bad CRC inside the last page is skipped", nested(true), 9000},
      {"valid page inside the last page wins", nested(false), 5000},
      {"bad CRC on the last page", first + page(mid) + page(badLast), 0},
      {"last page without the end bit", first + page(mid) + page(notLast), 0},
      {"opus", page(opus) + page(lastPage(48000 * 3)), 0},
      {"57 bytes", vorbisFile(2646000).substr(0, 57), 0},
      {"sequence 0 on the last page", first + page(lastPage(2646000, 0)), 0},
      {"serial mismatch", first + page(mid) + page(otherSerial), 0},
      {"granule 0", vorbisFile(0), 0},
      {"granule -1", vorbisFile(-1), 0},
      {"granule overflows", vorbisFile(largest48k + 1, 48000), 0},
      {"largest granule that fits", vorbisFile(largest48k, 48000),
       (largest48k * 1000 + 24000) / 48000},
      {"just below half a ms rounds down", vorbisFile(2880023, 48000), 60000},
      {"half a ms rounds up", vorbisFile(2880024, 48000), 60001},
      {"one sample is at least 1 ms", vorbisFile(1), 1},
      {"identification in two segments", page(second) + page(mid) + page(lastPage(2646000)), 0},
      {"first page sequence 1", page(seqOne) + page(lastPage(2646000)), 0},
      {"first page granule set", page(granuleSet) + page(lastPage(2646000)), 0},
      {"vorbis version 1",
       page(firstPage(with(VorbisId{}, [](auto& v) { v.version = 1; }))) + page(lastPage(2646000)),
       0},
      {"no channels",
       page(firstPage(with(VorbisId{}, [](auto& v) { v.channels = 0; }))) + page(lastPage(2646000)),
       0},
      {"framing bit clear",
       page(firstPage(with(VorbisId{}, [](auto& v) { v.framing = 2; }))) + page(lastPage(2646000)),
       0},
      {"rate 0",
       page(firstPage(with(VorbisId{}, [](auto& v) { v.rate = 0; }))) + page(lastPage(2646000)), 0},
      {"rate 768000",
       page(firstPage(with(VorbisId{}, [](auto& v) { v.rate = 768000; }))) + page(lastPage(768000)),
       1000},
      {"rate 768001",
       page(firstPage(with(VorbisId{}, [](auto& v) { v.rate = 768001; }))) + page(lastPage(768001)),
       0},
  };
}

TEST(OggTimingTest, DurationFromCraftedFiles) {
  TempDir dir;
  for (const auto& c : durationCases()) {
    // One path serves all cases, so a result remembered by path alone would show as a wrong
    // duration.
    const std::string path = dir / "track.ogg";
    WriteFile(path, c.bytes);
    EXPECT_EQ(oggDurationMS(path), c.ms) << c.name;
  }
}

TEST(OggTimingTest, DurationNeedsAnOggPathAndARegularFile) {
  TempDir dir;
  const std::string bytes = vorbisFile(2646000);
  WriteFile(dir / "Track.OGA", bytes);
  // The same bytes as the accepted file, so the 0 expected below can only be due to the name.
  WriteFile(dir / "track.mp3", bytes);
  std::filesystem::create_directory(dir / "folder.ogg");
  EXPECT_EQ(oggDurationMS(dir / "Track.OGA"), 60000);
  EXPECT_EQ(oggDurationMS(dir / "track.mp3"), 0);
  EXPECT_EQ(oggDurationMS(dir / "missing.ogg"), 0);
  EXPECT_EQ(oggDurationMS(dir / "folder.ogg"), 0);
  // Opening a FIFO for reading normally blocks until a writer appears, which would hang the
  // caller.
  testing::MakeFifo(dir / "fifo.ogg");
  EXPECT_TRUE(testing::ReturnsWithoutWaiting(
      dir / "fifo.ogg", [&] { EXPECT_EQ(oggDurationMS(dir / "fifo.ogg"), 0); }));
}

// Far more than one window of audio pages, ending in the largest possible
// page: the tail window then starts exactly at its header.
TEST(OggTimingTest, DurationOfALargeFileEndingInTheLargestPage) {
  std::string bytes = page(firstPage());
  uint32_t seq = 1;
  // Each page takes 27 + 16 + 4000 = 4043 bytes, so the loop adds 50 of them and leaves seq at 51
  // for the last page.
  for (; bytes.size() < 200000; ++seq) {
    PageFields audio;
    audio.sequence = seq;
    audio.granule = seq * 1024;
    audio.payload = std::string(4000, static_cast<char>(seq));
    bytes += page(audio);
  }
  PageFields last = lastPage(2646000, seq);
  last.payload = std::string(255 * 255, 'q');
  // Set by hand because derived lacing would add a closing 0 as a 256th value, which the one-byte
  // count cannot hold. The page is then 27 + 255 + 65025 = 65307 bytes.
  last.lacing = std::vector<uint8_t>(255, 255);
  const std::string lastBytes = page(last);
  ASSERT_EQ(lastBytes.size(), 65307u);
  bytes += lastBytes;

  TempDir dir;
  WriteFile(dir / "long.ogg", bytes);
  EXPECT_EQ(oggDurationMS(dir / "long.ogg"), 60000);
}

TEST(OggTimingTest, DurationOfEncodedFiles) {
  if (std::system("ffmpeg -version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ffmpeg";
  TempDir dir;
  const std::string vorbis = dir / "sine.ogg";
  const std::string opus = dir / "sine.opus";
  const std::string gen = "ffmpeg -v error -f lavfi -i sine=frequency=440:duration=3 ";
  if (std::system((gen + "-c:a libvorbis " + vorbis).c_str()) != 0) GTEST_SKIP() << "no libvorbis";
  EXPECT_NEAR(static_cast<double>(oggDurationMS(vorbis)), 3000, 10);
  // An ffmpeg without libopus just leaves this check out; the Vorbis result above still counts.
  // Opus gives 0 because only Vorbis streams are measured.
  if (std::system((gen + "-c:a libopus " + opus).c_str()) == 0) {
    EXPECT_EQ(oggDurationMS(opus), 0);
  }
}

// The player's Ogg mode: one call per 25 ms tick, sampled at that instant.
TimePoint at(int64_t ms) {
  // The added hour keeps even at(-1000) well away from a default TimePoint.
  return TimePoint{} + std::chrono::hours(1) + std::chrono::milliseconds(ms);
}

TEST(OggPlayheadTest, RelativePositionStandsInOnlyWithoutATime) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The override is a fraction of the length, used only when the time is not positive. It must lie
  // within 0 to 1, so 1.5 and NaN give 0, and the product is cut down: 0.5 of 3 ms is 1.
  const struct {
    int64_t time, length;
    double override;
    int64_t want;
  } cases[] = {
      {0, 60000, 0.5, 30000}, {-1, 60000, 0.25, 15000}, {0, 60000, 1, 60000}, {0, 60000, -1, 0},
      {0, 60000, 0, 0},       {0, 60000, 1.5, 0},       {0, 60000, nan, 0},   {0, 0, 0.5, 0},
      {700, 60000, 0.5, 700}, {0, 3, 0.5, 1},
  };
  for (const auto& c : cases) {
    oggPlayhead h;
    EXPECT_EQ(h.timeMS(c.time, c.length, 3, 1, 0, at(0), c.override, 1), c.want)
        << c.time << " " << c.length << " " << c.override;
  }
}

TEST(OggPlayheadTest, SmoothsAnEngineTimeThatUpdatesRarely) {
  oggPlayhead h;
  int64_t prev = -1;
  for (int64_t t = 0; t <= 1000; t += 25) {
    // Integer division makes the steps: at t = 240 the engine still says 5000, yet about 5240 is
    // expected, so the playhead has to advance by the clock between reports.
    const int64_t engine = 5000 + t / 250 * 250;  // moves in 250 ms steps
    const int64_t got = h.timeMS(engine, 60000, 3, 1, 0, at(t), -1, 1);
    EXPECT_GT(got, prev) << t;
    EXPECT_NEAR(got, 5000 + t, 1) << t;
    prev = got;
  }
  // Same generation and serial: without Reset the clock would carry on.
  h.Reset();
  // The carried-on clock would stand near 6025 here; after Reset the reported 200 is taken as it
  // is.
  EXPECT_EQ(h.timeMS(200, 60000, 3, 1, 0, at(1025), -1, 1), 200);
}

// A seek restarts the playhead at the asked-for place; the engine's next
// reports tell where it really landed. Soon after the seek a report far from
// the clock is that landing and the playhead moves there at once; small
// differences, and any difference later on, are smoothed as usual.
TEST(OggPlayheadTest, FollowsWhereTheEngineReallyLandedAfterASeek) {
  struct Report {
    int64_t ms, engine;
    uint64_t serial;
    bool seeked;  // the player moved the engine just before this report
  };
  const struct {
    const char* name;
    std::vector<Report> reports;
    int64_t want, tolerance;
  } cases[] = {
      // The seek's own report holds the target; the engine then says 94 s.
      {"landed far ahead",
       {{0, 60000, 1, true}, {100, 94000, 1, false}, {600, 94000, 1, false}},
       94500,
       5},
      {"landed far behind", {{0, 60000, 1, true}, {200, 30000, 1, false}}, 30000, 5},
      // A held seek applied when playback starts keeps the serial it came with.
      {"held seek, same serial",
       {{0, 400, 1, false}, {25, 60000, 1, true}, {525, 60000, 1, false}},
       60500,
       5},
      // Where it should be: the engine's coarse steps are smoothed.
      {"landed on target",
       {{0, 60000, 1, true}, {800, 60750, 1, false}, {1000, 60750, 1, false}},
       61000,
       10},
      {"small difference is smoothed", {{0, 60000, 1, true}, {500, 60800, 1, false}}, 60500, 20},
      // Long after the seek a jump is smoothed, not followed.
      {"late jump is smoothed",
       {{0, 60000, 1, true},
        {1000, 61000, 1, false},
        {2000, 62000, 1, false},
        {3000, 63000, 1, false},
        {4000, 64000, 1, false},
        {4100, 90000, 1, false}},
       64100,
       20},
  };
  for (const auto& c : cases) {
    oggPlayhead h;
    // Gives the playhead a running clock one second before the first report, so the cases start
    // from ongoing playback and not from a fresh object.
    h.timeMS(5000, 300000, 3, 1, 0, at(-1000), -1, 1);
    int64_t got = 0;
    for (const Report& r : c.reports) {
      // Must come before the report it belongs to. In the held-seek case the serial does not
      // change, so this call is the only sign of a seek.
      if (r.seeked) h.Seeked();
      got = h.timeMS(r.engine, 300000, 3, 1, r.serial, at(r.ms), -1, 1);
    }
    // Only the position after the last report is compared. Landing far ahead: 94000 is adopted at
    // 100 ms, and 500 ms later the clock stands at 94500 although the engine repeats 94000. In the
    // late jump the clock goes on from 64000 to about 64100 despite a report of 90000.
    EXPECT_NEAR(got, c.want, c.tolerance) << c.name;
  }
}

}  // namespace
}  // namespace velton

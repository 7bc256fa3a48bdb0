// The fast WAV and MP3 readers: WAV headers built byte by byte for every
// rule of the chunk walk and the accepted layouts, sample magnitudes of each
// layout, and real MP3 files made with ffmpeg, compared with the WAV reader
// on the same sound.
#include "wave/fast_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/media_fixtures.h"
#include "support/test_support.h"

namespace velton {
namespace {

using testing::TempDir;
using testing::WriteFile;

// Expected error texts. The table test compares them with the start of the reader's message, so
// the reader may add details after them.
constexpr char kBadFormatHeader[] = "WAVの形式ヘッダーが不正です";
constexpr char kNoAudio[] = "WAVの音声データがありません";
constexpr char kBadLayout[] = "WAVの音声形式・サイズが不正です";
constexpr char kEnd[] = "unexpected end of file";

// Low byte first, as WAV stores its numbers. The string is built from a list of two chars, so a
// zero byte stays in it instead of ending it.
std::string le16(uint16_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
// The low half goes first: 0x12345678 becomes the bytes 78 56 34 12.
std::string le32(uint32_t v) {
  return le16(static_cast<uint16_t>(v)) + le16(static_cast<uint16_t>(v >> 16));
}

// One chunk: id, size (the body's unless told), body and the pad byte of an
// odd size.
std::string chunk(const std::string& id, const std::string& body, int64_t size = -1) {
  // A given size changes only the header, so a chunk can claim more than it carries: a size of
  // 1000 with an empty body announces 1000 bytes and holds none.
  std::string c = id + le32(static_cast<uint32_t>(size < 0 ? body.size() : size)) + body;
  // The pad byte follows the real body length and is not counted in the size field. A chunk walk
  // that ignored it would look for the next id one byte too early.
  if (body.size() % 2 == 1) c += '\0';
  return c;
}

// The plain 16-byte format body, 24 bytes with its chunk header. The block align follows from
// channels and bits, 2 * 16 / 8 = 4 for 16-bit stereo, unless a case passes one of its own to
// break that rule.
std::string fmt(int tag, int channels, uint32_t rate, int bits, int blockAlign = -1) {
  if (blockAlign < 0) blockAlign = channels * bits / 8;
  return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * blockAlign) +
                           le16(blockAlign) + le16(bits));
}

// The length is passed explicitly because the bytes include zeros, at which a string made from a
// plain literal would end. These 14 bytes follow the two of the subtype to complete the 16-byte
// GUID.
const std::string kSubtypeTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);

// WAVE_FORMAT_EXTENSIBLE whose sub-format GUID starts with subtype.
std::string fmtExtensible(int subtype, int channels, uint32_t rate, int bits,
                          const std::string& tail = kSubtypeTail, int extension = 22) {
  // The body has 40 bytes: the plain 16, the extension size, and an extension of 2 + 4 + 16 = 22
  // bytes. Passing another extension size changes only the declared number, while all the bytes
  // stay in place.
  const int blockAlign = channels * bits / 8;
  return chunk("fmt ", le16(0xFFFE) + le16(channels) + le32(rate) + le32(rate * blockAlign) +
                           le16(blockAlign) + le16(bits) + le16(extension) + le16(bits) + le32(3) +
                           le16(subtype) + tail);
}

// A RIFF/WAVE image; the RIFF size is the true one unless told.
std::string riff(const std::string& chunks, int64_t size = -1) {
  // The RIFF size counts what follows the size field, so the four letters of WAVE are added to the
  // chunks.
  return "RIFF" + le32(static_cast<uint32_t>(size < 0 ? 4 + chunks.size() : size)) + "WAVE" +
         chunks;
}

// count frames, each the given bytes.
std::string frames(const std::string& frame, size_t count) {
  std::string s;
  s.reserve(frame.size() * count);
  for (size_t i = 0; i < count; ++i)
    s += frame;
  return s;
}

std::string f32(float v) {
  // The bits are copied, not converted, so NaN and infinity reach the file unchanged.
  uint32_t u;
  std::memcpy(&u, &v, 4);
  return le32(u);
}
std::string f64(double v) {
  uint64_t u;
  std::memcpy(&u, &v, 8);
  // The low word goes first, which together with le32 gives all eight bytes in little-endian
  // order.
  return le32(static_cast<uint32_t>(u)) + le32(static_cast<uint32_t>(u >> 32));
}

// 4096 frames at 8 kHz: two frames per bin, 512 ms.
constexpr int kRate = 8000;
// Twice kWaveBins, so that no bin is left empty and each of them can be held to the same expected
// peak.
constexpr size_t kFrames = 4096;
// Repeating one frame gives every bin the same peak, which lets a single number describe the whole
// expected waveform.
std::string data(const std::string& frame) {
  return chunk("data", frames(frame, kFrames));
}

// There are three outcomes. With handled false the reader declines the file and reports no error;
// with handled and err set it takes the file but fails; with handled and an empty err it returns a
// waveform whose bins all equal peak.
struct Expect {
  bool handled;
  std::string err;  // empty: no error
  float peak = -1;  // every bin's value when no error
  int64_t durationMS = 512;
};

constexpr Expect kPass(float peak) {
  return {true, "", peak};
}

// Each case writes one file, reads it and compares the outcome. Declining leaves the file to
// someone else, while an error means the file was recognised as WAV and found faulty, so the table
// has to tell the two apart.
TEST(FastWAVWaveTest, HeadersAndLayouts) {
  const std::string pcm16 = fmt(1, 2, kRate, 16);
  // The right channel is negative, so the case also shows that the sign does not matter. The cast
  // keeps the bit pattern 0xC000.
  const std::string half = le16(16384) + le16(static_cast<uint16_t>(-16384));  // 0.5 both sides
  struct Case {
    const char* name;
    std::string file;  // name in the folder, for its extension
    std::string bytes;
    Expect want;
  };
  // 441,000 frames at 44,100 a second are exactly 10,000 ms. The other accepted cases use 4096
  // frames at 8 kHz.
  const std::string tenSeconds = riff(fmt(1, 2, 44100, 16) + chunk("data", frames(half, 441000)));
  // In the case of a RIFF size past the end, the true size is 4 for WAVE, 24 for the format chunk,
  // 8 for the data header and 4 * 4096 for the frames; the added 1 points one byte beyond the
  // file. The case with a later data chunk puts silence in the second one, so reading it would
  // show as a wrong peak. The 12-bit case passes a block align of 4 because 2 * 12 / 8 would give
  // 3. The highest 8-bit value gives (255 - 128) * 256 = 32512 of 32768.
  const Case cases[] = {
      {"ten seconds of 16-bit stereo", "a.wav", tenSeconds, {true, "", 0.5f, 10000}},
      {"upper-case extension", "A.WAV", riff(pcm16 + data(half)), kPass(0.5f)},
      {".wave is not taken", "a.wave", riff(pcm16 + data(half)), {false, ""}},
      {"not RIFF", "a.wav", "RIFX" + riff(pcm16 + data(half)).substr(4), {false, ""}},
      {"not WAVE", "a.wav", "RIFF" + le32(4) + "AVI ", {false, ""}},
      {"MP3 data",
       "a.wav",
       "ID3\x04" + std::string(6, '\0') + "\xFF\xFB\x90\x64" + std::string(400, '\0'),
       {false, ""}},
      {"shorter than 12 bytes", "a.wav", "RIFF", {true, "read "}},
      {"RIFF size past the end",
       "a.wav",
       riff(pcm16 + data(half), 4 + 24 + 8 + 4 * kFrames + 1),
       {true, kEnd}},
      {"RIFF size below 4", "a.wav", riff("", 2), {true, kEnd}},
      {"chunk size past the RIFF size",
       "a.wav",
       riff(pcm16 + chunk("data", "", 1000)),
       {true, kEnd}},
      {"data size past the end of the file",
       "a.wav",
       riff(pcm16 + chunk("data", frames(half, kFrames))).substr(0, 2000),
       {true, kEnd}},
      {"odd LIST chunk skipped with its pad byte", "a.wav",
       riff(chunk("LIST", "INFOabc") + pcm16 + data(half)), kPass(0.5f)},
      {"data before fmt", "a.wav", riff(data(half) + pcm16), kPass(0.5f)},
      {"a later fmt replaces an earlier one", "a.wav",
       riff(fmt(1, 2, kRate, 12) + fmt(1, 2, kRate, 16) + data(half)), kPass(0.5f)},
      {"a later data chunk is ignored", "a.wav",
       riff(data(half) + chunk("data", frames(le32(0), 16)) + pcm16), kPass(0.5f)},
      {"fmt shorter than 16 bytes",
       "a.wav",
       riff(chunk("fmt ", std::string(14, '\1')) + data(half)),
       {true, kBadFormatHeader}},
      {"no fmt", "a.wav", riff(data(half)), {true, kNoAudio}},
      {"no data", "a.wav", riff(pcm16 + chunk("LIST", "INFO")), {true, kNoAudio}},
      {"empty data", "a.wav", riff(pcm16 + chunk("data", "")), {true, kNoAudio}},
      {"no channels", "a.wav", riff(fmt(1, 0, kRate, 16) + data(half)), {true, kBadLayout}},
      {"33 channels", "a.wav", riff(fmt(1, 33, kRate, 16) + data(half)), {true, kBadLayout}},
      {"rate 0", "a.wav", riff(fmt(1, 2, 0, 16) + data(half)), {true, kBadLayout}},
      {"rate above 768 kHz", "a.wav", riff(fmt(1, 2, 768001, 16) + data(half)), {true, kBadLayout}},
      {"12-bit", "a.wav", riff(fmt(1, 2, kRate, 12, 4) + data(half)), {true, kBadLayout}},
      {"16-bit float", "a.wav", riff(fmt(3, 2, kRate, 16) + data(half)), {true, kBadLayout}},
      {"A-law", "a.wav", riff(fmt(6, 2, kRate, 8) + data(half)), {true, kBadLayout}},
      {"block align mismatch",
       "a.wav",
       riff(fmt(1, 2, kRate, 16, 6) + data(half + "\0\0")),
       {true, kBadLayout}},
      {"data not whole frames",
       "a.wav",
       riff(pcm16 + chunk("data", frames(half, 9) + "\1\2")),
       {true, kBadLayout}},
      {"extensible PCM", "a.wav", riff(fmtExtensible(1, 2, kRate, 16) + data(half)), kPass(0.5f)},
      {"extensible float", "a.wav", riff(fmtExtensible(3, 1, kRate, 32) + data(f32(-0.25f))),
       kPass(0.25f)},
      {"extensible with an unknown GUID",
       "a.wav",
       riff(fmtExtensible(1, 2, kRate, 16, std::string(14, '\x42')) + data(half)),
       {false, ""}},
      {"extensible with a short extension",
       "a.wav",
       riff(fmtExtensible(1, 2, kRate, 16, kSubtypeTail, 10) + data(half)),
       {false, ""}},
      {"extensible in an 18-byte fmt",
       "a.wav",
       riff(chunk("fmt ", le16(0xFFFE) + le16(2) + le32(kRate) + le32(kRate * 4) + le16(4) +
                              le16(16) + le16(0)) +
            data(half)),
       {false, ""}},
      {"8-bit silence", "a.wav", riff(fmt(1, 1, kRate, 8) + data("\x80")), kPass(0)},
      {"8-bit lowest", "a.wav", riff(fmt(1, 1, kRate, 8) + data(std::string(1, '\0'))), kPass(1)},
      {"8-bit highest", "a.wav", riff(fmt(1, 1, kRate, 8) + data("\xFF")), kPass(32512.0f / 32768)},
      {"24-bit lowest", "a.wav", riff(fmt(1, 1, kRate, 24) + data(std::string("\0\0\x80", 3))),
       kPass(1)},
      {"32-bit half", "a.wav",
       riff(fmt(1, 3, kRate, 32) + data(le32(0) + le32(0x40000000) + le32(0))), kPass(0.5f)},
      {"float 1.5 is full scale", "a.wav", riff(fmt(3, 1, kRate, 32) + data(f32(1.5f))), kPass(1)},
      {"float NaN is silence", "a.wav",
       riff(fmt(3, 1, kRate, 32) + data(f32(std::numeric_limits<float>::quiet_NaN()))), kPass(0)},
      {"double -0.25", "a.wav", riff(fmt(3, 2, kRate, 64) + data(f64(-0.25) + f64(0.125))),
       kPass(0.25f)},
      {"16-bit mono lowest", "a.wav", riff(fmt(1, 1, kRate, 16) + data(le16(0x8000))), kPass(1)},
      {"16-bit, three channels", "a.wav",
       riff(fmt(1, 3, kRate, 16) + data(le16(100) + le16(0xC000) + le16(0x3FFF))), kPass(0.5f)},
      {"the louder channel, -32768 included", "a.wav", riff(pcm16 + data(le16(0) + le16(0x8000))),
       kPass(1)},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / c.file;
    WriteFile(path, c.bytes);
    const FastWaveResult r = FastWAVWave(NewContext(), path, nullptr);
    // Removed at once because the cases share file names, and on a file system that ignores case
    // a.wav and A.WAV would be the same file.
    std::remove(path.c_str());
    EXPECT_EQ(r.Handled, c.want.handled);
    // Declined and failed files share this branch, since neither may leave any peaks behind.
    if (!c.want.handled || !c.want.err.empty()) {
      EXPECT_TRUE(r.Data.Peaks.empty());
      // Inside this branch a handled file is one that must fail, so the handled flag also tells
      // whether an error is expected.
      EXPECT_EQ(static_cast<bool>(r.Err), c.want.handled) << r.Err.text;
      if (c.want.handled) {
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test. The case of the 4-byte file relies on it, giving just the first word of the
        // message.
        EXPECT_EQ(r.Err.text.rfind(c.want.err, 0), 0u) << r.Err.text;
      }
      continue;
    }
    ASSERT_FALSE(r.Err) << r.Err.text;
    EXPECT_EQ(r.Data.Version, 1);
    EXPECT_EQ(r.Data.DurationMS, c.want.durationMS);
    ASSERT_EQ(r.Data.Peaks.size(), static_cast<size_t>(kWaveBins));
    // If both the smallest and the largest peak equal the expected one, all the bins do.
    const auto [low, high] = std::minmax_element(r.Data.Peaks.begin(), r.Data.Peaks.end());
    EXPECT_FLOAT_EQ(*low, c.want.peak);
    EXPECT_FLOAT_EQ(*high, c.want.peak);
  }
}

// Calls the conversion of a single sample directly, without a file. Magnitudes are integers from 0
// to 32768, where 32768 is full scale, whatever the width of the sample.
TEST(FastWAVWaveTest, SampleMagnitudes) {
  struct Case {
    std::string bytes;
    // Format 1 is integer PCM and format 3 is floating point, as in the WAV format tag.
    int format, bits;
    int32_t want;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // 8-bit samples are unsigned around 128, so 0x7F is one step below silence and gives 256. Wider
  // integers keep their upper 16 bits: 0x1234FF becomes 0x1234, and -1 stays -1 and gives 1.
  // Floats are scaled by 32768 and cut off, so 0.999999 gives 32767 and not 32768. Infinity is
  // held at full scale, NaN counts as silence, and a combination of format and bits that does not
  // exist gives 0.
  const Case cases[] = {
      {"\x80", 1, 8, 0},
      {std::string(1, '\0'), 1, 8, 32768},
      {"\xFF", 1, 8, 32512},
      {"\x7F", 1, 8, 256},
      {le16(0x8000), 1, 16, 32768},
      {le16(0x7FFF), 1, 16, 32767},
      {le16(0xFFFF), 1, 16, 1},
      {std::string("\xFF\x34\x12", 3), 1, 24, 0x1234},
      {std::string("\x00\x00\x80", 3), 1, 24, 32768},
      {std::string("\xFF\xFF\xFF", 3), 1, 24, 1},  // -1 keeps its sign in the upper bits
      {le32(0x80000000u), 1, 32, 32768},
      {le32(0x12345678), 1, 32, 0x1234},
      {le32(0xFFFFFFFFu), 1, 32, 1},
      {f32(0.5f), 3, 32, 16384},
      {f32(-0.999999f), 3, 32, 32767},
      {f32(-1.0f), 3, 32, 32768},
      {f32(std::numeric_limits<float>::infinity()), 3, 32, 32768},
      {f32(nan), 3, 32, 0},
      {f64(-0.75), 3, 64, 24576},
      {f64(std::nan("")), 3, 64, 0},
      {le16(0x8000), 3, 16, 0},  // no such layout
      {le16(0x8000), 2, 16, 0},
      {le16(0x8000), 1, 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.format << "/" << c.bits << " " << c.want);
    const auto* bytes = reinterpret_cast<const uint8_t*>(c.bytes.data());
    EXPECT_EQ(wavMagnitude(bytes, c.format, c.bits), c.want);
  }
}

TEST(FastWAVWaveTest, ProgressGetsPartsThenTheFinalWaveform) {
  TempDir dir;
  const std::string path = dir / "long.wav";
  // 1.76 MB: several reads, so the first one is reported as a part.
  WriteFile(path, riff(fmt(1, 2, 44100, 16) + chunk("data", frames(le32(0x20002000), 441000))));
  // Each report is copied, so a later one cannot change what an earlier one showed.
  std::vector<WaveData> seen;
  const FastWaveResult r =
      FastWAVWave(NewContext(), path, [&](const WaveData& d) { seen.push_back(d); });
  ASSERT_TRUE(r.Handled);
  ASSERT_FALSE(r.Err) << r.Err.text;
  // At least one part and the final waveform.
  ASSERT_GE(seen.size(), 2u);
  const auto& first = seen.front().Peaks;
  ASSERT_EQ(first.size(), static_cast<size_t>(kWaveBins));
  // A part already holds true peaks for the bins read so far; bins not yet reached are -1.
  EXPECT_GT(first.front(), 0);
  EXPECT_EQ(first.back(), -1);  // not reached yet
  // The last report has to equal the returned waveform, so a caller that only listens to progress
  // ends with the complete picture.
  EXPECT_EQ(seen.back().Peaks, r.Data.Peaks);
  EXPECT_EQ(seen.back().DurationMS, 10000);
}

TEST(FastWaveTest, MissingFilesFoldersAndFifosAreHandledErrorsWithoutWaiting) {
  TempDir dir;
  struct Case {
    const char* name;
    // Both readers have the same signature, which lets one table drive them through the same
    // checks.
    FastWaveResult (*reader)(const Context&, const std::string&, const WaveProgress&);
  } cases[] = {{"missing.wav", FastWAVWave}, {"folder.wav", FastWAVWave},
               {"fifo.wav", FastWAVWave},    {"missing.mp3", FastMP3Wave},
               {"folder.mp3", FastMP3Wave},  {"fifo.mp3", FastMP3Wave}};
  for (const char* folder : {"folder.wav", "folder.mp3"})
    std::filesystem::create_directory(dir / folder);
  for (const char* fifo : {"fifo.wav", "fifo.mp3"})
    testing::MakeFifo(dir / fifo);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new result for each case, so a reader that never returned a value could not pass on the
    // outcome of the case before.
    FastWaveResult r;
    // A FIFO would hold the waveform task in its open, and with it the
    // player's exit.
    EXPECT_TRUE(testing::ReturnsWithoutWaiting(
        dir / c.name, [&] { r = c.reader(NewContext(), dir / c.name, nullptr); }));
    // The extension alone makes the reader responsible. A file it cannot open is therefore an
    // error and not a declined file.
    EXPECT_TRUE(r.Handled);
    EXPECT_TRUE(r.Err);
    EXPECT_TRUE(r.Data.Peaks.empty());
  }
}

// Sets the three options that the tests vary and leaves the others at their defaults.
testing::ToneOptions tone(double seconds, int rate, int channels) {
  testing::ToneOptions o;
  o.seconds = seconds;
  o.rate = rate;
  o.channels = channels;
  return o;
}

// Tones made by ffmpeg: the MP3 reader against the WAV reader on the same sound.
struct Mp3Tone {
  // It becomes part of the test's name through the generator below, so it may hold only letters,
  // digits and underscores, and no two may be equal.
  const char* name;
  testing::ToneOptions tone;
};

// Keeps the listing to the case's name instead of a dump of the record's bytes.
void PrintTo(const Mp3Tone& t, std::ostream* os) {
  *os << t.name;
}

// Carries only the parameter; the files live in the test's own temporary folder.
class FastMP3WaveTest : public ::testing::TestWithParam<Mp3Tone> {};

// The size checks come first because the loop indexes both vectors. A failed ASSERT leaves only
// this helper, not the test that called it.
void expectSameWaveform(const WaveData& mp3, const WaveData& wav) {
  ASSERT_EQ(mp3.Peaks.size(), static_cast<size_t>(kWaveBins));
  ASSERT_EQ(wav.Peaks.size(), static_cast<size_t>(kWaveBins));
  // MP3 stores sound in whole frames, so the two lengths need not match to the millisecond.
  EXPECT_NEAR(static_cast<double>(mp3.DurationMS), static_cast<double>(wav.DurationMS), 100);
  for (int i = 0; i < kWaveBins; ++i) {
    // Lossy coding changes the samples, so peaks may differ by 0.05 of full scale. ASSERT stops at
    // the first bad bin instead of printing up to 2048 failures.
    ASSERT_NEAR(mp3.Peaks[i], wav.Peaks[i], 0.05) << "bin " << i;
  }
}

TEST_P(FastMP3WaveTest, AgreesWithTheWavReaderOnTheSameTone) {
  TempDir dir;
  const testing::ToneOptions& options = GetParam().tone;
  // MakeTone returns an empty text on success; comparing with it puts the message of a failed run
  // into the test output.
  ASSERT_EQ(testing::MakeTone(dir / "tone.mp3", options), "");
  ASSERT_EQ(testing::MakeTone(dir / "tone.wav", options), "");
  int reports = 0;
  const FastWaveResult mp3 =
      FastMP3Wave(NewContext(), dir / "tone.mp3", [&](const WaveData&) { ++reports; });
  ASSERT_TRUE(mp3.Handled);
  ASSERT_FALSE(mp3.Err) << mp3.Err.text;
  EXPECT_EQ(mp3.Data.Version, 1);
  EXPECT_NEAR(static_cast<double>(mp3.Data.DurationMS), options.seconds * 1000, 100);
  // A caller that passes a progress function hears from the reader at least once, even for a tone
  // of five seconds.
  EXPECT_GE(reports, 1);
  // The WAV reader serves as the reference, as its file holds the tone without lossy coding.
  const FastWaveResult wav = FastWAVWave(NewContext(), dir / "tone.wav", nullptr);
  ASSERT_FALSE(wav.Err) << wav.Err.text;
  expectSameWaveform(mp3.Data, wav.Data);
}

// The cases cover two channels, one channel and a lower rate. 22,050 Hz belongs to MPEG-2, where a
// Layer III frame holds 576 samples instead of the 1152 used at 44,100 Hz.
INSTANTIATE_TEST_SUITE_P(Tones, FastMP3WaveTest,
                         ::testing::Values(Mp3Tone{"stereo", tone(5, 44100, 2)},
                                           Mp3Tone{"mono", tone(5, 44100, 1)},
                                           Mp3Tone{"rate22050", tone(5, 22050, 2)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FastMP3WaveExtraTest, ASwellingToneLinesUpBinByBin) {
  // The level rises and falls, so a shift in time between the two readers
  // would show in the bins.
  TempDir dir;
  const std::string wav = dir / "swell.wav";
  const std::string mp3 = dir / "swell.mp3";
  // The level moves between 0.1 and 0.9 with a period of 3 seconds, so the six seconds hold two
  // swells. The MP3 is encoded from the finished WAV, which makes both files the same sound. The
  // word ok is printed only if both commands succeed.
  ASSERT_EQ(testing::Capture("ffmpeg -nostdin -loglevel error -y -f lavfi -i "
                             "'aevalsrc=sin(2*PI*440*t)*(0.1+0.8*abs(sin(PI*t/3))):s=44100:d=6' "
                             "-ac 2 -c:a pcm_s16le '" +
                             wav + "' && ffmpeg -nostdin -loglevel error -y -i '" + wav +
                             "' -c:a libmp3lame -b:a 192k '" + mp3 + "' && echo ok"),
            "ok\n");
  const FastWaveResult a = FastMP3Wave(NewContext(), mp3, nullptr);
  const FastWaveResult b = FastWAVWave(NewContext(), wav, nullptr);
  ASSERT_TRUE(a.Handled && !a.Err) << a.Err.text;
  ASSERT_TRUE(b.Handled && !b.Err) << b.Err.text;
  // Six seconds over 2048 bins are about 3 ms per bin. A tone of constant level would look the
  // same however far it was shifted.
  expectSameWaveform(a.Data, b.Data);
}

TEST(FastMP3WaveExtraTest, OtherFilesAndFailures) {
  TempDir dir;
  ASSERT_EQ(testing::MakeTone(dir / "tone.mp3", tone(1, 44100, 2)), "");
  const std::string mp3Bytes = testing::ReadFile(dir / "tone.mp3");
  // The same MP3 bytes go under a WAV name, where the WAV reader declines them by content, and
  // under an upper-case MP3 name, which must be accepted.
  WriteFile(dir / "mp3.wav", mp3Bytes);
  WriteFile(dir / "upper.MP3", mp3Bytes);
  WriteFile(dir / "empty.mp3", "");
  WriteFile(dir / "riff.mp3", riff(fmt(1, 2, kRate, 16) + data(le32(0))));

  // Each reader refuses the other's files by name or by content.
  EXPECT_FALSE(FastWAVWave(NewContext(), dir / "mp3.wav", nullptr).Handled);
  EXPECT_FALSE(FastMP3Wave(NewContext(), dir / "mp3.wav", nullptr).Handled);
  // No such file exists. The name is judged before the file is opened, so the answer is a refusal
  // and not an error as for missing.mp3.
  EXPECT_FALSE(FastMP3Wave(NewContext(), dir / "tone.mp3.txt", nullptr).Handled);
  const FastWaveResult upper = FastMP3Wave(NewContext(), dir / "upper.MP3", nullptr);
  EXPECT_TRUE(upper.Handled && !upper.Err) << upper.Err.text;
  EXPECT_EQ(upper.Data.Peaks.size(), static_cast<size_t>(kWaveBins));

  // With an MP3 name, unusable content is an error. The WAV reader differs here: it declines
  // content that is not RIFF/WAVE even when the name fits.
  for (const char* name : {"missing.mp3", "empty.mp3", "riff.mp3"}) {
    SCOPED_TRACE(name);
    const FastWaveResult r = FastMP3Wave(NewContext(), dir / name, nullptr);
    EXPECT_TRUE(r.Handled);
    EXPECT_TRUE(r.Err);
    EXPECT_TRUE(r.Data.Peaks.empty());
  }
}

TEST(FastMP3WaveExtraTest, NoiseNamedMp3IsTakenAndRefused) {
  // Random bytes hold false frame headers now and then. The decoder gives up
  // on them (this library: no frame before the end of a short file, or the
  // resync limit in a long one); a decoder that decoded a few false frames
  // instead would give a short waveform, never a crash.
  TempDir dir;
  // A fixed start value gives the same noise in every run, so a failure can be repeated.
  uint32_t x = 12345;
  for (const size_t size : {size_t{64} * 1024, size_t{4} * 1024 * 1024}) {
    SCOPED_TRACE(size);
    std::string noise(size, '\0');
    for (char& c : noise) {
      // Unsigned arithmetic wraps at 32 bits by definition, which this generator depends on.
      x = x * 1103515245 + 12345;
      // The top byte is used because the low bits of such a generator repeat after short periods.
      c = static_cast<char>(x >> 24);
    }
    WriteFile(dir / "noise.mp3", noise);
    const FastWaveResult r = FastMP3Wave(NewContext(), dir / "noise.mp3", nullptr);
    EXPECT_TRUE(r.Handled);
    // Either outcome is accepted: an error without peaks, or less than a second of sound from
    // frames found by chance.
    if (r.Err) {
      EXPECT_TRUE(r.Data.Peaks.empty());
    } else {
      EXPECT_LT(r.Data.DurationMS, 1000);
    }
  }
}

// A file that is not MPEG audio can still hold a few false frame headers (or
// real frames inside other data); the milliseconds they decode to cannot be
// what megabytes hold, so the reader refuses the result and the engine
// decides. A genuine short MP3 behind a large picture is still taken: its
// tags are not counted as sound.
TEST(FastMP3WaveExtraTest, SoundTooShortForTheFileIsRefused) {
  TempDir dir;
  // Ten seconds of 16-bit stereo are about 1.76 MB, large enough that a few milliseconds of
  // decoded sound cannot account for the file.
  ASSERT_EQ(testing::MakeTone(dir / "tone.wav", tone(10, 44100, 2)), "");
  ASSERT_EQ(testing::MakeTone(dir / "short.mp3", tone(0.5, 44100, 2)), "");
  WriteFile(dir / "wav.mp3", testing::ReadFile(dir / "tone.wav"));
  // Half a second of real frames at the start of ten seconds of silent PCM.
  WriteFile(dir / "frames-in-wav.mp3",
            riff(fmt(1, 2, 44100, 16) +
                 chunk("data", testing::ReadFile(dir / "short.mp3") + std::string(1764000, '\0'))));
  // The first file has no MPEG audio of its own. The second really holds frames, but half a second
  // of sound in more than 1.7 MB is refused as well.
  for (const char* name : {"wav.mp3", "frames-in-wav.mp3"}) {
    SCOPED_TRACE(name);
    const FastWaveResult r = FastMP3Wave(NewContext(), dir / name, nullptr);
    EXPECT_TRUE(r.Handled);
    EXPECT_TRUE(r.Err);
    EXPECT_TRUE(r.Data.Peaks.empty()) << r.Data.DurationMS;
  }

  // Random pixels hardly compress, so the picture stays large.
  ASSERT_EQ(testing::Capture("ffmpeg -nostdin -loglevel error -y -f lavfi -i "
                             "'nullsrc=s=640x640,geq=random(1)*255:random(1)*255:random(1)*255' "
                             "-frames:v 1 '" +
                             dir / "noise.png" + "' && echo ok"),
            "ok\n");
  testing::ToneOptions covered = tone(1, 44100, 2);
  covered.cover = dir / "noise.png";
  ASSERT_EQ(testing::MakeTone(dir / "covered.mp3", covered), "");
  // Makes sure that the file is big enough for the test to mean something: over a million bytes
  // for one second of sound. If the picture counted as sound data, the file would be refused like
  // the two above.
  ASSERT_GT(std::filesystem::file_size(dir / "covered.mp3"), 1000000u);
  const FastWaveResult r = FastMP3Wave(NewContext(), dir / "covered.mp3", nullptr);
  ASSERT_TRUE(r.Handled && !r.Err) << r.Err.text;
  EXPECT_NEAR(static_cast<double>(r.Data.DurationMS), 1000, 100);
}

// Both readers: cancelled before they start, or while they read (the first
// progress report cancels), they report the cancellation and no waveform.
TEST(FastWaveTest, CancellationIsHandledAsAnError) {
  TempDir dir;
  WriteFile(dir / "long.wav",
            riff(fmt(1, 2, 44100, 16) + chunk("data", frames(le32(0x20002000), 441000))));
  // Twenty seconds leave plenty to read after the first report, so that cancelling there really
  // interrupts the work.
  ASSERT_EQ(testing::MakeTone(dir / "tone.mp3", tone(20, 44100, 2)), "");
  struct Case {
    const char* file;
    FastWaveResult (*reader)(const Context&, const std::string&, const WaveProgress&);
  } cases[] = {{"long.wav", FastWAVWave}, {"tone.mp3", FastMP3Wave}};
  for (const Case& c : cases) {
    const Context before = NewContext();
    before.Cancel();
    const Context during = NewContext();
    // Only the second run counts reports, since the first one passes an empty progress function.
    int reports = 0;
    const WaveProgress cancelOnFirst = [&](const WaveData&) {
      ++reports;
      during.Cancel();
    };
    // The pairs hold copies of the contexts, while the progress function cancels the original. The
    // second run therefore works only because copies of a context share their cancelled state.
    for (const auto& [ctx, progress] :
         {std::pair{before, WaveProgress{}}, std::pair{during, cancelOnFirst}}) {
      const FastWaveResult r = c.reader(ctx, dir / c.file, progress);
      EXPECT_TRUE(r.Handled) << c.file;
      // The result says that the work was cancelled, so the caller can tell it from a damaged
      // file. Peaks gathered before that point are dropped.
      EXPECT_NE(r.Err.text.find("cancelled"), std::string::npos) << r.Err.text;
      EXPECT_TRUE(r.Data.Peaks.empty()) << c.file;
    }
    // After the report that cancels, the reader must stop without sending another one, not even a
    // final one.
    EXPECT_EQ(reports, 1) << c.file;
    // Another kind of file is still refused first.
    EXPECT_FALSE(c.reader(before, dir / "a.wave", nullptr).Handled) << c.file;
  }
}

}  // namespace
}  // namespace velton

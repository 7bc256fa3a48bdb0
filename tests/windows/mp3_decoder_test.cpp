// The system's MP3 decoder (ACM) behind the decoder header: files made by
// ffmpeg at build time, decoded to 16-bit stereo at their own rate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/strings.h"
#include "platform/files.h"
#include "platform/mp3_decoder.h"
#include "platform/process.h"
#include "support/test_support.h"

namespace velton {
namespace {

std::string besideTests(const std::string& name) {
  return JoinPath(DirName(platform::ExecutablePath().value), name);
}

struct Decoded {
  int rate = 0;
  int64_t declared = 0;
  std::vector<int16_t> samples;  // interleaved stereo
  std::string err;
};

Decoded decode(const std::string& path) {
  Decoded out;
  auto file = platform::OpenRegularForRead(path);
  if (!file.ok()) {
    out.err = file.err.text;
    return out;
  }
  {
    auto opened = platform::OpenMp3(file.value, path);
    if (!opened.ok()) {
      out.err = opened.err.text;
    } else {
      platform::Mp3Decoder& d = *opened.value;
      out.rate = platform::Mp3SampleRate(d);
      out.declared = platform::Mp3DecodedBytes(d);
      std::vector<uint8_t> buf(10000);  // not a whole number of frames of either side
      for (int guard = 0; guard < 100000 && out.rate > 0; ++guard) {
        const platform::Mp3Chunk c = platform::ReadMp3(d, buf.data(), buf.size());
        if (c.err) {
          out.err = c.err.text;
          break;
        }
        EXPECT_EQ(c.bytes % 4, 0u);
        for (size_t i = 0; i + 1 < c.bytes; i += 2)
          out.samples.push_back(static_cast<int16_t>(buf[i] | (buf[i + 1] << 8)));
        if (c.end) break;
      }
    }
  }
  platform::CloseFile(file.value);
  return out;
}

// Rises of the left channel from well below zero to well above it, per
// second: the tone's pitch, blind to the quiet noise around silence.
double pitch(const Decoded& d) {
  int crossings = 0;
  bool low = false;
  for (size_t i = 0; i < d.samples.size(); i += 2) {
    if (d.samples[i] < -2000) low = true;
    if (low && d.samples[i] > 2000) {
      ++crossings;
      low = false;
    }
  }
  return crossings / (static_cast<double>(d.samples.size() / 2) / d.rate);
}

TEST(WindowsMp3Decoder, StereoBehindATag) {
  const Decoded d = decode(besideTests("tone-stereo.mp3"));
  ASSERT_EQ(d.err, "");
  EXPECT_EQ(d.rate, 44100);
  // Two seconds, give or take the encoder's delay and the last frame.
  const int64_t bytes = static_cast<int64_t>(d.samples.size()) * 2;
  EXPECT_NEAR(static_cast<double>(bytes), 2.0 * 44100 * 4, 3 * 1152 * 4);
  EXPECT_NEAR(static_cast<double>(d.declared), 2.0 * 44100 * 4, 3 * 1152 * 4);
  EXPECT_NEAR(pitch(d), 440, 10);
}

TEST(WindowsMp3Decoder, MonoComesOutDoubled) {
  const Decoded d = decode(besideTests("tone-mono.mp3"));
  ASSERT_EQ(d.err, "");
  EXPECT_EQ(d.rate, 22050);
  EXPECT_NEAR(static_cast<double>(d.samples.size()) * 2, 3.0 * 22050 * 4, 3 * 576 * 4);
  bool same = true;
  for (size_t i = 0; i + 1 < d.samples.size(); i += 2)
    same = same && d.samples[i] == d.samples[i + 1];
  EXPECT_TRUE(same);
  EXPECT_NEAR(pitch(d), 1000, 20);
}

TEST(WindowsMp3Decoder, NoFramesAndCutShortFiles) {
  testing::TempDir dir;
  testing::WriteFile(dir.path + "\\text.mp3", std::string(5000, 'x'));
  const Decoded none = decode(dir.path + "\\text.mp3");
  EXPECT_EQ(none.err, "");
  EXPECT_EQ(none.rate, 0);

  const std::string whole = testing::ReadFile(besideTests("tone-stereo.mp3"));
  testing::WriteFile(dir.path + "\\cut.mp3", whole.substr(0, whole.size() / 2));
  const Decoded cut = decode(dir.path + "\\cut.mp3");
  EXPECT_EQ(cut.err, "");
  EXPECT_EQ(cut.rate, 44100);
  EXPECT_NEAR(static_cast<double>(cut.samples.size()) * 2, 1.0 * 44100 * 4, 3 * 1152 * 4);
}

}  // namespace
}  // namespace velton

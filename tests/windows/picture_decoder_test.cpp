// The system's picture decoders (WIC) as the player uses them: the PNG art
// to RGBA bytes, any picture's size from its header, and bad data refused.
// Each PNG comes with the RGBA bytes another decoder (the build machine's
// ffmpeg) reads from it.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <string>

#include "base/strings.h"
#include "platform/image.h"
#include "platform/png_decoder.h"
#include "platform/process.h"
#include "platform/win32/wic.h"
#include "support/test_support.h"

namespace velton {
namespace {

std::string picture(const std::string& name) {
  return testing::ReadFile(
      JoinPath(JoinPath(DirName(platform::ExecutablePath().value), "pictures"), name));
}

TEST(PictureDecoderTest, EveryPNGKindGivesTheRGBAOfAnotherDecoder) {
  struct Case {
    const char* name;
    int width, height;
    int tolerance;  // 16-bit samples may round either way to 8 bits
  } cases[] = {
      {"icon-logo.png", 192, 192, 0},     {"icon-repeat.png", 192, 192, 0},
      {"icon-settings.png", 192, 192, 0}, {"test-pal8.png", 40, 24, 0},
      {"test-gray.png", 40, 24, 0},       {"test-ya8.png", 40, 24, 0},
      {"test-rgb24.png", 40, 24, 0},      {"test-rgba.png", 40, 24, 0},
      {"test-rgb48be.png", 40, 24, 1},    {"test-rgba64be.png", 40, 24, 1},
      {"test-gray16be.png", 40, 24, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = picture(c.name);
    const std::string expected = picture(std::string(c.name) + ".rgba");
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(expected.size(), static_cast<size_t>(c.width) * c.height * 4);

    platform::ImageInfo info;
    ASSERT_TRUE(platform::ProbeImage(bytes, info));
    EXPECT_EQ(info.Width, c.width);
    EXPECT_EQ(info.Height, c.height);

    const auto decoded = platform::DecodePNG(bytes, 1024);
    ASSERT_TRUE(decoded.ok()) << decoded.err.text;
    EXPECT_EQ(decoded.value.Width, c.width);
    EXPECT_EQ(decoded.value.Height, c.height);
    ASSERT_EQ(decoded.value.Bytes.size(), expected.size());
    size_t off = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
      const int got = decoded.value.Bytes[i];
      const int want = static_cast<uint8_t>(expected[i]);
      if (std::abs(got - want) > c.tolerance) ++off;
    }
    EXPECT_EQ(off, 0u) << "bytes that differ from the other decoder's";
  }
}

TEST(PictureDecoderTest, AJPEGIsAPictureButNotPNGArt) {
  const std::string jpeg = picture("blue.jpg");
  ASSERT_FALSE(jpeg.empty());
  platform::ImageInfo info;
  ASSERT_TRUE(platform::ProbeImage(jpeg, info));
  EXPECT_EQ(info.Width, 64);
  EXPECT_EQ(info.Height, 48);
  EXPECT_FALSE(platform::DecodePNG(jpeg, 1024).ok());

  // Cover art goes to the painter as premultiplied B, G, R, A.
  const auto cover = platform::DecodeWic(jpeg, platform::WicLayout::PremultipliedBGRA, false, 1024);
  ASSERT_TRUE(cover.ok()) << cover.err.text;
  ASSERT_EQ(cover.value.Bytes.size(), 64u * 48 * 4);
  const uint8_t* px = cover.value.Bytes.data() + (24 * 64 + 32) * 4;
  EXPECT_NEAR(px[0], 0xcc, 4);
  EXPECT_NEAR(px[1], 0x66, 4);
  EXPECT_NEAR(px[2], 0x33, 4);
  EXPECT_EQ(px[3], 255);
}

// A PNG that is all header: a size in IHDR and no pixel data.
std::string pngHeader(uint32_t width, uint32_t height) {
  auto be32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  const std::string body = "IHDR" + be32(width) + be32(height) + std::string("\x08\x06\0\0\0", 5);
  const uint32_t crc =
      static_cast<uint32_t>(::crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + body + be32(crc);
}

TEST(PictureDecoderTest, BadDataIsRefusedAndAHugeSizeTakesNoMemory) {
  const std::string logo = picture("icon-logo.png");
  ASSERT_GT(logo.size(), 1000u);
  std::string scrambled = logo;
  for (size_t i = scrambled.size() / 3; i < scrambled.size() / 2; ++i)
    scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5a);
  struct Case {
    const char* what;
    std::string bytes;
    bool probes;  // whether a header is there to tell a size (a decoder that
                  // reads the pixels up front may still refuse the probe)
  } cases[] = {
      {"nothing", "", false},
      {"text", "this is not a picture at all", false},
      {"the signature alone", logo.substr(0, 8), false},
      {"cut short", logo.substr(0, logo.size() / 2), true},
      {"scrambled pixel data", scrambled, true},
      {"100000 x 100000 claimed", pngHeader(100000, 100000), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ImageInfo info;
    if (!c.probes) {
      EXPECT_FALSE(platform::ProbeImage(c.bytes, info));
    }
    const auto decoded = platform::DecodePNG(c.bytes, 4096);
    EXPECT_FALSE(decoded.ok());
    EXPECT_FALSE(decoded.err.text.empty());
  }
  // A real picture over the caller's bound is refused the same way.
  EXPECT_FALSE(platform::DecodePNG(logo, 191).ok());
  EXPECT_TRUE(platform::DecodePNG(logo, 192).ok());
}

}  // namespace
}  // namespace velton

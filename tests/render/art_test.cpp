// Cover art from files: what loads, and what is refused before it can cost
// memory or show garbage.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/media_fixtures.h"
#include "render/art.h"
#include "support/test_support.h"

namespace velton {
namespace {

using testing::TempDir;

TEST(LoadArtTest, LoadsPicturesWithinTheLimitsAndRefusesTheRest) {
  TempDir dir;
  ASSERT_EQ(testing::MakeImage(dir / "cover.jpg", 300, 200, "blue"), "");
  ASSERT_EQ(testing::MakeImage(dir / "cover.png", 8192, 2), "");
  ASSERT_EQ(testing::MakeImage(dir / "wide.png", 8194, 2), "");
  ASSERT_EQ(testing::MakeImage(dir / "big.png", 16, 16), "");
  // Trailing bytes leave the picture readable; only the file size is wrong.
  std::filesystem::resize_file(dir / "big.png", kArtFileLimit + 1);
  testing::WriteFile(dir / "noise.jpg", std::string(4096, '\x5a'));
  std::filesystem::create_directories(dir / "folder.jpg");
  testing::MakeFifo(dir / "fifo.jpg");

  struct Case {
    const char* name;
    int width, height;  // 0: refused
  } cases[] = {
      {"cover.jpg", 300, 200}, {"cover.png", 8192, 2}, {"wide.png", 0, 0},    {"big.png", 0, 0},
      {"noise.jpg", 0, 0},     {"folder.jpg", 0, 0},   {"missing.jpg", 0, 0}, {"fifo.jpg", 0, 0},
  };
  for (const Case& c : cases) {
    platform::BitmapRef b;
    EXPECT_TRUE(testing::ReturnsWithoutWaiting(dir / c.name, [&] { b = loadArt(dir / c.name); }))
        << c.name;
    if (c.width == 0) {
      EXPECT_EQ(b, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(b, nullptr) << c.name;
    const platform::ImageInfo size = platform::BitmapSize(*b);
    EXPECT_EQ(size.Width, c.width) << c.name;
    EXPECT_EQ(size.Height, c.height) << c.name;
  }
}

}  // namespace
}  // namespace velton

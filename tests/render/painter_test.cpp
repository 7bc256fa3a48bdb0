// The Cairo painter's own cases: names that are not UTF-8 and the icon
// cache (the cases every backend shares are in painter_shapes_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/media_fixtures.h"
#include "platform/headless/headless.h"
#include "render/painter.h"
#include "render/palette.h"
#include "render_probe.h"
#include "support/test_support.h"

namespace velton {
namespace {

using testing::TempDir;

constexpr uint32_t kRed = 0xFFFF0000, kWhite = 0xFFFFFFFF;

TEST(PainterTest, NamesThatAreNotUTF8DrawAsReplacementCharacters) {
  headless::TakeLibraryWarnings();
  Canvas raw(200, 30, 1), valid(200, 30, 1);
  Text(raw.p, "Caf\xe9 \xff.mp3", kRed, TextStyle{}, Box{0, 0, 200, 30});
  Text(valid.p, "Caf\xef\xbf\xbd \xef\xbf\xbd.mp3", kRed, TextStyle{}, Box{0, 0, 200, 30});
  Paragraph(raw.p, "\xc3(", kRed, Box{0, 0, 200, 30}, 12);
  Paragraph(valid.p, "\xef\xbf\xbd(", kRed, Box{0, 0, 200, 30}, 12);
  raw.finish();
  valid.finish();
  EXPECT_EQ(headless::TakeLibraryWarnings(), std::vector<std::string>());
  EXPECT_EQ(raw.pixels, valid.pixels);
}

TEST(PainterTest, AMissingIconFileIsLookedForOnceAndBadFilesGiveNone) {
  TempDir dir;
  const int before = IconFileLookups();
  EXPECT_EQ(vectorIcon(dir.path, "settings"), nullptr);
  EXPECT_EQ(IconFileLookups(), before + 1);
  // A file that appears later is not looked for again.
  ASSERT_EQ(testing::MakeImage(dir / "settings.png", 32, 32, "white"), "");
  EXPECT_EQ(vectorIcon(dir.path, "settings"), nullptr);
  EXPECT_EQ(IconFileLookups(), before + 1);

  testing::WriteFile(dir / "repeat.png", "not a picture at all");
  WriteHugePNGHeader(dir / "logo.png", 30000, 30000);
  EXPECT_EQ(vectorIcon(dir.path, "repeat"), nullptr);
  EXPECT_EQ(vectorIcon(dir.path, "logo"), nullptr);
  ASSERT_EQ(testing::MakeImage(dir / "gear.png", 32, 32, "white"), "");
  EXPECT_NE(vectorIcon(dir.path, "gear"), nullptr);
  Canvas c(40, 40, 1);
  EXPECT_FALSE(VectorIcon(c.p, dir.path, "logo", Box{0, 0, 40, 40}));
  EXPECT_TRUE(VectorIconTinted(c.p, dir.path, "gear", kRed, Box{4, 4, 32, 32}));
  c.finish();
  EXPECT_EQ(c.at(20, 20), kRed);  // white art takes the tint
  EXPECT_EQ(c.at(2, 2), kWhite);
  // Without an executable folder nothing is looked for or kept.
  EXPECT_EQ(vectorIcon("", "settings"), nullptr);
  EXPECT_EQ(IconFileLookups(), before + 4);
}

}  // namespace
}  // namespace velton

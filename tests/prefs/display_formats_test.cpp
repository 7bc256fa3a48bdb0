/*
 * Checks the text shown for times, playback rates and key bindings, and the arithmetic that moves
 * a rate up or down. Each test runs a table of inputs through one free function and compares the
 * result exactly, with no shared fixture. The rate label is checked under a comma-decimal locale,
 * which stays set only for that test.
 */
#include "prefs/display_formats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "support/test_support.h"

namespace velton {
namespace {

// Milliseconds are cut, not rounded, and hours appear only from 3600000 ms on. Negative times show
// as zero. The largest value is 9223372036854775 whole seconds, which is 2562047788015 hours and
// 775 s, hence 12:55.
TEST(DisplayFormatsTest, FormatTime) {
  const struct {
    int64_t ms;
    const char* want;
  } cases[] = {
      {0, "00:00"},
      {999, "00:00"},
      {65000, "01:05"},
      {3599999, "59:59"},
      {3600000, "1:00:00"},
      {3661000, "1:01:01"},
      {360000000, "100:00:00"},
      {-10, "00:00"},
      {std::numeric_limits<int64_t>::min(), "00:00"},
      {std::numeric_limits<int64_t>::max(), "2562047788015:12:55"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatTime(c.ms), c.want) << c.ms;
}

// A step is 0.1, the result is rounded to two decimals and then held within 0.25 and 3.0: 0.3 less
// a step would be 0.2 and gives 0.25.
TEST(DisplayFormatsTest, RateStep) {
  const struct {
    int steps;
    double rate;
    double want;
  } cases[] = {
      {+1, 1.0, 1.1},   {-1, 1.0, 0.9},   {+1, 1.1, 1.2},  {-1, 0.3, 0.25},
      {-1, 0.35, 0.25}, {-1, 0.25, 0.25}, {+1, 2.95, 3.0}, {+1, 3.0, 3.0},
      {+1, 1.25, 1.35}, {0, 1.125, 1.13},  // halves round away from zero
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RateStep(c.steps, c.rate), c.want) << c.rate << " " << c.steps;
  }
  // Repeated steps do not accumulate binary error: five from 1.0 give exactly 1.5.
  double r = 1.0;
  for (int i = 0; i < 5; ++i)
    r = RateStep(+1, r);
  EXPECT_EQ(r, 1.5);
}

// The same text whatever the user's locale: GTK sets it from the
// environment, and a German one would make "1,0x" of 1.0.
TEST(DisplayFormatsTest, RateLabel) {
  const testing::ScopedLocale german(testing::kCommaLocale);
  ASSERT_TRUE(german.ok) << testing::kCommaLocale << " is missing";
  // Two decimals at most and one at least: 1.999 rounds to 2.00 and loses one zero.
  const struct {
    double rate;
    const char* want;
  } cases[] = {
      {1.0, "1.0x"},   {1.25, "1.25x"}, {0.5, "0.5x"}, {2, "2.0x"}, {1.1, "1.1x"},
      {0.25, "0.25x"}, {3.0, "3.0x"},   {10, "10.0x"}, {0, "0.0x"}, {1.999, "2.0x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RateLabel(c.rate), c.want) << c.rate;
}

TEST(DisplayFormatsTest, KeyLabel) {
  const struct {
    uint32_t key;
    // Bit 1 is Ctrl, 2 is Alt and 4 is Shift, so 5 reads Ctrl + Shift. Only codes 65 to 90 are
    // letters; 97 is no lower-case a here.
    uint32_t mods;
    const char* want;
  } cases[] = {
      {32, 0, "Space"},
      {13, 0, "Enter"},
      {37, 0, "←"},
      {39, 0, "→"},
      {38, 0, "↑"},
      {40, 0, "↓"},
      {8, 0, "Backspace"},
      {46, 0, "Delete"},
      {36, 0, "Home"},
      {35, 0, "End"},
      {33, 0, "Page Up"},
      {34, 0, "Page Down"},
      {188, 0, ","},
      {190, 0, "."},
      {189, 0, "-"},
      {187, 0, "+"},
      {112, 7, "Ctrl + Alt + Shift + F1"},
      {115, 2, "Alt + F4"},
      {135, 0, "F24"},
      {136, 0, "Key 136"},
      {65, 0, "A"},
      {90, 4, "Shift + Z"},
      {48, 0, "0"},
      {57, 1, "Ctrl + 9"},
      {97, 0, "Key 97"},
      {222, 1, "Ctrl + Key 222"},
      {0, 0, "Key 0"},
      {187, 5, "Ctrl + Shift + +"},
      {65, 8, "A"},  // bits beyond Shift name nothing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyLabel({"toggle", c.key, c.mods}), c.want) << c.key << "/" << c.mods;
  }
  // The action plays no part.
  EXPECT_EQ(KeyLabel({"", 32, 1}), KeyLabel({"back", 32, 1}));
}

}  // namespace
}  // namespace velton

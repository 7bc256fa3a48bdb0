/*
 * Checks how preferences held in memory are brought back into range. ClampPrefs repairs the whole
 * structure in place, including the visualizer part that Normalize handles alone in the first
 * test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "prefs/preferences.h"

namespace velton {
namespace {

TEST(PreferencesTest, NormalizeVisualizer) {
  const struct {
    VisualPreferences in;
    // An invalid number falls back to its default, not to the nearest bound: a gain of 24 becomes
    // 100, while 25 and 175 stay. The letter is trimmed and upper-cased before it is checked
    // against A to D.
    VisualPreferences want;
  } cases[] = {
      {{true, 0, 60, 100, false, "A"}, {true, 0, 60, 100, false, "A"}},
      {{false, 15, 30, 25, true, "D"}, {false, 15, 30, 25, true, "D"}},
      {{true, 16, 45, 24, false, " b "}, {true, 0, 60, 100, false, "B"}},
      {{true, -1, 0, 176, false, "\tc\n"}, {true, 0, 60, 100, false, "C"}},
      {{true, 7, 61, 175, false, "E"}, {true, 7, 60, 175, false, "A"}},
      {{true, 3, 29, 26, false, ""}, {true, 3, 60, 26, false, "A"}},
      {{true, 3, 30, 100, false, "AB"}, {true, 3, 30, 100, false, "A"}},
      {{true, 3, 30, 100, false, "b c"}, {true, 3, 30, 100, false, "A"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in.CatCharacter);
    VisualPreferences v = c.in;
    Normalize(v);
    EXPECT_EQ(v, c.want);
  }
}

TEST(PreferencesTest, ClampPrefs) {
  Preferences p = Defaults();
  p.MusicVolume = 101;
  p.VideoVolume = std::numeric_limits<int>::min();
  p.DefaultRate = std::numeric_limits<double>::quiet_NaN();
  p.Theme = -1;
  p.Accent = 3;
  p.WaveCacheLimitMB = -1;
  p.Visualizer.Mode = 99;
  ClampPrefs(p);

  // Volumes, theme and accent go to the nearest bound and NaN to the lowest rate, but a negative
  // cache limit returns to its default.
  Preferences want = Defaults();
  want.MusicVolume = 100;
  want.VideoVolume = 0;
  want.DefaultRate = 0.25;
  want.Accent = 2;
  EXPECT_EQ(p, want);

  p.DefaultRate = 3.5;
  p.WaveCacheLimitMB = std::numeric_limits<int>::max();
  ClampPrefs(p);
  EXPECT_EQ(p.DefaultRate, 3.0);
  EXPECT_EQ(p.WaveCacheLimitMB, 102400);
}

}  // namespace
}  // namespace velton

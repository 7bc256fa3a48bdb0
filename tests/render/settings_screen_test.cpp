// The settings screen drawn headless: every control's hit at the place the
// layout gives it, on each page and at two window sizes, and the texts the
// pages show for the platform, the data folder and the edit states.
#include "render/settings_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/window.h"
#include "prefs/preferences.h"
#include "render/widgets.h"
#include "render_probe.h"

namespace velton {
namespace {

// Draws the settings screen onto an in-memory canvas and checks three outputs: the hit list left
// in the window, the pixels painted, and the folder note. The fixture's draw picks a page, empties
// the window's hit list, paints and hands the list back, while a hand-written table gives the same
// list from the page and window size. The pixel test calls Settings itself, because it needs the
// canvas afterwards. The folder test draws nothing but changes HOME, which the whole process
// shares.
struct Expected {
  std::string id;
  Box b;
};

// The base SetUp must run first: it publishes the application and sets the palette, and its theme
// and accent preferences are then replaced along with the rest by Defaults().
struct SettingsScreenTest : PublishedAppTest {
  void SetUp() override {
    PublishedAppTest::SetUp();
    app.Prefs = Defaults();
    w.Kind = MediaKind::Settings;
  }
  std::vector<Hit> draw(int tab, double width, double height) {
    w.SettingsTab = tab;
    // Emptied first so that the returned list holds this drawing's hits alone.
    w.Hits.clear();
    // At scale 1 a layout unit is one pixel.
    Canvas c(static_cast<int>(width), static_cast<int>(height), 1);
    Settings(c.p, app, w, width, height);
    c.finish();
    // Returned by value, so a test can keep one page's hits while it draws another.
    return w.Hits;
  }
};

// The hits of every page, by the layout's own coordinates.
std::vector<Expected> expectedHits(int tab, double W, double H) {
  // The order of the entries matters as much as their boxes, since the test compares the two lists
  // index by index.
  std::vector<Expected> e;
  for (int i = 0; i < 5; ++i)
    e.push_back({"tab:" + std::to_string(i), {26, 85.0 + 49 * i, 150, 40}});
  switch (tab) {
    case 0:
      // X measured from W keeps a control at a fixed distance from the right edge: at W = 920 this
      // box spans 698 to 892, at W = 1000 it spans 778 to 972.
      e.push_back({"visualtheme", {W - 222, 145, 194, 34}});
      e.push_back({"theme", {W - 222, 203, 194, 34}});
      e.push_back({"defaultrate", {W - 153, 261, 124, 34}});
      e.push_back({"waveform", {W - 87, 321, 56, 27}});
      e.push_back({"autoaddmusic", {W - 87, 379, 56, 27}});
      e.push_back({"recursive", {W - 87, 437, 56, 27}});
      e.push_back({"pauseother", {W - 87, 495, 56, 27}});
      e.push_back({"hardware", {W - 87, 553, 56, 27}});
      break;
    case 1:
      for (int j = 0; j < 6; ++j)
        e.push_back({"bind:" + std::to_string(j), {W - 244, 191.0 + 56 * j, 213, 42}});
      e.push_back({"resetkeys", {210, 552, 260, 36}});
      break;
    case 2:
      e.push_back({"cacheauto", {W - 87, 324, 56, 27}});
      e.push_back({"cachelimit", {W - 178, 411, 96, 34}});
      e.push_back({"cleancache", {210, 505, 250, 36}});
      e.push_back({"datadir", {477, 505, 205, 36}});
      break;
    case 3:
      e.push_back({"datadir", {210, 505, 205, 36}});
      e.push_back({"license", {431, 505, 206, 36}});
      break;
    default:
      e.push_back({"vis:toggle", {W - 87, 143, 56, 27}});
      e.push_back({"vis:mode", {W - 285, 217, 254, 32}});
      e.push_back({"vis:fps", {W - 151, 294, 120, 32}});
      e.push_back({"vis:gain", {W - 151, 370, 120, 32}});
      e.push_back({"vis:reduced", {W - 87, 447, 56, 27}});
      e.push_back({"vis:cat", {W - 285, 517, 254, 32}});
      break;
  }
  // The one box placed from the bottom: its top is 722 at H = 760 and 662 at H = 700.
  e.push_back({"backsettings", {W - 176, H - 38, 153, 29}});
  return e;
}

TEST_F(SettingsScreenTest, EveryControlIsHitWhereTheLayoutPutsIt) {
  // The second size is wider and shorter, so both right-anchored and bottom-anchored boxes have to
  // move.
  for (auto [width, height] : {std::pair{920.0, 760.0}, std::pair{1000.0, 700.0}}) {
    for (int tab = 0; tab < kSettingsTabs; ++tab) {
      SCOPED_TRACE("tab " + std::to_string(tab) + " at " + std::to_string(width));
      const std::vector<Hit> hits = draw(tab, width, height);
      const std::vector<Expected> want = expectedHits(tab, width, height);
      // Stops the test on a mismatch, because the loop below indexes both lists with one counter.
      ASSERT_EQ(hits.size(), want.size());
      for (size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(want[i].id);
        EXPECT_EQ(hits[i].ID, want[i].id);
        EXPECT_DOUBLE_EQ(hits[i].Area.X, want[i].b.X);
        EXPECT_DOUBLE_EQ(hits[i].Area.Y, want[i].b.Y);
        EXPECT_DOUBLE_EQ(hits[i].Area.W, want[i].b.W);
        EXPECT_DOUBLE_EQ(hits[i].Area.H, want[i].b.H);
      }
    }
  }
}

TEST_F(SettingsScreenTest, TipsNameWhatAClickDoes) {
  const std::vector<Hit> tabs = draw(1, 920, 760);
  EXPECT_EQ(tabs[3].Tip, "このアプリについて");
  // Indexes 0 to 4 are the tabs, so 5 is the page's first control, here bind:0.
  EXPECT_EQ(tabs[5].Tip, "クリックしてキーを変更");
  const std::vector<Hit> cache = draw(2, 920, 760);
  EXPECT_EQ(cache[6].ID, "cachelimit");
  EXPECT_EQ(cache[6].Tip, "クリックして容量を数値入力");
  EXPECT_EQ(cache[5].Tip, "切り替え");
}

TEST_F(SettingsScreenTest, TheSelectedTabAndTheStatesShowOnScreen) {
  // The selected tab is filled; the others are the side bar's well.
  Canvas c(920, 760, 1);
  w.SettingsTab = 2;
  Settings(c.p, app, w, 920, 760);
  c.finish();
  // Row 85 + 98 + 3 = 186 is just inside the top of tab 2, near its left edge.
  EXPECT_EQ(c.at(30, 85 + 49 * 2 + 3), accentDim());
  EXPECT_EQ(c.at(30, 85 + 3), PaletteColour(palette::well));
  // The field being typed in has the accent border; the capture row the accent fill.
  w.CacheLimitEditing = true;
  w.CacheLimitText = "12";
  Canvas edit(920, 760, 1);
  Settings(edit.p, app, w, 920, 760);
  edit.finish();
  // The sample lies on the top row of the cachelimit box, 40 pixels in from its left side, where
  // only the border is met.
  EXPECT_EQ(edit.at(920 - 178 + 40, 411), accent());
  w.SettingsTab = 1;
  // Capturing counts rows from zero: row 2 starts at 191 + 112 = 303 and is sampled at 313, with
  // row 1 as the contrast.
  w.Capturing = 2;
  Canvas capture(920, 760, 1);
  Settings(capture.p, app, w, 920, 760);
  capture.finish();
  EXPECT_EQ(capture.at(920 - 244 + 20, 191 + 56 * 2 + 10), accentDim());
  EXPECT_EQ(capture.at(920 - 244 + 20, 191 + 56 * 1 + 10), PaletteColour(palette::well));
}

TEST_F(SettingsScreenTest, TheDataFolderIsNamedAsItIs) {
  EXPECT_EQ(DataFolderNote("/opt/velton/data", "/opt/velton"),
            "設定・キャッシュ・ログは実行ファイルと同じ場所の data/ に保存します。");
  EXPECT_EQ(DataFolderNote("/srv/share/velton-player", "/usr/lib/velton-player"),
            "設定・キャッシュ・ログは /srv/share/velton-player に保存します。");
  const char* old = std::getenv("HOME");
  // Copied before setenv, which may invalidate the pointer from getenv; afterwards the pointer
  // serves only to tell an unset HOME from an empty one.
  const std::string saved = old != nullptr ? old : "";
  setenv("HOME", "/home/ayu", 1);
  EXPECT_EQ(DataFolderNote("/home/ayu/.local/share/velton-player", "/usr/lib/velton-player"),
            "設定・キャッシュ・ログは ~/.local/share/velton-player に保存します。");
  // This path starts with the same characters as HOME but lies outside it, so a plain prefix match
  // would wrongly shorten it to a tilde.
  EXPECT_EQ(DataFolderNote("/home/ayumi/data", "/usr/lib/velton-player"),
            "設定・キャッシュ・ログは /home/ayumi/data に保存します。");
  // The checks above are EXPECTs, so a mismatch still reaches this restore and later tests see the
  // original HOME.
  if (old != nullptr) {
    setenv("HOME", saved.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

}  // namespace
}  // namespace velton

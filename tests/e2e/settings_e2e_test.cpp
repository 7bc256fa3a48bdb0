// The settings window in the real player under Xvfb: opened from the gear,
// driven with clicks and keys, and seen through the settings file, the
// diagnostic lines and the music window's own pixels.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "e2e/e2e_fixture.h"
#include "render/palette.h"

namespace velton {
namespace {

using namespace std::chrono_literals;

constexpr int kMusicWidth = 1000;
constexpr int kSettingsWidth = 920;

struct SettingsE2ETest : AlbumE2E {
  void click(const std::string& id, double px, double py) {
    x.Run("xdotool mousemove --window " + id + " " + std::to_string(static_cast<int>(px)) + " " +
          std::to_string(static_cast<int>(py)));
    std::this_thread::sleep_for(150ms);
    x.Run("xdotool click 1");
    std::this_thread::sleep_for(150ms);
  }
  void keys(const std::string& id, const std::string& names) {
    x.Run("xdotool key --window " + id + " --delay 60 " + names);
  }
  void tab(const std::string& id, int i) { click(id, 26 + 75, 85 + 49 * i + 20); }
  std::string settingsFile() { return testing::ReadFile(dir / "data/settings.json"); }
  bool fileHas(const std::string& text) {
    return testing::Eventually([&] { return settingsFile().find(text) != std::string::npos; }, 10s);
  }
  // The colour of one pixel of a window, as 0xAARRGGBB.
  uint32_t pixel(const std::string& id, int px, int py) {
    const std::string out =
        x.Run("import -window " + id + " -crop 1x1+" + std::to_string(px) + "+" +
              std::to_string(py) + " -depth 8 rgb:- | od -An -tx1 | tr -d ' \\n'");
    return 0xFF000000u | static_cast<uint32_t>(std::stoul(out.substr(0, 6), nullptr, 16));
  }
};

TEST_F(SettingsE2ETest, TheSettingsWindowChangesWhatThePlayerDoes) {
  makeAlbum();
  launch({dir / "album"});
  const std::string music = waitWindow("VELTON Music");
  ASSERT_FALSE(music.empty()) << log();
  ASSERT_TRUE(waitLog(stateLine(3, 1), 20s)) << log();

  // The gear of the music window's title bar.
  click(music, kMusicWidth - 214 + 18, 26);
  const std::string settings = waitWindow("VELTON 設定");
  ASSERT_FALSE(settings.empty()) << log();

  // Tabs by click.
  tab(settings, 1);
  ASSERT_TRUE(waitLog("diag: action tab:1 in \"VELTON 設定\"")) << log();
  tab(settings, 0);
  ASSERT_TRUE(waitLog("diag: action tab:0 in \"VELTON 設定\"")) << log();

  // A toggle reaches the file at once.
  click(settings, kSettingsWidth - 87 + 28, 427 + 10 + 13);  // "recursive"
  EXPECT_TRUE(fileHas("\"include_subfolders\": true")) << settingsFile();

  // A new key for play / pause, then used in the music window.
  tab(settings, 1);
  click(settings, kSettingsWidth - 244 + 100, 191 + 21);  // "bind:0"
  ASSERT_TRUE(waitLog("diag: action bind:0")) << log();
  keys(settings, "ctrl+shift+p");
  ASSERT_TRUE(waitLog("diag: shortcut toggle = 80 5")) << log();
  EXPECT_TRUE(fileHas("\"key\": 80")) << settingsFile();
  x.Run("xdotool windowfocus --sync " + music);
  keys(music, "ctrl+shift+p");
  EXPECT_TRUE(waitLog(stateLine(4, 1))) << log();

  // A cache limit typed in and confirmed with Enter.
  x.Run("xdotool windowfocus --sync " + settings);
  tab(settings, 2);
  click(settings, kSettingsWidth - 178 + 48, 411 + 17);  // "cachelimit"
  ASSERT_TRUE(waitLog("diag: action cachelimit")) << log();
  keys(settings, "1 2 0 Return");
  EXPECT_TRUE(fileHas("\"wave_cache_limit_mb\": 120")) << settingsFile();

  // Another theme from its menu: the music window takes its colours.
  setPalette(0);
  const uint32_t dark = PaletteColour(palette::bg);
  EXPECT_EQ(pixel(music, 4, 300), dark);
  tab(settings, 0);
  const size_t beforeMenu = mark();
  click(settings, kSettingsWidth - 222 + 97, 145 + 17);  // "visualtheme"
  ASSERT_TRUE(waitLogAfter(beforeMenu, "diag: menu shown")) << log();
  x.Run("xdotool key Down Down Return");
  ASSERT_TRUE(waitLog("diag: theme 1")) << log();
  EXPECT_TRUE(fileHas("\"theme\": 1")) << settingsFile();
  setPalette(1);
  const uint32_t mist = PaletteColour(palette::bg);
  EXPECT_TRUE(testing::Eventually([&] { return pixel(music, 4, 300) == mist; }, 5s))
      << std::hex << pixel(music, 4, 300);

  // Back to the player: the settings window closes.
  const int height = geometry(settings)["HEIGHT"];
  click(settings, kSettingsWidth - 176 + 70, height - 38 + 14);
  EXPECT_TRUE(testing::Eventually([&] { return windows("VELTON 設定").empty(); }, 5s));
}

}  // namespace
}  // namespace velton

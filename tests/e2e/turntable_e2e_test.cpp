// The music window on a real X server: a track without cover art turns the
// record while it plays and holds it still while paused, and the fullscreen
// button covers the whole screen until Esc puts the window back exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "e2e/e2e_fixture.h"
#include "render/music_layout.h"

namespace velton {
namespace {

using namespace std::chrono_literals;

struct TurntableE2ETest : AlbumE2E {
  void SetUp() override {
    AlbumE2E::SetUp();
    // The layers drawn at build time go beside the copied executable.
    const std::filesystem::path built = std::filesystem::path(VELTON_EXE).parent_path();
    std::filesystem::create_directories(dir / "assets");
    std::filesystem::copy(built / "assets/turntable", dir / "assets/turntable");
  }
  // How many of several captures about 150 ms apart differ from the one before.
  int changes(int x0, int y0, int w, int h, int captures = 6) {
    std::string before = shot(x0, y0, w, h);
    int n = 0;
    for (int i = 0; i < captures; ++i) {
      std::this_thread::sleep_for(150ms);
      const std::string now = shot(x0, y0, w, h);
      n += !now.empty() && now != before ? 1 : 0;
      before = now;
    }
    return n;
  }
  // The first track of the album playing; its window's id, empty on failure.
  std::string playFirstTrack() {
    makeAlbum();
    launch({track(1)});
    const std::string id = waitWindow("VELTON Music");
    if (id.empty() || !waitLog(stateLine(3, 1), std::chrono::seconds(20))) return "";
    return id;
  }
  // Moves the window somewhere of its own, so that putting it back is not
  // the same as centring it.
  bool moveTo(const std::string& id, int px, int py) {
    x.Run("xdotool windowmove --sync " + id + " " + std::to_string(px) + " " + std::to_string(py));
    return testing::Eventually([&] { return geometry(id)["X"] == px; }, 5s);
  }
  void key(const std::string& id, const std::string& name) {
    std::this_thread::sleep_for(200ms);
    x.Run("xdotool key --window " + id + " " + name);
  }
};

TEST_F(TurntableE2ETest, TheRecordTurnsWhileACoverlessTrackPlaysAndStopsWhenPaused) {
  const std::string id = playFirstTrack();
  ASSERT_FALSE(id.empty()) << log();
  EXPECT_TRUE(waitLog("assets/turntable/tonearm.png")) << log();
  EXPECT_EQ(log().find("icon missing \"" + (dir / "assets/turntable")), std::string::npos) << log();
  auto g = geometry(id);
  const MusicLayout l = musicLayout(g["WIDTH"], g["HEIGHT"]);
  // The label and the grooves around it, inside the cover box.
  const int ax = g["X"] + static_cast<int>(l.Art.X + l.Art.W * 0.25);
  const int ay = g["Y"] + static_cast<int>(l.Art.Y + l.Art.H * 0.25);
  const int side = static_cast<int>(l.Art.W * 0.5);
  EXPECT_GE(changes(ax, ay, side, side), 5) << "the record does not turn";
  // Straight to the screen, after the first region repaint.
  EXPECT_TRUE(waitLog("turns in place")) << log();
  // Nothing else of the window is repainted meanwhile: the playlist stays.
  const int lx = g["X"] + static_cast<int>(l.ListCard.X), ly = g["Y"] + 80;
  EXPECT_EQ(changes(lx, ly, static_cast<int>(l.ListCard.W), 200, 3), 0);

  x.Run("xdotool windowactivate --sync " + id + " 2>/dev/null; xdotool windowfocus --sync " + id);
  key(id, "space");
  ASSERT_TRUE(waitLog(stateLine(4, 1))) << log();
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(changes(ax, ay, side, side), 0) << "the record turns while paused";
  key(id, "space");
  ASSERT_TRUE(waitCount(stateLine(3, 1), 2)) << log();
  EXPECT_GE(changes(ax, ay, side, side), 5) << "the record does not turn again";
}

TEST_F(TurntableE2ETest, TheFullscreenButtonCoversTheScreenAndEscRestoresTheExactRectangle) {
  const std::string id = playFirstTrack();
  ASSERT_FALSE(id.empty()) << log();
  ASSERT_TRUE(moveTo(id, 37, 41));
  auto g = geometry(id);
  const int wx = g["X"], wy = g["Y"], ww = g["WIDTH"], wh = g["HEIGHT"];
  const MusicLayout l = musicLayout(ww, wh);
  size_t from = mark();
  x.Run("xdotool mousemove " + std::to_string(wx + static_cast<int>(l.Fullscreen.X + 15)) + " " +
        std::to_string(wy + static_cast<int>(l.Fullscreen.Y + 15)) + " click 1");
  ASSERT_TRUE(waitLogAfter(from, "diag: fullscreen on in \"VELTON Music\"")) << log();
  ASSERT_TRUE(waitGeometry(id, 0, 0, 1366, 768)) << x.Run("xdotool getwindowgeometry " + id);
  // The visualizer draws under the header, over the whole screen.
  EXPECT_TRUE(waitLogAfter(from, " fps mode ")) << log().substr(from);
  std::this_thread::sleep_for(300ms);
  // The record stops turning where nothing shows it.
  EXPECT_EQ(changes(wx + 100, wy + 150, 100, 100, 3), 0);

  x.Run("xdotool windowactivate --sync " + id + " 2>/dev/null; xdotool windowfocus --sync " + id);
  from = mark();
  key(id, "Escape");
  ASSERT_TRUE(waitLogAfter(from, "diag: fullscreen off in \"VELTON Music\"")) << log();
  EXPECT_TRUE(waitGeometry(id, wx, wy, ww, wh)) << x.Run("xdotool getwindowgeometry " + id);
}

// With a window manager the window asks to be fullscreen rather than
// covering the screen itself, and a maximised window comes back maximised,
// keeping the rectangle it goes back to when it is no longer maximised.
TEST_F(TurntableE2ETest, UnderAWindowManagerAMaximisedWindowComesBackMaximised) {
  if (testing::Capture("command -v openbox").empty()) GTEST_SKIP() << "openbox is not installed";
  ASSERT_TRUE(startWindowManager());
  const std::string id = playFirstTrack();
  ASSERT_FALSE(id.empty()) << log();
  ASSERT_TRUE(moveTo(id, 53, 61));
  auto g = geometry(id);
  const int wx = g["X"], wy = g["Y"], ww = g["WIDTH"], wh = g["HEIGHT"];
  auto state = [&] { return x.Run("xprop -id " + id + " _NET_WM_STATE"); };
  auto clickAt = [&](double px, double py) {
    x.Run("xdotool mousemove " + std::to_string(static_cast<int>(px)) + " " +
          std::to_string(static_cast<int>(py)) + " click 1");
  };
  // The title bar's maximise button (W - 98, 8, 40, 36).
  clickAt(wx + ww - 98 + 20, wy + 20);
  ASSERT_TRUE(testing::Eventually(
      [&] { return state().find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos; }, 5s))
      << state();
  ASSERT_TRUE(testing::Eventually([&] { return geometry(id)["WIDTH"] == 1366; }, 5s));
  std::this_thread::sleep_for(300ms);
  const MusicLayout big = musicLayout(1366, geometry(id)["HEIGHT"]);
  size_t from = mark();
  clickAt(big.Fullscreen.X + 15, geometry(id)["Y"] + big.Fullscreen.Y + 15);
  ASSERT_TRUE(waitLogAfter(from, "diag: fullscreen on in \"VELTON Music\"")) << log();
  EXPECT_TRUE(testing::Eventually(
      [&] { return state().find("_NET_WM_STATE_FULLSCREEN") != std::string::npos; }, 5s))
      << state();
  x.Run("xdotool windowactivate --sync " + id + " 2>/dev/null; xdotool windowfocus --sync " + id);
  from = mark();
  // Typed as a user types it: a window manager's frame does not pass on
  // keys sent to the window directly.
  std::this_thread::sleep_for(200ms);
  x.Run("xdotool key Escape");
  ASSERT_TRUE(waitLogAfter(from, "diag: fullscreen off in \"VELTON Music\"")) << log();
  EXPECT_TRUE(testing::Eventually(
      [&] {
        const std::string s = state();
        return s.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos &&
               s.find("_NET_WM_STATE_FULLSCREEN") == std::string::npos;
      },
      5s))
      << state();
  // Restored from maximised, it is where it was before.
  std::this_thread::sleep_for(300ms);
  clickAt(1366 - 98 + 20, geometry(id)["Y"] + 20);
  EXPECT_TRUE(waitGeometry(id, wx, wy, ww, wh)) << x.Run("xdotool getwindowgeometry " + id);
}

}  // namespace
}  // namespace velton

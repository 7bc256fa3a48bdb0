// The live visualizer in the real GTK music window: a playing track makes
// the panel's picture change frame after frame, a pause stills it, and a
// minimised window stops it until it is restored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "e2e/e2e_fixture.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
using testing::Eventually;

struct VisualizerE2E : PlayerE2E {
  // Plays 30 s of clicks (a steady tone could draw the same spectrum frame
  // after frame) in a window of width x height at the screen's corner, with
  // room for the panel, and waits until the panel presents frames. The
  // window's id; empty when it did not get that far.
  std::string playClicks(int width, int height) {
    const std::string song = dir / "song.mp3";
    if (!testing::MakeClicks(song, 30).empty()) return "";
    launch({song});
    const std::string id = waitWindow("VELTON Music");
    if (id.empty()) return "";
    x.Run("xdotool windowmove " + id + " 0 0 windowsize " + id + " " + std::to_string(width) + " " +
          std::to_string(height));
    if (!waitLog("diag: state 3 in \"VELTON Music\"", 20s) || !waitLog(" fps mode ", 10s)) {
      return "";
    }
    return id;
  }
};

TEST_F(VisualizerE2E, ThePanelAnimatesWhileATrackPlaysAndStandsStillWhenPaused) {
  const std::string id = playClicks(1600, 1000);
  ASSERT_FALSE(id.empty()) << log();

  // A strip through the middle of the picture.
  const std::string file = dir / "panel.rgba";
  auto capture = [&] {
    x.Run("import -window " + id + " -crop 800x200+300+560 -depth 8 rgba:" + file);
    return testing::ReadFile(file);
  };
  const std::string a = capture();
  ASSERT_EQ(a.size(), 800u * 200u * 4u);
  EXPECT_TRUE(Eventually([&] { return capture() != a; }, 3s)) << "the picture stood still";
  if (const char* keep = std::getenv("VELTON_KEEP_SHOT")) {
    x.Run(std::string("import -window ") + id + " " + keep);
  }

  x.Run("xdotool key --window " + id + " space");
  ASSERT_TRUE(waitLog("diag: state 4 in \"VELTON Music\"", 10s)) << log();
  // Two captures in a row that agree: paused, the picture stands still.
  EXPECT_TRUE(Eventually([&] { return capture() == capture(); }, 5s));
  std::this_thread::sleep_for(300ms);
  const std::string still = capture();
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(capture() == still) << "the paused picture moved";

  // The panel's close button turns the visualizer off: it stops and frees
  // its surfaces, and the pointer reached the button through the picture's
  // window laid beside it.
  // The button's centre in a 1600 x 1000 window: the panel ends at x 1197.
  x.Run("xdotool mousemove --window " + id + " 1173 453 click 1");
  EXPECT_TRUE(waitLog("diag: action vis:toggle", 5s)) << log();
  EXPECT_TRUE(waitLog("diag: visualizer closed", 5s)) << log();
}

// Under a window manager: minimised, the window closes its visualizer and
// frees the surfaces; restored, the panel animates again.
TEST_F(VisualizerE2E, MinimisingClosesTheVisualizerAndRestoringBringsItBack) {
  if (testing::Capture("command -v openbox").empty()) GTEST_SKIP() << "openbox is not installed";
  ASSERT_TRUE(startWindowManager());
  const std::string id = playClicks(1300, 900);
  ASSERT_FALSE(id.empty()) << log();

  size_t from = mark();
  x.Run("xdotool windowminimize --sync " + id);
  EXPECT_TRUE(waitLogAfter(from, "diag: visualizer closed", 5s)) << log();
  // Nothing draws while the window is down.
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(log().find(" fps mode ", from), std::string::npos) << log().substr(from);

  from = mark();
  x.Run("xdotool windowactivate --sync " + id);
  EXPECT_TRUE(waitLogAfter(from, " fps mode ", 10s)) << log().substr(from);
  EXPECT_EQ(log().find("diag: visualizer closed", from), std::string::npos);
}

}  // namespace
}  // namespace velton

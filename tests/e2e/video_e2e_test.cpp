// The video window on a real X server: the engine's picture in the video
// host under the drawn control bar, fullscreen over the whole screen with
// the control overlay above the engine's own window, shown and hidden by
// the pointer and answering clicks, and the way back to the same place.
// Files that cannot be shown leave the player able to play the next one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "e2e/e2e_fixture.h"

namespace velton {
namespace {

using namespace std::chrono_literals;

struct VideoE2ETest : PlayerE2E {
  // A test picture (moving colour bars with a frame counter) with a tone.
  std::string video(const std::string& name, int width, int height, int seconds,
                    bool withVideo = true, int rate = 25) {
    const std::string path = dir / name;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string d = std::to_string(seconds);
    std::string cmd = "ffmpeg -nostdin -loglevel error -y";
    if (withVideo)
      cmd +=
          " -f lavfi -i testsrc=size=" + size + ":rate=" + std::to_string(rate) + ":duration=" + d;
    cmd += " -f lavfi -i sine=frequency=440:sample_rate=44100:duration=" + d;
    if (withVideo) cmd += " -c:v libx264 -preset ultrafast -pix_fmt yuv420p";
    cmd += " -c:a aac -b:a 64k '" + path + "' 2>&1";
    EXPECT_EQ(testing::Capture(cmd), "") << name;
    return path;
  }

  // True when the rectangle changes within the time: something moves there.
  bool moves(int x0, int y0, int w, int h, std::chrono::milliseconds within = 5s) {
    std::string before = shot(x0, y0, w, h);
    return testing::Eventually(
        [&] {
          const std::string now = shot(x0, y0, w, h);
          const bool moved = now != before && !now.empty();
          before = now;
          return moved;
        },
        within);
  }
  // True when the rectangle stays the same over several captures spread
  // over about a second (while the picture elsewhere moves).
  bool still(int x0, int y0, int w, int h) {
    const std::string first = shot(x0, y0, w, h);
    for (int i = 0; i < 5; ++i) {
      std::this_thread::sleep_for(200ms);
      if (shot(x0, y0, w, h) != first) return false;
    }
    return !first.empty();
  }
  // How many pixels of an RGB capture are pure black.
  static int blackPixels(const std::string& rgb) {
    int n = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
      n += rgb[i] == 0 && rgb[i + 1] == 0 && rgb[i + 2] == 0 ? 1 : 0;
    return n;
  }
  void pointer(int px, int py) {
    x.Run("xdotool mousemove " + std::to_string(px) + " " + std::to_string(py));
  }
  void click(int px, int py) {
    pointer(px, py);
    x.Run("xdotool click 1");
  }
};

TEST_F(VideoE2ETest, PicturesMoveAboveAStillBarAndFullscreenOverlaysWorkOverThePicture) {
  const std::string clip = video("clip.mp4", 640, 360, 30);
  launch({clip});
  const std::string id = waitWindow("VELTON Video");
  ASSERT_FALSE(id.empty()) << log();
  ASSERT_TRUE(waitLog("diag: state 3 in \"VELTON Video\"", 20s)) << log();
  auto g = geometry(id);
  const int wx = g["X"], wy = g["Y"], ww = g["WIDTH"], wh = g["HEIGHT"];
  ASSERT_EQ(ww, 1000);
  ASSERT_EQ(wh, 700);

  // The picture area (10, 59, 980, 485) moves; the control bar's buttons and
  // footer under it stay as they are.
  const int barTop = 59 + 485 + 5;
  EXPECT_TRUE(moves(wx + 300, wy + 150, 400, 300)) << "no moving pictures";
  EXPECT_TRUE(still(wx, wy + barTop + 51, ww, wh - barTop - 51)) << "the control bar changes";
  // The picture keeps its shape: 16:9 in the 980 x 485 area is 862 wide
  // (x 69 to 931 of the window), with black bands left and right; the test
  // picture is white at its right edge.
  EXPECT_EQ(blackPixels(shot(wx + 12, wy + 100, 50, 400)), 50 * 400);
  EXPECT_EQ(blackPixels(shot(wx + 936, wy + 100, 50, 400)), 50 * 400);
  EXPECT_LT(blackPixels(shot(wx + 880, wy + 100, 45, 300)), 45 * 300 / 10);

  // The fullscreen button of the bar (W - 66, g + 63, 34, 34).
  size_t from = mark();
  click(wx + ww - 66 + 17, wy + barTop + 63 + 17);
  ASSERT_TRUE(waitLogAfter(from, "diag: fullscreen on in \"VELTON Video\"")) << log();
  ASSERT_TRUE(waitGeometry(id, 0, 0, 1366, 768)) << x.Run("xdotool getwindowgeometry " + id);

  // The pointer in the middle: no overlay; the picture moves at the bottom too.
  pointer(683, 384);
  EXPECT_TRUE(moves(200, 100, 900, 500));
  // At the bottom edge the bottom overlay (1366 x 150 at y 618) comes up
  // above the engine's window: its buttons row stays still while the
  // picture above it moves on.
  pointer(683, 766);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(still(0, 618 + 60, 1366, 60)) << "the overlay is not above the picture";
  EXPECT_LT(blackPixels(shot(0, 618 + 60, 1366, 60)), 1366 * 60 / 10);
  EXPECT_TRUE(moves(200, 100, 900, 400));
  // Back to the middle: the picture shows there again.
  pointer(683, 384);
  EXPECT_TRUE(moves(0, 618 + 55, 1366, 60)) << "the overlay stayed";

  // The overlay's play/pause (0.42 W - 28, b + 55, 56, 56) pauses.
  pointer(683, 766);
  std::this_thread::sleep_for(300ms);
  from = mark();
  click(static_cast<int>(0.42 * 1366), 618 + 55 + 28);
  EXPECT_TRUE(waitLogAfter(from, "diag: state 4 in \"VELTON Video\"")) << log();
  // A click on the picture with the controls hidden plays again.
  pointer(683, 384);
  std::this_thread::sleep_for(300ms);
  from = mark();
  click(683, 384);
  EXPECT_TRUE(waitLogAfter(from, "diag: state 3 in \"VELTON Video\"")) << log();

  // The overlay's fullscreen button (W - 62, b + 67) goes back to the exact place.
  pointer(683, 766);
  std::this_thread::sleep_for(300ms);
  from = mark();
  click(1366 - 62 + 17, 618 + 67 + 17);
  ASSERT_TRUE(waitLogAfter(from, "diag: fullscreen off in \"VELTON Video\"")) << log();
  EXPECT_TRUE(waitGeometry(id, wx, wy, ww, wh)) << x.Run("xdotool getwindowgeometry " + id);
}

TEST_F(VideoE2ETest, FilesThatCannotBeShownLeaveTheNextVideoPlaying) {
  const std::string broken = dir / "broken.mp4";
  std::string junk(200000, '\0');
  for (size_t i = 0; i < junk.size(); ++i)
    junk[i] = static_cast<char>((i * 2654435761u) >> 13);
  testing::WriteFile(broken, junk);
  const std::string audioOnly = video("audio-only.mp4", 0, 0, 2, false);
  const std::string tiny = video("tiny.mp4", 16, 16, 2);
  const std::string huge = video("huge.mp4", 7680, 4320, 1, true, 4);
  const std::string good = video("good.mp4", 640, 360, 10);

  testing::Child& first = launch({broken});
  const std::string id = waitWindow("VELTON Video");
  ASSERT_FALSE(id.empty()) << log();
  // The status line says why (the same text is logged).
  EXPECT_TRUE(waitLog("playback: 再生できない形式、破損したファイル", 20s)) << log();
  // Each file is handed over by a second start, as a user opening it would.
  for (const std::string& file : {audioOnly, tiny, huge}) {
    SCOPED_TRACE(file);
    const size_t from = mark();
    testing::Child& next = launch({file});
    ASSERT_TRUE(testing::WaitExit(next, 10s));
    EXPECT_TRUE(waitLogAfter(from, "for \"" + file + "\"", 20s)) << log();
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(testing::Running(first)) << log();
  }
  const size_t from = mark();
  testing::Child& last = launch({good});
  ASSERT_TRUE(testing::WaitExit(last, 10s));
  EXPECT_TRUE(waitLogAfter(from, "diag: state 3 in \"VELTON Video\" for \"" + good + "\"", 20s))
      << log();
  EXPECT_TRUE(testing::Running(first));
}

TEST_F(VideoE2ETest, ClosingTheWindowInFullscreenLeavesNothingBehind) {
  const std::string clip = video("clip.mp4", 640, 360, 10);
  testing::Child& player = launch({clip});
  const std::string id = waitWindow("VELTON Video");
  ASSERT_FALSE(id.empty()) << log();
  ASSERT_TRUE(waitLog("diag: state 3 in \"VELTON Video\"", 20s)) << log();
  auto g = geometry(id);
  size_t from = mark();
  // A double-click on the picture goes fullscreen.
  pointer(g["X"] + 500, g["Y"] + 300);
  x.Run("xdotool click --repeat 2 --delay 80 1");
  ASSERT_TRUE(waitLogAfter(from, "diag: fullscreen on in \"VELTON Video\"")) << log();
  // Its first press paused; the second press is only the double-click.
  EXPECT_TRUE(waitLogAfter(from, "diag: state 4 in \"VELTON Video\"", 10s)) << log();
  std::this_thread::sleep_for(500ms);
  const std::string after = log().substr(from);
  EXPECT_EQ(after.find("diag: state 3 in \"VELTON Video\""), std::string::npos) << after;
  // The top overlay's close button (w - 54, 8, 42, 36).
  auto f = geometry(id);
  pointer(f["WIDTH"] / 2, 10);
  std::this_thread::sleep_for(300ms);
  click(f["WIDTH"] - 54 + 21, 8 + 18);
  EXPECT_TRUE(testing::Eventually([&] { return windows("VELTON Video").empty(); }, 10s));
  EXPECT_TRUE(testing::WaitExit(player, 10s)) << log();
  EXPECT_EQ(player.status, 0);
}

}  // namespace
}  // namespace velton

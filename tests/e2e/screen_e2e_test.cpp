// The real GTK music window on an X server shows the same pixels as the
// headless rendering of the same window: one painter, two window layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <thread>

#include "app/player_fixture.h"
#include "e2e/e2e_fixture.h"
#include "render/music_layout.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
using testing::Eventually;

TEST_F(PlayerE2E, TheMusicWindowOnScreenMatchesItsHeadlessRendering) {
  launch();
  const std::string id = waitWindow("VELTON Music");
  ASSERT_FALSE(id.empty()) << log();
  ASSERT_TRUE(waitLog("diag: engine ready", 20s)) << log();
  // The window repaints once the engine is ready; give the server that frame.
  std::string shot;
  const std::string file = dir / "shot.rgba";
  auto capture = [&] {
    x.Run("import -window " + id + " -depth 8 rgba:" + file);
    return testing::ReadFile(file);
  };
  // Two captures in a row that agree: the picture has settled.
  ASSERT_TRUE(Eventually(
      [&] {
        const std::string a = capture(), b = capture();
        shot = a;
        return !a.empty() && a == b;
      },
      10s));
  ASSERT_EQ(shot.size(), 1000u * 600u * 4u);
  // For looking at: VELTON_KEEP_SHOT=FILE keeps the capture (raw RGBA, 1000 x 600).
  if (const char* keep = std::getenv("VELTON_KEEP_SHOT")) testing::WriteFile(keep, shot);

  // The same window, headless, in this process.
  PlayerRun twin;
  headless::SetScreen({1366, 768, 1});
  ASSERT_TRUE(twin.start());
  ASSERT_TRUE(twin.runUntil([&] { return twin.app().Ready; }, 20s));
  twin.runUntil([] { return false; }, 300ms);  // let the start-up settle
  int width = 0, height = 0;
  const std::vector<uint32_t> pixels = headless::Paint(twin.app().MusicWindow->Hwnd, width, height);
  ASSERT_EQ(width, 1000);
  ASSERT_EQ(height, 600);

  int differing = 0, worst = 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const auto* rgba = reinterpret_cast<const unsigned char*>(shot.data()) + 4 * i;
    const uint32_t p = pixels[i];
    const int d =
        std::max({std::abs(rgba[0] - int((p >> 16) & 0xFF)),
                  std::abs(rgba[1] - int((p >> 8) & 0xFF)), std::abs(rgba[2] - int(p & 0xFF))});
    differing += d != 0 ? 1 : 0;
    worst = std::max(worst, d);
  }
  EXPECT_EQ(differing, 0) << "largest channel difference " << worst;
}

// A screen 520 high opens the music window shorter than its usual minimum
// (the minimum is kept inside the work area): the waveform's time labels then
// reach down to the transport. Position updates repaint the waveform alone,
// and must not paint the transport away.
TEST_F(AlbumE2E, InAShortWindowTheTransportStaysThroughPositionUpdates) {
  makeAlbum();
  testing::Xvfb shortScreen("1280x520x24");
  ASSERT_TRUE(shortScreen.ok());
  extraEnv["DISPLAY"] = shortScreen.display;
  launch({track(1)});
  std::string id;
  ASSERT_TRUE(Eventually(
      [&] {
        id = shortScreen.Run("xdotool search --onlyvisible --name '^VELTON Music$'");
        return !id.empty();
      },
      20s))
      << log();
  id = id.substr(0, id.find('\n'));
  ASSERT_TRUE(waitLog(stateLine(3, 1), 20s)) << log();
  std::map<std::string, int> g;
  std::istringstream in(shortScreen.Run("xdotool getwindowgeometry --shell " + id));
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) g[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
  }
  const int width = g["WIDTH"], height = g["HEIGHT"];
  ASSERT_EQ(width, 1000);
  ASSERT_LT(height, 530) << "not a short window";
  // Placed for a 472-high window, it hangs over the screen's foot: the
  // capture takes only what is on the screen.
  shortScreen.Run("xdotool windowmove " + id + " 0 0");
  const std::string file = dir / "short.rgba";
  auto capture = [&] {
    shortScreen.Run("import -window " + id + " -depth 8 rgba:" + file);
    return testing::ReadFile(file);
  };
  // The band under the waveform's well that its region repaint covers (the
  // time labels); between x 150 and 470 it holds the transport only.
  const MusicLayout l = musicLayout(width, height);
  const int top = static_cast<int>(std::ceil(l.Wave.Y + l.Wave.H));
  const int bottom = static_cast<int>(l.Wave.Y + l.Wave.H + 27);
  ASSERT_GT(bottom, static_cast<int>(l.Transport.Y)) << "the region does not reach the transport";
  auto band = [&](const std::string& shot) {
    std::string out;
    for (int y = top; y < bottom; ++y)
      out += shot.substr((static_cast<size_t>(y) * width + 150) * 4, 320 * 4);
    return out;
  };
  auto ink = [&](const std::string& shot) {
    const std::string panel = shot.substr((static_cast<size_t>(top + 4) * width + 150) * 4, 4);
    const std::string b = band(shot);
    int n = 0;
    for (size_t i = 0; i < b.size(); i += 4)
      n += b.compare(i, 4, panel) != 0 ? 1 : 0;
    return n;
  };
  std::string first;
  for (int i = 0; i < 6; ++i) {
    std::this_thread::sleep_for(400ms);
    const std::string shot = capture();
    ASSERT_EQ(shot.size(), static_cast<size_t>(width) * height * 4);
    EXPECT_GT(ink(shot), 300) << "capture " << i;
    if (first.empty()) first = band(shot);
    EXPECT_EQ(band(shot), first) << "capture " << i;
  }
  // The updates were drawn as whole paints of the window.
  EXPECT_EQ(count("diag: region repaint meets other controls at 1000x" + std::to_string(height)), 1)
      << log();
}

}  // namespace
}  // namespace velton

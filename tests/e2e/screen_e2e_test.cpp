// The real GTK music window on an X server shows the same pixels as the
// headless rendering of the same window: one painter, two window layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/player_fixture.h"
#include "e2e/e2e_fixture.h"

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

}  // namespace
}  // namespace velton

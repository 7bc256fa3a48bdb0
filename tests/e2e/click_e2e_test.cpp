// The music window used with the mouse alone, on a real X server: the
// pointer is moved and clicked from outside, and the player's diagnostic
// lines and the screen tell what happened.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <thread>

#include "e2e/e2e_fixture.h"
#include "engine/media_fixtures.h"
#include "render/music_layout.h"
#include "render/playlist_layout.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kWidth = 1000, kHeight = 600;  // the music window's first size on this screen

struct ClickE2ETest : AlbumE2E {
  void SetUp() override {
    AlbumE2E::SetUp();
    makeAlbum();
  }

  void click(const std::string& id, double x, double y) {
    // Apart by more than the double-click time, so each click stays one.
    std::this_thread::sleep_for(500ms);
    x_.Run("xdotool mousemove --window " + id + " " + std::to_string(std::lround(x)) + " " +
           std::to_string(std::lround(y)) + " click 1");
  }
  void click(const std::string& id, const Box& b) { click(id, b.X + b.W / 2, b.Y + b.H / 2); }

  testing::Xvfb& x_ = x;
  const MusicLayout l = musicLayout(kWidth, kHeight);
  const TransportLayout t = transportLayout(l.Transport);
  const PlaylistLayout p = playlistLayout(l.ListCard);
};

TEST_F(ClickE2ETest, TheDiscPausesTheArrowsSkipTheWaveformSeeksAndCloseEndsThePlayer) {
  testing::Child& player = launch({dir / "album"});
  const std::string id = waitWindow("VELTON Music");
  ASSERT_FALSE(id.empty()) << log();
  ASSERT_TRUE(waitLog(stateLine(3, 1), 20s)) << log();

  click(id, t.Disc);
  EXPECT_TRUE(waitLog("diag: action toggle in \"VELTON Music\"")) << log();
  EXPECT_TRUE(waitLog(stateLine(4, 1))) << log();
  click(id, t.Disc);
  EXPECT_TRUE(waitCount(stateLine(3, 1), 2)) << log();

  click(id, t.Next);
  EXPECT_TRUE(waitLog(stateLine(3, 2))) << log();
  click(id, t.Previous);  // early in the track: the one before, not its start
  EXPECT_TRUE(waitCount(stateLine(3, 1), 3)) << log();

  // Paused, so that the playhead stays where the click put it.
  click(id, t.Disc);
  ASSERT_TRUE(waitCount(stateLine(4, 1), 2)) << log();
  click(id, l.Wave.X + 0.75 * l.Wave.W, l.Wave.Y + l.Wave.H / 2);
  ASSERT_TRUE(waitLog("diag: seek ")) << log();
  const std::string all = log();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(all, m, std::regex("diag: seek (\\d+) ms in \"VELTON Music\"")));
  const double ms = std::stod(m[1]);
  EXPECT_NEAR(ms, 15000, 20000 / l.Wave.W + 1);  // three quarters of 20 s, to a pixel

  // The playhead is the brightest column across the top of the well: a thin
  // line in the text colour over the darker bars.
  const std::string file = dir / "shot.rgba";
  const int row = static_cast<int>(l.Wave.Y + 9);
  double drawnAt = -1;
  testing::Eventually(
      [&] {
        x.Run("import -window " + id + " -depth 8 rgba:" + file);
        const std::string shot = testing::ReadFile(file);
        if (shot.size() != size_t{kWidth} * kHeight * 4) return false;
        int brightest = 0;
        for (int col = static_cast<int>(l.Wave.X); col < l.Wave.X + l.Wave.W; ++col) {
          const auto* px = reinterpret_cast<const unsigned char*>(shot.data()) +
                           4 * (static_cast<size_t>(row) * kWidth + col);
          const int sum = px[0] + px[1] + px[2];
          if (sum > brightest) {
            brightest = sum;
            drawnAt = col;
          }
        }
        return brightest > 450;
      },
      5s);
  const double expected = l.Wave.X + l.Wave.W * ms / 20000;
  EXPECT_NEAR(drawnAt, expected, 1.5) << "the playhead is not where the seek went";

  // The title bar's close button: a clean exit with the settings on disk.
  click(id, kWidth - 54 + 21, 8 + 18);
  ASSERT_TRUE(testing::WaitExit(player, 15s)) << log();
  EXPECT_EQ(player.status, 0);
  EXPECT_TRUE(fs::exists(dir / "data/settings.json"));
}

TEST_F(ClickE2ETest, FilesChosenInTheAddDialogJoinTheListAndPlayWhenNothingElsePlays) {
  extraEnv["HOME"] = dir / "album";
  launch();
  const std::string id = waitWindow("VELTON Music");
  ASSERT_FALSE(id.empty()) << log();
  ASSERT_TRUE(waitLog("diag: engine ready", 20s)) << log();

  // "add": the menu's first entry, then the file chooser.
  click(id, p.Add);
  ASSERT_TRUE(waitLog("diag: action add")) << log();
  ASSERT_TRUE(waitLog("diag: menu shown")) << log();
  x.Run("xdotool key Down Return");
  const std::string chooser = waitWindow("ファイルを開く", 10s);
  ASSERT_FALSE(chooser.empty()) << "no file chooser came up";
  // The chooser's own key for the home folder, here the album, where the
  // first file has the focus: the second is one row down.
  std::this_thread::sleep_for(800ms);
  x.Run("xdotool key alt+Home");
  std::this_thread::sleep_for(800ms);
  x.Run("xdotool key Down");
  std::this_thread::sleep_for(300ms);
  x.Run("xdotool key Return");
  ASSERT_TRUE(waitLog("diag: queue 1 tracks in \"VELTON Music\"")) << log();
  EXPECT_TRUE(waitLog(stateLine(3, 2), 20s)) << log();
}

}  // namespace
}  // namespace velton

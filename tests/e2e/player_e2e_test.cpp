// The built player on a real X server: windows appear, a second start hands
// over and ends, the settings come back repaired, failures reach the user.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "app/forwarding.h"
#include "base/json_writer.h"
#include "e2e/e2e_fixture.h"
#include "platform/instance_channel.h"
#include "prefs/settings_file.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
using testing::Child;
using testing::Eventually;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

struct PlayerE2ETest : PlayerE2E {
  // Waits for a message box and answers it with Enter. False when none came.
  bool answerMessageBox() {
    const std::string found = waitWindow("VELTON Player");
    if (found.empty()) return false;
    // Without a window manager the dialog needs the focus given by hand.
    x.Run("xdotool windowfocus " + found);
    x.Run("xdotool key Return");
    return true;
  }
};

TEST_F(PlayerE2ETest, RunsAsOneInstanceAndWritesBackRepairedSettingsAtExit) {
  WriteFile(dir / "data/settings.json", R"({"music_volume": 150, "version": 7, "accent": 9})");
  Child& first = launch();
  ASSERT_TRUE(Eventually([&] { return !windows("VELTON Music").empty(); }, 20s)) << log();
  ASSERT_TRUE(
      Eventually([&] { return log().find("diag: first paint") != std::string::npos; }, 10s));

  // The window shows the dark theme's background colour (left of the cards).
  const std::string id = windows("VELTON Music").substr(0, windows("VELTON Music").find('\n'));
  const std::string geometry = x.Run("xdotool getwindowgeometry " + id);
  EXPECT_NE(geometry.find("Position: 183,84"), std::string::npos) << geometry;
  EXPECT_NE(geometry.find("Geometry: 1000x600"), std::string::npos) << geometry;
  EXPECT_NE(x.Run("import -window root -crop 1x1+191+384 -depth 8 txt:-").find("#111820"),
            std::string::npos);

  // A second start hands its path over and ends at once; the first keeps running.
  const auto before = std::chrono::steady_clock::now();
  Child& second = launch({"relative/song.mp3"});
  ASSERT_TRUE(testing::WaitExit(second, 1s));
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  EXPECT_EQ(second.status, 0);
  EXPECT_TRUE(testing::Running(first));
  EXPECT_TRUE(
      Eventually([&] { return log().find("diag: forwarded 1 paths") != std::string::npos; }, 5s));

  Child& third = launch();
  ASSERT_TRUE(testing::WaitExit(third, 2s));
  EXPECT_EQ(third.status, 0);
  EXPECT_TRUE(
      Eventually([&] { return log().find("diag: forwarded 0 paths") != std::string::npos; }, 5s));
  EXPECT_EQ(windows("VELTON Music").empty(), false);

  // Terminating closes the window as a normal exit would.
  testing::Kill(first, SIGTERM);
  ASSERT_TRUE(testing::WaitExit(first, 10s));
  EXPECT_EQ(first.status, 0);
  Preferences expected = Defaults();
  expected.MusicVolume = 100;
  expected.Version = 7;
  expected.Accent = 2;
  EXPECT_EQ(ReadFile(dir / "data/settings.json"), EncodeJSON(PrefsToJSON(expected)).value);
}

TEST_F(PlayerE2ETest, ADataFolderThatCannotBeMadeIsExplainedAndTheProcessEndsWithAFailure) {
  WriteFile(dir / "data", "a file in the folder's place");
  WriteFile(dir / "user", "and one in the place of the user's data folder");
  Child& player = launch({"song.mp3"});
  ASSERT_TRUE(answerMessageBox());
  EXPECT_TRUE(windows("VELTON Music").empty());
  ASSERT_TRUE(testing::WaitExit(player, 10s));
  EXPECT_EQ(player.status, 1);
}

TEST_F(PlayerE2ETest, WithoutADisplayTheStartEndsWithAFailure) {
  // A display number no server answers on.
  Child& player =
      children.emplace_back(testing::Spawn({exe(), "song.mp3"}, {{"DISPLAY", ":65001"}}));
  ASSERT_TRUE(testing::WaitExit(player, 20s));
  EXPECT_EQ(player.status, 1);
  EXPECT_NE(log().find("ui: cannot open the display"), std::string::npos) << log();
}

TEST_F(PlayerE2ETest, ASecondStartLeavesTheRunningPlayersLogInPlace) {
  Child& first = launch();
  ASSERT_FALSE(waitWindow("VELTON Music").empty()) << log();
  ASSERT_TRUE(waitLog("diag: first paint"));
  // The running player's log has grown past the rotation limit meanwhile.
  {
    std::ofstream grow(dir / "data/velton.log", std::ios::app | std::ios::binary);
    grow << std::string(2 * 1024 * 1024, 'x') << '\n';
  }
  Child& second = launch();
  ASSERT_TRUE(testing::WaitExit(second, 10s));
  EXPECT_EQ(second.status, 0);
  // What the first player writes afterwards is still in the log.
  EXPECT_TRUE(waitLog("diag: forwarded 0 paths"))
      << "moved aside: " << std::filesystem::exists(dir / "data/velton.log.old");
  EXPECT_FALSE(std::filesystem::exists(dir / "data/velton.log.old"));
  EXPECT_TRUE(testing::Running(first));
}

TEST_F(PlayerE2ETest, APrimaryThatNeverAnswersGetsTheInformationMessageAfterTheLastAttempt) {
  // Hold the data folder's name without serving it, as a primary still starting would.
  platform::InstanceLock held;
  ASSERT_EQ(platform::AcquireInstanceLock(InstanceChannelPath(dir / "data").value, held),
            platform::LockOutcome::Primary);
  const auto before = std::chrono::steady_clock::now();
  Child& second = launch({"song.mp3"});
  ASSERT_TRUE(answerMessageBox());
  // Forty attempts with 75 ms pauses between them came first.
  EXPECT_GE(std::chrono::steady_clock::now() - before, 39 * 75ms);
  EXPECT_NE(log().find("diag: message box: VELTONはすでに起動中です。"), std::string::npos);
  ASSERT_TRUE(testing::WaitExit(second, 10s));
  EXPECT_EQ(second.status, 1);  // the paths were not handed over
  EXPECT_TRUE(windows("VELTON Music").empty());
  platform::ReleaseInstanceLock(held);
}

}  // namespace
}  // namespace velton

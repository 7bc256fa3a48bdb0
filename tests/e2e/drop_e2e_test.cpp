// Files dragged from outside and dropped on the player's window reach the
// application, through the same XDND exchange a file manager starts.
#include <glib.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <sstream>

#include "e2e/xdnd_drop.h"
#include "support/test_support.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
using testing::Child;
using testing::Eventually;
using testing::ReadFile;
using testing::TempDir;

// Runs a copy of the player on an X server of its own. The player's log appears under the folder
// holding the copy, so tests follow its progress by polling log().
struct DropE2ETest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    std::filesystem::copy_file(VELTON_EXE, dir / "velton");
  }
  // Ends the players while the display and the folder they use still exist, since members are
  // destroyed only after this.
  void TearDown() override {
    for (Child& c : children) {
      testing::Kill(c, SIGKILL);
      testing::WaitExit(c, 5s);
    }
  }

  std::string log() const { return ReadFile(dir / "data/velton.log"); }

  Child& launch() {
    // A deque keeps references to its elements valid when it grows at the end, so a returned Child
    // outlives later launches.
    return children.emplace_back(testing::Spawn(
        {dir / "velton"},
        {{"DISPLAY", x.display}, {"NO_AT_BRIDGE", "1"}, {"VELTON_DIAGNOSTICS", "1"}}));
  }

  // xdotool's shell form: X=, Y=, WIDTH=, HEIGHT= lines.
  std::map<std::string, int> geometry(const std::string& id) {
    std::map<std::string, int> values;
    std::istringstream in(x.Run("xdotool getwindowgeometry --shell " + id));
    for (std::string line; std::getline(in, line);) {
      const auto eq = line.find('=');
      // "WIDTH=1000" becomes values["WIDTH"] = 1000; the window id is left out.
      if (eq != std::string::npos && line.substr(0, eq) != "WINDOW") {
        values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
      }
    }
    return values;
  }

  testing::Xvfb x;
  TempDir dir;
  std::deque<Child> children;
};

TEST_F(DropE2ETest, AFolderDroppedOnTheMusicWindowReachesThePlayer) {
  launch();
  std::string id;
  ASSERT_TRUE(Eventually(
      [&] {
        id = x.Run("xdotool search --onlyvisible --name '^VELTON Music$'");
        return !id.empty();
      },
      20s))
      << log();
  // The search prints one id per line; the first is kept, because stoul below needs a single
  // number.
  id = id.substr(0, id.find('\n'));
  ASSERT_TRUE(
      Eventually([&] { return log().find("diag: first paint") != std::string::npos; }, 10s));

  TempDir music;
  // GLib allocates the string, so it is copied into uris and then freed.
  gchar* uri = g_filename_to_uri(music.path.c_str(), nullptr, nullptr);
  ASSERT_NE(uri, nullptr);
  const std::vector<std::string> uris{uri};
  g_free(uri);
  auto g = geometry(id);
  std::string err;
  // Aims at the middle of the window: X=100 with WIDTH=1000 gives 600.
  ASSERT_TRUE(testing::SendXdndDrop(x.display, std::stoul(id), g["X"] + g["WIDTH"] / 2,
                                    g["Y"] + g["HEIGHT"] / 2, uris, err))
      << err;
  // The folder is empty and still counts as one path: the folder itself is what was dropped.
  EXPECT_TRUE(Eventually([&] { return log().find("diag: drop 1 paths") != std::string::npos; }, 5s))
      << log();
}

}  // namespace
}  // namespace velton

// The built player under its own Xvfb: each test copies the executable into
// a temporary folder (so its data folder is fresh), starts it with
// diagnostics on, and reads what it does from its log and the screen.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace velton {

struct PlayerE2E : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    std::filesystem::copy_file(VELTON_EXE, exe());
  }
  void TearDown() override {
    for (testing::Child& c : children) {
      testing::Kill(c, SIGKILL);
      testing::WaitExit(c, std::chrono::seconds(5));
    }
  }

  std::string exe() const { return dir / "velton"; }
  std::string log() const { return testing::ReadFile(dir / "data/velton.log"); }

  // The fixture owns every player it starts and ends any left running.
  testing::Child& launch(const std::vector<std::string>& args = {}) {
    std::vector<std::string> argv{exe()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::map<std::string, std::string> env{{"DISPLAY", x.display},
                                           {"NO_AT_BRIDGE", "1"},
                                           {"VELTON_DIAGNOSTICS", "1"},
                                           // GTK's file chooser keeps its state in memory, not
                                           // through a session bus the test does not have.
                                           {"GSETTINGS_BACKEND", "memory"},
                                           // A player that cannot use its data folder moves to
                                           // the user's: keep that inside the test's folder too.
                                           {"XDG_DATA_HOME", dir / "user"}};
    for (const auto& [name, value] : extraEnv)
      env[name] = value;
    return children.emplace_back(testing::Spawn(argv, env));
  }

  // Visible windows with exactly this title, one X id per line.
  std::string windows(const std::string& title) {
    return x.Run("xdotool search --onlyvisible --name '^" + title + "$'");
  }

  // The first visible window with the title, waiting for it; empty when none came.
  std::string waitWindow(const std::string& title,
                         std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    std::string found;
    testing::Eventually([&] { return !(found = windows(title)).empty(); }, timeout);
    return found.substr(0, found.find('\n'));
  }

  bool waitLog(const std::string& text,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    return testing::Eventually([&] { return log().find(text) != std::string::npos; }, timeout);
  }

  // xdotool's shell form: X, Y, WIDTH, HEIGHT.
  std::map<std::string, int> geometry(const std::string& id) {
    std::map<std::string, int> values;
    std::istringstream in(x.Run("xdotool getwindowgeometry --shell " + id));
    for (std::string line; std::getline(in, line);) {
      const auto eq = line.find('=');
      if (eq != std::string::npos && line.substr(0, eq) != "WINDOW") {
        values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
      }
    }
    return values;
  }

  testing::Xvfb x;
  testing::TempDir dir;
  std::map<std::string, std::string> extraEnv;  // for the next launches
  std::deque<testing::Child> children;
};

}  // namespace velton

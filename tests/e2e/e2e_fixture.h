// The built player under its own Xvfb: each test copies the executable into
// a temporary folder (so its data folder is fresh), starts it with
// diagnostics on, and reads what it does from its log and the screen.
#pragma once

#include <glib.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/xdnd_drop.h"
#include "engine/media_fixtures.h"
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

  // Drops the paths on the middle of the window the way a file manager does.
  bool drop(const std::string& id, const std::vector<std::string>& paths, std::string& err) {
    std::vector<std::string> uris;
    for (const std::string& p : paths) {
      gchar* uri = g_filename_to_uri(p.c_str(), nullptr, nullptr);
      if (uri == nullptr) {
        err = "not an absolute path: " + p;
        return false;
      }
      uris.emplace_back(uri);
      g_free(uri);
    }
    auto g = geometry(id);
    return testing::SendXdndDrop(x.display, std::stoul(id), g["X"] + g["WIDTH"] / 2,
                                 g["Y"] + g["HEIGHT"] / 2, uris, err);
  }

  // Raw RGB of a rectangle of the screen.
  std::string shot(int x0, int y0, int w, int h) {
    const std::string file = dir / "shot.rgb";
    x.Run("import -window root -crop " + std::to_string(w) + "x" + std::to_string(h) + "+" +
          std::to_string(x0) + "+" + std::to_string(y0) + " +repage -depth 8 rgb:" + file);
    return testing::ReadFile(file);
  }

  // Starts openbox on the test's display and waits until it manages it;
  // false when openbox is not installed or did not come up.
  bool startWindowManager() {
    std::string wm = testing::Capture("command -v openbox");
    if (wm.empty()) return false;
    wm.erase(wm.find_last_not_of("\n") + 1);
    children.emplace_back(testing::Spawn({wm, "--sm-disable"}, {{"DISPLAY", x.display}}));
    return testing::Eventually(
        [&] {
          return x.Run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") !=
                 std::string::npos;
        },
        std::chrono::seconds(10));
  }

  // Keeps the log size from where the next wait starts.
  size_t mark() { return log().size(); }
  bool waitLogAfter(size_t from, const std::string& text,
                    std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    return testing::Eventually([&] { return log().find(text, from) != std::string::npos; },
                               timeout);
  }

  // Waits until the window lies exactly at X, Y with that size.
  bool waitGeometry(const std::string& id, int x0, int y0, int w, int h) {
    return testing::Eventually(
        [&] {
          auto g = geometry(id);
          return g["X"] == x0 && g["Y"] == y0 && g["WIDTH"] == w && g["HEIGHT"] == h;
        },
        std::chrono::seconds(5));
  }

  // How often the text appears in the log: each change is a new line.
  int count(const std::string& text) {
    const std::string l = log();
    int n = 0;
    for (size_t at = l.find(text); at != std::string::npos; at = l.find(text, at + 1))
      ++n;
    return n;
  }
  bool waitCount(const std::string& text, int n,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    return testing::Eventually([&] { return count(text) >= n; }, timeout);
  }

  testing::Xvfb x;
  testing::TempDir dir;
  std::map<std::string, std::string> extraEnv;  // for the next launches
  std::deque<testing::Child> children;
};

// Three 20-second tones in a folder "album", and the state lines of the
// music window playing them.
struct AlbumE2E : PlayerE2E {
  void makeAlbum() {
    std::filesystem::create_directories(dir / "album");
    testing::ToneOptions o;
    o.seconds = 20;
    for (int n = 1; n <= 3; ++n) {
      ASSERT_EQ(testing::MakeTone(track(n), o), "");
    }
  }
  std::string track(int n) const { return dir / ("album/0" + std::to_string(n) + ".wav"); }
  std::string stateLine(int state, int n) const {
    return "diag: state " + std::to_string(state) + " in \"VELTON Music\" for \"" + track(n) + "\"";
  }
};

}  // namespace velton

// Starts the player on the headless platform in a temporary executable
// folder, and shuts it down at the end.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/startup.h"
#include "engine/media_fixtures.h"
#include "platform/headless/headless.h"
#include "support/test_support.h"

namespace velton {

struct PlayerRun {
  PlayerRun() {
    headless::Reset();
    options.OpenEngine = [](const std::string& dir) { return testing::SharedTestEngine(dir); };
    // A start that cannot use the folder beside the executable never
    // reaches the real user's data folder.
    options.UserDataDir = userDataDir();
  }
  ~PlayerRun() {
    if (!finished) FinishPlayer(player);
  }

  std::string exePath() const { return dir / "VELTON"; }
  std::string dataDir() const { return dir / "data"; }
  std::string userDataDir() const { return dir / "user/velton-player"; }

  bool start(const std::vector<std::string>& args = {}) {
    options.ExePath = exePath();
    return StartPlayer(player, args, options);
  }

  // The machine's engine stays out of reach: requests wait for it.
  void withoutEngine() {
    options.FindEngine = [](const std::string&, const std::string&) { return std::string(); };
  }

  // Serves the loop until cond holds; false when it did not in time.
  template <typename Cond>
  bool runUntil(Cond cond, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!cond()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      headless::RunUntilIdle(std::chrono::milliseconds(10));
    }
    return true;
  }

  int finish() {
    finished = true;
    return FinishPlayer(player);
  }

  Application& app() { return *player.App; }

  testing::TempDir dir;
  StartupOptions options;
  PlayerProcess player;
  bool finished = false;
};

struct PlayerFixture : ::testing::Test, PlayerRun {};

}  // namespace velton

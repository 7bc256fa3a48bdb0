// A player window without a platform window or an engine: its player has no
// task, so its command queue simply collects what the window sends.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_shell.h"
#include "support/test_support.h"

namespace velton {

struct ActionsTest : ::testing::Test {
  void SetUp() override {
    headless::Reset();
    headless::ResetShell();
    app.Ctx = NewContext();
    app.DataDir = dir.path;
    app.Ready = true;
    w.Hwnd = kHandle;
    w.Kind = MediaKind::Music;
    w.Player = std::make_shared<NativePlayer>();
  }
  void TearDown() override {
    FlushPrefs(app);
    app.Cancel();
    app.Workers.Wait();
  }

  void addTracks(int n) {
    for (int i = 0; i < n; ++i)
      w.Queue.Tracks.push_back(NewTrack("/music/t" + std::to_string(i) + ".mp3"));
  }
  // The queue playing row i, as the player reported it.
  void playing(int i, int state = 3, int64_t time = 10000, int64_t length = 60000) {
    w.Queue.Current = i;
    w.State = state;
    w.Time = time;
    w.Length = length;
  }
  // "action value" per command sent since the last call; "load" names its file.
  std::vector<std::string> sent() {
    std::vector<std::string> out;
    while (auto c = w.Player->commands.TryGet()) {
      if (c->Action == "load") {
        out.push_back("load " + c->Path);
      } else {
        char value[32];
        std::snprintf(value, sizeof value, "%g", c->Value);
        out.push_back(c->Action + " " + value);
      }
    }
    return out;
  }

  // The window is the application's, as a real one is, so that code which
  // looks it up again after a menu or a dialog finds it.
  static constexpr WindowHandle kHandle = 4242;
  testing::TempDir dir;
  Application app;
  Window& w = *(app.Windows[kHandle] = std::make_unique<Window>());
};

using Sent = std::vector<std::string>;

}  // namespace velton

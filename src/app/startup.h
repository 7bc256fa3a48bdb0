// The process entry: data folder, log, settings, the one-instance rule, the
// first window, the UI loop, and shutdown in a fixed order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/forwarding.h"
#include "base/logger.h"
#include "platform/instance_channel.h"

namespace velton {

struct StartupOptions {
  // The executable's full path; empty asks the platform for the running one.
  std::string ExePath;
  // The user's own data folder, taken when the one beside the executable
  // cannot be made or written; empty asks the platform. Tests keep it in
  // their temporary folder.
  std::string UserDataDir;
  // Forwarding attempts of a second instance (tests shorten them).
  ForwardPolicy Forward;
  // Where the engine is looked for and how it is started; tests use them to
  // do without an engine or to share one quiet engine between players.
  EngineFinder FindEngine;
  EngineOpener OpenEngine;
  // Sets up the channel second starts reach; tests make it fail.
  std::function<Error(platform::InstanceLock&, platform::InstanceChannel&)> OpenChannel;
};

// The process's exit status: scripts and desktop launchers tell a start that
// failed from one that did its work (a normal close, a handed-over second
// start, or an end asked for by a signal).
inline constexpr int kExitOK = 0;
inline constexpr int kExitFailed = 1;

// What start-up set up, released by FinishPlayer in reverse order.
struct PlayerProcess {
  std::unique_ptr<Application> App;
  Logger Log;
  bool LogOpen = false;
  platform::InstanceLock Lock;
  bool UIStarted = false;
  bool Running = false;      // the loop may run: this is the primary with a window
  int ExitStatus = kExitOK;  // set by a start-up failure; a fatal fault also fails
};

// Steps up to the loop. False when the process should end without running it
// (a second instance, or a start-up failure already reported).
bool StartPlayer(PlayerProcess& p, const std::vector<std::string>& args,
                 const StartupOptions& options = {});
void RunPlayerLoop(PlayerProcess& p);
// Shutdown; the exit status: kExitFailed after a start-up failure or a
// fatal fault, kExitOK otherwise.
int FinishPlayer(PlayerProcess& p);

int PlayerMain(int argc, char** argv);

}  // namespace velton

// The one process-wide record: windows, settings, folders, the queue through
// which background work reaches the UI thread, and the count of running
// background tasks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/window.h"
#include "base/bounded_queue.h"
#include "base/context.h"
#include "base/logger.h"
#include "base/task_counter.h"
#include "prefs/preferences.h"

namespace velton {

inline constexpr size_t kUIQueueCapacity = 4096;
inline constexpr int kUIBatch = 200;

struct OpenRequest {
  std::vector<std::string> Paths;
  WindowHandle Origin = 0;
  bool PlayNew = false;
};

struct Application {
  Context Ctx;  // cancelled at shutdown and when the last window is gone
  std::map<WindowHandle, std::unique_ptr<Window>> Windows;
  Window* SettingsWindow = nullptr;
  Window* MusicWindow = nullptr;
  Window* VideoWindow = nullptr;
  Preferences Prefs;
  std::string DataDir, ExeDir;
  bool Ready = false;
  bool Booting = false;
  std::string BootStatus;
  std::vector<OpenRequest> Pending;
  BoundedQueue<std::function<void()>> UI{kUIQueueCapacity};
  TaskCounter Workers;
  Logger* Log = nullptr;
  std::thread::id UIThread;
  // The first fatal fault met on the UI thread; the loop stops and the entry reports it.
  std::optional<std::string> Fault;

  void Cancel() { Ctx.Cancel(); }
};

// The published application, or null before start-up publishes it.
Application* App();
void PublishApp(Application* app);

// Hands a closure to the UI thread. From any thread; waits while the queue is
// full and gives up only when the application context is cancelled.
void postUI(std::function<void()> fn);

// Runs at most one batch of queued closures; true when a full batch ran, so
// more may wait behind it.
bool DrainUI(Application& app);

Window* FindWindow(Application& app, WindowHandle h);
void RefreshAll(Application& app);
// Writes the settings; on failure logs it and tells every window.
void SavePrefs(Application& app);

}  // namespace velton

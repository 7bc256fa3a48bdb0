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
#include "base/handler_times.h"
#include "base/logger.h"
#include "base/task_counter.h"
#include "engine/vlc.h"
#include "prefs/preferences.h"
#include "prefs/settings_saver.h"

namespace velton {

struct catLibrary;

inline constexpr size_t kUIQueueCapacity = 4096;
inline constexpr int kUIBatch = 200;

struct OpenRequest {
  std::vector<std::string> Paths;
  WindowHandle Origin = 0;
  bool PlayNew = false;
};

// A track whose metadata is wanted, and the window that shows it.
struct MetaRequest {
  WindowHandle Window = 0;
  TrackRef Track;
};

inline constexpr size_t kMetaQueueCapacity = 64;

// Where the engine is looked for: the folder to load, or empty for none.
using EngineFinder =
    std::function<std::string(const std::string& dataDir, const std::string& exeDir)>;
// Downloads and installs the engine into runtimeDir, reporting progress texts.
using EngineDownloader =
    std::function<Result<std::string>(const Context& ctx, const std::string& runtimeDir,
                                      const std::function<void(const std::string&)>& progress)>;
// Where the player installs its own engine when none is found (Windows), it
// asks and downloads; where the system's packages supply it (Linux), it
// names the packages instead.
#ifdef _WIN32
inline constexpr bool kPlatformProvisionsEngine = true;
#else
inline constexpr bool kPlatformProvisionsEngine = false;
#endif
// Loads and starts the engine in a folder.
using EngineOpener = std::function<Result<std::shared_ptr<velton::VLC>>(const std::string& dir)>;

// A video window's overlay child: its owner, which of the two bars it holds,
// and its own back buffer (it is always painted whole).
struct OverlayWindow {
  WindowHandle Owner = 0;
  bool Bottom = false;
  paintBacking Back;
};

struct Application {
  Context Ctx;  // cancelled at shutdown and when the last window is gone
  std::map<WindowHandle, std::unique_ptr<Window>> Windows;
  std::map<WindowHandle, OverlayWindow> Overlays;
  // Each visualizer child window and the window it belongs to.
  std::map<WindowHandle, WindowHandle> VisualHosts;
  Window* SettingsWindow = nullptr;
  Window* MusicWindow = nullptr;
  Window* VideoWindow = nullptr;
  Preferences Prefs;
  std::string DataDir, ExeDir;
  // The dancing cat's images, read from ExeDir/assets by a background task
  // the first time a character is needed (see cat_art_files.h).
  std::shared_ptr<catLibrary> CatArt;
  unsigned CatArtAsked = 0;                // one bit per character whose preparation started
  std::shared_ptr<const velton::VLC> VLC;  // set once, when ready
  bool Ready = false;
  bool Booting = false;
  // A question or notice of the engine preparation is on screen. It waits in
  // a nested loop, where more open requests can arrive: they join it (they
  // wait in Pending) instead of stacking another box on it.
  bool BootAsking = false;
  std::string BootStatus;
  std::vector<OpenRequest> Pending;
  std::string LastFolder;  // the folder of what an open dialog gave last in this run
  BoundedQueue<std::function<void()>> UI{kUIQueueCapacity};
  BoundedQueue<MetaRequest> Meta{kMetaQueueCapacity};
  TaskCounter Workers;
  SettingsSaver Saver;  // writes the settings off the UI thread
  Logger* Log = nullptr;
  std::thread::id UIThread;
  // FindRuntime and NewVLC unless a test brings its own; an engine a test
  // brings is the test's to release.
  EngineFinder FindEngine;
  EngineOpener OpenEngine;
  // DownloadRuntime unless a test brings its own.
  EngineDownloader DownloadEngine;
  bool ProvisionsEngine = kPlatformProvisionsEngine;
  WindowHandle BootOwner = 0;  // the window that asked for the running preparation
  // The first fatal fault met on the UI thread; the loop stops and the entry reports it.
  std::optional<std::string> Fault;
  // With diagnostics on: the time of each event and dispatch batch on the UI thread.
  HandlerTimes UITimes;

  void Cancel() { Ctx.Cancel(); }
};

// The published application, or null before start-up publishes it.
Application* App();
void PublishApp(Application* app);

// Hands a closure to the UI thread. From any thread; waits while the queue is
// full and gives up only when the application context is cancelled.
void postUI(std::function<void()> fn);
// Never waits: false when the queue is full or the application is going.
bool tryPostUI(std::function<void()> fn);

// Runs at most one batch of queued closures; true when a full batch ran, so
// more may wait behind it.
bool DrainUI(Application& app);

Window* FindWindow(Application& app, WindowHandle h);
void RefreshAll(Application& app);
// Saves the settings: takes a snapshot of Prefs on the UI thread and has it
// written in the background (the newest snapshot wins over unwritten older
// ones). A failed write is logged and told on every window.
void SavePrefs(Application& app);
// Waits until the settings handed to SavePrefs are on the disk (or their
// failure has been reported); at exit, after the last SavePrefs.
void FlushPrefs(Application& app);

// Starts engine preparation unless it runs or is done; owner shows its messages.
void Boot(Application& app, WindowHandle owner);
void StartMetaWorker(Application& app);
// Queues metadata reading for the tracks the window shows.
void RequestMeta(Application& app, Window& w);

// Opens files and folders: they wait for the engine, then expand into the
// windows of their kinds. origin 0 for none.
void OpenPaths(Application& app, std::vector<std::string> paths, WindowHandle origin, bool playNew);
// Plays queue row index in the window.
void Play(Application& app, Window* w, int index);
void PlayMusicSession(Application& app, Window* w, const std::vector<std::string>& paths);
void PlayMusicSessionAt(Application& app, Window* w, int index);
// With the setting on, pauses every other window that is playing.
void PauseOtherWindows(Application& app, const Window& w);
// Starts track in the window; index is the queue row to keep in view, -1 for none.
void startTrack(Application& app, Window& w, const TrackRef& track, int index);

}  // namespace velton

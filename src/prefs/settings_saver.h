// Writes the settings file on a background task, so that the UI thread never
// waits for the disk. Saves that arrive while one is being written coalesce:
// the next write takes the newest state and the states in between are never
// written, so the file always ends with the last state handed in.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "base/error.h"
#include "base/task_counter.h"
#include "prefs/preferences.h"

namespace velton {

// Writes one state to a file: SavePrefsFile unless a test brings its own.
using PrefsWriter = std::function<Error(const std::string& path, const Preferences& prefs)>;
// Told of a failed write, on the saving task.
using PrefsSaveFailed = std::function<void(const Error& err)>;

struct SettingsSaver {
  PrefsWriter Write;

  struct request {
    std::string path;
    Preferences prefs;
    PrefsSaveFailed failed;
  };
  std::mutex mu;
  std::condition_variable idle;
  std::optional<request> pending;  // the newest state not yet being written
  bool running = false;            // a saving task exists
};

// Hands over a snapshot of the settings, taken by the caller; an older one
// not yet written is dropped. Starts the saving task, counted in workers,
// when none runs. Never waits for the disk.
void QueueSave(SettingsSaver& s, TaskCounter& workers, std::string path, Preferences snapshot,
               PrefsSaveFailed failed);
// Waits until every state handed over has been written or has failed (and
// its failure has been told).
void FlushSaves(SettingsSaver& s);

}  // namespace velton

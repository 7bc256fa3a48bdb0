#include "prefs/settings_saver.h"

#include <utility>

#include "prefs/settings_file.h"

namespace velton {

namespace {

// The saving task: writes the newest waiting state until none waits. The
// lock is never held during a write, so handing over a state never waits for
// the disk.
void saveLoop(SettingsSaver& s) {
  for (;;) {
    SettingsSaver::request r;
    {
      std::lock_guard<std::mutex> lock(s.mu);
      if (!s.pending) {
        s.running = false;
        s.idle.notify_all();
        return;
      }
      r = std::move(*s.pending);
      s.pending.reset();
    }
    const Error err = s.Write ? s.Write(r.path, r.prefs) : SavePrefsFile(r.path, r.prefs);
    if (err && r.failed) r.failed(err);
  }
}

}  // namespace

void QueueSave(SettingsSaver& s, TaskCounter& workers, std::string path, Preferences snapshot,
               PrefsSaveFailed failed) {
  bool start = false;
  {
    std::lock_guard<std::mutex> lock(s.mu);
    s.pending = SettingsSaver::request{std::move(path), std::move(snapshot), std::move(failed)};
    if (!s.running) {
      s.running = true;
      start = true;
    }
  }
  // Counted like every background task, so that shutdown waits for the last
  // write; the task does not watch the application's context, because the
  // state handed over at exit must still reach the disk.
  if (start) workers.Go([&s] { saveLoop(s); });
}

void FlushSaves(SettingsSaver& s) {
  std::unique_lock<std::mutex> lock(s.mu);
  s.idle.wait(lock, [&] { return !s.running && !s.pending; });
}

}  // namespace velton

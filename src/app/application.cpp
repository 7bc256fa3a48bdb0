#include "app/application.h"

#include <atomic>

#include "app/texts.h"
#include "base/strings.h"
#include "platform/ui_loop.h"

namespace velton {

namespace {
std::atomic<Application*> published{nullptr};
}

Application* App() {
  return published.load(std::memory_order_acquire);
}

void PublishApp(Application* app) {
  published.store(app, std::memory_order_release);
}

void postUI(std::function<void()> fn) {
  Application* app = App();
  if (app == nullptr) return;
  if (std::this_thread::get_id() == app->UIThread) {
    // The UI thread is the queue's only consumer: waiting for room here would
    // wait on itself, so its own closures go in past the capacity.
    if (app->Ctx.Cancelled()) return;
    app->UI.PutOverflow(std::move(fn));
  } else if (!app->UI.Put(std::move(fn), app->Ctx)) {
    return;
  }
  platform::WakeDispatcher();
}

bool tryPostUI(std::function<void()> fn) {
  Application* app = App();
  if (app == nullptr || app->Ctx.Cancelled() || !app->UI.TryPut(std::move(fn))) return false;
  platform::WakeDispatcher();
  return true;
}

bool DrainUI(Application& app) {
  for (int i = 0; i < kUIBatch; ++i) {
    auto fn = app.UI.TryGet();
    if (!fn) return false;
    (*fn)();
  }
  return true;
}

Window* FindWindow(Application& app, WindowHandle h) {
  const auto it = app.Windows.find(h);
  return it == app.Windows.end() ? nullptr : it->second.get();
}

void RefreshAll(Application& app) {
  for (auto& [h, w] : app.Windows)
    Refresh(app, *w);
}

void SavePrefs(Application& app) {
  // Prefs is the UI thread's; the saving task gets a copy of this moment's.
  QueueSave(app.Saver, app.Workers, JoinPath(app.DataDir, "settings.json"), app.Prefs,
            [&app](const Error& err) {
              Logf("settings save: %s", err.text.c_str());
              postUI([&app] {
                for (auto& [h, w] : app.Windows) {
                  w->Status = texts::kSettingsNotSaved;
                  // The change that asked for the save has been drawn already.
                  if (!w->Closing) Refresh(app, *w);
                }
              });
            });
}

void FlushPrefs(Application& app) {
  FlushSaves(app.Saver);
}

}  // namespace velton

#include "visualizer/visualizer_action.h"

#include <chrono>
#include <vector>

#include "app/application.h"
#include "app/visualizer_host.h"
#include "app/window.h"
#include "platform/shell.h"
#include "visualizer/visualizer_choices.h"

namespace velton {

bool VisualizerAction(Application& app, Window& w, const std::string& id) {
  if (!id.starts_with("vis:") || id.size() <= 4) return false;
  // A menu runs a loop of its own: from here on only the handle is used,
  // and the setting is found again in the application record.
  const WindowHandle h = w.Hwnd;
  VisualPreferences& v = app.Prefs.Visualizer;
  if (id == "vis:toggle") {
    v.Enabled = !v.Enabled;
  } else if (id == "vis:reduced") {
    v.Reduced = !v.Reduced;
  } else if (id == "vis:mode") {
    if (const int c = platform::PopupChoice(h, VisualModeLabels(), v.Mode); c >= 0)
      app.Prefs.Visualizer.Mode = c;
  } else if (id == "vis:fps") {
    if (const int c = platform::PopupChoice(h, VisualFPSLabels(), v.FPS == 60 ? 1 : 0); c >= 0) {
      app.Prefs.Visualizer.FPS = c == 1 ? 60 : 30;
    }
  } else if (id == "vis:gain") {
    if (const int c = platform::PopupChoice(h, VisualGainLabels(), v.Gain / 25 - 1); c >= 0) {
      app.Prefs.Visualizer.Gain = 25 * c + 25;
    }
  } else if (id == "vis:cat") {
    if (const int c =
            platform::PopupChoice(h, CatCharacterLabels(), CatCharacterIndex(v.CatCharacter));
        c >= 0) {
      app.Prefs.Visualizer.CatCharacter = std::string(1, static_cast<char>('A' + c));
    }
  }
  Normalize(app.Prefs.Visualizer);
  SavePrefs(app);
  // Every window's visualizer follows at once: a new mode, rate or
  // character reaches its worker now, and one turned off stops.
  const bool off = !app.Prefs.Visualizer.Enabled;
  std::vector<Window*> windows;
  for (auto& [handle, win] : app.Windows)
    windows.push_back(win.get());
  for (Window* win : windows) {
    if (id == "vis:toggle" && off && win->Kind == MediaKind::Music && win->Fullscreen) {
      FullscreenToggle(app, *win);
    }
    if (win->Kind != MediaKind::Music || (off && !win->Fullscreen)) {
      CloseVisualizer(app, *win);
    } else if (win->Visualizer) {
      VisualizerTick(app, *win, std::chrono::steady_clock::now());
    }
  }
  RefreshAll(app);
  return true;
}

}  // namespace velton

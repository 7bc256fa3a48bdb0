#include "visualizer/visualizer_action.h"

#include "app/application.h"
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
  // The live visualizer (its panel, its worker and the music fullscreen)
  // takes the new setting from the next paint on.
  RefreshAll(app);
  return true;
}

}  // namespace velton

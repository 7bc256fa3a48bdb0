#include "input/actions.h"

#include <algorithm>

#include "app/application.h"

namespace velton {

void SetVolume(Application& app, Window& w, int volume, bool save) {
  w.Volume = std::clamp(volume, 0, 100);
  (w.Kind == MediaKind::Music ? app.Prefs.MusicVolume : app.Prefs.VideoVolume) = w.Volume;
  if (w.Player) {
    w.Player->Send(ValueCommand("volume", w.Volume));
  }
  if (save) SavePrefs(app);
  Refresh(app, w);
}

}  // namespace velton

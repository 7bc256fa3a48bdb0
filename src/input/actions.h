// Operations the window's controls, keys and wheel share.
#pragma once

namespace velton {

struct Application;
struct Window;

// Clamps to 0..100, remembers the value as the default of the window's kind
// and tells the player; save also writes the settings.
void SetVolume(Application& app, Window& w, int volume, bool save);

}  // namespace velton

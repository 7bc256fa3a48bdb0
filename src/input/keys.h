// The keyboard of the player and settings windows: reserved Ctrl keys,
// focus travel with Tab, the six configurable shortcuts and the fixed keys.
#pragma once

#include <cstdint>

namespace velton {

struct Application;
struct Window;

// key: a Windows virtual-key code; mods: 1 Ctrl, 2 Alt, 4 Shift; repeat: an
// auto-repeated press. False hands the key back to the platform.
bool KeyDown(Application& app, Window& w, uint32_t key, uint32_t mods, bool repeat);

// Moves the playlist selection by delta rows and scrolls it into view.
void MoveSelection(Application& app, Window& w, int delta);

}  // namespace velton

// The keyboard of the player and settings windows: reserved Ctrl keys,
// focus travel with Tab, the six configurable shortcuts and the fixed keys.
#pragma once

#include <cstdint>

namespace velton {

// The Windows virtual-key codes the windows give a fixed meaning.
namespace vk {
enum : uint32_t {
  Tab = 9,
  Enter = 13,
  Esc = 27,
  Space = 32,
  End = 35,
  Home = 36,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  Delete = 46,
  L = 76,
  O = 79,
  Q = 81,
  MediaNext = 176,
  MediaPrevious = 177,
  MediaStop = 178,
  MediaPlayPause = 179,
  Comma = 188,
};
}  // namespace vk

struct Application;
struct Window;

// key: a Windows virtual-key code; mods: 1 Ctrl, 2 Alt, 4 Shift; repeat: an
// auto-repeated press. False hands the key back to the platform.
bool KeyDown(Application& app, Window& w, uint32_t key, uint32_t mods, bool repeat);

// Moves the playlist selection by delta rows and scrolls it into view.
void MoveSelection(Application& app, Window& w, int delta);

}  // namespace velton

// Music fullscreen: the music window as a borderless window over its whole
// monitor, in which the visualizer panel fills the client area under a
// 48-unit header. The switch both ways, the monitor rectangle and the
// header's layout and painting.
#pragma once

#include "platform/window.h"
#include "render/painter.h"

namespace velton {

struct Application;
struct Window;

// The window's placement saved on the way in, and whether a switch is
// running (a request that arrives meanwhile does nothing).
struct musicFullscreenState {
  platform::WindowPlacement placement;
  bool changing = false;
};

inline constexpr double kMusicHeaderHeight = 48;

// The header's four boxes; an empty title box is not drawn, a mode pill of
// no positive width neither.
struct MusicHeaderLayout {
  Box Title, Cat, Mode, Exit;
};
MusicHeaderLayout musicFullscreenHeaderLayout(double x, double y, double width);

// The whole monitor of the window (not its work area); false when there is
// none or it is empty.
bool musicMonitorRect(WindowHandle h, Rect& monitor);
// Covers that monitor; false when it cannot.
bool fitMusicFullscreen(Window& w);
// Enters or leaves music fullscreen; failures go to the status line.
void toggleMusicFullscreen(Application& app, Window& w);
// The header over the top 48 units of the box; registers its hits.
void MusicFullscreenHeader(Painter& p, const Application& app, Window& w, Box b);

namespace fullscreen_texts {
inline constexpr const char* kNoMonitor = "全画面用のモニターを取得できません";
inline constexpr const char* kNoPlacement = "ウインドウの位置を保存できません";
inline constexpr const char* kCannotSwitch = "全画面表示へ切り替えできません";
inline constexpr const char* kExit = "全画面を終了 [Esc]";
inline constexpr const char* kTitle = "VISUALIZER";
inline constexpr const char* kCat = "猫 ";
}  // namespace fullscreen_texts

}  // namespace velton

// The pointer over a player or settings window: presses, drags, releases,
// double-clicks and hover, turned into the actions of the hits under them.
// Positions are in window units.
#pragma once

#include <optional>

#include "input/hit.h"
#include "render/geometry.h"

namespace velton {

struct Application;
struct Window;

// The video window's picture area for a client of width x height units.
Box VideoArea(const Window& w, double width, double height);

// The fullscreen controls first (they sit on overlays that register no
// hits), then the window's own hits.
std::optional<Hit> WindowHitTest(const Window& w, double x, double y);

void MouseDown(Application& app, Window& w, double x, double y);
void MouseMove(Application& app, Window& w, double x, double y);
void MouseUp(Application& app, Window& w, double x, double y);
void DoubleClick(Application& app, Window& w, double x, double y);

// Drags that move the view rather than the playback.
inline constexpr double kRowDragThreshold = 7;  // units before a row moves
inline constexpr double kMoveThreshold = 0.2;   // units before movement counts as interaction
inline constexpr int kSeekThrottleMS = 100;     // between seeks while the bar is dragged

}  // namespace velton

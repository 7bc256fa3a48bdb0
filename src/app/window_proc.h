// The window procedure: what a player or settings window does with each
// event the platform delivers.
#pragma once

#include <cstdint>

#include "platform/event.h"

namespace velton {

struct Application;
struct Window;

intptr_t windowProc(Application& app, Window& w, const Event& e);

// The frame part under a point in window units (HitCode). The windows have
// no system frame: the edges resize, the top band moves the window except
// where a control is drawn.
int FrameHitTest(const Window& w, PointF p, double width, double height, bool maximized);

// The platform's entry points into the application, installed at start-up.
intptr_t HandleWindowEvent(WindowHandle h, const Event& e);
bool HandleDispatch();
void HandleTerminate();

}  // namespace velton

// The window procedure: what a player or settings window does with each
// event the platform delivers.
#pragma once

#include <cstdint>

#include "platform/event.h"

namespace velton {

struct Application;
struct Window;

intptr_t windowProc(Application& app, Window& w, const Event& e);

// The platform's entry points into the application, installed at start-up.
intptr_t HandleWindowEvent(WindowHandle h, const Event& e);
bool HandleDispatch();
void HandleTerminate();

}  // namespace velton

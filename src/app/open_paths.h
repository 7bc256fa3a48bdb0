// Opening what the user hands the player: paths wait for the engine, then
// expand into the windows that play them.
#pragma once

#include <string>
#include <vector>

#include "platform/event.h"

namespace velton {

struct Application;

// Nothing for an empty list. Until the engine is ready the request waits in
// Pending, in arrival order.
void OpenPaths(Application& app, std::vector<std::string> paths, WindowHandle origin, bool playNew);

}  // namespace velton

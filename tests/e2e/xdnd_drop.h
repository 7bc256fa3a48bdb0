// A drag and drop from outside, as a file manager makes it: the XDND protocol
// spoken with plain Xlib, so tests can drop files on a window of the player
// running under its own X server, with no desktop and no window manager.
#pragma once

#include <string>
#include <vector>

namespace velton::testing {

// Drops the URIs (each becomes one line of a text/uri-list) at the root
// coordinates x, y, which must lie inside the top-level window targetWindow
// on display (":N"). The drop goes to the deepest window there that announces
// XDND support, offering a copy. True when that window reports the drop
// finished and accepted within about five seconds; otherwise false, with err
// saying which step failed. The list travels in one piece, so it must stay
// well below the server's request size (a few hundred kilobytes).
bool SendXdndDrop(const std::string& display, unsigned long targetWindow, int x, int y,
                  const std::vector<std::string>& uris, std::string& err);

}  // namespace velton::testing

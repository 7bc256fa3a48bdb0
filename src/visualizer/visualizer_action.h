// The actions behind the visualizer's controls ("vis:toggle", "vis:mode",
// "vis:fps", "vis:gain", "vis:reduced", "vis:cat"), in whichever window
// they were clicked: each changes one visualizer setting, saves the
// settings and repaints every window.
#pragma once

#include <string>

namespace velton {

struct Application;
struct Window;

// True for every identifier that begins with "vis:" (handled, even when it
// names nothing); false for the rest, which the caller dispatches itself.
// The window may be gone when it returns (a menu ran meanwhile).
bool VisualizerAction(Application& app, Window& w, const std::string& id);

}  // namespace velton

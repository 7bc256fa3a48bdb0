// The visualizer's panel in the music screen: its frame, its header (title,
// cat and mode pills, close button) and the child window placed inside it,
// whose picture the render worker draws.
#pragma once

#include <array>

#include "render/geometry.h"
#include "render/painter.h"

namespace velton {

struct Application;
struct Window;

// Title, cat pill and mode pill of the header over a panel at x, y that is
// width wide; an empty box is not shown. catMode: the mode can show the cat.
struct catHeaderBoxes {
  Box Title, Cat, Mode;
};
catHeaderBoxes catHeaderLayout(bool catMode, double x, double y, double width);

// The inner box the picture fills, for the panel b.
Box visualInnerBox(Box b, bool fullscreen);

// Paints the panel over b and places the child window; closes the visualizer
// where it may not show.
void VisualizerArea(Painter& p, Application& app, Window& w, Box b);

}  // namespace velton

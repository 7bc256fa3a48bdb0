// What the drawing backends share beyond the painter's own operations.
#pragma once

#include "render/painter.h"

namespace velton {

// A painter on the backing with every field but its drawing context, which
// the backend makes: the scale (1 for one that is not a positive number),
// the backing's size, and what Finish presents where.
Painter retainedPainter(paintBacking& b, Painter* window, Rect present, double scale);

}  // namespace velton

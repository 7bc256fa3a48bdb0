// Stand-in for the dancing cat, which shows the vector dancer until its own
// files land. Delete this file then.
#include "visualizer/visual_scenes.h"

namespace velton {

void danceCat(VisualCanvas& c, bool, double, const VisualFrame& f) {
  dance(c, f);
}

}  // namespace velton

// Stand-ins for the two scenes that have their own files: the dancing cat
// shows the vector dancer and the falling notes show the plain backdrop.
// Delete this file when those scenes land.
#include "visualizer/visual_scenes.h"

namespace velton {

void danceCat(VisualCanvas& c, bool, double, const VisualFrame& f) {
  dance(c, f);
}

void rhythmFall(VisualCanvas& c, bool, const VisualFrame&) {
  c.background();
}

}  // namespace velton

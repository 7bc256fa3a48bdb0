// Stand-in for the falling notes, which show the plain backdrop until their
// own files land. Delete this file then.
#include "visualizer/visual_scenes.h"

namespace velton {

void rhythmFall(VisualCanvas& c, bool, const VisualFrame&) {
  c.background();
}

}  // namespace velton

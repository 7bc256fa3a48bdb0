// Clickable regions that painting registers, looked up by the pointer.
#pragma once

#include <string>
#include <vector>

#include "render/geometry.h"

namespace velton {

struct Hit {
  std::string ID;  // the action the region stands for
  Box Area;        // window units
  std::string Tip;
};

// The identifier of the last registered region containing the point (drawn
// last, so it lies on top), or empty.
std::string HitTest(const std::vector<Hit>& hits, double x, double y);

}  // namespace velton

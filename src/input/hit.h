// Clickable regions that painting registers, looked up by the pointer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/geometry.h"

namespace velton {

struct Hit {
  std::string ID;  // the action the region stands for
  Box Area;        // window units
  std::string Tip;
};

// The last registered region containing the point (drawn last, so it lies
// on top), edges included, or none.
std::optional<Hit> HitAt(const std::vector<Hit>& hits, double x, double y);
// The identifier of HitAt, or empty.
std::string HitTest(const std::vector<Hit>& hits, double x, double y);

// What the fullscreen video window shows of its controls.
struct FullscreenControls {
  bool Top = false, Bottom = false;  // which overlay is shown
  double Width = 0, Height = 0;      // client size in window units
};

// The fixed controls of the fullscreen video window's overlays under the
// point, or none. They are the same rectangles the overlays are drawn at,
// so a click finds them though the overlays register no hits.
std::optional<Hit> FullscreenHitTest(const FullscreenControls& c, double x, double y);

}  // namespace velton

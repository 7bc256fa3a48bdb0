// The drawing context of one paint. Coordinates are window units; the painter
// scales them to device pixels. Each platform supplies the backend.
#pragma once

#include <cstdint>

#include "render/geometry.h"

namespace velton {

struct Painter {
  void* Backend = nullptr;  // the platform's drawing context
  double S = 1;             // device pixels per window unit
  int Width = 0, Height = 0;
};

// Fills a box with a colour given as 0xAARRGGBB.
void Fill(Painter& p, Box b, uint32_t argb);

}  // namespace velton

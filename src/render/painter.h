// The drawing context of one paint. Coordinates are window units; the painter
// scales them to device pixels. Each platform supplies the backend.
#pragma once

#include <cstdint>
#include <string>

#include "render/geometry.h"

namespace velton {

struct Painter {
  void* Backend = nullptr;  // the platform's drawing context
  double S = 1;             // device pixels per window unit
  int Width = 0, Height = 0;
};

// Fills a box with a colour given as 0xAARRGGBB.
void Fill(Painter& p, Box b, uint32_t argb);

// One line of text in the interface face, left-aligned and vertically
// centred in the box, cut with an ellipsis when it does not fit. size is the
// font size in window units.
void Text(Painter& p, const std::string& text, Box b, double size, uint32_t argb,
          bool bold = false);

}  // namespace velton

// PNG pictures decoded to plain RGBA bytes, for art the program reads itself
// (the dancing cat's poses). On Windows WIC stands here.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace velton::platform {

// 8-bit R, G, B, A, straight (not premultiplied) alpha, rows top-down.
struct RGBAPixels {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Bytes;
};

// Any PNG colour type and depth is converted to 8-bit RGBA. A picture wider
// or higher than maxSide is refused before any pixel memory is taken, so a
// hostile header cannot ask for gigabytes.
Result<RGBAPixels> DecodePNG(std::string_view bytes, int maxSide);

}  // namespace velton::platform

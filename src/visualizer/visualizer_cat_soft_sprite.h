// Draws one cat pose image with the per-row warp: every destination row
// samples one source row, scaled and shifted on its own (squash spreads the
// feet, lean tilts the body from the feet, bend curves its middle, a negative
// scale mirrors it), with integer bilinear filtering and premultiplied "over"
// compositing, the shade darkening the colour only.
#pragma once

#include <cstdint>

#include "visualizer/visualizer_cat_mipmap.h"
#include "visualizer/visualizer_cat_motion.h"

namespace velton {

// The pixels drawn into: 4 bytes a pixel, R, G, B, A or (bgra) B, G, R, A.
struct catPixels {
  uint8_t* data = nullptr;
  int stride = 0;  // bytes per row
  int width = 0, height = 0;
  bool bgra = false;
};

// The cat's feet stand on the line at this fraction of the image height.
inline constexpr double kCatFootLine = 0.973;

void catSoftSprite(const catPixels& target, const catImage* image, const catSpriteTransform& t);

}  // namespace velton

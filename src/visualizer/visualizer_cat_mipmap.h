// The cat's pose images and their mipmap chains: premultiplied RGBA pictures
// halved with a box filter down to 64 pixels, so that the warp always samples
// a level close to the size it draws at. Each level also knows, per row, the
// column spans where it is not transparent, which lets the warp skip the
// empty canvas around the cat.
#pragma once

#include <cstdint>
#include <vector>

#include "visualizer/visualizer_cat_motion.h"

namespace velton {

struct catImage {
  int w = 0, h = 0;
  // R, G, B, A bytes, colour already multiplied by alpha.
  std::vector<uint8_t> rgba;
  // For source row F (0 .. h-2): the columns P whose bilinear footprint
  // (P, P+1) x (F, F+1) touches a pixel that is not fully transparent, as
  // [begin, end) pairs in spans[rowSpans[F] .. rowSpans[F+1]).
  std::vector<uint32_t> rowSpans;
  std::vector<uint16_t> spans;

  bool empty() const { return w <= 0 || h <= 0; }
};

// Fills rowSpans and spans from the pixels.
void catFindSpans(catImage& image);

// Half the size, rounded down; each byte is the rounded mean of its 2 x 2
// source bytes.
catImage catHalfImage(const catImage& image);

// Level 0 is the image itself; then halves while the last level is wider and
// higher than 64 pixels (1024, 512, 256, 128, 64). Every level has its spans.
std::vector<catImage> catMipChain(catImage base);

// The smallest level at least as tall as the sprite's drawn size.
const catImage& catImageLevel(const std::vector<catImage>& chain, const catSpriteTransform& t);

}  // namespace velton

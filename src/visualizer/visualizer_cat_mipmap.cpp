/*
 * Builds a chain of ever smaller copies of a picture, records where each level has visible pixels
 * and picks the level for a drawn size. catMipChain makes the pixels of all levels first and then
 * runs catFindSpans on each, since catHalfImage fills in only size and pixels. Spans must be found
 * again if a level's pixels change.
 */
#include "visualizer/visualizer_cat_mipmap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velton {

void catFindSpans(catImage& image) {
  // One entry per source row plus an end marker; the zeros make every row empty when the image is
  // too small to sample.
  image.rowSpans.assign(std::max(0, image.h - 1) + 1, 0);
  image.spans.clear();
  if (image.w < 2 || image.h < 2) return;
  const int w = image.w;
  std::vector<uint8_t> seen(w);
  for (int f = 0; f + 1 < image.h; ++f) {
    image.rowSpans[f] = static_cast<uint32_t>(image.spans.size());
    const uint8_t* a = image.rgba.data() + static_cast<size_t>(f) * w * 4 + 3;
    const uint8_t* b = a + static_cast<size_t>(w) * 4;
    for (int x = 0; x < w; ++x)
      seen[x] = (a[x * 4] | b[x * 4]) != 0;
    // Column P samples P and P + 1; only P < w - 1 can be drawn.
    int p = 0;
    while (p < w - 1) {
      while (p < w - 1 && !seen[p] && !seen[p + 1])
        ++p;
      if (p >= w - 1) break;
      const int begin = p;
      // A single visible column 5 gives the span [4, 6), because columns 4 and 5 both sample it.
      while (p < w - 1 && (seen[p] || seen[p + 1]))
        ++p;
      image.spans.push_back(static_cast<uint16_t>(begin));
      image.spans.push_back(static_cast<uint16_t>(p));
    }
  }
  image.rowSpans[image.h - 1] = static_cast<uint32_t>(image.spans.size());
}

catImage catHalfImage(const catImage& image) {
  catImage half;
  half.w = image.w / 2;
  half.h = image.h / 2;
  half.rgba.resize(static_cast<size_t>(half.w) * half.h * 4);
  const size_t stride = static_cast<size_t>(image.w) * 4;
  for (int y = 0; y < half.h; ++y) {
    const uint8_t* top = image.rgba.data() + 2 * y * stride;
    const uint8_t* bottom = top + stride;
    uint8_t* out = half.rgba.data() + static_cast<size_t>(y) * half.w * 4;
    for (int i = 0; i < half.w * 4; ++i) {
      // Output byte 5 (pixel 1, green) starts at source byte 9, the green of pixel 2; c + 4 is its
      // right neighbour.
      const int c = (i / 4) * 8 + (i % 4);
      out[i] = static_cast<uint8_t>((top[c] + top[c + 4] + bottom[c] + bottom[c + 4] + 2) / 4);
    }
  }
  return half;
}

std::vector<catImage> catMipChain(catImage base) {
  std::vector<catImage> chain;
  chain.push_back(std::move(base));
  while (chain.back().w > 64 && chain.back().h > 64)
    chain.push_back(catHalfImage(chain.back()));
  for (catImage& level : chain)
    catFindSpans(level);
  return chain;
}

const catImage& catImageLevel(const std::vector<catImage>& chain, const catSpriteTransform& t) {
  // With size 300, unit scales and squash 0.5 this is 300 * 1.19 = 357, which picks the 512 level.
  // The chain must not be empty.
  const double need =
      t.size * std::max(t.scaleY, (1 + 0.38 * std::abs(t.squash)) * std::abs(t.scaleX));
  size_t level = 0;
  while (level + 1 < chain.size() && chain[level + 1].h >= need)
    ++level;
  return chain[level];
}

}  // namespace velton

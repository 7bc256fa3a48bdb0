// A pixel buffer a test owns and a canvas drawing into it, with room past
// the right edge of every row when a stride larger than the width is asked
// for: those bytes must never change.
#pragma once

#include <cstdint>
#include <vector>

#include "visualizer/visual_canvas.h"

namespace velton {

struct testCanvas {
  std::vector<uint8_t> pix;
  VisualCanvas canvas;

  testCanvas(int w, int h, bool bgra = false, int padBytes = 0, uint8_t fill = 0) {
    const int stride = 4 * w + padBytes;
    pix.assign(static_cast<size_t>(stride) * h, fill);
    canvas.image = VisualImage{pix.data(), stride, w, h};
    canvas.bgra = bgra;
  }
  const uint8_t* at(int x, int y) const {
    return pix.data() + static_cast<size_t>(y) * canvas.image.Stride + 4 * x;
  }
  // The bytes of pixel (x, y) as red, green, blue, alpha whatever the order.
  std::array<int, 4> rgba(int x, int y) const {
    const uint8_t* p = at(x, y);
    return canvas.bgra ? std::array<int, 4>{p[2], p[1], p[0], p[3]}
                       : std::array<int, 4>{p[0], p[1], p[2], p[3]};
  }
  // Every byte past the width of each row still holds fill.
  bool paddingUntouched(uint8_t fill = 0) const {
    const VisualImage& im = canvas.image;
    for (int y = 0; y < im.Height; ++y)
      for (int i = 4 * im.Width; i < im.Stride; ++i)
        if (pix[static_cast<size_t>(y) * im.Stride + i] != fill) return false;
    return true;
  }
  int changedPixels(uint8_t fill = 0) const {
    int n = 0;
    for (int y = 0; y < canvas.image.Height; ++y)
      for (int x = 0; x < canvas.image.Width; ++x) {
        const uint8_t* p = at(x, y);
        if (p[0] != fill || p[1] != fill || p[2] != fill) ++n;
      }
    return n;
  }
};

}  // namespace velton

// A decoded picture as the GDI+ painter draws it: premultiplied B, G, R, A
// rows held in memory the picture shares with whoever made them, seen by
// GDI+ through a bitmap that reads that memory in place.
#pragma once

// GDI+ needs the system and COM declarations before its own.
#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/image.h"

namespace velton::platform {

struct Bitmap {
  Gdiplus::GpBitmap* Image = nullptr;
  int Width = 0, Height = 0;
  // The pixels Image reads; shared with a back buffer when the picture is one.
  std::shared_ptr<const void> Pixels;
  Bitmap() = default;
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  ~Bitmap();
};

// A picture over premultiplied B, G, R, A rows (stride bytes apart) that it
// keeps alive through owner; null when GDI+ refuses the size.
BitmapRef BitmapOverPixels(std::shared_ptr<const void> owner, const uint8_t* pixels, int width,
                           int height, int stride);
// A picture that owns a copy of straight (not premultiplied) R, G, B, A
// bytes, rows top-down and packed; null for a wrong size.
BitmapRef BitmapFromRGBA(const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace velton::platform

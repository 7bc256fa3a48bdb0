// A decoded picture as the Cairo painter draws it: an ARGB32 image surface
// with premultiplied colour.
#pragma once

#include <cairo.h>

#include "platform/image.h"

namespace velton::platform {

struct Bitmap {
  cairo_surface_t* Surface = nullptr;
  Bitmap() = default;
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  ~Bitmap() {
    if (Surface != nullptr) cairo_surface_destroy(Surface);
  }
};

}  // namespace velton::platform

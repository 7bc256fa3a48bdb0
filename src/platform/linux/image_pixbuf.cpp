// Pictures decoded by gdk-pixbuf into Cairo image surfaces, the form the
// painter draws.
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/image.h"
#include "platform/linux/cairo_bitmap.h"

namespace velton::platform {

bool ProbeImageFile(const std::string& path, ImageInfo& info) {
  int w = 0, h = 0;
  if (gdk_pixbuf_get_file_info(path.c_str(), &w, &h) == nullptr) return false;
  info = ImageInfo{w, h};
  return true;
}

BitmapRef DecodeImageFile(const std::string& path) {
  GError* err = nullptr;
  GdkPixbuf* pb = gdk_pixbuf_new_from_file(path.c_str(), &err);
  if (pb == nullptr) {
    if (err != nullptr) g_error_free(err);
    return nullptr;
  }
  const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
  const int channels = gdk_pixbuf_get_n_channels(pb);
  const bool alpha = gdk_pixbuf_get_has_alpha(pb);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || gdk_pixbuf_get_bits_per_sample(pb) != 8 ||
      channels < 3) {
    cairo_surface_destroy(s);
    g_object_unref(pb);
    return nullptr;
  }
  cairo_surface_flush(s);
  const guchar* src = gdk_pixbuf_read_pixels(pb);
  const int srcStride = gdk_pixbuf_get_rowstride(pb);
  unsigned char* dst = cairo_image_surface_get_data(s);
  const int dstStride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    const guchar* in = src + static_cast<size_t>(y) * srcStride;
    auto* out = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * dstStride);
    for (int x = 0; x < w; ++x, in += channels) {
      const uint32_t a = alpha ? in[3] : 255;
      // Cairo keeps premultiplied colour.
      const uint32_t r = in[0] * a / 255, g = in[1] * a / 255, b = in[2] * a / 255;
      out[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  cairo_surface_mark_dirty(s);
  g_object_unref(pb);
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->Surface = s;
  return bitmap;
}

ImageInfo BitmapSize(const Bitmap& b) {
  return ImageInfo{cairo_image_surface_get_width(b.Surface),
                   cairo_image_surface_get_height(b.Surface)};
}

}  // namespace velton::platform

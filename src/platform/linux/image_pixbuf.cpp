// Pictures decoded by gdk-pixbuf into Cairo image surfaces, the form the
// painter draws.
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string_view>

#include "platform/image.h"
#include "platform/linux/cairo_bitmap.h"

namespace velton::platform {

namespace {

constexpr size_t kProbeChunk = 4096;

struct probeState {
  ImageInfo info;
  bool seen = false;
};

void sizePrepared(GdkPixbufLoader*, int width, int height, gpointer data) {
  auto* state = static_cast<probeState*>(data);
  state->info = ImageInfo{width, height};
  state->seen = true;
}

bool write(GdkPixbufLoader* loader, std::string_view bytes) {
  return gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()),
                                 bytes.size(), nullptr) != FALSE;
}

}  // namespace

bool ProbeImage(std::string_view bytes, ImageInfo& info) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  probeState state;
  g_signal_connect(loader, "size-prepared", G_CALLBACK(sizePrepared), &state);
  // Fed piece by piece and left as soon as the header has told the size, so
  // a huge picture is never decoded here.
  bool failed = false;
  for (size_t at = 0; at < bytes.size() && !state.seen && !failed; at += kProbeChunk) {
    failed = !write(loader, bytes.substr(at, kProbeChunk));
  }
  // A failed write has closed the loader already. Closing early is an error
  // for the loader, and none for the probe.
  if (!failed) (void)gdk_pixbuf_loader_close(loader, nullptr);
  g_object_unref(loader);
  if (!state.seen) return false;
  info = state.info;
  return true;
}

BitmapRef DecodeImage(std::string_view bytes) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  // A failed write has closed the loader already.
  const bool ok = write(loader, bytes) && gdk_pixbuf_loader_close(loader, nullptr) != FALSE;
  GdkPixbuf* pb = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  if (pb != nullptr) g_object_ref(pb);
  g_object_unref(loader);
  if (pb == nullptr) return nullptr;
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

// Pixels of a window's own picture put straight on its X window, outside
// GDK's paint cycle. GDK would draw them on its frame clock: a new
// off-screen surface for the damage, the copy into it and out again, and on
// bare X a round trip asking whether a window manager has come, for each of
// them (more than the turning record itself costs at 16 ms a frame).
#include <gdk/gdkx.h>

#include <algorithm>

#include "base/diagnostics.h"
#include "platform/linux/gtk_state.h"
#include "platform/window.h"

namespace velton::platform {

namespace gtk {

struct PixelPath {
  Display* Xdisplay = nullptr;
  GC Gc = nullptr;
};

void releasePixels(NativeWindow& nw) {
  PixelPath* p = nw.Pixels;
  if (p == nullptr) return;
  if (p->Gc != nullptr) XFreeGC(p->Xdisplay, p->Gc);
  delete p;
  nw.Pixels = nullptr;
}

}  // namespace gtk

bool ShowClientPixels(WindowHandle h, const uint8_t* pixels, int stride, int width, int height,
                      const Rect* rects, size_t count) {
  gtk::NativeWindow* nw = gtk::find(h);
  if (nw == nullptr || pixels == nullptr || !nw->Allocated) return false;
  GdkWindow* gw = gtk_widget_get_window(nw->Area);
  if (gw == nullptr || !GDK_IS_X11_WINDOW(gw) || !gdk_window_is_viewable(gw)) return false;
  const int gs = gtk::gdkScale(nw->Area);
  // A picture of another size belongs to a paint still to come.
  if (gtk_widget_get_allocated_width(nw->Area) * gs != width ||
      gtk_widget_get_allocated_height(nw->Area) * gs != height) {
    return false;
  }
  // The area draws into the nearest native window that holds it, at its
  // offset there.
  int ox = 0, oy = 0;
  while (gw != nullptr && !gdk_window_has_native(gw)) {
    int x = 0, y = 0;
    gdk_window_get_position(gw, &x, &y);
    ox += x * gs;
    oy += y * gs;
    gw = gdk_window_get_parent(gw);
  }
  if (gw == nullptr) return false;
  GdkVisual* visual = gdk_window_get_visual(gw);
  guint32 red = 0, green = 0, blue = 0;
  gdk_visual_get_red_pixel_details(visual, &red, nullptr, nullptr);
  gdk_visual_get_green_pixel_details(visual, &green, nullptr, nullptr);
  gdk_visual_get_blue_pixel_details(visual, &blue, nullptr, nullptr);
  const int depth = gdk_visual_get_depth(visual);
  // Only a true-colour window takes the picture's bytes as they are.
  if (red != 0xFF0000 || green != 0xFF00 || blue != 0xFF || (depth != 24 && depth != 32)) {
    return false;
  }
  GdkDisplay* display = gdk_window_get_display(gw);
  const ::Window xid = GDK_WINDOW_XID(gw);
  if (nw->Pixels == nullptr) {
    nw->Pixels = new gtk::PixelPath;
    nw->Pixels->Xdisplay = GDK_DISPLAY_XDISPLAY(display);
    nw->Pixels->Gc = XCreateGC(nw->Pixels->Xdisplay, xid, 0, nullptr);
  }
  gtk::PixelPath& path = *nw->Pixels;
  XImage image{};
  image.width = width;
  image.height = height;
  image.format = ZPixmap;
  // Xlib reads the pixels where they are, and swaps them for a server of
  // the other byte order. (Shared memory saved no time measurably: the
  // write and the server's wake-up cost more than the copy.)
  image.data = const_cast<char*>(reinterpret_cast<const char*>(pixels));
  image.byte_order = LSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = LSBFirst;
  image.bitmap_pad = 32;
  image.depth = depth;
  image.bytes_per_line = stride;
  image.bits_per_pixel = 32;
  image.red_mask = red;
  image.green_mask = green;
  image.blue_mask = blue;
  if (XInitImage(&image) == 0) return false;
  for (size_t i = 0; i < count; ++i) {
    const Rect r{std::max(rects[i].Left, 0), std::max(rects[i].Top, 0),
                 std::min(rects[i].Right, width), std::min(rects[i].Bottom, height)};
    if (r.Left >= r.Right || r.Top >= r.Bottom) continue;
    const auto w = static_cast<unsigned>(r.Right - r.Left),
               hgt = static_cast<unsigned>(r.Bottom - r.Top);
    XPutImage(path.Xdisplay, xid, path.Gc, &image, r.Left, r.Top, ox + r.Left, oy + r.Top, w, hgt);
  }
  XFlush(path.Xdisplay);
  return true;
}

}  // namespace velton::platform

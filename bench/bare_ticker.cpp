// The yardstick for the turning record's CPU: the least that any GTK
// program pays for the same 16 ms repaint on this machine. A window of the
// music window's opening size whose only work is a 16 ms GLib timeout
// that puts one square of the given side on it with XPutImage and flushes,
// as the record's tick does, with no picture work at all.
// Usage: bare_ticker SIDE (device pixels; 0 keeps the timer and puts nothing)
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <vector>

namespace {

struct ticker {
  GtkWidget* Area = nullptr;
  GC Gc = nullptr;
  int Side = 0;
  std::vector<uint32_t> Pixels;
  uint32_t Frame = 0;
};

gboolean tick(gpointer data) {
  auto& t = *static_cast<ticker*>(data);
  GdkWindow* gw = gtk_widget_get_window(t.Area);
  if (t.Side <= 0 || gw == nullptr || !gdk_window_is_viewable(gw)) return G_SOURCE_CONTINUE;
  Display* display = GDK_WINDOW_XDISPLAY(gw);
  const ::Window xid = GDK_WINDOW_XID(gw);
  if (t.Gc == nullptr) t.Gc = XCreateGC(display, xid, 0, nullptr);
  // One pixel a frame changes, so the server always has something new.
  t.Pixels[(t.Frame++ % t.Side) * (t.Side + 1)] ^= 0x00FFFFFF;
  XImage image{};
  image.width = image.height = t.Side;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(t.Pixels.data());
  image.byte_order = LSBFirst;
  image.bitmap_unit = image.bitmap_pad = image.bits_per_pixel = 32;
  image.bitmap_bit_order = LSBFirst;
  image.depth = 24;
  image.bytes_per_line = t.Side * 4;
  image.red_mask = 0xFF0000;
  image.green_mask = 0xFF00;
  image.blue_mask = 0xFF;
  if (XInitImage(&image) == 0) return G_SOURCE_CONTINUE;
  XPutImage(display, xid, t.Gc, &image, 0, 0, 40, 100, t.Side, t.Side);
  XFlush(display);
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  ticker t;
  t.Side = argc > 1 ? std::atoi(argv[1]) : 0;
  if (t.Side < 0 || t.Side > 1000) return 2;
  t.Pixels.assign(static_cast<size_t>(t.Side) * t.Side, 0xFF202830);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  t.Area = gtk_drawing_area_new();
  gtk_container_add(GTK_CONTAINER(window), t.Area);
  gtk_window_set_default_size(GTK_WINDOW(window), 1000, 600);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  g_timeout_add(16, tick, &t);
  gtk_main();
  return 0;
}

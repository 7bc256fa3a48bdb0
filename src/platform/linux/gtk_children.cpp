// Child windows: drawing areas in the parent's fixed container, over its main
// area. Each has its own native X11 window, as child windows have their own
// HWND on Windows: the engine needs one to draw video into, and an overlay
// needs one to stay visible above the video.
#include <cairo-xlib.h>
#include <gdk/gdkx.h>

#include <algorithm>

#include "platform/linux/gtk_state.h"
#include "platform/window.h"
#include "render/painter.h"

namespace velton::platform {

namespace gtk {

NativeChild* findChild(WindowHandle h) {
  auto& cs = state().Children;
  const auto it = cs.find(h);
  return it == cs.end() ? nullptr : it->second;
}

namespace {

// Children go with their parent's widgets; their records go with them.
void onChildDestroy(GtkWidget*, gpointer data) {
  auto& cs = state().Children;
  const auto it = cs.find(handleOf(data));
  if (it == cs.end()) return;
  delete it->second;
  cs.erase(it);
}

gboolean onVideoDraw(GtkWidget*, cairo_t* cr, gpointer) {
  // Black wherever the engine's own window does not cover the host.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  return TRUE;
}

// GDK hands the pointer's moves over a native child to that child, and the
// host's presses fall through to the window below while its moves would be
// lost: the host passes them on to its window at the same spot of the area,
// and shows there the cursor the window asks for (none over a fullscreen
// picture without controls).
gboolean onHostMotion(GtkWidget* w, GdkEventMotion* ev, gpointer data) {
  const WindowHandle h = handleOf(data);
  NativeChild* c = findChild(h);
  NativeWindow* nw = c != nullptr ? find(c->Parent) : nullptr;
  if (nw == nullptr) return FALSE;
  const WindowHandle parent = c->Parent;
  int x = 0, y = 0;
  gtk_widget_translate_coordinates(w, nw->Area, 0, 0, &x, &y);
  Event e;
  e.type = EventType::MouseMove;
  e.point = windowPoint(nw->Area, x + ev->x, y + ev->y);
  deliver(parent, e);
  if ((ev->state & kAnyButton) != 0 || find(parent) == nullptr) return TRUE;
  Event q;
  q.type = EventType::SetCursor;
  q.point = e.point;
  const char* name = pointerCursorName(deliver(parent, q));
  if ((c = findChild(h)) != nullptr) showCursor(w, c->Cursor, name);
  return TRUE;
}

// What GTK draws for a native child window never reaches that X window
// (measured under Xvfb: an overlay shown above the video kept the pixels it
// was mapped over). An overlay therefore draws straight onto its own X
// window, the one stacked above the video host, whenever GTK asks it to.
gboolean onOverlayDraw(GtkWidget* w, cairo_t*, gpointer data) {
  GdkWindow* gw = gtk_widget_get_window(w);
  if (gw == nullptr || !GDK_IS_X11_WINDOW(gw) || !gdk_window_is_viewable(gw)) return TRUE;
  const int gs = gdkScale(w);
  const int width = gdk_window_get_width(gw) * gs, height = gdk_window_get_height(gw) * gs;
  cairo_surface_t* surface = cairo_xlib_surface_create(
      GDK_DISPLAY_XDISPLAY(gdk_window_get_display(gw)), gdk_x11_window_get_xid(gw),
      GDK_VISUAL_XVISUAL(gdk_window_get_visual(gw)), width, height);
  // In GDK units, as GTK's own contexts are; overlays are always painted whole.
  cairo_surface_set_device_scale(surface, gs, gs);
  cairo_t* cr = cairo_create(surface);
  deliverPaint(w, cr, handleOf(data), Rect{0, 0, width, height});
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return TRUE;
}

// Asked before the move is delivered, in the order Windows asks; lets the
// move handler that follows run too.
gboolean onOverlayCursor(GtkWidget* w, GdkEventMotion* ev, gpointer data) {
  if ((ev->state & kAnyButton) != 0) return FALSE;
  const WindowHandle h = handleOf(data);
  Event e;
  e.type = EventType::SetCursor;
  e.point = windowPoint(w, ev->x, ev->y);
  const char* name = pointerCursorName(deliver(h, e));
  if (NativeChild* c = findChild(h)) showCursor(w, c->Cursor, name);
  return FALSE;
}

// The wheel belongs to the top-level window, as it does on Windows: a turn
// over an overlay reaches the parent at the same spot of its area.
gboolean onOverlayScroll(GtkWidget* w, GdkEventScroll* ev, gpointer data) {
  NativeChild* c = findChild(handleOf(data));
  NativeWindow* nw = c != nullptr ? find(c->Parent) : nullptr;
  if (nw == nullptr) return FALSE;
  const int delta = wheelDelta(ev);
  if (delta == 0) return ev->direction == GDK_SCROLL_SMOOTH;
  int x = 0, y = 0;
  gtk_widget_translate_coordinates(w, nw->Area, static_cast<int>(ev->x), static_cast<int>(ev->y),
                                   &x, &y);
  Event e;
  e.type = EventType::Wheel;
  e.wheelDelta = delta;
  e.point = windowPoint(nw->Area, x, y);
  deliver(c->Parent, e);
  return TRUE;
}

}  // namespace

}  // namespace gtk

WindowHandle CreateChildWindow(WindowHandle parent, ChildKind kind) {
  gtk::NativeWindow* nw = gtk::find(parent);
  if (nw == nullptr) return 0;
  auto& s = gtk::state();
  auto* c = new gtk::NativeChild;
  c->Handle = s.NextHandle++;
  c->Parent = parent;
  c->Kind = kind;
  c->Widget = gtk_drawing_area_new();
  gtk_widget_set_size_request(c->Widget, 1, 1);
  gtk_fixed_put(GTK_FIXED(nw->Fixed), c->Widget, 0, 0);
  s.Children[c->Handle] = c;

  const gpointer t = gtk::tag(c->Handle);
  g_signal_connect(c->Widget, "destroy", G_CALLBACK(gtk::onChildDestroy), t);
  if (kind == ChildKind::Visualizer) {
    // Painted like an overlay; the pointer is handled as over the video host.
    g_signal_connect(c->Widget, "draw", G_CALLBACK(gtk::onOverlayDraw), t);
    gtk_widget_add_events(c->Widget, GDK_POINTER_MOTION_MASK);
    g_signal_connect(c->Widget, "motion-notify-event", G_CALLBACK(gtk::onHostMotion), t);
  } else if (kind == ChildKind::VideoHost) {
    g_signal_connect(c->Widget, "draw", G_CALLBACK(gtk::onVideoDraw), nullptr);
    // Moves only: presses are left to fall through to the window's area.
    gtk_widget_add_events(c->Widget, GDK_POINTER_MOTION_MASK);
    g_signal_connect(c->Widget, "motion-notify-event", G_CALLBACK(gtk::onHostMotion), t);
  } else {
    g_signal_connect(c->Widget, "draw", G_CALLBACK(gtk::onOverlayDraw), t);
    gtk_widget_add_events(c->Widget, GDK_SCROLL_MASK);
    g_signal_connect(c->Widget, "motion-notify-event", G_CALLBACK(gtk::onOverlayCursor), t);
    gtk::connectPointer(c->Widget, c->Handle);
    g_signal_connect(c->Widget, "scroll-event", G_CALLBACK(gtk::onOverlayScroll), t);
  }

  // The engine asks for the video host's id when the player is made, which
  // may be long before the host is first shown: the native window is made now.
  gtk_widget_realize(c->Widget);
  GdkWindow* gw = gtk_widget_get_window(c->Widget);
  if (gw != nullptr) {
    gdk_window_ensure_native(gw);
    // Presses and the wheel fall through to the window's area below, where
    // the application hit-tests them.
    if (kind == ChildKind::Visualizer) gdk_window_set_pass_through(gw, TRUE);
    if (kind == ChildKind::VideoHost) {
      // The server fills exposed parts at once, before any draw handler runs.
      G_GNUC_BEGIN_IGNORE_DEPRECATIONS
      const GdkRGBA black{0, 0, 0, 1};
      gdk_window_set_background_rgba(gw, &black);
      G_GNUC_END_IGNORE_DEPRECATIONS
      // The host takes no input: presses and moves over the video go to the
      // main area below, where the application hit-tests them.
      gdk_window_set_pass_through(gw, TRUE);
    }
  }
  return c->Handle;
}

void MoveChildWindow(WindowHandle child, Rect r) {
  gtk::NativeChild* c = gtk::findChild(child);
  gtk::NativeWindow* nw = c != nullptr ? gtk::find(c->Parent) : nullptr;
  if (nw == nullptr) return;
  const int gs = gtk::gdkScale(c->Widget);
  gtk_fixed_move(GTK_FIXED(nw->Fixed), c->Widget, r.Left / gs, r.Top / gs);
  gtk_widget_set_size_request(c->Widget, std::max(1, (r.Right - r.Left) / gs),
                              std::max(1, (r.Bottom - r.Top) / gs));
}

// GTK would paint the child on the toplevel's frame clock, whose ticks beat
// against the worker's own frame timer and drop a frame whenever two frames
// fall between two ticks; the child is painted straight onto its own X
// window instead, as an expose does. The paint runs from the main loop once
// pending input is handled, never inside the caller: a paint inside a batch
// of posted work lets the next frame's notice join the same batch, and the
// batch would then paint frame after frame while input waited.
void PaintChildNow(WindowHandle child) {
  gtk::NativeChild* c = gtk::findChild(child);
  if (c == nullptr || c->PaintQueued) return;
  c->PaintQueued = true;
  g_idle_add_full(
      G_PRIORITY_HIGH_IDLE + 10,
      [](gpointer data) -> gboolean {
        const WindowHandle h = gtk::handleOf(data);
        gtk::NativeChild* c = gtk::findChild(h);
        if (c == nullptr) return G_SOURCE_REMOVE;
        c->PaintQueued = false;
        GdkWindow* gw = gtk_widget_get_window(c->Widget);
        if (gw == nullptr || !gdk_window_is_viewable(gw)) {
          gtk_widget_queue_draw(c->Widget);
        } else {
          gtk::onOverlayDraw(c->Widget, nullptr, data);
        }
        return G_SOURCE_REMOVE;
      },
      gtk::tag(child), nullptr);
}

void DestroyChildWindow(WindowHandle child) {
  // Its record goes in the destroy handler.
  if (gtk::NativeChild* c = gtk::findChild(child)) gtk_widget_destroy(c->Widget);
}

void ShowChildWindow(WindowHandle child, bool show) {
  if (gtk::NativeChild* c = gtk::findChild(child)) gtk_widget_set_visible(c->Widget, show);
}

void RaiseChildWindow(WindowHandle child) {
  gtk::NativeChild* c = gtk::findChild(child);
  if (c == nullptr) return;
  if (GdkWindow* gw = gtk_widget_get_window(c->Widget)) gdk_window_raise(gw);
}

uintptr_t NativeVideoID(WindowHandle child) {
  gtk::NativeChild* c = gtk::findChild(child);
  if (c == nullptr || c->Kind != ChildKind::VideoHost) return 0;
  GdkWindow* gw = gtk_widget_get_window(c->Widget);
  if (gw == nullptr || !GDK_IS_X11_WINDOW(gw)) return 0;
  return static_cast<uintptr_t>(gdk_x11_window_get_xid(gw));
}

}  // namespace velton::platform

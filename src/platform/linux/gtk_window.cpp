// Undecorated GTK windows, each filled by one drawing area that the
// application paints entirely.
#include <cmath>
#include <set>

#include "platform/keys.h"
#include "platform/linux/gtk_state.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "render/painter.h"

namespace velton::platform {

namespace gtk {

int gdkScale(GtkWidget* w) {
  const int s = w != nullptr ? gtk_widget_get_scale_factor(w) : 1;
  return s > 0 ? s : 1;
}

double unitScale(GtkWidget* w) {
  GdkScreen* screen = w != nullptr ? gtk_widget_get_screen(w) : gdk_screen_get_default();
  double dpi = screen != nullptr ? gdk_screen_get_resolution(screen) : -1;
  if (dpi <= 0) dpi = 96;
  return gdkScale(w) * dpi / 96.0;
}

namespace {

std::map<WindowHandle, std::set<guint16>>& heldKeys();

gboolean onDraw(GtkWidget* area, cairo_t* cr, gpointer data) {
  const auto h = static_cast<WindowHandle>(reinterpret_cast<uintptr_t>(data));
  const int gs = gdkScale(area);
  // The painter works in device pixels; GDK hands a context in its own units.
  cairo_scale(cr, 1.0 / gs, 1.0 / gs);
  Painter p;
  p.Backend = cr;
  p.S = unitScale(area);
  p.Width = gtk_widget_get_allocated_width(area) * gs;
  p.Height = gtk_widget_get_allocated_height(area) * gs;
  Event e;
  e.type = EventType::Paint;
  e.painter = &p;
  deliver(h, e);
  return TRUE;
}

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
  Event e;
  e.type = EventType::Close;
  deliver(static_cast<WindowHandle>(reinterpret_cast<uintptr_t>(data)), e);
  return TRUE;  // the application destroys the window when it is ready to
}

void onDestroy(GtkWidget*, gpointer data) {
  const auto h = static_cast<WindowHandle>(reinterpret_cast<uintptr_t>(data));
  NativeWindow* nw = find(h);
  if (nw == nullptr) return;
  for (auto& [id, source] : nw->Timers)
    g_source_remove(source);
  nw->Timers.clear();
  state().Windows.erase(h);
  heldKeys().erase(h);
  Event e;
  e.type = EventType::Destroy;
  deliver(h, e);
  delete nw;
}

void onSizeAllocate(GtkWidget* area, GdkRectangle* alloc, gpointer data) {
  Event e;
  e.type = EventType::Size;
  e.width = alloc->width * gdkScale(area);
  e.height = alloc->height * gdkScale(area);
  deliver(static_cast<WindowHandle>(reinterpret_cast<uintptr_t>(data)), e);
}

struct TimerTag {
  WindowHandle Handle;
  int ID;
};

gboolean onTimer(gpointer data) {
  const auto* tag = static_cast<TimerTag*>(data);
  Event e;
  e.type = EventType::Timer;
  e.timerID = tag->ID;
  deliver(tag->Handle, e);
  return G_SOURCE_CONTINUE;
}

gboolean onAppStart(gpointer data) {
  Event e;
  e.type = EventType::AppStart;
  deliver(static_cast<WindowHandle>(reinterpret_cast<uintptr_t>(data)), e);
  return G_SOURCE_REMOVE;
}

gpointer tag(WindowHandle h) {
  return reinterpret_cast<gpointer>(static_cast<uintptr_t>(h));
}

WindowHandle handleOf(gpointer data) {
  return static_cast<WindowHandle>(reinterpret_cast<uintptr_t>(data));
}

// GDK reports positions in its own units; the application works in window
// units, as it would after dividing by the DPI scale on Windows.
PointF windowPoint(GtkWidget* w, double x, double y) {
  const double f = gdkScale(w) / unitScale(w);
  return PointF{x * f, y * f};
}

// GDK has no auto-repeat flag: a press of a key already down is a repeat.
std::map<WindowHandle, std::set<guint16>>& heldKeys() {
  static std::map<WindowHandle, std::set<guint16>> held;
  return held;
}

uint32_t virtualKey(const GdkEventKey* ev) {
  uint32_t vk = VirtualKeyFromKeyval(ev->keyval);
  if (vk != 0) return vk;
  // Shifted symbols ("!" on the 1 key) name the key by its unshifted meaning,
  // like a Windows virtual-key code does.
  guint base = 0;
  GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(ev->window));
  const auto state = static_cast<GdkModifierType>(ev->state & ~GDK_SHIFT_MASK);
  if (gdk_keymap_translate_keyboard_state(keymap, ev->hardware_keycode, state, ev->group, &base,
                                          nullptr, nullptr, nullptr)) {
    vk = VirtualKeyFromKeyval(base);
  }
  return vk;
}

gboolean onKeyPress(GtkWidget*, GdkEventKey* ev, gpointer data) {
  const WindowHandle h = handleOf(data);
  const bool repeat = !heldKeys()[h].insert(ev->hardware_keycode).second;
  const uint32_t vk = virtualKey(ev);
  if (vk == 0) return FALSE;
  Event e;
  e.type = EventType::KeyDown;
  e.key = vk;
  e.mods = ModifiersFromState(ev->state);
  e.repeat = repeat;
  deliver(h, e);
  return TRUE;
}

gboolean onKeyRelease(GtkWidget*, GdkEventKey* ev, gpointer data) {
  heldKeys()[handleOf(data)].erase(ev->hardware_keycode);
  return FALSE;
}

gboolean onFocusOut(GtkWidget*, GdkEventFocus*, gpointer data) {
  // Releases that happen elsewhere never reach us.
  heldKeys().erase(handleOf(data));
  return FALSE;
}

gboolean onMotion(GtkWidget* w, GdkEventMotion* ev, gpointer data) {
  Event e;
  e.type = EventType::MouseMove;
  e.point = windowPoint(w, ev->x, ev->y);
  deliver(handleOf(data), e);
  return TRUE;
}

gboolean onButtonPress(GtkWidget* w, GdkEventButton* ev, gpointer data) {
  if (ev->button != GDK_BUTTON_PRIMARY) return FALSE;
  Event e;
  if (ev->type == GDK_BUTTON_PRESS) {
    e.type = EventType::MouseDown;
  } else if (ev->type == GDK_2BUTTON_PRESS) {
    e.type = EventType::DoubleClick;
  } else {
    return FALSE;
  }
  e.point = windowPoint(w, ev->x, ev->y);
  deliver(handleOf(data), e);
  return TRUE;
}

gboolean onButtonRelease(GtkWidget* w, GdkEventButton* ev, gpointer data) {
  Event e;
  if (ev->button == GDK_BUTTON_PRIMARY) {
    e.type = EventType::MouseUp;
  } else if (ev->button == GDK_BUTTON_SECONDARY) {
    e.type = EventType::RightUp;
  } else {
    return FALSE;
  }
  e.point = windowPoint(w, ev->x, ev->y);
  deliver(handleOf(data), e);
  return TRUE;
}

gboolean onScroll(GtkWidget* w, GdkEventScroll* ev, gpointer data) {
  int delta = 0;
  switch (ev->direction) {
    case GDK_SCROLL_UP:
      delta = 120;
      break;
    case GDK_SCROLL_DOWN:
      delta = -120;
      break;
    case GDK_SCROLL_SMOOTH: {
      double dx = 0, dy = 0;
      gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(ev), &dx, &dy);
      // Windows counts away from the user as positive; GDK the other way.
      delta = static_cast<int>(std::lround(-dy * 120));
      break;
    }
    default:
      return FALSE;
  }
  if (delta == 0) return TRUE;
  Event e;
  e.type = EventType::Wheel;
  e.wheelDelta = delta;
  e.point = windowPoint(w, ev->x, ev->y);
  deliver(handleOf(data), e);
  return TRUE;
}

gboolean onGrabBroken(GtkWidget*, GdkEventGrabBroken*, gpointer data) {
  Event e;
  e.type = EventType::CaptureLost;
  deliver(handleOf(data), e);
  return FALSE;
}

void onDragData(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData* sel, guint, guint,
                gpointer data) {
  gchar** uris = gtk_selection_data_get_uris(sel);
  if (uris == nullptr) return;
  std::vector<std::string> list;
  for (gchar** u = uris; *u != nullptr; ++u)
    list.emplace_back(*u);
  g_strfreev(uris);
  Event e;
  e.type = EventType::DropFiles;
  e.paths = DroppedPaths(list);
  if (!e.paths.empty()) deliver(handleOf(data), e);
}

}  // namespace

}  // namespace gtk

ScreenInfo PrimaryScreen() {
  ScreenInfo info{1280, 720, 1};
  if (!gtk::ensureInit()) return info;
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (monitor == nullptr && gdk_display_get_n_monitors(display) > 0) {
    monitor = gdk_display_get_monitor(display, 0);
  }
  if (monitor == nullptr) return info;
  GdkRectangle geo;
  gdk_monitor_get_geometry(monitor, &geo);
  const int gs = std::max(1, gdk_monitor_get_scale_factor(monitor));
  GdkScreen* screen = gdk_display_get_default_screen(display);
  double dpi = screen != nullptr ? gdk_screen_get_resolution(screen) : -1;
  if (dpi <= 0) dpi = 96;
  info.Width = geo.width * gs;
  info.Height = geo.height * gs;
  info.Scale = gs * dpi / 96.0;
  return info;
}

WindowHandle CreateTopWindow(const WindowSpec& spec) {
  if (!gtk::ensureInit()) return 0;
  auto& s = gtk::state();
  auto* nw = new gtk::NativeWindow;
  nw->Handle = s.NextHandle++;
  nw->Top = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  nw->Area = gtk_drawing_area_new();
  GtkWindow* win = GTK_WINDOW(nw->Top);
  gtk_window_set_title(win, spec.Title.c_str());
  gtk_window_set_decorated(win, FALSE);
  gtk_widget_set_app_paintable(nw->Top, TRUE);
  gtk_container_add(GTK_CONTAINER(nw->Top), nw->Area);

  const int gs = gtk::gdkScale(nw->Top);
  GdkGeometry hints{};
  hints.min_width = spec.MinWidth / gs;
  hints.min_height = spec.MinHeight / gs;
  gtk_window_set_geometry_hints(win, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_default_size(win, spec.Width / gs, spec.Height / gs);
  // Placed by the program: without a window manager nothing else centres it.
  gtk_window_move(win, spec.X / gs, spec.Y / gs);

  const gpointer t = gtk::tag(nw->Handle);
  g_signal_connect(nw->Area, "draw", G_CALLBACK(gtk::onDraw), t);
  g_signal_connect(nw->Area, "size-allocate", G_CALLBACK(gtk::onSizeAllocate), t);
  g_signal_connect(nw->Top, "delete-event", G_CALLBACK(gtk::onDelete), t);
  g_signal_connect(nw->Top, "destroy", G_CALLBACK(gtk::onDestroy), t);

  gtk_widget_add_events(nw->Area, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK |
                                      GDK_BUTTON_RELEASE_MASK | GDK_SCROLL_MASK);
  g_signal_connect(nw->Top, "key-press-event", G_CALLBACK(gtk::onKeyPress), t);
  g_signal_connect(nw->Top, "key-release-event", G_CALLBACK(gtk::onKeyRelease), t);
  g_signal_connect(nw->Top, "focus-out-event", G_CALLBACK(gtk::onFocusOut), t);
  g_signal_connect(nw->Area, "motion-notify-event", G_CALLBACK(gtk::onMotion), t);
  g_signal_connect(nw->Area, "button-press-event", G_CALLBACK(gtk::onButtonPress), t);
  g_signal_connect(nw->Area, "button-release-event", G_CALLBACK(gtk::onButtonRelease), t);
  g_signal_connect(nw->Area, "scroll-event", G_CALLBACK(gtk::onScroll), t);
  g_signal_connect(nw->Area, "grab-broken-event", G_CALLBACK(gtk::onGrabBroken), t);
  static const GtkTargetEntry kUriList[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
  gtk_drag_dest_set(nw->Area, GTK_DEST_DEFAULT_ALL, kUriList, 1, GDK_ACTION_COPY);
  g_signal_connect(nw->Area, "drag-data-received", G_CALLBACK(gtk::onDragData), t);
  gtk_widget_show(nw->Area);
  s.Windows[nw->Handle] = nw;
  return nw->Handle;
}

void DestroyTopWindow(WindowHandle h) {
  if (gtk::NativeWindow* nw = gtk::find(h)) gtk_widget_destroy(nw->Top);
}

void ShowTopWindow(WindowHandle h, bool show) {
  gtk::NativeWindow* nw = gtk::find(h);
  if (nw == nullptr) return;
  if (show) {
    gtk_widget_show(nw->Top);
  } else {
    gtk_widget_hide(nw->Top);
  }
}

void PresentWindow(WindowHandle h) {
  if (gtk::NativeWindow* nw = gtk::find(h)) {
    gtk_window_deiconify(GTK_WINDOW(nw->Top));
    gtk_window_present(GTK_WINDOW(nw->Top));
  }
}

bool IsMinimized(WindowHandle h) {
  gtk::NativeWindow* nw = gtk::find(h);
  if (nw == nullptr) return false;
  GdkWindow* gw = gtk_widget_get_window(nw->Top);
  return gw != nullptr && (gdk_window_get_state(gw) & GDK_WINDOW_STATE_ICONIFIED) != 0;
}

void InvalidateWindow(WindowHandle h) {
  if (gtk::NativeWindow* nw = gtk::find(h)) gtk_widget_queue_draw(nw->Area);
}

double WindowScale(WindowHandle h) {
  gtk::NativeWindow* nw = gtk::find(h);
  return gtk::unitScale(nw != nullptr ? nw->Top : nullptr);
}

void SetWindowTimer(WindowHandle h, int id, int periodMS) {
  gtk::NativeWindow* nw = gtk::find(h);
  if (nw == nullptr) return;
  KillWindowTimer(h, id);
  auto* t = new gtk::TimerTag{h, id};
  nw->Timers[id] =
      g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(periodMS), gtk::onTimer, t,
                         [](gpointer p) { delete static_cast<gtk::TimerTag*>(p); });
}

void KillWindowTimer(WindowHandle h, int id) {
  gtk::NativeWindow* nw = gtk::find(h);
  if (nw == nullptr) return;
  const auto it = nw->Timers.find(id);
  if (it == nw->Timers.end()) return;
  g_source_remove(it->second);
  nw->Timers.erase(it);
}

void PostAppStart(WindowHandle h) {
  // Idle priority runs after the first frame is drawn, so the window is on
  // screen before engine preparation starts.
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, gtk::onAppStart, gtk::tag(h), nullptr);
}

}  // namespace velton::platform

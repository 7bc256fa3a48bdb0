// Undecorated GTK windows, each filled by one drawing area that the
// application paints entirely, with room above it for child windows.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gdk/gdkx.h>

#include "base/diagnostics.h"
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

void deliverPaint(GtkWidget* w, cairo_t* cr, WindowHandle h, Rect area) {
  const int gs = gdkScale(w);
  // The painter works in device pixels; GDK hands a context in its own units.
  cairo_save(cr);
  cairo_scale(cr, 1.0 / gs, 1.0 / gs);
  Painter p;
  p.Backend = cr;
  p.S = unitScale(w);
  p.Width = gtk_widget_get_allocated_width(w) * gs;
  p.Height = gtk_widget_get_allocated_height(w) * gs;
  Event e;
  e.type = EventType::Paint;
  e.painter = &p;
  e.area = area;
  deliver(h, e);
  cairo_restore(cr);
}

namespace {

std::map<WindowHandle, std::set<guint16>>& heldKeys();

gboolean onDraw(GtkWidget* area, cairo_t* cr, gpointer data) {
  const int gs = gdkScale(area);
  // GDK clips the context to the damaged region; its extents (in device
  // pixels) are what the window's back buffer must bring up to date.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  deliverPaint(
      area, cr, handleOf(data),
      Rect{static_cast<int32_t>(std::floor(x1 * gs)), static_cast<int32_t>(std::floor(y1 * gs)),
           static_cast<int32_t>(std::ceil(x2 * gs)), static_cast<int32_t>(std::ceil(y2 * gs))});
  return TRUE;
}

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
  Event e;
  e.type = EventType::Close;
  deliver(handleOf(data), e);
  return TRUE;  // the application destroys the window when it is ready to
}

void onDestroy(GtkWidget*, gpointer data) {
  const WindowHandle h = handleOf(data);
  NativeWindow* nw = find(h);
  if (nw == nullptr) return;
  for (auto& [id, source] : nw->Timers)
    g_source_remove(source);
  nw->Timers.clear();
  state().Windows.erase(h);
  heldKeys().erase(h);
  releasePixels(*nw);
  Event e;
  e.type = EventType::Destroy;
  deliver(h, e);
  delete nw;
}

void onSizeAllocate(GtkWidget* area, GdkRectangle* alloc, gpointer data) {
  if (NativeWindow* nw = find(handleOf(data))) nw->Allocated = true;
  Event e;
  e.type = EventType::Size;
  e.width = alloc->width * gdkScale(area);
  e.height = alloc->height * gdkScale(area);
  deliver(handleOf(data), e);
}

// Windows sends a size message when a minimised window is restored; GDK
// sends nothing when the size is the same, so the window is told here and
// brings what it shows up to date.
gboolean onWindowState(GtkWidget*, GdkEventWindowState* ev, gpointer data) {
  const bool restored = (ev->changed_mask & GDK_WINDOW_STATE_ICONIFIED) != 0 &&
                        (ev->new_window_state & GDK_WINDOW_STATE_ICONIFIED) == 0;
  NativeWindow* nw = find(handleOf(data));
  if (!restored || nw == nullptr || !nw->Allocated) return FALSE;
  const int gs = gdkScale(nw->Area);
  Event e;
  e.type = EventType::Size;
  e.width = gtk_widget_get_allocated_width(nw->Area) * gs;
  e.height = gtk_widget_get_allocated_height(nw->Area) * gs;
  deliver(handleOf(data), e);
  return FALSE;
}

void onScaleFactor(GObject* top, GParamSpec*, gpointer data) {
  Event e;
  e.type = EventType::DpiChanged;
  e.scale = unitScale(GTK_WIDGET(top));
  deliver(handleOf(data), e);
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
  deliver(handleOf(data), e);
  return G_SOURCE_REMOVE;
}

// GDK has no auto-repeat flag: a press of a key already down is a repeat.
std::map<WindowHandle, std::set<guint16>>& heldKeys() {
  static std::map<WindowHandle, std::set<guint16>> held;
  return held;
}

// What the physical key types in the group, without and with Shift.
GroupKeys groupKeys(GdkKeymap* keymap, const GdkEventKey* ev, int group) {
  const auto plain = static_cast<GdkModifierType>(ev->state & ~GDK_SHIFT_MASK);
  const auto shift = static_cast<GdkModifierType>(ev->state | GDK_SHIFT_MASK);
  guint base = 0, shifted = 0;
  if (!gdk_keymap_translate_keyboard_state(keymap, ev->hardware_keycode, plain, group, &base,
                                           nullptr, nullptr, nullptr)) {
    return GroupKeys{};
  }
  gdk_keymap_translate_keyboard_state(keymap, ev->hardware_keycode, shift, group, &shifted, nullptr,
                                      nullptr, nullptr);
  return GroupKeys{base, shifted};
}

uint32_t virtualKey(const GdkEventKey* ev) {
  // A key is named by what it types without Shift ("!" is the 1 key), like
  // a Windows virtual-key code; its shifted character settles the keys that
  // share an unshifted one. The active group comes first, then the other
  // groups the key has (the Latin layout beside a Russian one).
  GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(ev->window));
  GroupKeys groups[5];
  unsigned count = 0;
  groups[count++] = groupKeys(keymap, ev, ev->group);
  GdkKeymapKey* keys = nullptr;
  gint n = 0;
  if (gdk_keymap_get_entries_for_keycode(keymap, ev->hardware_keycode, &keys, nullptr, &n)) {
    std::set<int> seen{ev->group};
    for (gint i = 0; i < n && count < std::size(groups); ++i) {
      if (seen.insert(keys[i].group).second) groups[count++] = groupKeys(keymap, ev, keys[i].group);
    }
    g_free(keys);
  }
  if (const uint32_t vk = VirtualKeyFromGroups(groups, count); vk != 0) return vk;
  return VirtualKeyFromKeyval(ev->keyval);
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
  // A key the window has no use for goes on to GTK and the window manager.
  return deliver(h, e) != 0 ? TRUE : FALSE;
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
  e.buttonUp = (ev->state & GDK_BUTTON1_MASK) == 0;
  deliver(handleOf(data), e);
  return TRUE;
}

// GDK reports the second press of a double-click twice, as a press and then
// as the double-click queued right behind it; Windows reports it only as the
// double-click, and a press in the video area toggles playback, so the
// press is left out.
bool pressStartsDoubleClick(GdkEventButton* ev) {
  GdkEvent* next = gdk_event_peek();
  const bool doubled = next != nullptr && next->type == GDK_2BUTTON_PRESS &&
                       next->button.window == ev->window && next->button.button == ev->button;
  if (next != nullptr) gdk_event_free(next);
  return doubled;
}

gboolean onButtonPress(GtkWidget* w, GdkEventButton* ev, gpointer data) {
  if (ev->button != GDK_BUTTON_PRIMARY) return FALSE;
  Event e;
  if (ev->type == GDK_BUTTON_PRESS) {
    if (pressStartsDoubleClick(ev)) return TRUE;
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

gboolean onGrabBroken(GtkWidget*, GdkEventGrabBroken*, gpointer data) {
  Event e;
  e.type = EventType::CaptureLost;
  deliver(handleOf(data), e);
  return FALSE;
}

// A modal dialog or menu takes the pointer with a GTK grab, which breaks no
// GDK grab and sends no grab-broken event: the window learns it here, as
// Windows tells a window that loses the capture.
void onGrabNotify(GtkWidget*, gboolean wasGrabbed, gpointer data) {
  if (wasGrabbed) return;
  Event e;
  e.type = EventType::CaptureLost;
  deliver(handleOf(data), e);
}

// The frame is drawn by the application, so the application says which part
// of it lies under the pointer.
intptr_t askHitTest(WindowHandle h, PointF point) {
  Event e;
  e.type = EventType::HitTest;
  e.point = point;
  return deliver(h, e);
}

bool resizeEdge(intptr_t hit, GdkWindowEdge& edge) {
  switch (hit) {
    case kHitLeft:
      edge = GDK_WINDOW_EDGE_WEST;
      return true;
    case kHitRight:
      edge = GDK_WINDOW_EDGE_EAST;
      return true;
    case kHitTop:
      edge = GDK_WINDOW_EDGE_NORTH;
      return true;
    case kHitTopLeft:
      edge = GDK_WINDOW_EDGE_NORTH_WEST;
      return true;
    case kHitTopRight:
      edge = GDK_WINDOW_EDGE_NORTH_EAST;
      return true;
    case kHitBottom:
      edge = GDK_WINDOW_EDGE_SOUTH;
      return true;
    case kHitBottomLeft:
      edge = GDK_WINDOW_EDGE_SOUTH_WEST;
      return true;
    case kHitBottomRight:
      edge = GDK_WINDOW_EDGE_SOUTH_EAST;
      return true;
    default:
      return false;
  }
}

const char* resizeCursorName(intptr_t hit) {
  switch (hit) {
    case kHitLeft:
      return "w-resize";
    case kHitRight:
      return "e-resize";
    case kHitTop:
      return "n-resize";
    case kHitTopLeft:
      return "nw-resize";
    case kHitTopRight:
      return "ne-resize";
    case kHitBottom:
      return "s-resize";
    case kHitBottomLeft:
      return "sw-resize";
    case kHitBottomRight:
      return "se-resize";
    default:
      return nullptr;
  }
}

gboolean onAreaMotion(GtkWidget* w, GdkEventMotion* ev, gpointer data) {
  const WindowHandle h = handleOf(data);
  onMotion(w, ev, data);
  // A held button keeps the cursor it started with, as the pointer capture
  // does on Windows.
  if ((ev->state & kAnyButton) != 0) return TRUE;
  const PointF point = windowPoint(w, ev->x, ev->y);
  // Each answer may close the window.
  if (find(h) == nullptr) return TRUE;
  const intptr_t hit = askHitTest(h, point);
  const char* name = resizeCursorName(hit);
  if (name == nullptr) {
    if (find(h) == nullptr) return TRUE;
    Event e;
    e.type = EventType::SetCursor;
    e.point = point;
    name = pointerCursorName(deliver(h, e));
  }
  if (NativeWindow* nw = find(h)) showCursor(w, nw->Cursor, name);
  return TRUE;
}

gboolean onAreaButtonPress(GtkWidget* w, GdkEventButton* ev, gpointer data) {
  if (ev->button == GDK_BUTTON_PRIMARY && ev->type == GDK_BUTTON_PRESS) {
    const WindowHandle h = handleOf(data);
    const intptr_t hit = askHitTest(h, windowPoint(w, ev->x, ev->y));
    NativeWindow* nw = find(h);
    if (nw == nullptr) return TRUE;
    GtkWindow* win = GTK_WINDOW(nw->Top);
    const auto rootX = static_cast<gint>(ev->x_root), rootY = static_cast<gint>(ev->y_root);
    GdkWindowEdge edge{};
    if (hit == kHitCaption) {
      gtk_window_begin_move_drag(win, static_cast<gint>(ev->button), rootX, rootY, ev->time);
      return TRUE;
    }
    if (resizeEdge(hit, edge)) {
      gtk_window_begin_resize_drag(win, edge, static_cast<gint>(ev->button), rootX, rootY,
                                   ev->time);
      return TRUE;
    }
  }
  return onButtonPress(w, ev, data);
}

gboolean onScroll(GtkWidget* w, GdkEventScroll* ev, gpointer data) {
  const int delta = wheelDelta(ev);
  if (delta == 0) return ev->direction == GDK_SCROLL_SMOOTH;
  Event e;
  e.type = EventType::Wheel;
  e.wheelDelta = delta;
  e.point = windowPoint(w, ev->x, ev->y);
  deliver(handleOf(data), e);
  return TRUE;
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
  if (e.paths.empty()) return;
  deliver(handleOf(data), e);
}

GdkMonitor* primaryMonitor(GdkDisplay* display) {
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (monitor == nullptr && gdk_display_get_n_monitors(display) > 0) {
    monitor = gdk_display_get_monitor(display, 0);
  }
  return monitor;
}

Rect deviceRect(const GdkRectangle& r, int scale) {
  return Rect{r.x * scale, r.y * scale, (r.x + r.width) * scale, (r.y + r.height) * scale};
}

// A monitor that changes size under a fullscreen window: the window covers
// it again, and the size it gets lays its picture and overlays out anew.
void onScreenChanged(GdkScreen*, gpointer) {
  std::vector<WindowHandle> covering;
  for (const auto& [h, nw] : state().Windows) {
    if (nw->Fullscreen && !managerTakesFullscreen(nw->Top)) covering.push_back(h);
  }
  for (WindowHandle h : covering) {
    if (find(h) != nullptr) SetWindowRect(h, MonitorOf(h).Full);
  }
}

}  // namespace

bool managerTakesFullscreen(GtkWidget* top) {
  GdkScreen* screen = gtk_widget_get_screen(top);
  if (screen == nullptr || !GDK_IS_X11_SCREEN(screen)) return true;  // a compositor does
  return gdk_x11_screen_supports_net_wm_hint(
             screen, gdk_atom_intern_static_string("_NET_WM_STATE_FULLSCREEN")) != FALSE;
}

void followMonitorChanges(GdkScreen* screen) {
  static std::set<GdkScreen*> followed;
  if (screen == nullptr || !followed.insert(screen).second) return;
  g_signal_connect(screen, "size-changed", G_CALLBACK(onScreenChanged), nullptr);
  g_signal_connect(screen, "monitors-changed", G_CALLBACK(onScreenChanged), nullptr);
}

void connectPaint(GtkWidget* area, WindowHandle h) {
  g_signal_connect(area, "draw", G_CALLBACK(onDraw), tag(h));
}

void connectPointer(GtkWidget* area, WindowHandle h) {
  const gpointer t = tag(h);
  gtk_widget_add_events(area,
                        GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
  g_signal_connect(area, "motion-notify-event", G_CALLBACK(onMotion), t);
  g_signal_connect(area, "button-press-event", G_CALLBACK(onButtonPress), t);
  g_signal_connect(area, "button-release-event", G_CALLBACK(onButtonRelease), t);
  g_signal_connect(area, "grab-broken-event", G_CALLBACK(onGrabBroken), t);
  g_signal_connect(area, "grab-notify", G_CALLBACK(onGrabNotify), t);
}

int wheelDelta(GdkEventScroll* ev) {
  switch (ev->direction) {
    case GDK_SCROLL_UP:
      return 120;
    case GDK_SCROLL_DOWN:
      return -120;
    case GDK_SCROLL_SMOOTH: {
      double dx = 0, dy = 0;
      gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(ev), &dx, &dy);
      // Windows counts away from the user as positive; GDK the other way.
      return static_cast<int>(std::lround(-dy * 120));
    }
    default:
      return 0;
  }
}

void showCursor(GtkWidget* w, GdkCursor*& current, const char* name) {
  GdkWindow* gw = gtk_widget_get_window(w);
  if (gw == nullptr) return;
  GdkCursor* cursor = nullptr;
  if (name != nullptr) {
    // Cursors belong to a display and are made once; a name the theme lacks
    // is remembered as the default.
    static std::map<std::pair<GdkDisplay*, std::string>, GdkCursor*> cache;
    GdkDisplay* display = gdk_window_get_display(gw);
    const auto [it, added] = cache.try_emplace({display, name}, nullptr);
    if (added) it->second = gdk_cursor_new_from_name(display, name);
    cursor = it->second;
  }
  if (cursor == current) return;
  current = cursor;
  gdk_window_set_cursor(gw, cursor);
}

const char* pointerCursorName(intptr_t kind) {
  switch (kind) {
    case kCursorHand:
      return "pointer";
    case kCursorNone:
      return "none";
    default:
      return nullptr;
  }
}

}  // namespace gtk

ScreenInfo PrimaryScreen() {
  ScreenInfo info{1280, 720, 1};
  if (!gtk::ensureInit()) return info;
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = gtk::primaryMonitor(display);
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

MonitorInfo MonitorOf(WindowHandle h) {
  const ScreenInfo primary = PrimaryScreen();
  MonitorInfo info;
  info.Full = info.Work = Rect{0, 0, primary.Width, primary.Height};
  if (!gtk::ensureInit()) return info;
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = nullptr;
  if (gtk::NativeWindow* nw = gtk::find(h)) {
    display = gtk_widget_get_display(nw->Top);
    if (GdkWindow* gw = gtk_widget_get_window(nw->Top)) {
      monitor = gdk_display_get_monitor_at_window(display, gw);
    } else {
      // Not on screen yet: the monitor under the centre of where it will be.
      int x = 0, y = 0, w = 0, ht = 0;
      gtk_window_get_position(GTK_WINDOW(nw->Top), &x, &y);
      gtk_window_get_size(GTK_WINDOW(nw->Top), &w, &ht);
      monitor = gdk_display_get_monitor_at_point(display, x + w / 2, y + ht / 2);
    }
  }
  if (monitor == nullptr) monitor = gtk::primaryMonitor(display);
  if (monitor == nullptr) return info;
  const int gs = std::max(1, gdk_monitor_get_scale_factor(monitor));
  GdkRectangle r;
  gdk_monitor_get_geometry(monitor, &r);
  info.Full = gtk::deviceRect(r, gs);
  gdk_monitor_get_workarea(monitor, &r);
  info.Work = gtk::deviceRect(r, gs);
  return info;
}

WindowHandle CreateTopWindow(const WindowSpec& spec) {
  if (!gtk::ensureInit()) return 0;
  auto& s = gtk::state();
  auto* nw = new gtk::NativeWindow;
  nw->Handle = s.NextHandle++;
  nw->Top = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  nw->Area = gtk_drawing_area_new();
  nw->Fixed = gtk_fixed_new();
  GtkWidget* overlay = gtk_overlay_new();
  GtkWindow* win = GTK_WINDOW(nw->Top);
  gtk_window_set_title(win, spec.Title.c_str());
  gtk_window_set_decorated(win, FALSE);
  gtk_widget_set_app_paintable(nw->Top, TRUE);
  gtk_container_add(GTK_CONTAINER(overlay), nw->Area);
  gtk_overlay_add_overlay(GTK_OVERLAY(overlay), nw->Fixed);
  // Where no child window is, the pointer belongs to the area below.
  gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(overlay), nw->Fixed, TRUE);
  gtk_container_add(GTK_CONTAINER(nw->Top), overlay);

  const int gs = gtk::gdkScale(nw->Top);
  GdkGeometry hints{};
  hints.min_width = spec.MinWidth / gs;
  hints.min_height = spec.MinHeight / gs;
  gtk_window_set_geometry_hints(win, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_default_size(win, spec.Width / gs, spec.Height / gs);
  // Placed by the program: without a window manager nothing else centres it.
  gtk_window_move(win, spec.X / gs, spec.Y / gs);

  const gpointer t = gtk::tag(nw->Handle);
  gtk::connectPaint(nw->Area, nw->Handle);
  g_signal_connect(nw->Area, "size-allocate", G_CALLBACK(gtk::onSizeAllocate), t);
  g_signal_connect(nw->Top, "delete-event", G_CALLBACK(gtk::onDelete), t);
  g_signal_connect(nw->Top, "destroy", G_CALLBACK(gtk::onDestroy), t);
  g_signal_connect(nw->Top, "notify::scale-factor", G_CALLBACK(gtk::onScaleFactor), t);
  g_signal_connect(nw->Top, "window-state-event", G_CALLBACK(gtk::onWindowState), t);

  gtk_widget_add_events(nw->Area, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK |
                                      GDK_BUTTON_RELEASE_MASK | GDK_SCROLL_MASK);
  g_signal_connect(nw->Top, "key-press-event", G_CALLBACK(gtk::onKeyPress), t);
  g_signal_connect(nw->Top, "key-release-event", G_CALLBACK(gtk::onKeyRelease), t);
  g_signal_connect(nw->Top, "focus-out-event", G_CALLBACK(gtk::onFocusOut), t);
  g_signal_connect(nw->Area, "motion-notify-event", G_CALLBACK(gtk::onAreaMotion), t);
  g_signal_connect(nw->Area, "button-press-event", G_CALLBACK(gtk::onAreaButtonPress), t);
  g_signal_connect(nw->Area, "button-release-event", G_CALLBACK(gtk::onButtonRelease), t);
  g_signal_connect(nw->Area, "scroll-event", G_CALLBACK(gtk::onScroll), t);
  g_signal_connect(nw->Area, "grab-broken-event", G_CALLBACK(gtk::onGrabBroken), t);
  g_signal_connect(nw->Area, "grab-notify", G_CALLBACK(gtk::onGrabNotify), t);
  // The whole window takes drops, child windows included, as a window that
  // accepts files does on Windows.
  static const GtkTargetEntry kUriList[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
  gtk_drag_dest_set(nw->Top, GTK_DEST_DEFAULT_ALL, kUriList, 1, GDK_ACTION_COPY);
  g_signal_connect(nw->Top, "drag-data-received", G_CALLBACK(gtk::onDragData), t);
  gtk_widget_show(nw->Area);
  gtk_widget_show(nw->Fixed);
  gtk_widget_show(overlay);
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

bool IsMaximized(WindowHandle h) {
  gtk::NativeWindow* nw = gtk::find(h);
  return nw != nullptr && gtk_window_is_maximized(GTK_WINDOW(nw->Top)) != FALSE;
}

void MaximizeWindow(WindowHandle h) {
  if (gtk::NativeWindow* nw = gtk::find(h)) gtk_window_maximize(GTK_WINDOW(nw->Top));
}

void RestoreWindow(WindowHandle h) {
  if (gtk::NativeWindow* nw = gtk::find(h)) gtk_window_unmaximize(GTK_WINDOW(nw->Top));
}

void MinimizeWindow(WindowHandle h) {
  if (gtk::NativeWindow* nw = gtk::find(h)) gtk_window_iconify(GTK_WINDOW(nw->Top));
}

void InvalidateWindow(WindowHandle h) {
  if (gtk::NativeWindow* nw = gtk::find(h)) {
    gtk_widget_queue_draw(nw->Area);
  } else if (gtk::NativeChild* c = gtk::findChild(h)) {
    gtk_widget_queue_draw(c->Widget);  // the overlays paint themselves too
  }
}

void InvalidateWindowRect(WindowHandle h, Rect r) {
  GtkWidget* widget = nullptr;
  if (gtk::NativeWindow* nw = gtk::find(h)) {
    widget = nw->Area;
  } else if (gtk::NativeChild* c = gtk::findChild(h)) {
    widget = c->Widget;
  }
  if (widget == nullptr || r.Right <= r.Left || r.Bottom <= r.Top) return;
  // GDK takes its own units: grow the rectangle to whole ones.
  const int gs = gtk::gdkScale(widget);
  const int left = r.Left / gs, top = r.Top / gs;
  const int right = (r.Right + gs - 1) / gs, bottom = (r.Bottom + gs - 1) / gs;
  gtk_widget_queue_draw_area(widget, left, top, right - left, bottom - top);
}

double WindowScale(WindowHandle h) {
  gtk::NativeWindow* nw = gtk::find(h);
  return gtk::unitScale(nw != nullptr ? nw->Top : nullptr);
}

void ClientSize(WindowHandle h, int& width, int& height) {
  width = height = 0;
  gtk::NativeWindow* nw = gtk::find(h);
  if (nw == nullptr) return;
  const int gs = gtk::gdkScale(nw->Top);
  if (nw->Allocated) {
    width = gtk_widget_get_allocated_width(nw->Area) * gs;
    height = gtk_widget_get_allocated_height(nw->Area) * gs;
  } else {
    // Before the first layout the window will open at its default size.
    gtk_window_get_default_size(GTK_WINDOW(nw->Top), &width, &height);
    width = std::max(width, 0) * gs;
    height = std::max(height, 0) * gs;
  }
}

Rect WindowRect(WindowHandle h) {
  gtk::NativeWindow* nw = gtk::find(h);
  if (nw == nullptr) return Rect{};
  const int gs = gtk::gdkScale(nw->Top);
  int x = 0, y = 0, w = 0, ht = 0;
  gtk_window_get_position(GTK_WINDOW(nw->Top), &x, &y);
  gtk_window_get_size(GTK_WINDOW(nw->Top), &w, &ht);
  return Rect{x * gs, y * gs, (x + w) * gs, (y + ht) * gs};
}

void SetWindowRect(WindowHandle h, Rect r) {
  gtk::NativeWindow* nw = gtk::find(h);
  if (nw == nullptr) return;
  const int gs = gtk::gdkScale(nw->Top);
  GtkWindow* win = GTK_WINDOW(nw->Top);
  gtk_window_move(win, r.Left / gs, r.Top / gs);
  gtk_window_resize(win, std::max(1, (r.Right - r.Left) / gs),
                    std::max(1, (r.Bottom - r.Top) / gs));
}

void SetSizeLimits(WindowHandle h, int minWidth, int minHeight) {
  gtk::NativeWindow* nw = gtk::find(h);
  if (nw == nullptr) return;
  const int gs = gtk::gdkScale(nw->Top);
  GdkGeometry hints{};
  hints.min_width = minWidth / gs;
  hints.min_height = minHeight / gs;
  gtk_window_set_geometry_hints(GTK_WINDOW(nw->Top), nullptr, &hints, GDK_HINT_MIN_SIZE);
}

bool SetFullscreen(WindowHandle h, bool on, Rect monitor) {
  gtk::NativeWindow* nw = gtk::find(h);
  if (nw == nullptr) return false;
  GtkWindow* win = GTK_WINDOW(nw->Top);
  if (!on) {
    nw->Fullscreen = false;
    gtk_window_unfullscreen(win);
    return true;
  }
  if (monitor.Right <= monitor.Left || monitor.Bottom <= monitor.Top) return false;
  nw->Fullscreen = true;
  gtk::followMonitorChanges(gtk_widget_get_screen(nw->Top));
  gtk_window_fullscreen(win);
  // Without a window manager the request alone changes nothing, so the
  // monitor is covered by hand. A window manager that takes the request
  // covers it itself and keeps the window's placement for the way back,
  // which a move of our own would spoil.
  if (!gtk::managerTakesFullscreen(nw->Top)) SetWindowRect(h, monitor);
  return true;
}

bool GetWindowPlacement(WindowHandle h, WindowPlacement& placement) {
  gtk::NativeWindow* nw = gtk::find(h);
  if (nw == nullptr) return false;
  // A maximised window's normal rectangle is the window manager's to keep;
  // putting it back maximised lets the manager restore it later.
  placement.Normal = WindowRect(h);
  placement.Maximized = IsMaximized(h);
  return true;
}

bool SetWindowPlacement(WindowHandle h, const WindowPlacement& placement) {
  gtk::NativeWindow* nw = gtk::find(h);
  if (nw == nullptr) return false;
  if (placement.Maximized) {
    MaximizeWindow(h);
    return true;
  }
  if (IsMaximized(h)) RestoreWindow(h);
  SetWindowRect(h, placement.Normal);
  return true;
}

void SetFrameTheme(WindowHandle, bool) {
  // Undecorated windows: there is no frame but the one the player paints.
}

void SetKeepAbove(WindowHandle h, bool on) {
  if (gtk::NativeWindow* nw = gtk::find(h)) gtk_window_set_keep_above(GTK_WINDOW(nw->Top), on);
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

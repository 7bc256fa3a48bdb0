// Shared state of the GTK layer. Only the UI thread touches it, except for
// the wake-up flag.
#pragma once

#include <gtk/gtk.h>

#include <atomic>
#include <functional>
#include <map>
#include <vector>

#include "platform/ui_loop.h"
#include "platform/window.h"

namespace velton::platform::gtk {

// A top-level window: the drawing area fills it, and a fixed container laid
// over the area holds the child windows wherever the application puts them.
struct NativeWindow {
  WindowHandle Handle = 0;
  GtkWidget* Top = nullptr;
  GtkWidget* Area = nullptr;    // the drawing area that fills the window
  GtkWidget* Fixed = nullptr;   // the child windows' container, over the area
  bool Allocated = false;       // the area has had its first size
  bool Fullscreen = false;      // covers its monitor (SetFullscreen)
  GdkCursor* Cursor = nullptr;  // shown over the area now; owned by the cursor cache
  std::map<int, guint> Timers;
  // What ShowClientPixels keeps between calls (gtk_pixels.cpp).
  struct PixelPath* Pixels = nullptr;
};

// A child window: one drawing area in its parent's fixed container.
struct NativeChild {
  WindowHandle Handle = 0;
  WindowHandle Parent = 0;
  ChildKind Kind = ChildKind::Overlay;
  GtkWidget* Widget = nullptr;
  GdkCursor* Cursor = nullptr;
  bool PaintQueued = false;  // PaintChildNow's paint waits for the main loop
};

struct State {
  bool Initialized = false;
  EventSink Sink = nullptr;
  DispatchHandler Dispatch = nullptr;
  TerminateHandler Terminate = nullptr;
  GMainLoop* Loop = nullptr;
  bool QuitRequested = false;
  std::atomic<bool> WakePending{false};
  // Top-level and child windows draw their handles from the same counter.
  WindowHandle NextHandle = 1;
  std::map<WindowHandle, NativeWindow*> Windows;
  std::map<WindowHandle, NativeChild*> Children;
  // Ways to end the nested loops of modal dialogs and menus now running,
  // innermost last; quitting ends them so the process is not held open.
  std::vector<std::function<void()>> Modals;
};

State& state();

// Registers how to end a nested loop for as long as it runs.
struct ModalScope {
  explicit ModalScope(std::function<void()> cancel) { state().Modals.push_back(std::move(cancel)); }
  ~ModalScope() { state().Modals.pop_back(); }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
};

// gtk_dialog_run that ends when the UI loop is asked to quit.
int runDialog(GtkWidget* dialog);

NativeWindow* find(WindowHandle h);
NativeChild* findChild(WindowHandle h);
// Device pixels per GDK unit, and per window unit (adds the Xft resolution).
int gdkScale(GtkWidget* w);
double unitScale(GtkWidget* w);
intptr_t deliver(WindowHandle h, const Event& e);
// Connects to the display once; false when there is none.
bool ensureInit();

// Pieces the top-level windows and the children share.
gpointer tag(WindowHandle h);
WindowHandle handleOf(gpointer data);
// A point in GDK units relative to w, in window units.
PointF windowPoint(GtkWidget* w, double x, double y);
// Frees what ShowClientPixels made for the window.
void releasePixels(NativeWindow& nw);
// Paint events for the handle from the drawing area's "draw".
void connectPaint(GtkWidget* area, WindowHandle h);
// Delivers a Paint event for the widget drawn through cr (in GDK units): a
// painter in device pixels, and the damaged area in device pixels.
void deliverPaint(GtkWidget* w, cairo_t* cr, WindowHandle h, Rect area);
// Moves, presses, releases and lost captures of the drawing area, for the handle.
void connectPointer(GtkWidget* area, WindowHandle h);
// The wheel turn in 1/120 notches, positive away from the user; 0 for none.
int wheelDelta(GdkEventScroll* ev);
constexpr guint kAnyButton =
    GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK | GDK_BUTTON4_MASK | GDK_BUTTON5_MASK;
// Shows a named cursor (null: the default) over the widget's window,
// remembering it in current so repeats cost nothing.
void showCursor(GtkWidget* w, GdkCursor*& current, const char* name);
// Keeps fullscreen windows covering their monitor when the screen changes size.
void followMonitorChanges(GdkScreen* screen);
// Whether a window manager (or compositor) covers the monitor when asked to.
bool managerTakesFullscreen(GtkWidget* top);
// The cursor name for the answer to a SetCursor question; null for the arrow.
const char* pointerCursorName(intptr_t kind);

}  // namespace velton::platform::gtk

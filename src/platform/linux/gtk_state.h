// Shared state of the GTK layer. Only the UI thread touches it, except for
// the wake-up flag.
#pragma once

#include <gtk/gtk.h>

#include <atomic>
#include <map>

#include "platform/ui_loop.h"

namespace velton::platform::gtk {

struct NativeWindow {
  WindowHandle Handle = 0;
  GtkWidget* Top = nullptr;
  GtkWidget* Area = nullptr;  // the drawing area that fills the window
  std::map<int, guint> Timers;
};

struct State {
  bool Initialized = false;
  EventSink Sink = nullptr;
  DispatchHandler Dispatch = nullptr;
  TerminateHandler Terminate = nullptr;
  GMainLoop* Loop = nullptr;
  bool QuitRequested = false;
  std::atomic<bool> WakePending{false};
  WindowHandle NextHandle = 1;
  std::map<WindowHandle, NativeWindow*> Windows;
};

State& state();
NativeWindow* find(WindowHandle h);
// Device pixels per GDK unit, and per window unit (adds the Xft resolution).
int gdkScale(GtkWidget* w);
double unitScale(GtkWidget* w);
intptr_t deliver(WindowHandle h, const Event& e);
// Connects to the display once; false when there is none.
bool ensureInit();

}  // namespace velton::platform::gtk

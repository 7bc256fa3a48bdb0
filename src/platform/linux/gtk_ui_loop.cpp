// The UI thread is the GLib main loop on the main thread.
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include <glib-unix.h>

#include <csignal>

#include "platform/linux/gtk_state.h"

namespace velton::platform {

namespace gtk {

State& state() {
  static State s;
  return s;
}

NativeWindow* find(WindowHandle h) {
  auto& ws = state().Windows;
  const auto it = ws.find(h);
  return it == ws.end() ? nullptr : it->second;
}

intptr_t deliver(WindowHandle h, const Event& e) {
  EventSink sink = state().Sink;
  return sink != nullptr ? sink(h, e) : 0;
}

namespace {

// GDK reads GDK_GL once, while it opens the display. Set only for that
// moment, so that programs the player launches (a file manager) keep theirs.
struct GdkGLOff {
  std::optional<std::string> previous;
  GdkGLOff() {
    if (const char* v = std::getenv("GDK_GL")) previous = v;
    ::setenv("GDK_GL", "disable", 1);
  }
  ~GdkGLOff() {
    if (previous) {
      ::setenv("GDK_GL", previous->c_str(), 1);
    } else {
      ::unsetenv("GDK_GL");
    }
  }
};

}  // namespace

bool ensureInit() {
  State& s = state();
  if (s.Initialized) return true;
  {
    // Every surface is drawn with Cairo; left alone, GDK probes OpenGL while
    // it opens the display and maps Mesa and LLVM (some 55 MiB resident)
    // into a process that never uses them. The engine's video output loads
    // what it needs itself. X11 only: the engine draws video into an X window.
    GdkGLOff off;
    gdk_set_allowed_backends("x11");
    s.Initialized = gtk_init_check(nullptr, nullptr) != FALSE;
  }
  // GTK took the whole locale from the environment; numbers keep the C
  // conventions, for what the program writes and what the libraries parse.
  std::setlocale(LC_NUMERIC, "C");
  return s.Initialized;
}

namespace {

gboolean onDispatch(gpointer) {
  State& s = state();
  // Cleared before running: work queued meanwhile adds a fresh wake-up.
  s.WakePending.store(false);
  const bool more = s.Dispatch != nullptr && s.Dispatch();
  if (more) {
    // Same priority as input: pending events get their turn before the next batch.
    s.WakePending.store(true);
    return G_SOURCE_CONTINUE;
  }
  return G_SOURCE_REMOVE;
}

gboolean onTerminate(gpointer) {
  if (state().Terminate != nullptr) state().Terminate();
  return G_SOURCE_CONTINUE;
}

}  // namespace

}  // namespace gtk

using gtk::state;

Error InitUI(int& argc, char**& argv) {
  (void)argc;
  (void)argv;
  // The command line holds only paths: GTK is not given it to parse.
  if (!gtk::ensureInit()) {
    const char* display = std::getenv("DISPLAY");
    return MakeError(std::string("cannot open the display \"") + (display ? display : "") + "\"");
  }
  g_set_prgname("velton");
  g_set_application_name("VELTON Player");
  return NoError();
}

void SetEventSink(EventSink sink) {
  state().Sink = sink;
}
void SetDispatchHandler(DispatchHandler handler) {
  state().Dispatch = handler;
}

void SetTerminateHandler(TerminateHandler handler) {
  state().Terminate = handler;
  g_unix_signal_add(SIGINT, gtk::onTerminate, nullptr);
  g_unix_signal_add(SIGTERM, gtk::onTerminate, nullptr);
}

void RunUILoop() {
  auto& s = state();
  if (s.QuitRequested) return;
  s.Loop = g_main_loop_new(nullptr, FALSE);
  g_main_loop_run(s.Loop);
  g_main_loop_unref(s.Loop);
  s.Loop = nullptr;
}

void QuitUILoop() {
  auto& s = state();
  s.QuitRequested = true;
  // A message box or menu left open must not keep the process alive.
  for (auto it = s.Modals.rbegin(); it != s.Modals.rend(); ++it)
    (*it)();
  if (s.Loop != nullptr) g_main_loop_quit(s.Loop);
}

namespace gtk {

int runDialog(GtkWidget* dialog) {
  if (state().QuitRequested) return GTK_RESPONSE_DELETE_EVENT;
  ModalScope scope(
      [dialog] { gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_DELETE_EVENT); });
  return gtk_dialog_run(GTK_DIALOG(dialog));
}

}  // namespace gtk

void WakeDispatcher() {
  auto& s = state();
  if (!s.WakePending.exchange(true)) {
    g_idle_add_full(G_PRIORITY_DEFAULT, gtk::onDispatch, nullptr, nullptr);
  }
}

}  // namespace velton::platform

// The UI thread's event loop and the hand-over of work to it.
#pragma once

#include <cstdint>

#include "base/error.h"
#include "platform/event.h"

namespace velton::platform {

// Receives every window event on the UI thread; the result is the window
// procedure's answer (0 when nothing special).
using EventSink = intptr_t (*)(WindowHandle, const Event&);
// Runs queued work on the UI thread; true when more remains, so the platform
// serves other events first and calls again.
using DispatchHandler = bool (*)();
using TerminateHandler = void (*)();

// Connects to the windowing system. Fails when there is no display.
Error InitUI(int& argc, char**& argv);
void SetEventSink(EventSink sink);
void SetDispatchHandler(DispatchHandler handler);
// SIGINT and SIGTERM (or the platform's equivalent) run the handler on the UI thread.
void SetTerminateHandler(TerminateHandler handler);

// Runs until QuitUILoop.
void RunUILoop();
void QuitUILoop();

// From any thread: arrange for the dispatch handler to run on the UI thread.
void WakeDispatcher();

}  // namespace velton::platform

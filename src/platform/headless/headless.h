// The headless platform: windows are records, the UI loop is a queue of
// events that the test drives, time moves only when the test says, and
// message boxes are answered from a script. Drawing goes to Cairo image
// surfaces, so screens can be checked pixel by pixel.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/error.h"
#include "platform/media_remote.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace velton::headless {

struct WindowRecord {
  WindowHandle Handle = 0;
  WindowHandle Parent = 0;  // child windows only
  platform::ChildKind Child = platform::ChildKind::Overlay;
  platform::WindowSpec Spec;  // position and size in device pixels; children relative to the parent
  bool Maximized = false;
  Rect NormalRect;  // where a maximised window goes back to
  bool Fullscreen = false;
  bool KeepAbove = false;
  bool DarkFrame = false;
  int Raised = 0;
  bool Visible = false;
  bool Minimized = false;
  bool Destroyed = false;
  int Presented = 0;                   // times brought to the front
  int Invalidated = 0;                 // repaint requests
  std::vector<Rect> InvalidatedRects;  // partial repaint requests, device pixels
  std::vector<Rect> ShownRects;        // put on the screen outside a paint, device pixels
  double Scale = 1;
  std::map<int, int> Timers;  // id -> period in ms
};

struct MessageRecord {
  WindowHandle Owner = 0;
  std::string Text;
  platform::MessageIcon Icon = platform::MessageIcon::Error;
  platform::MessageButtons Buttons = platform::MessageButtons::OK;
};

// Forgets every window, event, message and setting.
void Reset();
void SetScreen(const platform::ScreenInfo& screen);
// The work area of the one monitor; the whole screen unless set.
void SetWorkArea(Rect work);
// Window-management calls made to fail, as a desktop may refuse them:
// reading the placement, covering the monitor, putting the placement back.
struct WindowRefusals {
  bool Placement = false, Fit = false, Restore = false;
};
void RefuseWindowCalls(const WindowRefusals& refusals);
// Resizes the window as a user would, delivering the Size event.
void ResizeWindow(WindowHandle h, int width, int height);

const WindowRecord* Find(WindowHandle h);
// Top-level windows that exist now, oldest first.
std::vector<WindowHandle> LiveWindows();

// Queues an event for a window behind everything queued.
void Post(WindowHandle h, Event e);
// Runs queued items (events and dispatcher wake-ups) in order; returns how
// many ran. RunPending stops when the queue is empty or the loop was quit.
bool RunOne();
size_t RunPending();
// Waits up to timeout for work posted from other threads, then runs it.
size_t RunUntilIdle(std::chrono::milliseconds timeout);
// The log of what ran: "dispatch" for a dispatcher batch, else "event:<type>".
std::vector<std::string> TakeTrace();
bool QuitRequested();

// Moves the clock: every timer that falls due queues its Timer event.
void AdvanceTime(std::chrono::milliseconds d);

// Paints the window into a new image and returns its pixels (0xAARRGGBB).
std::vector<uint32_t> Paint(WindowHandle h, int& width, int& height);
// Paints only the damaged rectangle into the image; the rest stays transparent.
std::vector<uint32_t> PaintArea(WindowHandle h, Rect area, int& width, int& height);

// Warnings and critical messages the drawing libraries (GLib, Cairo, Pango)
// logged since the last call; they still reach standard error too.
std::vector<std::string> TakeLibraryWarnings();

void ScriptAnswers(std::vector<platform::MessageAnswer> answers);
// Runs work once, inside the next message box, as the desktop's nested loop
// runs whatever arrives while a box waits for its answer.
void WhileMessageShown(std::function<void()> work);
std::vector<MessageRecord> Messages();

// The remote control as the application left it: whether it was started
// (and not stopped), the state it published last and how many times it
// published. SendRemote hands a command to the application's handler as a
// desktop client would; an error when the remote is not running. Reset
// forgets it all; MakeRemoteUnavailable makes the next start fail, as
// without a session bus.
bool RemoteRunning();
platform::RemoteState PublishedRemote();
int RemotePublications();
Error SendRemote(const platform::RemoteCommand& command);
void MakeRemoteUnavailable();
void ResetRemote();

}  // namespace velton::headless

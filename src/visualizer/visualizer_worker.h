// The render worker: one background task per shown visualizer that draws
// frames into two pixel surfaces owned by the host, one of which is on
// screen. The UI thread feeds it small input records without ever waiting
// (the newest input replaces an unread one); the worker draws only into the
// surface that is not in front, publishes the newest frame under a lock and
// tells the host once per frame it has not yet shown, so a slow UI drops
// frames and always shows the newest.
//
// While a track plays the worker paces itself at the chosen frame rate;
// paused or stopped it draws only when an input changes something, so a
// paused visualizer costs nothing.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "base/context.h"
#include "prefs/preferences.h"
#include "visualizer/visual_canvas.h"
#include "visualizer/visual_stream.h"
#include "visualizer/visualizer_clock.h"

namespace velton {

// What the UI thread sends: the settings, the feature stream and the
// window's playback state (its clock fields in Clock).
struct visualWorkerInput {
  VisualPreferences Config;
  std::shared_ptr<visualStream> Source;
  visualInput Clock;
  // 0 when the window is muted, else its volume / 100.
  double Volume = 0;
};

// The newest published frame.
struct visualRenderedFrame {
  int Index = -1;             // surface holding the frame; -1 before the first frame
  int Width = 0, Height = 0;  // drawn area, from the top-left of the surface
  int Mode = 0;               // mode actually drawn (Auto resolved)
  uint64_t Sequence = 0;      // grows with every publication
  std::string Status;
  double RenderMS = 0;
  bool Playing = false;
  double PositionMS = 0;
  int CatPose = 0;
  bool CatTurning = false;
  double CatTurnProgress = 0;
  // The canvas's motion phase after the frame (it also places Auto in its cycle).
  double Phase = 0;
  // The pair of surfaces Index names: 0 for the pair the worker started
  // with, then the number retarget gave.
  uint64_t Surfaces = 0;
};

// One frame period for a frame-rate setting.
std::chrono::nanoseconds visualTimerPeriod(int fps);

// The overlay's status line for a player state. ok: the stream had a frame
// at the clock position; hasSource: there is a stream at all.
std::string visualStatusText(int state, bool ok, bool hasSource, const visualStreamStatus& source);

struct visualWorker {
  std::mutex mu;  // guards front and surfaces
  visualRenderedFrame front;
  // The pair the worker draws into from now on: a pair numbered lower and
  // not named by front is never touched again and may be freed.
  uint64_t surfaces = 0;
  std::array<VisualImage, 2> images{};
  bool bgra = true;

  // The input slot: capacity one, the newest input wins.
  std::mutex slotMu;
  std::condition_variable slotCv;
  std::optional<visualWorkerInput> slot;
  bool stopping = false;  // under slotMu
  // New surfaces handed over by retarget, taken before the next frame.
  std::optional<std::array<VisualImage, 2>> nextImages;
  uint64_t nextSurfaces = 0;  // under slotMu: the last number retarget gave

  Context ctx;
  std::thread task;
  std::atomic<bool> pending{false};
  // False when the notice could not be posted: the next frame tries again.
  std::function<bool()> notify;

  // Optional art shared by every canvas of the process (the cat's poses).
  std::shared_ptr<catLibrary> catArt;
};

// Starts the task with a child of parent. notify runs on the worker's thread.
std::unique_ptr<visualWorker> newVisualWorker(const Context& parent, bool bgra,
                                              std::function<bool()> notify, VisualImage image0,
                                              VisualImage image1,
                                              std::shared_ptr<catLibrary> catArt = nullptr);

// Never blocks; an unread input is replaced.
void submit(visualWorker& w, visualWorkerInput in);
// Hands the worker a new pair of surfaces (a resize) without stopping it, so
// its motion goes on. Returns the pair's number: the old pair stays the
// caller's to keep until surfacesInUse says the worker has left it.
uint64_t retarget(visualWorker& w, VisualImage image0, VisualImage image1);
// Whether the pair numbered n may still be drawn into or shown: it is the
// pair front names, or the worker has not yet moved past it.
bool surfacesInUse(visualWorker& w, uint64_t n);
// Takes the unread input, if any (the worker's side of the slot).
std::optional<visualWorkerInput> takeInput(visualWorker& w);
// Posts the frame-ready notice unless one is outstanding.
void signal(visualWorker& w);
// The host clears this when it presents.
inline void clearPending(visualWorker& w) {
  w.pending.store(false);
}
// Cancels the task and waits for it: the surfaces are free afterwards.
void stop(visualWorker& w);
// A copy of the newest published frame.
visualRenderedFrame frontOf(visualWorker& w);

}  // namespace velton

// The live visualizer of a music window: a pass-through child window laid
// over the panel, two pixel surfaces the render worker writes, and the tick
// that feeds the worker the window's playback state and keeps a feature
// stream for the current track. Only the UI thread touches any of it; the
// worker reaches it only through a frame-ready notice on the UI queue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/event.h"
#include "render/geometry.h"
#include "visualizer/visualizer_clock.h"

namespace velton {

struct Application;
struct Painter;
struct VisualPreferences;
struct Window;
struct visualRenderedFrame;

struct VisualRuntime;
struct visualRuntimeRelease {
  void operator()(VisualRuntime* r) const;
};
using VisualRuntimeRef = std::unique_ptr<VisualRuntime, visualRuntimeRelease>;

// The smallest panel, in window units, that shows the visualizer.
inline constexpr double kVisualMinWidth = 240, kVisualMinHeight = 124;
inline bool visualPanelFits(double width, double height) {
  return width >= kVisualMinWidth && height >= kVisualMinHeight;
}

// Makes (or keeps) the child window over inner (window units) and a worker
// drawing at the size the mode asks for. False when the child or its
// surfaces cannot be made.
bool ensureVisualHost(Application& app, Window& w, Box inner);
// Stops and frees everything the window's visualizer holds.
void CloseVisualizer(Application& app, Window& w);
// Closes the visualizer when it may not run; otherwise keeps its stream and
// sends the worker the window's state.
void VisualizerTick(Application& app, Window& w, TimePoint now);

// What a window's visualizer holds: its worker, the surfaces' size and how
// many pairs of an earlier size still wait to be freed.
struct visualHostProbe {
  const void* worker = nullptr;
  int width = 0, height = 0;
  size_t retired = 0;
};
visualHostProbe VisualHostProbe(const Window& w);

// The window whose visualizer child the handle is; null for any other handle.
Window* VisualHostOwner(Application& app, WindowHandle child);
// Events of the visualizer child window.
intptr_t visualWindowProc(Application& app, Window& owner, const Event& e);

// What the child window draws over a frame in area (window units): a dark
// box when there is no frame yet, the status line and the frame-rate text.
void PresentVisualTexts(Painter& p, Box area, const visualRenderedFrame& f, double measuredFPS,
                        const VisualPreferences& cfg);

// The overlay's right-hand text: the target rate, or the measured one while
// playing, with the falling-notes and cat marks.
std::string visualRateText(int fps, bool playing, double measuredFPS, int modeSetting,
                           int drawnMode, const std::string& character);

}  // namespace velton

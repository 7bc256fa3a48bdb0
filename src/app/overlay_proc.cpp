#include "app/overlay_proc.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/fault.h"
#include "app/window_proc.h"
#include "input/pointer.h"
#include "platform/window.h"
#include "render/painter.h"
#include "render/video_screen.h"
#include "render/widgets.h"

namespace velton {

namespace {

constexpr double kBottomHeight = 150;

// Sets the owner's hits aside for the overlay's paint and puts them back
// afterwards. The owner's record holds its own buffers and cannot be copied
// whole; painting on it with an empty hit list is the same as painting a
// copy whose hits are thrown away, and it carries Hover and every other
// field as they are.
struct HitsSetAside {
  explicit HitsSetAside(Window& w) : W(w), Saved(std::exchange(w.Hits, {})) {}
  ~HitsSetAside() { W.Hits = std::move(Saved); }
  HitsSetAside(const HitsSetAside&) = delete;
  HitsSetAside& operator=(const HitsSetAside&) = delete;
  Window& W;
  std::vector<Hit> Saved;
};

void paint(Application& app, OverlayWindow& o, Window& owner, const Event& e) {
  if (e.painter == nullptr) return;
  const int cw = e.painter->Width, ch = e.painter->Height;
  if (cw <= 0 || ch <= 0 || !ensure(o.Back, cw, ch)) return;
  const double scale = owner.Scale > 0 ? owner.Scale : 1;
  // Always whole: the overlay has no dirty regions of its own.
  Painter p = painterOnBacking(o.Back, e.painter, Rect{0, 0, cw, ch}, scale);
  PaintOverlay(app, owner, o.Bottom, p, cw / scale, ch / scale);
  Finish(p);
}

}  // namespace

PointF OverlayOrigin(const Window& owner, bool bottom) {
  if (!bottom) return PointF{0, 0};
  int cw = 0, ch = 0;
  platform::ClientSize(owner.Hwnd, cw, ch);
  const double scale = owner.Scale > 0 ? owner.Scale : 1;
  // The placement rounds to whole pixels, as the layout places the child.
  const double top = static_cast<int32_t>(std::max(ch / scale - kBottomHeight, 0.0) * scale);
  return PointF{0, top / scale};
}

void PaintOverlay(Application& app, Window& owner, bool bottom, Painter& p, double width,
                  double height) {
  HitsSetAside aside(owner);
  if (bottom) {
    VideoOverlay(p, app, owner, width, height);
  } else {
    Title(p, owner, width);
  }
}

intptr_t overlayWindowProc(Application& app, WindowHandle h, const Event& e) {
  const auto it = app.Overlays.find(h);
  if (it == app.Overlays.end()) return 0;
  OverlayWindow& o = it->second;
  if (e.type == EventType::Destroy) {
    app.Overlays.erase(it);  // its back buffer goes with it
    return 0;
  }
  Window* owner = FindWindow(app, o.Owner);
  if (owner == nullptr || owner->Closing) return 0;
  // Pointer positions are the overlay's; the owner's handlers take its own.
  const PointF origin = OverlayOrigin(*owner, o.Bottom);
  const double x = e.point.X + origin.X, y = e.point.Y + origin.Y;
  switch (e.type) {
    case EventType::Paint:
      paint(app, o, *owner, e);
      return 0;
    case EventType::MouseMove:
      MouseMove(app, *owner, x, y);
      return 0;
    case EventType::MouseDown:
      MouseDown(app, *owner, x, y);
      return 0;
    case EventType::MouseUp:
      MouseUp(app, *owner, x, y);
      return 0;
    case EventType::DoubleClick:
      DoubleClick(app, *owner, x, y);
      return 0;
    case EventType::SetCursor:
      return owner->Hover.empty() ? kCursorArrow : kCursorHand;
    case EventType::Wheel:
    case EventType::RightUp:
    case EventType::CaptureLost: {
      Event forwarded = e;
      forwarded.point = PointF{x, y};
      return windowProc(app, *owner, forwarded);
    }
    default:
      return 0;
  }
}

intptr_t HandleOverlayEvent(WindowHandle h, const Event& e) {
  Application* app = App();
  if (app == nullptr) return 0;
  intptr_t result = 0;
  RunGuarded(*app, [&] { result = overlayWindowProc(*app, h, e); });
  return result;
}

}  // namespace velton

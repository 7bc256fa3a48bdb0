// The fullscreen video window's two overlay children: they paint the title
// bar and the control bar over the picture, and hand the pointer on to
// their owner, whose fullscreen hit test knows where their controls are.
#pragma once

#include <cstdint>

#include "platform/event.h"

namespace velton {

struct Application;
struct Window;

intptr_t overlayWindowProc(Application& app, WindowHandle h, const Event& e);
// The platform's entry for events of a handle that is no player window.
intptr_t HandleOverlayEvent(WindowHandle h, const Event& e);

// Where an overlay's origin lies in its owner's client area, in window units.
PointF OverlayOrigin(const Window& owner, bool bottom);

// Paints the overlay's content with the owner's state; the hits its
// controls register are dropped again, so the owner's hits stay those of
// its own last paint.
void PaintOverlay(Application& app, Window& owner, bool bottom, Painter& p, double width,
                  double height);

}  // namespace velton

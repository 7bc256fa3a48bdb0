// What the Win32 windows need of the GDI+ painter: the drawing library's
// start and end, and painters over a window's device context.
#pragma once

#include <windows.h>

#include "base/error.h"
#include "render/painter.h"

namespace velton::platform {

// Starts GDI+ once per process; an error when it cannot start.
Error StartGdiplus();
// Frees the drawing caches and shuts GDI+ down; nothing when it never started.
void StopGdiplus();

// A painter over the device context of a paint (device pixels, width x
// height); EndDCPainter must be called once, before the context is released.
Painter PainterOnDC(HDC dc, int width, int height, double scale);
void EndDCPainter(Painter& p);

}  // namespace velton::platform

// Retained back buffers and partial repaint. Each window keeps a picture of
// its whole client area; a paint copies the damaged rectangle from it, redraws
// the two music regions (cover, waveform) into it, or redraws everything.
#pragma once

#include <cstdint>

#include "render/geometry.h"
#include "render/painter.h"

namespace velton {

struct Application;
struct Window;

// PaintDirty bits.
inline constexpr uint8_t kDirtyAll = 1;
inline constexpr uint8_t kDirtyArt = 2;
inline constexpr uint8_t kDirtyWave = 4;

inline constexpr int kRecordTimer = 2;  // the turntable's 16 ms timer
inline constexpr int kRecordTimerMS = 16;

// The regions in window units: the cover grown by 3, and the waveform with
// its focus ring and the time labels under it.
Box artRegion(const Window& w);
Box waveRegion(const Window& w);
// A box in window units as device pixels, grown outwards to whole pixels.
Rect deviceRect(Box b, double scale);

// The paint handler: target is the window's own surface (device pixels,
// Width x Height the client size), damage the rectangle to bring up to date.
void Paint(Application& app, Window& w, Painter& target, Rect damage);
// Marks the bits dirty and asks the platform to repaint the box.
void invalidateBox(Window& w, uint8_t bits, Box b);
// The cheap refresh after the play position moved.
void RefreshProgress(Application& app, Window& w);
// Starts or stops the turntable timer.
void UpdateRecordTimer(Application& app, Window& w);
// Redraws the dirty music regions into the back buffer; false when a full
// paint must be done instead: a buffer could not be made, or a region
// reaches into a control it does not own (a short window puts the
// transport right under the waveform's time labels).
bool paintMusicRegions(Application& app, Window& w, uint8_t dirty);
// Whether the region of the bit meets a control other than its own.
bool regionMeetsOtherControls(const Window& w, uint8_t bit, Box region);
// Draws one region (kDirtyArt or kDirtyWave) of the music screen.
void MusicDynamic(Painter& p, Application& app, Window& w, uint8_t bit);
// Frees the window's buffers.
void CloseBuffers(Window& w);

}  // namespace velton

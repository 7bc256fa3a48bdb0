// The visualizer's software canvas: a plain 32-bit pixel image in memory,
// the additive drawing primitives every scene is made of, the cached grid
// backdrop, and the motion state (phase, beat level, band history) that the
// scenes read. No platform call anywhere: the same code draws on every
// system, and the render worker shows the memory as it is.
//
// Colours are r, g, b doubles on the 0..255 scale; `a` is an alpha
// multiplier. Everything except solidDisc and the backdrop adds light, so
// overlapping strokes brighten; bytes saturate at 255 and are stored by
// truncation. The alpha byte is written only by the backdrop.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "visualizer/vis_math.h"
#include "visualizer/visual_colour.h"
#include "visualizer/visual_frame.h"
#include "visualizer/visual_rhythm_notes.h"

namespace velton {

// A view of 4-byte pixels: pixel (x, y) starts at byte y * Stride + 4 * x.
// The canvas never owns the memory; the worker points it at one of its
// surfaces (or at the top-left part of one) before each frame.
struct VisualImage {
  uint8_t* Pix = nullptr;
  int Stride = 0;  // bytes per row, at least 4 * Width
  int Width = 0;
  int Height = 0;
};

// The top-left w x h part of an image, never larger than the image.
VisualImage visualSubImage(const VisualImage& image, int w, int h);

// The dancing cat's motion state and the falling-notes sprites are defined
// with their scenes; the canvas only keeps them between frames. An empty
// `cat` is the cat's zero state (the cat resets itself from it).
struct catChoreography;
struct catLibrary;
struct rhythmArtwork;

// The cat mode's cached stage picture, packed rows of w * 4 bytes.
struct visualCatStage {
  int w = 0;
  int h = 0;
  bool bgra = false;
  std::vector<uint8_t> pixels;
};

inline constexpr int kVisualHistoryRows = 40;
inline constexpr double kVisualSilenceRMS = 0.00003;
// A line whose major direction is longer than this is not drawn.
inline constexpr int kVisualLineMaxSteps = 3000;
inline constexpr double kVisualGlowMaxRadius = 48;
inline constexpr int kVisualGridStep = 32;

using visualBandRow = std::array<float, kVisualBands>;

// One colour byte after adding light: saturated to 0..255, then truncated.
inline uint8_t addLight(uint8_t old, double add) {
  return static_cast<uint8_t>(visClamp(old + add, 0, 255));
}
// Adds colour x a to the pixel at p, whose red byte is at p[red].
inline void addPixel(uint8_t* p, int red, double r, double g, double b, double a) {
  p[red] = addLight(p[red], r * a);
  p[1] = addLight(p[1], g * a);
  p[2 - red] = addLight(p[2 - red], b * a);
}

struct VisualCanvas {
  // Current render target and its channel order: R, G, B, A when false,
  // B, G, R, A (a native bitmap, a Cairo image surface) when true.
  VisualImage image;
  bool bgra = false;

  // The plain grid backdrop for one size and channel order, packed rows, so
  // every later frame starts with one block copy per row.
  std::vector<uint8_t> backdrop;
  bool backdropBGRA = false;
  int backdropWidth = 0;
  int backdropHeight = 0;

  // Rhythm notes for this frame (modes 11, 13 and 15), filled by the worker.
  VisualRhythmNotes notes;
  std::shared_ptr<rhythmArtwork> artwork;
  std::string catCharacter;
  // The cat's pose images, shared by every canvas of the process; without
  // them mode 11 shows the vector dancer.
  std::shared_ptr<catLibrary> catArt;
  std::shared_ptr<catChoreography> cat;
  visualCatStage catStage;

  // Band levels of the last 40 analysed frames, row 0 newest, unscaled by
  // the gain; bandHistoryMS is the analysed frame that row 0 came from.
  std::array<visualBandRow, kVisualHistoryRows> bandHistory{};
  double bandHistoryMS = 0;
  // Grows with time, faster when loud; stands still in silence.
  double phase = 0;
  // Beat strength, decaying over time.
  double beatLevel = 0;

  // Additive plot of one pixel; outside the image nothing happens.
  void pixel(int x, int y, double r, double g, double b, double a) {
    if (x < 0 || y < 0 || x >= image.Width || y >= image.Height) return;
    addPixel(image.Pix + static_cast<size_t>(y) * image.Stride + 4 * static_cast<size_t>(x),
             bgra ? 2 : 0, r, g, b, a);
  }
  void pixel(int x, int y, visualRGB c, double a) { pixel(x, y, c.r, c.g, c.b, a); }

  // One additive point at a sub-pixel position, split bilinearly over the
  // four pixels around it.
  void dot(double x, double y, double r, double g, double b, double a);
  void dot(double x, double y, visualRGB c, double a) { dot(x, y, c.r, c.g, c.b, a); }

  // Anti-aliased line as a row of dots one pixel apart along the major
  // direction, both ends included.
  void line(double x0, double y0, double x1, double y1, double r, double g, double b, double a);
  void line(double x0, double y0, double x1, double y1, visualRGB c, double a) {
    line(x0, y0, x1, y1, c.r, c.g, c.b, a);
  }

  // Soft round light falling off as (1 - distance / radius)^2; the radius
  // is kept within 1..48.
  void glow(double x, double y, double radius, double r, double g, double b, double a);
  void glow(double x, double y, double radius, visualRGB c, double a) {
    glow(x, y, radius, c.r, c.g, c.b, a);
  }

  // Additive filled rectangle over whole pixels.
  void rect(double x, double y, double w, double h, double r, double g, double b, double a);
  void rect(double x, double y, double w, double h, visualRGB c, double a) {
    rect(x, y, w, h, c.r, c.g, c.b, a);
  }

  // Additive circle outline as a closed polygon of 36..260 lines.
  void ring(double x, double y, double radius, double r, double g, double b, double a);
  void ring(double x, double y, double radius, visualRGB c, double a) {
    ring(x, y, radius, c.r, c.g, c.b, a);
  }

  // Opaque anti-aliased disc: the one primitive that covers instead of adds.
  void solidDisc(double x, double y, double radius, double r, double g, double b);

  // The dark navy field with its faint 32-pixel grid, made once per size and
  // channel order and copied in afterwards.
  void background();

  // Advances the motion state by one rendered frame and resolves Auto (13)
  // and out-of-range modes to the mode to draw. frame is the looked-up
  // (possibly blended) frame; analysedMS is the MS of the analysed frame of
  // the stream that the lookup came from. The band history moves on only
  // when analysedMS changes, so it scrolls at the analysis rate whatever the
  // frame rate (a blended frame carries a new MS on every render).
  int advanceVisualMode(int mode, bool reduced, double dt, const VisualFrame& frame,
                        double analysedMS);

  // Draws one frame of a resolved mode into image. gain is the intensity
  // setting / 100; frame is already scaled by the playback volume.
  void renderVisualMode(int mode, bool reduced, double dt, double gain, const VisualFrame& frame);
};

}  // namespace velton

// The turntable shown in the cover box while a track without cover art
// plays: five layer images (deck, disc, highlight, label, tone arm)
// assembled in a composite kept per window at the box's device size. What
// a turn leaves as it is (the deck, the grooves of a round disc, the
// highlight, the arm at rest) is drawn once per size and theme, so that a
// 16 ms tick turns only the label and the disc's marks, in memory, and
// copies one opaque block into the back buffer. A disc that looks different
// almost everywhere once turned is drawn turned whole with the painter.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/image.h"
#include "render/painter.h"
#include "render/record_motion.h"
#include "render/record_spin.h"

namespace velton {

struct Application;
struct Window;

inline constexpr int kTurntableLayers = 5;
// In drawing order.
inline constexpr const char* kTurntableLayerNames[kTurntableLayers] = {
    "base", "record_disc", "record_highlight", "record_label", "tonearm"};
// The arm turns about this point of the box (fractions of its width and height).
inline constexpr double kArmPivotX = 0.82, kArmPivotY = 0.236;

// The finished picture and the layers pre-scaled to its size.
struct recordComposite {
  paintBacking Surface;
  // The layers at the composite's size, as pixels and as pictures for the painter.
  std::array<paintBacking, kTurntableLayers> Scaled;
  std::array<platform::BitmapRef, kTurntableLayers> Layers;
  // Where each layer can draw anything at all (device pixels, turns
  // included), so that a tick touches no pixel a layer leaves transparent.
  std::array<Rect, kTurntableLayers> Reach;
  // What a turn leaves as it is, drawn once over the panel colour Panel:
  // the deck alone (Under, beneath the disc's marks when they are drawn
  // again), with the disc at rest and the highlight (Bare), and with the
  // arm at rest too (Still).
  paintBacking Under, Bare, Still;
  uint32_t Panel = 0;
  // Where the disc looks different once turned; a disc that does so almost
  // everywhere is turned whole, as are the other layers then.
  turningCells DiscCells;
  bool DiscTurnsWhole = true;
  // How far the label reaches from the middle; where the arm can draw at rest.
  double LabelRadius = 0;
  Rect ArmInk;
  // What the last tick drew over the still picture, what it changed (that
  // put back as well), and whether the composite holds the still picture at
  // all yet.
  std::vector<Rect> Touched, Changed;
  bool Primed = false;
  bool TouchedInBack = false;  // the last tick drew in the back picture, not the surface
  // Where the last region repaint left the composite in the window's back
  // picture (device pixels) and the box and scale it drew it for, so that a
  // tick can turn the record there in place; a full paint clears InBack, as
  // it may draw over the box afterwards.
  int BackX = 0, BackY = 0;
  Box Local;
  double Scale = 1;
  bool InBack = false;
  bool ToldInPlace = false;  // the diagnostic line is written once per size
  int Width = 0, Height = 0;
};

// Ready for width x height device pixels: true at once when it already is;
// otherwise rebuilt, and false (nothing kept) when a layer is missing or a
// surface cannot be made.
bool ensure(recordComposite& c, int width, int height);
void close(recordComposite& c);

// The folder of the layer files beside the executable; empty without an application.
std::string TurntableFolder();
// The layer "<folder>/<name>.png", read once per process (a miss too).
const platform::Bitmap* turntableImage(const std::string& name);
// Every layer file is there and readable.
bool turntableAvailable();

// Draws the turntable in the box through the window's composite; false when
// any layer was not drawn, so that the caller draws the placeholder.
bool Turntable(Painter& p, Window& w, Box b);
// The same straight onto the painter, without the composite.
bool turntableLayers(Painter& p, const Window& w, Box b);

// The turntable timer's tick at now, while the turntable shows and plays:
// turns the record, in the window's back picture where the last region
// repaint left it, showing only the pixels that changed; otherwise through a
// repaint of the art region. When it may not turn, puts the arm at rest.
void TurntableTick(Application& app, Window& w, recordMotion::TimePoint now);
// Whether the turntable animates now (the timer's condition).
bool turntableActive(const Application& app, const Window& w);

}  // namespace velton

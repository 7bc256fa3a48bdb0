// Mode 15, the falling notes: the rhythm chart drawn as a rhythm game that
// plays itself. Four neon lanes run in perspective to a hit line at 77 % of
// the height; notes slide down them for 1.65 s and burst in light and debris
// on the line. To stay cheap at 60 frames per second the stage and every
// soft shape are made once per canvas size (the artwork), and a frame only
// copies the stage and adds sprites and short lines, in integer arithmetic.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "visualizer/visual_canvas.h"
#include "visualizer/visual_rhythm_shapes.h"

namespace velton {

// A soft shape in one lane colour, added to the canvas, never blended. Its
// bytes are in the channel order of the canvas it was made for; only the
// three colour bytes of each pixel are used.
struct rhythmSprite {
  int w = 1;
  int h = 1;
  std::vector<uint8_t> pix;

  // Adds the sprite times gain (0..2, in 1/256 steps) centred on the pixel
  // nearest (x, y); pixels outside the canvas are skipped.
  void add(VisualCanvas& c, double x, double y, double gain) const;
  // The same at a sub-pixel position, spread bilinearly over one more row
  // and column; integer arithmetic only.
  void addSmooth(VisualCanvas& c, double x, double y, double gain) const;
};

// (min(255, r k + 255 white), ...): a lane colour scaled by k and whitened.
visualRGB rhythmRGB(visualRGB c, double k, double white);

// The shader gets each pixel's offset from the sprite's centre and returns
// its colour; sizes below 2 become 1.
// Stores a shader's colour as sprite bytes: kept within 0..255, truncated.
void putRhythmRGB(uint8_t* p, bool bgra, visualRGB c);

using rhythmShader = std::function<visualRGB(double x, double y)>;
rhythmSprite makeRhythmSprite(int w, int h, bool bgra, const rhythmShader& shader);

using rhythmLaneSprites = std::array<rhythmSprite, 4>;

// Everything the mode draws that depends only on the canvas size and the
// channel order.
struct rhythmArtwork {
  int w = 0;
  int h = 0;
  bool bgra = false;
  std::vector<uint8_t> background;  // the stage, packed rows of w * 4 bytes
  double scale = 1;                 // S = max(0.45, min(w, h) / 360)
  double noteWidth = 0;             // NW = 0.104 w
  rhythmLaneSprites note, trail, halo, core, flare, floor, beam, glint;

  // Draws the stage for this artwork's size over the whole canvas, which
  // must have that size.
  void drawStage(VisualCanvas& c) const;
};

// The stage's light before its lines: lit lanes narrowing into the
// distance, their reflection on the floor below the hit line and two side
// beams, over every pixel of the canvas, alpha 255. scale is the artwork's S.
void drawRhythmStageLight(VisualCanvas& c, double scale);

// Artwork for a canvas of w x h in the given order. Pure: it touches no
// canvas, so it can be made ahead of time on any thread and handed to the
// canvas (its `artwork`) before the first frame at that size.
std::shared_ptr<rhythmArtwork> newRhythmArtwork(int w, int h, bool bgra);
// Whether art was made for the canvas's current image.
bool rhythmArtworkFits(const rhythmArtwork* art, const VisualCanvas& c);

// A line with two faint copies offset up and down by offset pixels.
void rhythmLine(VisualCanvas& c, double x0, double y0, double x1, double y1, visualRGB colour,
                double a, double offset);

}  // namespace velton

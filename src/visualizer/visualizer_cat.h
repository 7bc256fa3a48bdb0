// Mode 11, the dancing cat on its neon stage: the cached stage backdrop, the
// side meters, the shadows and impact ring, and the chosen pose drawn with
// the warp. danceCat itself is declared with the other scenes.
//
// A first frame of a character would decode six large images: the owner of
// the library reads them on a task of its own, and a render worker draws
// the vector dancer until the character is prepared. A new size builds a
// new stage in its first frame.
#pragma once

#include <string_view>

#include "visualizer/visual_canvas.h"
#include "visualizer/visualizer_cat_characters.h"
#include "visualizer/visualizer_cat_soft_sprite.h"

namespace velton {

// The stage backdrop for an image of w x h in the given channel order.
visualCatStage catBuildStage(int w, int h, bool bgra);

// The stage's light field before its lines: two slanted beams from the top
// corners and a glow in the middle. catStageLight is one pixel of it by the
// formulas; catStageField fills a stage with exactly the same bytes, fast.
struct catStageRGB {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const catStageRGB&) const = default;
};
catStageRGB catStageLight(int x, int y, int w, int h);
void catStageField(visualCatStage& s);

// Copies the stage into the image, building it first when the cached one
// was made for another size or channel order.
void catBackground(VisualCanvas& c);

// The warp onto the canvas's image.
void catSoftSprite(VisualCanvas& c, const catImage* image, const catSpriteTransform& t);

// Whether a cat frame of the canvas's character and image size can be drawn
// now without loading art or building the stage.
bool catFrameReady(const VisualCanvas& c);

// Everything a first frame would otherwise do: loads the character and all
// its mipmap chains and builds the stage. Runs on any thread; the canvas is
// not touched, so the worker installs the stage itself.
visualCatStage catPrepare(catLibrary& lib, std::string_view character, int w, int h, bool bgra);

// What a rendered frame tells about the cat: the pose shown and how far
// through a turn it is. Zero values before the first cat frame.
struct catPoseState {
  int pose = 0;
  bool turning = false;
  double turnProgress = 0;
};
catPoseState catPoseOf(const VisualCanvas& c);

// The canvas's image as the warp's target.
catPixels catPixelsOf(const VisualCanvas& c);

}  // namespace velton

// Small shapes of the rhythm scenes, shared by the falling notes and the
// dancing cat: the four lane colours and an additive ellipse outline.
#pragma once

#include "visualizer/visual_canvas.h"

namespace velton {

inline constexpr visualRGB kRhythmLaneColours[4] = {
    {10, 222, 255}, {24, 112, 255}, {166, 49, 255}, {255, 36, 193}};

// An outline through 24..140 points (three per pixel of rx), drawn as lines.
void rhythmEllipse(VisualCanvas& c, double cx, double cy, double rx, double ry, visualRGB colour,
                   double a);

}  // namespace velton

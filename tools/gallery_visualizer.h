// The visualizer's pictures for the gallery.
#pragma once

#include <memory>
#include <string>

#include "visualizer/visual_canvas.h"

namespace velton {

// Writes the visualizer pictures into folder; adds to written and returns
// the number that could not be written.
int writeVisualizerGallery(const std::string& folder, int& written);

// Draws mode into target (B, G, R, A) as the render worker would on a beat
// of the gallery's piece of music, the motion played up to it; the cat with
// catArt's images when they are given and ready.
void drawVisualizerMoment(int mode, VisualImage target,
                          std::shared_ptr<catLibrary> catArt = nullptr);

}  // namespace velton

// The visualizer's pictures for the gallery.
#pragma once

#include <string>

namespace velton {

// Writes the visualizer pictures into folder; adds to written and returns
// the number that could not be written.
int writeVisualizerGallery(const std::string& folder, int& written);

}  // namespace velton

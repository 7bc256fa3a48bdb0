// The dancing cat's images as the player reads them: from the assets folder
// through the platform's file reader and PNG decoder, so the visualizer's
// drawing code itself never calls the system.
#pragma once

#include <memory>
#include <string>

#include "visualizer/visualizer_cat_characters.h"

namespace velton {

catImageSource CatImagesFromFiles();
std::shared_ptr<catLibrary> NewCatLibrary(const std::string& assetsFolder);

}  // namespace velton

// The dancing cat's images as the player reads them: from the assets folder
// through the platform's file reader and PNG decoder, so the visualizer's
// drawing code itself never calls the system. The application owns one
// library; a background task reads a character's six pictures and builds
// their mipmaps the first time the character is needed, so no frame ever
// waits for a file.
#pragma once

#include <memory>
#include <string>

#include "visualizer/visualizer_cat_characters.h"

namespace velton {

struct Application;

catImageSource CatImagesFromFiles();
std::shared_ptr<catLibrary> NewCatLibrary(const std::string& assetsFolder);

// The application's library (ExeDir/assets), made on first use.
std::shared_ptr<catLibrary> CatArtOf(Application& app);
// Whether a visual mode setting may show the cat (Dance, and Auto).
bool visualModeUsesCat(int mode);
// Starts, once per character and run, the task that makes the character's
// art ready; cancelled with the application and waited for at shutdown.
// UI thread only.
void PrepareCatArt(Application& app, const std::string& character);

}  // namespace velton

// The dancing cat's gallery pictures (tools/gallery_cat.cpp).
#pragma once

#include <string>

namespace velton {

// Writes the pictures into out from the pose images in assets; counts the
// written ones in written and returns the number that failed.
int writeCatGallery(const std::string& out, const std::string& assets, int& written);

}  // namespace velton

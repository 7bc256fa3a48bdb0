// Decoded pictures (cover art, icon files) ready to draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velton::platform {

// A decoded picture; what it holds is the platform's. Freed with its last reference.
struct Bitmap;
using BitmapRef = std::shared_ptr<Bitmap>;

struct ImageInfo {
  int Width = 0, Height = 0;
};

// Reads only the header: the picture's size, or false when the file is not a
// picture the platform can decode.
bool ProbeImageFile(const std::string& path, ImageInfo& info);
// Decodes the whole file; null on failure.
BitmapRef DecodeImageFile(const std::string& path);
ImageInfo BitmapSize(const Bitmap& b);

}  // namespace velton::platform

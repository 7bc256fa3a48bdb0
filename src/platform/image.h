// Decoded pictures (cover art, icon files) ready to draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace velton::platform {

// A decoded picture; what it holds is the platform's. Freed with its last reference.
struct Bitmap;
using BitmapRef = std::shared_ptr<Bitmap>;

struct ImageInfo {
  int Width = 0, Height = 0;
};

// The bytes are a whole picture file, read by the caller (the platform's
// decoders would otherwise open files themselves, FIFOs and devices included).
// Looks only as far as the header: the picture's size, or false when the
// bytes are not a picture the platform can decode.
bool ProbeImage(std::string_view bytes, ImageInfo& info);
// Decodes the whole picture; null on failure.
BitmapRef DecodeImage(std::string_view bytes);
ImageInfo BitmapSize(const Bitmap& b);

}  // namespace velton::platform

// Pictures decoded by the system's imaging component (WIC): the one decoder
// behind the PNG art, cover images and icon files on Windows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace velton::platform {

enum class WicLayout {
  StraightRGBA,       // R, G, B, A with straight alpha
  PremultipliedBGRA,  // B, G, R, A with premultiplied colour, as GDI+ draws
};

struct WicPicture {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Bytes;  // rows top-down, 4 bytes a pixel, packed
};

// What the bytes hold, read from the header only: the size and whether it
// is a PNG. False when no decoder of the system takes them.
bool ProbeWic(std::string_view bytes, int& width, int& height, bool& png);

// Decodes the first frame into layout. pngOnly refuses every other kind; a
// side over maxSide is refused before any pixel memory is taken.
Result<WicPicture> DecodeWic(std::string_view bytes, WicLayout layout, bool pngOnly, int maxSide);

}  // namespace velton::platform

// Pictures from files: cover art and the optional icon images.
#pragma once

#include <string>

#include "platform/image.h"

namespace velton {

inline constexpr long long kArtFileLimit = 32LL << 20;  // bytes
inline constexpr int kArtSideLimit = 8192;              // pixels

// The picture in the file, or null when it is missing, over the size limits
// or unreadable. The size is checked before decoding, so a huge picture is
// refused without being decoded.
platform::BitmapRef loadArt(const std::string& path);

}  // namespace velton

// What kind of media a path names, decided by its extension alone.
#pragma once

#include <string_view>

namespace velton {

enum class MediaKind { Music = 0, Video = 1, Settings = 2 };

struct KindLookup {
  MediaKind Kind = MediaKind::Video;
  bool Known = false;
};

// The extension: from the last "." after the last separator of the platform,
// dot included; empty when there is none.
std::string_view PathExtension(std::string_view path);

KindLookup KindForPath(std::string_view path);

}  // namespace velton

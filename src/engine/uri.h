// Conversions between file URIs and local paths for both path conventions,
// so that each can be exercised on any build; the public ArtPath and fileURI
// pick the convention of the platform they run on.
#pragma once

#include <string>

namespace velton {

enum class PathStyle {
  Windows,  // drive letters and UNC shares, "\" between elements
  POSIX,    // one root, "/" between elements, "\" an ordinary character
};

// The platform's own convention.
constexpr PathStyle NativePathStyle() {
#ifdef _WIN32
  return PathStyle::Windows;
#else
  return PathStyle::POSIX;
#endif
}

std::string artPathFor(const std::string& uri, PathStyle style);
std::string fileURIFor(const std::string& path, PathStyle style);

// Path text with every byte outside the URI-safe set written as %XX.
std::string percentEncodePath(const std::string& path);

}  // namespace velton

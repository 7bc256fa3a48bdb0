// How the platform names files: which characters separate the elements of a
// path, whether names differ by letter case, and how a relative path becomes
// a full one.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace velton::platform {

// Windows takes "\" and "/" alike and ignores letter case. On Linux "/" alone
// separates: "\" is an ordinary character of a file name ("AC\DC.mp3" is one
// name), and names differ by letter case.
#ifdef _WIN32
inline constexpr bool kFileNamesIgnoreCase = true;
inline constexpr std::string_view kPathSeparators = "\\/";
#else
inline constexpr bool kFileNamesIgnoreCase = false;
inline constexpr std::string_view kPathSeparators = "/";
#endif

// The separator this platform writes when it joins a path.
inline constexpr char kPathSeparator = kPathSeparators.front();

// Every helper that splits or joins paths asks here, so that a name is cut in
// the same places by all of them.
constexpr bool IsPathSeparator(char c) {
  return kPathSeparators.find(c) != std::string_view::npos;
}

// The position of the last separator in the path, npos when there is none.
constexpr size_t LastPathSeparator(std::string_view path) {
  return path.find_last_of(kPathSeparators);
}

// Whether the path names its place without the current folder: "/..." on
// Linux; a drive path ("C:\..." or "C:/...") or a UNC path ("\\server\...")
// on Windows, where "\x" and "C:x" still depend on the current drive or folder.
constexpr bool IsAbsolutePath(std::string_view path) {
#ifdef _WIN32
  if (path.size() >= 3 && path[1] == ':' && IsPathSeparator(path[2])) {
    const char d = path[0];
    return (d >= 'A' && d <= 'Z') || (d >= 'a' && d <= 'z');
  }
  return path.size() >= 2 && IsPathSeparator(path[0]) && IsPathSeparator(path[1]);
#else
  return !path.empty() && path.front() == '/';
#endif
}

// The path made absolute against the current folder, without cleaning.
Result<std::string> FullPath(std::string_view path);

}  // namespace velton::platform

// How the platform names files: whether names differ by letter case, and how
// a relative path becomes a full one.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace velton::platform {

// Windows file names ignore letter case; Linux file names do not.
#ifdef _WIN32
inline constexpr bool kFileNamesIgnoreCase = true;
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr bool kFileNamesIgnoreCase = false;
inline constexpr char kPathSeparator = '/';
#endif

// The path made absolute against the current folder, without cleaning.
Result<std::string> FullPath(std::string_view path);

}  // namespace velton::platform

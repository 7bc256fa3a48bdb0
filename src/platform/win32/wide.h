// Text at the Windows system boundary: UTF-8 inside the player, UTF-16 at
// every system call, and the system's own words for its error codes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "base/error.h"

namespace velton::platform {

// Invalid UTF-8 becomes U+FFFD, so a broken name still reaches the system
// (which then finds nothing under it) rather than a shortened one.
std::wstring Wide(std::string_view text);
std::string Narrow(std::wstring_view text);

// A path for a system call: separators made "\" and, when the path is too
// long for the classic limit, the long-path form of a drive or UNC path.
std::wstring WidePath(std::string_view path);

// The system's message for an error code, without the closing line break.
std::string SystemMessage(DWORD code);
// "op path: message" for GetLastError(), as the Linux layer words errno.
Error LastError(std::string_view op, const std::string& path);

}  // namespace velton::platform

// printf-style formatting and small text helpers shared by every area.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace velton {

std::string Sprintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string VSprintf(const char* fmt, va_list args);

// ASCII-only case-insensitive comparison, for keys that are ASCII by design.
bool EqualFoldASCII(std::string_view a, std::string_view b);
std::string ToUpperASCII(std::string_view s);
std::string TrimSpace(std::string_view s);

// Joins two path parts with one separator.
std::string JoinPath(std::string_view dir, std::string_view name);
// The folder part of a path ("" when there is none).
std::string DirName(std::string_view path);

}  // namespace velton

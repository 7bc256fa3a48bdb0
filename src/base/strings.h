// printf-style formatting and small text helpers shared by every area.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace velton {

// MinGW's "printf" is the old system one; the C99 one (%zu, %lld) that the
// player formats with is GCC's "gnu_printf" there.
#ifdef _WIN32
#define VELTON_PRINTF_FORMAT(f, a) __attribute__((format(gnu_printf, f, a)))
#else
#define VELTON_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#endif

std::string Sprintf(const char* fmt, ...) VELTON_PRINTF_FORMAT(1, 2);
std::string VSprintf(const char* fmt, va_list args);

// ASCII-only case-insensitive comparison, for keys that are ASCII by design.
bool EqualFoldASCII(std::string_view a, std::string_view b);
std::string ToUpperASCII(std::string_view s);
// Without the white space at either end: every Unicode white-space character
// (ideographic and no-break spaces too), so that text made only of spaces in
// any script counts as blank. Bytes that are not UTF-8 are kept as text.
std::string TrimSpace(std::string_view s);

// Joins two path parts with one separator. Both path helpers split where the
// platform's path rules say, so "\" is part of a name on Linux.
std::string JoinPath(std::string_view dir, std::string_view name);
// The folder part of a path ("" when there is none).
std::string DirName(std::string_view path);

}  // namespace velton

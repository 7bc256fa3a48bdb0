// The identity of a file however its path is written: absolute, cleaned, and
// case-folded where the platform's file names ignore case.
#pragma once

#include <string>
#include <string_view>

namespace velton {

// Lexical cleaning: one separator between elements, "." dropped, ".." taking
// the element before it, no trailing separator except at the root.
std::string CleanPath(std::string_view path);

// The path made absolute against the current folder, letter case kept; the
// path unchanged when that fails.
std::string AbsolutePath(std::string_view path);

// The identity key: only compared and used as a map key, never opened.
std::string pathKey(std::string_view path);

// The last element of a path: after the last separator of the platform.
std::string_view FileNamePart(std::string_view path);

}  // namespace velton

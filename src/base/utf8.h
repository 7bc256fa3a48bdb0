// UTF-8 helpers. Text inside the player is UTF-8, but names from the file
// system and from other processes are bytes that may not be.
#pragma once

#include <string>
#include <string_view>

namespace velton {

bool IsValidUTF8(std::string_view s);
// The text with each invalid byte sequence replaced by U+FFFD.
std::string ValidUTF8(std::string_view s);

}  // namespace velton

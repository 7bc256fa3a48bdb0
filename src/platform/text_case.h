// Unicode case mapping, supplied by the platform's text library.
#pragma once

#include <string>
#include <string_view>

namespace velton::platform {

// Full Unicode lower-casing of UTF-8 text. Bytes that are not valid UTF-8
// are kept as they are, so any file name maps to a key.
std::string LowerText(std::string_view text);

}  // namespace velton::platform

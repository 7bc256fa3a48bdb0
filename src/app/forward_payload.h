// What a second start sends: its arguments, file names of any bytes, as one
// JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velton {

// The arguments as a JSON array of strings, in order, every byte kept:
// JSON text must be UTF-8, but a file name here is any bytes but zero.
std::string EncodeForwardPayload(const std::vector<std::string>& args);
// A JSON array of strings (null is an empty list), each restored byte for
// byte; nothing for anything else.
std::optional<std::vector<std::string>> DecodeForwardPayload(std::string_view bytes);

}  // namespace velton

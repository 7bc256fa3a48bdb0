// Atomic JSON files: the text goes to a temporary file of its own beside the
// target, is flushed to the disk and renamed over the target, so a reader
// never sees half a file, a failed write leaves the previous file as it was,
// and concurrent writers of one file never meet in the same temporary file
// (the last rename wins).
#pragma once

#include <string>

#include "base/error.h"
#include "base/json.h"

namespace velton {

// Encodes with two-space indentation, one key per line, keys in insertion
// order, numbers in their shortest exact form (1 for 1.0) and no trailing
// line break. Fails on numbers JSON cannot hold (NaN, infinities).
Result<std::string> EncodeJSON(const Json& value);

Error WriteJSON(const std::string& path, const Json& value);

}  // namespace velton

// The JSON document type used across the player: objects keep their keys in
// insertion order, so records encode in declaration order.
#pragma once

#include <nlohmann/json.hpp>

namespace velton {

using Json = nlohmann::ordered_json;

}  // namespace velton

// SHA-256, supplied by the platform's crypto library.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velton::platform {

std::array<uint8_t, 32> Sha256(std::string_view bytes);

}  // namespace velton::platform

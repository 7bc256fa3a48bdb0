// SHA-256, supplied by the platform's crypto library.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velton::platform {

std::array<uint8_t, 32> Sha256(std::string_view bytes);

// SHA-256 of data that arrives in blocks, for files too large to hold.
struct Sha256Hasher {
  Sha256Hasher();
  ~Sha256Hasher();
  Sha256Hasher(const Sha256Hasher&) = delete;
  Sha256Hasher& operator=(const Sha256Hasher&) = delete;

  void Add(std::string_view bytes);
  // The digest of everything added; the hasher is spent afterwards.
  std::array<uint8_t, 32> Sum();

  void* native = nullptr;
};

}  // namespace velton::platform

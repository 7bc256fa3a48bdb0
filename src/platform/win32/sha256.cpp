/*
 * Computes SHA-256 digests with the system's CNG provider, either in one call or piece by piece
 * through a hasher object. Both ways share one path: newHash opens the provider and a hash on it,
 * addBytes feeds it, and finish reads the digest and frees the state. A null state means that the
 * provider could not start or that the sum was already taken; input to it is dropped and the
 * digest is 32 zero bytes.
 */
#include <windows.h>
// after windows.h, which it needs
#include <bcrypt.h>

#include <algorithm>

#include "platform/sha256.h"
#include "platform/win32/wide.h"

namespace velton::platform {

namespace {

// A hash object over the system's SHA-256 provider, which it owns.
struct hashState {
  BCRYPT_ALG_HANDLE alg = nullptr;
  BCRYPT_HASH_HANDLE hash = nullptr;
};

// Destroys the hash before closing its provider, and skips a handle that is still null, so newHash
// can pass in a half-built state.
void release(hashState* s) {
  if (s == nullptr) return;
  if (s->hash != nullptr) ::BCryptDestroyHash(s->hash);
  if (s->alg != nullptr) ::BCryptCloseAlgorithmProvider(s->alg, 0);
  delete s;
}

hashState* newHash() {
  auto* s = new hashState;
  if (!BCRYPT_SUCCESS(
          ::BCryptOpenAlgorithmProvider(&s->alg, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) ||
      !BCRYPT_SUCCESS(::BCryptCreateHash(s->alg, &s->hash, nullptr, 0, nullptr, 0, 0))) {
    release(s);
    return nullptr;
  }
  return s;
}

void addBytes(hashState* s, std::string_view bytes) {
  // The system takes at most 4 GiB per call.
  while (!bytes.empty()) {
    const size_t n = std::min<size_t>(bytes.size(), 1u << 30);
    ::BCryptHashData(s->hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                     static_cast<ULONG>(n), 0);
    bytes.remove_prefix(n);
  }
}

std::array<uint8_t, 32> finish(hashState* s) {
  std::array<uint8_t, 32> digest{};
  if (s == nullptr) return digest;
  ::BCryptFinishHash(s->hash, digest.data(), static_cast<ULONG>(digest.size()), 0);
  release(s);
  return digest;
}

}  // namespace

std::array<uint8_t, 32> Sha256(std::string_view bytes) {
  hashState* s = newHash();
  if (s != nullptr) addBytes(s, bytes);
  return finish(s);
}

Sha256Hasher::Sha256Hasher() : native(newHash()) {}

Sha256Hasher::~Sha256Hasher() {
  release(static_cast<hashState*>(native));
}

void Sha256Hasher::Add(std::string_view bytes) {
  if (native != nullptr) addBytes(static_cast<hashState*>(native), bytes);
}

std::array<uint8_t, 32> Sha256Hasher::Sum() {
  auto* s = static_cast<hashState*>(native);
  // Cleared because finish frees the state: the destructor then has nothing to release.
  native = nullptr;
  return finish(s);
}

}  // namespace velton::platform

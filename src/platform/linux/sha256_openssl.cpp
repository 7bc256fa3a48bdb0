/*
 * Computes SHA-256 through OpenSSL's EVP interface, either in one call or over blocks: the
 * constructor starts a context, Add feeds it, Sum finishes it and the destructor frees it.
 */
#include <openssl/evp.h>

#include "platform/sha256.h"

namespace velton::platform {

std::array<uint8_t, 32> Sha256(std::string_view bytes) {
  std::array<uint8_t, 32> digest{};
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &len, EVP_sha256(), nullptr);
  return digest;
}

// The context is kept as void*, so the header needs no OpenSSL types.
Sha256Hasher::Sha256Hasher() : native(EVP_MD_CTX_new()) {
  EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(native), EVP_sha256(), nullptr);
}

Sha256Hasher::~Sha256Hasher() {
  EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(native));
}

void Sha256Hasher::Add(std::string_view bytes) {
  EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(native), bytes.data(), bytes.size());
}

std::array<uint8_t, 32> Sha256Hasher::Sum() {
  std::array<uint8_t, 32> digest{};
  unsigned int len = 0;
  EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(native), digest.data(), &len);
  return digest;
}

}  // namespace velton::platform

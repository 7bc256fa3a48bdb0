// The forwarding payload from both sides. Any bytes received decode to a list
// or to nothing, and a list re-encoded decodes to itself; any names sent (the
// input cut at zero-free runs, every other byte kept) arrive byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/forward_payload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velton;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto got = DecodeForwardPayload(bytes)) {
    const auto back = DecodeForwardPayload(EncodeForwardPayload(*got));
    if (!back || *back != *got) std::abort();
  }
  // A file name holds no zero byte, so zero bytes part the names.
  std::vector<std::string> names;
  size_t start = 0;
  for (size_t i = 0; i <= size; ++i) {
    if (i == size || bytes[i] == '\0') {
      if (i > start) names.emplace_back(bytes.substr(start, i - start));
      start = i + 1;
    }
  }
  const auto sent = DecodeForwardPayload(EncodeForwardPayload(names));
  if (!sent || *sent != names) std::abort();
  return 0;
}

// The Ogg page reader and the readers of a file's head on any bytes: a page
// read as valid lies inside the bytes with its payload, the head readers
// answer without reading past what they were given, and the length of an
// Ogg file read from its pages is never negative.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ogg_timing.h"
#include "engine/seek_plan.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velton;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (size_t at = bytes.find("OggS"); at != std::string_view::npos;
       at = bytes.find("OggS", at + 1)) {
    const OggPage p = readOggPage(bytes.substr(at));
    if (!p.Valid) continue;
    if (p.Length > size - at || p.Length < 27) std::abort();
    const char* begin = bytes.data() + at;
    if (p.Payload.data() < begin || p.Payload.data() + p.Payload.size() > begin + p.Length)
      std::abort();
  }
  (void)mediaContainerFromHead(bytes);
  (void)seekPlanFromHead(bytes);
  const std::string path = fuzz::WriteInput("input.ogg", data, size);
  if (oggDurationMS(path) < 0) std::abort();
  (void)mediaContainerFor(path);
  (void)seekPlanFor(path);
  return 0;
}

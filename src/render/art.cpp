#include "render/art.h"

#include "platform/files.h"

namespace velton {

namespace {

bool sideOK(int v) {
  return v >= 1 && v <= kArtSideLimit;
}

}  // namespace

platform::BitmapRef loadArt(const std::string& path) {
  // Read like every other file the program reads itself: a FIFO or device
  // named like a picture is refused without waiting for it, and a file over
  // the limit is refused before anything is read.
  const auto read = platform::ReadFileLimited(path, static_cast<size_t>(kArtFileLimit));
  if (!read.ok()) return nullptr;
  platform::ImageInfo info;
  if (!platform::ProbeImage(read.value, info) || !sideOK(info.Width) || !sideOK(info.Height)) {
    return nullptr;
  }
  platform::BitmapRef b = platform::DecodeImage(read.value);
  if (!b) return nullptr;
  // The header may have lied about the size.
  const platform::ImageInfo real = platform::BitmapSize(*b);
  if (!sideOK(real.Width) || !sideOK(real.Height)) return nullptr;
  return b;
}

}  // namespace velton

#include "render/art.h"

#include <filesystem>
#include <system_error>

namespace velton {

namespace {

bool sideOK(int v) {
  return v >= 1 && v <= kArtSideLimit;
}

}  // namespace

platform::BitmapRef loadArt(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::is_regular_file(status)) return nullptr;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > static_cast<uintmax_t>(kArtFileLimit)) return nullptr;
  platform::ImageInfo info;
  if (!platform::ProbeImageFile(path, info) || !sideOK(info.Width) || !sideOK(info.Height)) {
    return nullptr;
  }
  platform::BitmapRef b = platform::DecodeImageFile(path);
  if (!b) return nullptr;
  // The header may have lied about the size.
  const platform::ImageInfo real = platform::BitmapSize(*b);
  if (!sideOK(real.Width) || !sideOK(real.Height)) return nullptr;
  return b;
}

}  // namespace velton

#include "app/cat_art_files.h"

#include "platform/files.h"
#include "platform/png_decoder.h"

namespace velton {

catImageSource CatImagesFromFiles() {
  catImageSource s;
  s.read = [](const std::string& path, size_t limit) {
    return platform::ReadFileLimited(path, limit);
  };
  s.decode = [](std::string_view bytes, int maxSide) -> Result<catDecodedImage> {
    Result<platform::RGBAPixels> px = platform::DecodePNG(bytes, maxSide);
    if (!px.ok()) return {catDecodedImage{}, px.err};
    return {catDecodedImage{px.value.Width, px.value.Height, std::move(px.value.Bytes)}, NoError()};
  };
  return s;
}

std::shared_ptr<catLibrary> NewCatLibrary(const std::string& assetsFolder) {
  return std::make_shared<catLibrary>(assetsFolder, CatImagesFromFiles());
}

}  // namespace velton

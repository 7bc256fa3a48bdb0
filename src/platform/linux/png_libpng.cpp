/*
 * Decodes a PNG held in memory through libpng's simplified API: the header is read first, the size
 * is checked, then the pixels are converted in one call.
 */
#include <png.h>

#include <string>

#include "platform/png_decoder.h"

namespace velton::platform {

Result<RGBAPixels> DecodePNG(std::string_view bytes, int maxSide) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    Error err = MakeError(std::string("png: ") + image.message);
    png_image_free(&image);
    return {{}, err};
  }
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
      image.height > static_cast<png_uint_32>(maxSide)) {
    Error err = MakeError("png: " + std::to_string(image.width) + "x" +
                          std::to_string(image.height) + " is larger than allowed");
    png_image_free(&image);
    return {{}, err};
  }
  // PNG_IMAGE_SIZE depends on the format, so this comes first: RGBA counts 4 bytes a pixel, and a
  // 10x20 picture gets 800.
  image.format = PNG_FORMAT_RGBA;
  RGBAPixels out;
  out.Width = static_cast<int>(image.width);
  out.Height = static_cast<int>(image.height);
  out.Bytes.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.Bytes.data(), 0, nullptr)) {
    Error err = MakeError(std::string("png: ") + image.message);
    png_image_free(&image);
    return {{}, err};
  }
  // A successful png_image_finish_read has already released libpng's state, so only the early
  // returns free it.
  return {std::move(out), {}};
}

}  // namespace velton::platform

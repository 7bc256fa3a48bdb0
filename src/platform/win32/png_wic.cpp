// The art the program reads itself, through WIC.
#include "platform/png_decoder.h"
#include "platform/win32/wic.h"

namespace velton::platform {

Result<RGBAPixels> DecodePNG(std::string_view bytes, int maxSide) {
  auto picture = DecodeWic(bytes, WicLayout::StraightRGBA, true, maxSide);
  if (!picture.ok()) return {{}, picture.err};
  RGBAPixels out;
  out.Width = picture.value.Width;
  out.Height = picture.value.Height;
  out.Bytes = std::move(picture.value.Bytes);
  return {std::move(out), NoError()};
}

}  // namespace velton::platform

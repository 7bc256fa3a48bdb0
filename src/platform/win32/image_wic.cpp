// Cover art and icon files through WIC, handed to the GDI+ painter as
// premultiplied B, G, R, A rows, the form it draws without converting.
#include "platform/image.h"
#include "platform/win32/wic.h"

#if __has_include("platform/win32/gdiplus_bitmap.h")
#include "platform/win32/gdiplus_bitmap.h"
#define VELTON_WIN32_PAINTER 1
#endif

namespace velton::platform {

bool ProbeImage(std::string_view bytes, ImageInfo& info) {
  int width = 0, height = 0;
  bool png = false;
  if (!ProbeWic(bytes, width, height, png)) return false;
  info = ImageInfo{width, height};
  return true;
}

// Pictures reach the screen through the painter's bitmap, which the build
// of the window layer brings; the test programs decode without it.
#ifdef VELTON_WIN32_PAINTER
// No picture the player shows needs more; the memory stays under 1 GiB.
constexpr int kMaxPictureSide = 16384;

BitmapRef DecodeImage(std::string_view bytes) {
  auto picture = DecodeWic(bytes, WicLayout::PremultipliedBGRA, false, kMaxPictureSide);
  if (!picture.ok()) return nullptr;
  auto pixels = std::make_shared<std::vector<uint8_t>>(std::move(picture.value.Bytes));
  const uint8_t* rows = pixels->data();
  return BitmapOverPixels(std::move(pixels), rows, picture.value.Width, picture.value.Height,
                          picture.value.Width * 4);
}

ImageInfo BitmapSize(const Bitmap& b) {
  return ImageInfo{b.Width, b.Height};
}
#endif

}  // namespace velton::platform

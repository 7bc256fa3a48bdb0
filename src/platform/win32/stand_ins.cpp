// TEMPORARY stand-ins, so that velton.exe links before the Windows
// realisations of the desktop services, the single-instance channel, the
// media remote and the picture decoders land (each in a file of its own).
// Every function here is to be deleted when its realisation is merged.
// GDI+ needs the system and COM declarations before its own.
#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <shlwapi.h>

#include "platform/image.h"
#include "platform/instance_channel.h"
#include "platform/media_remote.h"
#include "platform/png_decoder.h"
#include "platform/shell.h"
#include "platform/win32/gdi_painter.h"
#include "platform/win32/gdiplus_bitmap.h"
#include "platform/win32/wide.h"

namespace gp = Gdiplus::DllExports;

namespace velton::platform {

// TEMPORARY (shell): menus are dismissed, dialogs cancelled, nothing is opened.
int Popup(WindowHandle, const std::vector<std::string>&, int) {
  return -1;
}
std::vector<std::string> OpenFileDialog(WindowHandle, bool, const std::string&) {
  return {};
}
std::string OpenFolderDialog(WindowHandle, const std::string&) {
  return {};
}
void OpenInExplorer(const std::string&) {}
std::vector<std::string> DroppedPaths(const std::vector<std::string>&) {
  return {};
}
std::vector<FileFilter> OpenFileFilters(bool) {
  return {};
}
std::string CaseFoldedGlob(const std::string& pattern) {
  return pattern;
}

// TEMPORARY (shell): the modifier keys held now, as the window procedure needs them.
uint32_t Modifiers() {
  uint32_t mods = 0;
  if (GetKeyState(VK_CONTROL) < 0) mods |= 1;
  if (GetKeyState(VK_MENU) < 0) mods |= 2;
  if (GetKeyState(VK_SHIFT) < 0) mods |= 4;
  return mods;
}

// TEMPORARY (single instance): every process runs alone; the folder is
// only named, never used.
Result<std::string> InstanceFolder() {
  wchar_t temp[MAX_PATH + 1];
  const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
  if (n == 0 || n > MAX_PATH) return Result<std::string>{{}, MakeError("no temporary folder")};
  return Result<std::string>{Narrow(std::wstring_view(temp, n)), NoError()};
}
LockOutcome AcquireInstanceLock(const std::string&, InstanceLock&) {
  return LockOutcome::Primary;
}
void ReleaseInstanceLock(InstanceLock&) {}
Error OpenInstanceChannel(InstanceLock&, InstanceChannel&) {
  return NoError();
}
void ServeInstanceChannel(InstanceChannel&, const Context& ctx,
                          const std::function<bool(const ForwardHeader&)>&,
                          const std::function<Delivery(std::string_view)>&,
                          std::chrono::milliseconds) {
  ctx.WaitCancelled();
}
SendOutcome SendToInstance(const std::string&, const ForwardHeader&, std::string_view,
                           std::chrono::milliseconds) {
  return SendOutcome::Unanswered;
}

// TEMPORARY (media remote): the desktop has no place for it yet.
Error StartMediaRemote(RemoteHandler) {
  return MakeError("media remote not yet realised on Windows");
}
void PublishMediaRemote(const RemoteState&) {}
void StopMediaRemote() {}

namespace {

// TEMPORARY (pictures): GDI+'s own decoders over the bytes in memory.
Gdiplus::GpBitmap* decodeWithGdiplus(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > 0x7FFFFFFF || StartGdiplus()) return nullptr;
  IStream* stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()),
                                      static_cast<UINT>(bytes.size()));
  if (stream == nullptr) return nullptr;
  Gdiplus::GpBitmap* image = nullptr;
  if (gp::GdipCreateBitmapFromStream(stream, &image) != Gdiplus::Ok) image = nullptr;
  stream->Release();
  return image;
}

// The pixels as 8-bit R, G, B, A with straight alpha.
bool readRGBA(Gdiplus::GpBitmap* image, RGBAPixels& out) {
  UINT w = 0, h = 0;
  gp::GdipGetImageWidth(image, &w);
  gp::GdipGetImageHeight(image, &h);
  if (w == 0 || h == 0) return false;
  Gdiplus::Rect all(0, 0, INT(w), INT(h));
  Gdiplus::BitmapData data{};
  if (gp::GdipBitmapLockBits(image, &all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB,
                             &data) != Gdiplus::Ok) {
    return false;
  }
  out.Width = INT(w);
  out.Height = INT(h);
  out.Bytes.resize(size_t(w) * h * 4);
  for (UINT y = 0; y < h; ++y) {
    const auto* row = static_cast<const uint8_t*>(data.Scan0) + ptrdiff_t(y) * data.Stride;
    for (UINT x = 0; x < w; ++x) {
      uint8_t* o = &out.Bytes[(size_t(y) * w + x) * 4];
      o[0] = row[x * 4 + 2];
      o[1] = row[x * 4 + 1];
      o[2] = row[x * 4 + 0];
      o[3] = row[x * 4 + 3];
    }
  }
  gp::GdipBitmapUnlockBits(image, &data);
  return true;
}

}  // namespace

// TEMPORARY (pictures).
bool ProbeImage(std::string_view bytes, ImageInfo& info) {
  Gdiplus::GpBitmap* image = decodeWithGdiplus(bytes);
  if (image == nullptr) return false;
  UINT w = 0, h = 0;
  gp::GdipGetImageWidth(image, &w);
  gp::GdipGetImageHeight(image, &h);
  gp::GdipDisposeImage(image);
  info.Width = INT(w);
  info.Height = INT(h);
  return w > 0 && h > 0;
}

// TEMPORARY (pictures).
BitmapRef DecodeImage(std::string_view bytes) {
  Gdiplus::GpBitmap* image = decodeWithGdiplus(bytes);
  if (image == nullptr) return nullptr;
  RGBAPixels pixels;
  const bool read = readRGBA(image, pixels);
  gp::GdipDisposeImage(image);
  return read ? BitmapFromRGBA(pixels.Bytes, pixels.Width, pixels.Height) : nullptr;
}

// TEMPORARY (pictures).
ImageInfo BitmapSize(const Bitmap& b) {
  return ImageInfo{b.Width, b.Height};
}

// TEMPORARY (PNG art).
Result<RGBAPixels> DecodePNG(std::string_view bytes, int maxSide) {
  Gdiplus::GpBitmap* image = decodeWithGdiplus(bytes);
  if (image == nullptr) return Result<RGBAPixels>{{}, MakeError("not a PNG picture")};
  RGBAPixels pixels;
  const bool read = readRGBA(image, pixels);
  gp::GdipDisposeImage(image);
  if (!read || pixels.Width > maxSide || pixels.Height > maxSide) {
    return Result<RGBAPixels>{{}, MakeError("PNG picture refused")};
  }
  return Result<RGBAPixels>{std::move(pixels), {}};
}

}  // namespace velton::platform

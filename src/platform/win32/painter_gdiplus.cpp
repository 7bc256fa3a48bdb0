// Painter operations over GDI+. Back buffers are top-down 32-bit DIB
// sections: GDI+ draws into their memory through a bitmap that reads it in
// place (premultiplied B, G, R, A, the layout the Cairo backend has), and a
// window's paint copies from them with BitBlt. Text is drawn by GDI+ too,
// so that it keeps the alpha of the buffers it lands on (GDI text would
// clear it), greyscale-smoothed as on Linux.
// GDI+ needs the system and COM declarations before its own.
#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

#include "base/utf8.h"
#include "platform/win32/gdi_painter.h"
#include "platform/win32/gdiplus_bitmap.h"
#include "platform/win32/wide.h"
#include "render/painter.h"
#include "render/painter_backend.h"

namespace gp = Gdiplus::DllExports;
using Gdiplus::GpBitmap;
using Gdiplus::GpBrush;
using Gdiplus::GpGraphics;
using Gdiplus::GpImage;
using Gdiplus::GpPath;
using Gdiplus::GpSolidFill;
using Gdiplus::Ok;

namespace velton {

namespace {

// The memory of one back buffer: a DIB section selected into a memory DC,
// so that GDI can copy from it and GDI+ can draw into it.
struct dibPixels {
  HBITMAP Dib = nullptr;
  HGDIOBJ Old = nullptr;
  HDC DC = nullptr;
  uint8_t* Bits = nullptr;
  int Width = 0, Height = 0, Stride = 0;
  dibPixels() = default;
  dibPixels(const dibPixels&) = delete;
  dibPixels& operator=(const dibPixels&) = delete;
  ~dibPixels() {
    if (DC != nullptr) {
      SelectObject(DC, Old);
      DeleteDC(DC);
    }
    if (Dib != nullptr) DeleteObject(Dib);
  }
};

}  // namespace

struct backingSurface {
  std::shared_ptr<dibPixels> Pixels;
  GpBitmap* Image = nullptr;  // GDI+'s view of Pixels
};

void backingRelease::operator()(backingSurface* s) const {
  if (s == nullptr) return;
  if (s->Image != nullptr) gp::GdipDisposeImage(s->Image);
  delete s;
}

namespace {

// Larger than any monitor; a bogus size from the platform must not ask for gigabytes.
constexpr int kBackingSideLimit = 16384;

// What Painter::Backend points to: GDI+ over a window's DC or over a back
// buffer, and the shift and clip so far in device pixels, which the copies
// made with GDI (not GDI+) must honour themselves.
struct canvas {
  GpGraphics* G = nullptr;
  HDC DC = nullptr;                  // a window's paint, or null
  backingSurface* Target = nullptr;  // a back buffer, or null
  int DX = 0, DY = 0;
  bool Clipped = false;
  Rect ClipRect;
};

struct gdiplusState {
  ULONG_PTR Token = 0;
  bool Started = false;
};

gdiplusState& gdiplus() {
  static gdiplusState s;
  return s;
}

canvas* cv(const Painter& p) {
  return static_cast<canvas*>(p.Backend);
}

GpGraphics* gfx(const Painter& p) {
  canvas* c = cv(p);
  return c != nullptr ? c->G : nullptr;
}

bool finite(double v) {
  return std::isfinite(v);
}

bool usable(const Painter& p) {
  return gfx(p) != nullptr && finite(p.S) && p.S > 0;
}

// Pen widths follow the design: never thinner than one device pixel.
float penWidth(const Painter& p, double width) {
  return static_cast<float>(std::max(1.0, width * p.S));
}

// Strokes of an odd pixel width are placed on pixel centres, so that lines
// on whole coordinates stay sharp (the same rule as the Cairo backend; with
// the half-pixel offset mode GDI+ puts pixel edges on whole coordinates).
float strokeOffset(double widthPx) {
  return std::lround(widthPx) % 2 == 1 ? 0.5f : 0.0f;
}

void prepare(GpGraphics* g) {
  gp::GdipSetSmoothingMode(g, Gdiplus::SmoothingModeAntiAlias);
  gp::GdipSetPixelOffsetMode(g, Gdiplus::PixelOffsetModeHalf);
  gp::GdipSetTextRenderingHint(g, Gdiplus::TextRenderingHintAntiAlias);
  gp::GdipSetInterpolationMode(g, Gdiplus::InterpolationModeHighQualityBilinear);
  gp::GdipSetCompositingQuality(g, Gdiplus::CompositingQualityHighSpeed);
}

// Brushes are made once per colour, as the design's caches; only the UI
// thread paints.
struct resourceCache {
  std::unordered_map<uint32_t, GpSolidFill*> Brushes;
  std::unordered_map<std::string, Gdiplus::GpFont*> Fonts;
  Gdiplus::GpFontFamily* Families[2] = {nullptr, nullptr};
  bool FamiliesLooked[2] = {false, false};
  bool Generic[2] = {false, false};           // the system's own family, not ours to delete
  Gdiplus::GpImageAttributes* Pad = nullptr;  // edges repeat, as Cairo's pad extend
};

resourceCache& resources() {
  static resourceCache c;
  return c;
}

GpBrush* brush(uint32_t argb) {
  auto& b = resources().Brushes;
  if (const auto it = b.find(argb); it != b.end()) return it->second;
  GpSolidFill* fill = nullptr;
  if (gp::GdipCreateSolidFill(argb, &fill) != Ok) return nullptr;
  b.emplace(argb, fill);
  return fill;
}

// The faces the design names first; where a system lacks them (Wine
// brings neither), the Japanese face the Linux build draws with, then any
// face that has the kana.
const wchar_t* const kSansFaces[] = {L"Yu Gothic UI", L"Meiryo UI", L"Noto Sans CJK JP",
                                     L"MS UI Gothic", L"Tahoma"};
const wchar_t* const kSerifFaces[] = {L"Georgia", L"Noto Serif", L"DejaVu Serif",
                                      L"Times New Roman", L"Noto Sans CJK JP"};

Gdiplus::GpFontFamily* family(bool serif) {
  resourceCache& c = resources();
  const int i = serif ? 1 : 0;
  if (c.FamiliesLooked[i]) return c.Families[i];
  c.FamiliesLooked[i] = true;
  for (const wchar_t* face : serif ? kSerifFaces : kSansFaces) {
    if (gp::GdipCreateFontFamilyFromName(face, nullptr, &c.Families[i]) == Ok) break;
    c.Families[i] = nullptr;
  }
  if (c.Families[i] == nullptr) {
    c.Generic[i] = gp::GdipGetGenericFontFamilySansSerif(&c.Families[i]) == Ok;
  }
  return c.Families[i];
}

Gdiplus::GpFont* font(bool serif, double px, int weight) {
  char key[64];
  // Tenths of a pixel as an integer: no decimal sign, whatever the locale.
  std::snprintf(key, sizeof key, "%s:%ld:%d", serif ? "serif" : "sans", std::lround(px * 10),
                weight);
  auto& fonts = resources().Fonts;
  if (const auto it = fonts.find(key); it != fonts.end()) return it->second;
  Gdiplus::GpFontFamily* f = family(serif);
  Gdiplus::GpFont* made = nullptr;
  // GDI+ knows regular and bold only: the middle weight 500 stays regular.
  const INT style = weight >= 600 ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular;
  if (f == nullptr || gp::GdipCreateFont(f, static_cast<Gdiplus::REAL>(std::round(px * 10) / 10),
                                         style, Gdiplus::UnitPixel, &made) != Ok) {
    made = nullptr;
  }
  fonts.emplace(key, made);
  return made;
}

Gdiplus::GpImageAttributes* padAttributes() {
  resourceCache& c = resources();
  if (c.Pad == nullptr && gp::GdipCreateImageAttributes(&c.Pad) == Ok) {
    gp::GdipSetImageAttributesWrapMode(c.Pad, Gdiplus::WrapModeTileFlipXY, 0, FALSE);
  }
  return c.Pad;
}

std::wstring wideText(std::string_view raw) {
  // Names from the file system may be any bytes; they are drawn with
  // replacement characters, the name itself is left as it is.
  return platform::Wide(IsValidUTF8(raw) ? std::string(raw) : ValidUTF8(raw));
}

// Draws the image's whole picture into the parallelogram with upper-left
// corner o, upper-right u and lower-left l (device pixels), with the
// picture's colours or multiplied by the tint's.
void drawImageTo(GpGraphics* g, const platform::Bitmap& image, PointF o, PointF u, PointF l,
                 const uint32_t* tint) {
  const Gdiplus::PointF points[3] = {
      {static_cast<Gdiplus::REAL>(o.X), static_cast<Gdiplus::REAL>(o.Y)},
      {static_cast<Gdiplus::REAL>(u.X), static_cast<Gdiplus::REAL>(u.Y)},
      {static_cast<Gdiplus::REAL>(l.X), static_cast<Gdiplus::REAL>(l.Y)}};
  Gdiplus::GpImageAttributes* attributes = padAttributes();
  Gdiplus::GpImageAttributes* tinted = nullptr;
  if (tint != nullptr && gp::GdipCreateImageAttributes(&tinted) == Ok) {
    // The icon art is white, so multiplying its colour by the tint is the
    // tint masked by the art's coverage.
    Gdiplus::ColorMatrix m{};
    m.m[0][0] = ((*tint >> 16) & 0xFF) / 255.0f;
    m.m[1][1] = ((*tint >> 8) & 0xFF) / 255.0f;
    m.m[2][2] = (*tint & 0xFF) / 255.0f;
    m.m[3][3] = ((*tint >> 24) & 0xFF) / 255.0f;
    m.m[4][4] = 1;
    gp::GdipSetImageAttributesColorMatrix(tinted, Gdiplus::ColorAdjustTypeDefault, TRUE, &m,
                                          nullptr, Gdiplus::ColorMatrixFlagsDefault);
    gp::GdipSetImageAttributesWrapMode(tinted, Gdiplus::WrapModeTileFlipXY, 0, FALSE);
    attributes = tinted;
  }
  gp::GdipDrawImagePointsRect(g, image.Image, points, 3, 0, 0, Gdiplus::REAL(image.Width),
                              Gdiplus::REAL(image.Height), Gdiplus::UnitPixel, attributes, nullptr,
                              nullptr);
  if (tinted != nullptr) gp::GdipDisposeImageAttributes(tinted);
}

const platform::Bitmap* drawable(const platform::Bitmap* image) {
  if (image == nullptr || image->Image == nullptr || image->Width <= 0 || image->Height <= 0) {
    return nullptr;
  }
  return image;
}

bool drawBoxImage(Painter& p, const platform::Bitmap* image, Box b, const uint32_t* tint) {
  image = drawable(image);
  if (!usable(p) || image == nullptr) return false;
  const GRect r = R(p, b);
  if (r.W <= 0 || r.H <= 0) return true;
  drawImageTo(gfx(p), *image, PointF{double(r.X), double(r.Y)},
              PointF{double(r.X + r.W), double(r.Y)}, PointF{double(r.X), double(r.Y + r.H)}, tint);
  return true;
}

// The PNG encoder every GDI+ carries.
const CLSID kPNGEncoder = {
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

bool savePNG(GpBitmap* image, const std::string& path) {
  return image != nullptr && gp::GdipSaveImageToFile(image, platform::WidePath(path).c_str(),
                                                     &kPNGEncoder, nullptr) == Ok;
}

Rect intersect(Rect a, Rect b) {
  return Rect{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
              std::min(a.Bottom, b.Bottom)};
}

bool empty(Rect r) {
  return r.Left >= r.Right || r.Top >= r.Bottom;
}

}  // namespace

namespace platform {

Bitmap::~Bitmap() {
  if (Image != nullptr) gp::GdipDisposeImage(Image);
}

BitmapRef BitmapOverPixels(std::shared_ptr<const void> owner, const uint8_t* pixels, int width,
                           int height, int stride) {
  if (pixels == nullptr || width <= 0 || height <= 0 || stride < 4 * width) return nullptr;
  auto b = std::make_shared<Bitmap>();
  // GDI+ only reads through this view (it is never a drawing target).
  if (gp::GdipCreateBitmapFromScan0(width, height, stride, PixelFormat32bppPARGB,
                                    const_cast<BYTE*>(pixels), &b->Image) != Ok) {
    b->Image = nullptr;
    return nullptr;
  }
  b->Width = width;
  b->Height = height;
  b->Pixels = std::move(owner);
  return b;
}

BitmapRef BitmapFromRGBA(const std::vector<uint8_t>& rgba, int width, int height) {
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
    return nullptr;
  }
  auto pixels = std::make_shared<std::vector<uint8_t>>(rgba.size());
  uint8_t* out = pixels->data();
  for (size_t i = 0; i < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    out[i + 0] = static_cast<uint8_t>((rgba[i + 2] * a + 127) / 255);
    out[i + 1] = static_cast<uint8_t>((rgba[i + 1] * a + 127) / 255);
    out[i + 2] = static_cast<uint8_t>((rgba[i + 0] * a + 127) / 255);
    out[i + 3] = static_cast<uint8_t>(a);
  }
  const uint8_t* data = pixels->data();
  return BitmapOverPixels(std::move(pixels), data, width, height, width * 4);
}

Error StartGdiplus() {
  gdiplusState& s = gdiplus();
  if (s.Started) return NoError();
  Gdiplus::GdiplusStartupInput input;
  if (Gdiplus::GdiplusStartup(&s.Token, &input, nullptr) != Ok) {
    return MakeError("GDI+を初期化できません");
  }
  s.Started = true;
  return NoError();
}

void StopGdiplus() {
  gdiplusState& s = gdiplus();
  if (!s.Started) return;
  ReleaseDrawingCaches();
  Gdiplus::GdiplusShutdown(s.Token);
  s.Started = false;
}

Painter PainterOnDC(HDC dc, int width, int height, double scale) {
  Painter p;
  p.S = finite(scale) && scale > 0 ? scale : 1;
  p.Width = width;
  p.Height = height;
  GpGraphics* g = nullptr;
  if (dc != nullptr && !StartGdiplus() && gp::GdipCreateFromHDC(dc, &g) == Ok) {
    prepare(g);
    p.Backend = new canvas{g, dc, nullptr, 0, 0, false, Rect{}};
  }
  return p;
}

void EndDCPainter(Painter& p) {
  if (canvas* c = cv(p)) {
    gp::GdipDeleteGraphics(c->G);
    delete c;
  }
  p.Backend = nullptr;
}

}  // namespace platform

bool ensure(paintBacking& b, int width, int height) {
  if (b.Surface && b.Width == width && b.Height == height) return true;
  close(b);
  if (width <= 0 || height <= 0 || width > kBackingSideLimit || height > kBackingSideLimit) {
    return false;
  }
  if (platform::StartGdiplus()) return false;
  auto pixels = std::make_shared<dibPixels>();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  pixels->Dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (pixels->Dib == nullptr || bits == nullptr) return false;
  pixels->DC = CreateCompatibleDC(nullptr);
  if (pixels->DC == nullptr) return false;
  pixels->Old = SelectObject(pixels->DC, pixels->Dib);
  pixels->Bits = static_cast<uint8_t*>(bits);
  pixels->Width = width;
  pixels->Height = height;
  pixels->Stride = width * 4;
  // A new section is all zero: transparent black, as a new Cairo surface.
  auto* s = new backingSurface{pixels, nullptr};
  if (gp::GdipCreateBitmapFromScan0(width, height, pixels->Stride, PixelFormat32bppPARGB,
                                    pixels->Bits, &s->Image) != Ok) {
    delete s;
    return false;
  }
  b.Surface.reset(s);
  b.Width = width;
  b.Height = height;
  return true;
}

std::vector<uint32_t> BackingPixels(const paintBacking& b) {
  if (!b.Surface) return {};
  GdiFlush();
  const dibPixels& d = *b.Surface->Pixels;
  std::vector<uint32_t> pixels(static_cast<size_t>(b.Width) * b.Height);
  for (int y = 0; y < b.Height; ++y) {
    std::memcpy(pixels.data() + static_cast<size_t>(y) * b.Width,
                d.Bits + static_cast<size_t>(y) * d.Stride, static_cast<size_t>(b.Width) * 4);
  }
  return pixels;
}

bool WriteBackingPNG(const paintBacking& b, const std::string& path) {
  if (!b.Surface) return false;
  GdiFlush();
  return savePNG(b.Surface->Image, path);
}

bool WritePixelsPNG(const uint8_t* pixels, int width, int height, int stride,
                    const std::string& path) {
  if (!pixels || width <= 0 || height <= 0 || stride < 4 * width) return false;
  if (platform::StartGdiplus()) return false;
  GpBitmap* image = nullptr;
  if (gp::GdipCreateBitmapFromScan0(width, height, stride, PixelFormat32bppARGB,
                                    const_cast<BYTE*>(pixels), &image) != Ok) {
    return false;
  }
  const bool ok = savePNG(image, path);
  gp::GdipDisposeImage(image);
  return ok;
}

Painter painterOnBacking(paintBacking& b, Painter* window, Rect present, double scale) {
  Painter p = retainedPainter(b, window, present, scale);
  GpGraphics* g = nullptr;
  if (b.Surface && gp::GdipGetImageGraphicsContext(b.Surface->Image, &g) == Ok) {
    prepare(g);
    p.Backend = new canvas{g, nullptr, b.Surface.get(), 0, 0, false, Rect{}};
  }
  return p;
}

void Finish(Painter& p) {
  if (canvas* c = cv(p)) {
    gp::GdipDeleteGraphics(c->G);
    delete c;
    p.Backend = nullptr;
  }
  if (p.Window != nullptr && p.Source != nullptr) blitPaint(*p.Window, *p.Source, p.Present);
}

uint8_t* BackingMemory(paintBacking& b, int& stride) {
  stride = 0;
  if (!b.Surface) return nullptr;
  GdiFlush();
  stride = b.Surface->Pixels->Stride;
  return b.Surface->Pixels->Bits;
}

void backingWritten(paintBacking& b) {
  // GDI+ and GDI read the section's memory itself; nothing is cached.
  (void)b;
}

void stretchBacking(Painter& p, const paintBacking& source, int width, int height, Rect dest) {
  canvas* c = cv(p);
  const int dw = dest.Right - dest.Left, dh = dest.Bottom - dest.Top;
  if (c == nullptr || !source.Surface || width <= 0 || height <= 0 || dw <= 0 || dh <= 0) return;
  width = std::min(width, source.Width);
  height = std::min(height, source.Height);
  if (c->DC != nullptr) {
    // A window: one halftone StretchBlt from the section, as the design has it.
    gp::GdipFlush(c->G, Gdiplus::FlushIntentionSync);
    GdiFlush();
    SetStretchBltMode(c->DC, HALFTONE);
    SetBrushOrgEx(c->DC, 0, 0, nullptr);
    StretchBlt(c->DC, dest.Left + c->DX, dest.Top + c->DY, dw, dh, source.Surface->Pixels->DC, 0, 0,
               width, height, SRCCOPY);
    return;
  }
  // Another buffer: GDI+ scales, replacing what was there. It sees the
  // drawn part alone (a view over the same rows), so the filter at its
  // edges never reaches the stale pixels beside it.
  const dibPixels& from = *source.Surface->Pixels;
  GpBitmap* part = nullptr;
  if (gp::GdipCreateBitmapFromScan0(width, height, from.Stride, PixelFormat32bppPARGB, from.Bits,
                                    &part) != Ok) {
    return;
  }
  gp::GdipSetCompositingMode(c->G, Gdiplus::CompositingModeSourceCopy);
  gp::GdipDrawImageRectRect(c->G, part, Gdiplus::REAL(dest.Left), Gdiplus::REAL(dest.Top),
                            Gdiplus::REAL(dw), Gdiplus::REAL(dh), 0, 0, Gdiplus::REAL(width),
                            Gdiplus::REAL(height), Gdiplus::UnitPixel, padAttributes(), nullptr,
                            nullptr);
  gp::GdipSetCompositingMode(c->G, Gdiplus::CompositingModeSourceOver);
  gp::GdipDisposeImage(part);
}

bool presentBacking(Painter& dest, int dx, int dy, const paintBacking& source, Rect r) {
  canvas* c = cv(dest);
  if (c == nullptr || !source.Surface) return false;
  if (empty(r)) return true;
  // Only what the source has, then only what the destination shows.
  const Rect have = intersect(r, Rect{0, 0, source.Width, source.Height});
  Rect to{dx + (have.Left - r.Left) + c->DX, dy + (have.Top - r.Top) + c->DY, 0, 0};
  to.Right = to.Left + (have.Right - have.Left);
  to.Bottom = to.Top + (have.Bottom - have.Top);
  Rect bounds{0, 0, dest.Width, dest.Height};
  if (c->Clipped) bounds = intersect(bounds, c->ClipRect);
  const Rect part = intersect(to, bounds);
  if (empty(have) || empty(part)) return true;
  const int sx = have.Left + (part.Left - to.Left), sy = have.Top + (part.Top - to.Top);
  const dibPixels& from = *source.Surface->Pixels;
  gp::GdipFlush(c->G, Gdiplus::FlushIntentionSync);
  GdiFlush();
  if (c->DC != nullptr) {
    BitBlt(c->DC, part.Left, part.Top, part.Right - part.Left, part.Bottom - part.Top, from.DC, sx,
           sy, SRCCOPY);
    return true;
  }
  // Buffer to buffer: the pixels themselves, alpha included, replacing
  // what lay there (a copy, not a blend).
  const dibPixels& to_ = *c->Target->Pixels;
  const size_t bytes = static_cast<size_t>(part.Right - part.Left) * 4;
  for (int y = part.Top; y < part.Bottom; ++y) {
    std::memmove(to_.Bits + static_cast<size_t>(y) * to_.Stride + size_t(part.Left) * 4,
                 from.Bits + static_cast<size_t>(sy + y - part.Top) * from.Stride + size_t(sx) * 4,
                 bytes);
  }
  return true;
}

platform::BitmapRef backingBitmap(const paintBacking& b) {
  if (!b.Surface) return nullptr;
  GdiFlush();
  const dibPixels& d = *b.Surface->Pixels;
  return platform::BitmapOverPixels(b.Surface->Pixels, d.Bits, d.Width, d.Height, d.Stride);
}

void ShiftDevice(Painter& p, int dx, int dy) {
  if (!usable(p)) return;
  canvas* c = cv(p);
  gp::GdipTranslateWorldTransform(c->G, Gdiplus::REAL(dx), Gdiplus::REAL(dy),
                                  Gdiplus::MatrixOrderPrepend);
  c->DX += dx;
  c->DY += dy;
}

void Clip(Painter& p, Box b) {
  if (!usable(p)) return;
  canvas* c = cv(p);
  const GRect r = R(p, b);
  gp::GdipSetClipRectI(c->G, r.X, r.Y, std::max(0, r.W), std::max(0, r.H),
                       Gdiplus::CombineModeReplace);
  c->Clipped = true;
  c->ClipRect = Rect{r.X + c->DX, r.Y + c->DY, r.X + c->DX + std::max(0, r.W),
                     r.Y + c->DY + std::max(0, r.H)};
}

void ResetClip(Painter& p) {
  if (!usable(p)) return;
  gp::GdipResetClip(cv(p)->G);
  cv(p)->Clipped = false;
}

void Fill(Painter& p, Box b, uint32_t colour) {
  if (!usable(p) || !(b.W > 0) || !(b.H > 0)) return;
  const GRect r = R(p, b);
  gp::GdipFillRectangleI(gfx(p), brush(colour), r.X, r.Y, r.W, r.H);
}

void Gradient(Painter& p, Box b, uint32_t top, uint32_t bottom) {
  if (!usable(p)) return;
  const GRect r = R(p, b);
  if (r.W < 1 || r.H < 1) return;
  const Gdiplus::Rect box(r.X, r.Y, r.W, r.H);
  Gdiplus::GpLineGradient* g = nullptr;
  if (gp::GdipCreateLineBrushFromRectI(&box, top, bottom, Gdiplus::LinearGradientModeVertical,
                                       Gdiplus::WrapModeTileFlipXY, &g) != Ok) {
    return;
  }
  gp::GdipFillRectangleI(gfx(p), g, r.X, r.Y, r.W, r.H);
  gp::GdipDeleteBrush(g);
}

namespace {

// Outlines are filled, never stroked: the area a butt-capped pen covers is
// built as a path, so the pixels depend on the geometry alone and not on how
// a GDI+ places its pens (Wine's ignores the half-pixel offset mode and puts
// every stroke a pixel off).
void fillPath(Painter& p, uint32_t colour, const std::function<void(GpPath*)>& figures) {
  GpPath* path = nullptr;
  if (gp::GdipCreatePath(Gdiplus::FillModeAlternate, &path) != Ok) return;
  figures(path);
  gp::GdipFillPath(gfx(p), brush(colour), path);
  gp::GdipDeletePath(path);
}

// A closed figure of four quarter circles of radius r about the centres
// (top-left, top-right, bottom-right, bottom-left), each joined to the one
// before by a straight side of its own: not every GDI+ joins consecutive
// arcs of a figure by itself.
void addRounded(GpPath* path, const Gdiplus::PointF (&centres)[4], float r) {
  if (r <= 0) {
    gp::GdipAddPathPolygon(path, centres, 4);
    return;
  }
  const float from[4] = {180, 270, 0, 90};
  gp::GdipStartPathFigure(path);
  Gdiplus::PointF end;
  for (int i = 0; i < 4; ++i) {
    const double a = from[i] * M_PI / 180, b = (from[i] + 90) * M_PI / 180;
    const Gdiplus::PointF start(centres[i].X + r * float(std::cos(a)),
                                centres[i].Y + r * float(std::sin(a)));
    if (i > 0) gp::GdipAddPathLine(path, end.X, end.Y, start.X, start.Y);
    gp::GdipAddPathArc(path, centres[i].X - r, centres[i].Y - r, 2 * r, 2 * r, from[i], 90);
    end = Gdiplus::PointF(centres[i].X + r * float(std::cos(b)),
                          centres[i].Y + r * float(std::sin(b)));
  }
  gp::GdipClosePathFigure(path);
}

void addRect(GpPath* path, float x, float y, float w, float h) {
  if (w > 0 && h > 0) gp::GdipAddPathRectangle(path, x, y, w, h);
}

}  // namespace

void Line(Painter& p, uint32_t colour, PointF a, PointF b, double width) {
  if (!usable(p)) return;
  const float w = penWidth(p, width), o = strokeOffset(w);
  const float ax = I(p, a.X) + o, ay = I(p, a.Y) + o, bx = I(p, b.X) + o, by = I(p, b.Y) + o;
  const float len = std::hypot(bx - ax, by - ay);
  if (len <= 0) return;
  // Half a pen to either side of the segment, square at its ends.
  const float nx = -(by - ay) / len * w / 2, ny = (bx - ax) / len * w / 2;
  const Gdiplus::PointF quad[4] = {
      {ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}};
  fillPath(p, colour, [&](GpPath* path) { gp::GdipAddPathPolygon(path, quad, 4); });
}

void Ellipse(Painter& p, uint32_t colour, bool outline, Box b, double width) {
  if (!usable(p)) return;
  const GRect r = R(p, b);
  if (r.W <= 0 || r.H <= 0) return;
  if (!outline) {
    gp::GdipFillEllipseI(gfx(p), brush(colour), r.X, r.Y, r.W, r.H);
    return;
  }
  // An outline lies inside the box, as a fill of the same box would: the
  // ring between the box's ellipse and the one a pen's width inside it.
  const float w = penWidth(p, width);
  if (r.W <= w || r.H <= w) return;
  fillPath(p, colour, [&](GpPath* path) {
    gp::GdipAddPathEllipse(path, float(r.X), float(r.Y), float(r.W), float(r.H));
    if (r.W > 2 * w && r.H > 2 * w) {
      gp::GdipAddPathEllipse(path, r.X + w, r.Y + w, r.W - 2 * w, r.H - 2 * w);
    }
  });
}

void PolyRings(Painter& p, const std::vector<std::vector<PointF>>& rings, uint32_t colour) {
  if (!usable(p)) return;
  std::vector<Gdiplus::Point> points;
  fillPath(p, colour, [&](GpPath* path) {
    for (const auto& ring : rings) {
      if (ring.size() < 3) continue;
      points.clear();
      for (const PointF& pt : ring)
        points.push_back(Gdiplus::Point(I(p, pt.X), I(p, pt.Y)));
      gp::GdipAddPathPolygonI(path, points.data(), static_cast<INT>(points.size()));
    }
  });
}

void Poly(Painter& p, const std::vector<PointF>& points, uint32_t colour) {
  PolyRings(p, {points}, colour);
}

void Round(Painter& p, uint32_t fill, uint32_t border, Box b, double radius) {
  if (!usable(p) || !(b.W > 0) || !(b.H > 0)) return;
  const double d = 2 * std::clamp(radius, 0.0, std::min(b.W, b.H) / 2);
  const int side = I(p, d);
  const float w = penWidth(p, 1);
  if (side <= 0) {
    // Without arcs the corners are the box's own; the border is the ring a
    // pen's width inside the box.
    const GRect r = R(p, b);
    if (fill != 0) Fill(p, b, fill);
    if (border != 0) {
      fillPath(p, border, [&](GpPath* path) {
        addRect(path, float(r.X), float(r.Y), float(r.W), float(r.H));
        addRect(path, r.X + w, r.Y + w, r.W - 2 * w, r.H - 2 * w);
      });
    }
    return;
  }
  // The four corner squares, each converted on its own as the design says;
  // arcs of half their side about their centres.
  const double xs[4] = {b.X, b.X + b.W - d, b.X + b.W - d, b.X};
  const double ys[4] = {b.Y, b.Y, b.Y + b.H - d, b.Y + b.H - d};
  const float half = side / 2.0f;
  auto centres = [&](float inset, Gdiplus::PointF(&c)[4]) {
    for (int i = 0; i < 4; ++i) {
      const bool right = i == 1 || i == 2, bottom = i >= 2;
      c[i].X = I(p, xs[i]) + half + (right ? -inset : inset);
      c[i].Y = I(p, ys[i]) + half + (bottom ? -inset : inset);
    }
  };
  if (fill != 0) {
    fillPath(p, fill, [&](GpPath* path) {
      Gdiplus::PointF c[4];
      centres(0, c);
      addRounded(path, c, half);
    });
  }
  if (border != 0) {
    // A pen of width w on the path half a pen inside the box: the ring
    // between radius half + w / 2 and half - w / 2 about the same centres.
    fillPath(p, border, [&](GpPath* path) {
      Gdiplus::PointF c[4];
      centres(w / 2, c);
      addRounded(path, c, half + w / 2);
      if (half > w / 2) {
        addRounded(path, c, half - w / 2);
      } else {
        // Too small a corner for an inner arc: square inner corners.
        Gdiplus::PointF inner[4];
        for (int i = 0; i < 4; ++i) {
          const bool right = i == 1 || i == 2, bottom = i >= 2;
          inner[i].X = c[i].X + (right ? half - w / 2 : -(half - w / 2));
          inner[i].Y = c[i].Y + (bottom ? half - w / 2 : -(half - w / 2));
        }
        addRounded(path, inner, 0);
      }
    });
  }
}

namespace {

// One string format per use, from the typographic one (no padding around
// the text, as Pango lays it out).
Gdiplus::GpStringFormat* textFormat(INT flags, Gdiplus::StringAlignment align,
                                    Gdiplus::StringAlignment lineAlign,
                                    Gdiplus::StringTrimming trimming) {
  Gdiplus::GpStringFormat* typographic = nullptr;
  Gdiplus::GpStringFormat* f = nullptr;
  if (gp::GdipStringFormatGetGenericTypographic(&typographic) != Ok ||
      gp::GdipCloneStringFormat(typographic, &f) != Ok) {
    return nullptr;
  }
  gp::GdipSetStringFormatFlags(f, flags);
  gp::GdipSetStringFormatAlign(f, align);
  gp::GdipSetStringFormatLineAlign(f, lineAlign);
  gp::GdipSetStringFormatTrimming(f, trimming);
  return f;
}

// Width of the text on one line.
float lineWidth(GpGraphics* g, const std::wstring& text, Gdiplus::GpFont* f,
                Gdiplus::GpStringFormat* format) {
  const Gdiplus::RectF unbounded(0, 0, 1e6f, 1e6f);
  Gdiplus::RectF used;
  if (gp::GdipMeasureString(g, text.c_str(), static_cast<INT>(text.size()), f, &unbounded, format,
                            &used, nullptr, nullptr) != Ok) {
    return 0;
  }
  return used.Width;
}

// The text cut at the end with "…" so that it fits the width, found by
// halving (the string's own trimming is not drawn by every GDI+). A
// surrogate pair is never split.
std::wstring ellipsized(GpGraphics* g, const std::wstring& text, Gdiplus::GpFont* f,
                        Gdiplus::GpStringFormat* format, float width) {
  if (lineWidth(g, text, f, format) <= width) return text;
  auto cut = [&](size_t n) {
    if (n > 0 && n < text.size() && IS_HIGH_SURROGATE(text[n - 1])) --n;
    return text.substr(0, n) + L"\u2026";
  };
  size_t lo = 0, hi = text.size();  // cut(lo) fits, or lo is 0
  while (lo < hi) {
    const size_t mid = (lo + hi + 1) / 2;
    if (lineWidth(g, cut(mid), f, format) <= width) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  // Trailing spaces before the mark look like a gap.
  std::wstring out = cut(lo);
  while (out.size() > 1 && out[out.size() - 2] == L' ')
    out.erase(out.size() - 2, 1);
  return out;
}

}  // namespace

void Text(Painter& p, std::string_view text, uint32_t colour, const TextStyle& style, Box b) {
  if (!usable(p) || text.empty() || !(b.W > 0) || !(b.H > 0) || !finite(style.Size) ||
      style.Size <= 0) {
    return;
  }
  Gdiplus::GpFont* f = font(style.Serif, style.Size * p.S, style.Weight);
  if (f == nullptr) return;
  const int left = I(p, b.X), top = I(p, b.Y), right = I(p, b.X + b.W), bottom = I(p, b.Y + b.H);
  const auto align = style.Align == kAlignCentre  ? Gdiplus::StringAlignmentCenter
                     : style.Align == kAlignRight ? Gdiplus::StringAlignmentFar
                                                  : Gdiplus::StringAlignmentNear;
  // One line, never wrapped: cut with "…" where asked, else spilling past the box.
  Gdiplus::GpStringFormat* format =
      textFormat(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsNoClip, align,
                 Gdiplus::StringAlignmentCenter, Gdiplus::StringTrimmingNone);
  if (format == nullptr) return;
  std::wstring wide = wideText(text);
  Gdiplus::RectF box(Gdiplus::REAL(left), Gdiplus::REAL(top),
                     Gdiplus::REAL(std::max(0, right - left)),
                     Gdiplus::REAL(std::max(0, bottom - top)));
  if (style.Ellipsize) {
    wide = ellipsized(gfx(p), wide, f, format, box.Width);
  } else {
    // Spilling text gets a line as wide as itself, placed by the alignment
    // here: not every GDI+ lets a line run past its rectangle.
    const Gdiplus::RectF unbounded(0, 0, 1e6f, box.Height);
    Gdiplus::RectF used;
    if (gp::GdipMeasureString(gfx(p), wide.c_str(), static_cast<INT>(wide.size()), f, &unbounded,
                              format, &used, nullptr, nullptr) == Ok &&
        used.Width > box.Width) {
      const Gdiplus::REAL extra = used.Width + 1 - box.Width;
      box.X -= style.Align == kAlignCentre ? extra / 2 : style.Align == kAlignRight ? extra : 0;
      box.Width += extra;
    }
  }
  gp::GdipDrawString(gfx(p), wide.c_str(), static_cast<INT>(wide.size()), f, &box, format,
                     brush(colour));
  gp::GdipDeleteStringFormat(format);
}

void Paragraph(Painter& p, std::string_view text, uint32_t colour, Box b, double size) {
  if (!usable(p) || !finite(size) || size <= 0) return;
  const int left = I(p, b.X), top = I(p, b.Y), right = I(p, b.X + b.W), bottom = I(p, b.Y + b.H);
  if (right <= left || bottom <= top || text.empty()) return;
  Gdiplus::GpFont* f = font(false, size * p.S, 400);
  // Wrapped at word boundaries, clipped to the box.
  Gdiplus::GpStringFormat* format = textFormat(
      0, Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, Gdiplus::StringTrimmingNone);
  if (f == nullptr || format == nullptr) return;
  const std::wstring wide = wideText(text);
  const Gdiplus::RectF box(Gdiplus::REAL(left), Gdiplus::REAL(top), Gdiplus::REAL(right - left),
                           Gdiplus::REAL(bottom - top));
  gp::GdipDrawString(gfx(p), wide.c_str(), static_cast<INT>(wide.size()), f, &box, format,
                     brush(colour));
  gp::GdipDeleteStringFormat(format);
}

bool DrawImage(Painter& p, const platform::Bitmap* image, Box b) {
  return drawBoxImage(p, image, b, nullptr);
}

bool DrawImageTinted(Painter& p, const platform::Bitmap* image, uint32_t tint, Box b) {
  return drawBoxImage(p, image, b, &tint);
}

bool DrawImageRotatedAround(Painter& p, const platform::Bitmap* image, Box b, double degrees,
                            double px, double py) {
  image = drawable(image);
  if (!usable(p) || image == nullptr) return false;
  const Corners c = TurnedCorners(p, b, degrees, px, py);
  drawImageTo(gfx(p), *image, c.TopLeft, c.TopRight, c.BottomLeft, nullptr);
  return true;
}

void ReleaseDrawingCaches() {
  resourceCache& c = resources();
  for (auto& [colour, b] : c.Brushes)
    gp::GdipDeleteBrush(b);
  for (auto& [key, f] : c.Fonts) {
    if (f != nullptr) gp::GdipDeleteFont(f);
  }
  for (int i = 0; i < 2; ++i) {
    if (c.Families[i] != nullptr && !c.Generic[i]) gp::GdipDeleteFontFamily(c.Families[i]);
  }
  if (c.Pad != nullptr) gp::GdipDisposeImageAttributes(c.Pad);
  c = resourceCache{};
  releaseIconImages();
}

}  // namespace velton

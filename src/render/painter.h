// The drawing context of one paint and its operations. Coordinates are
// window units; the painter scales them to device pixels just before each
// drawing call. Each platform supplies the backend (Cairo and Pango here).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"
#include "render/geometry.h"

namespace velton {

// A retained off-screen picture in device pixels. What it holds is the
// platform's; it is freed with the record or by close.
struct backingSurface;
struct backingRelease {
  void operator()(backingSurface* s) const;
};
struct paintBacking {
  std::unique_ptr<backingSurface, backingRelease> Surface;
  int Width = 0, Height = 0;
};

// Makes the backing width x height device pixels, keeping its pixels when
// the size is unchanged; false (and no surface) for an empty or impossible size.
bool ensure(paintBacking& b, int width, int height);
void close(paintBacking& b);
// The pixels (0xAARRGGBB, row after row); empty without a surface.
std::vector<uint32_t> BackingPixels(const paintBacking& b);
// Writes the backing as a PNG file; false on failure.
bool WriteBackingPNG(const paintBacking& b, const std::string& path);
// Writes 32-bit B, G, R, A pixels (rows stride bytes apart, opaque) as a PNG
// file; false on failure.
bool WritePixelsPNG(const uint8_t* pixels, int width, int height, int stride,
                    const std::string& path);

struct Painter {
  void* Backend = nullptr;  // the platform's drawing context
  double S = 1;             // device pixels per window unit
  int Width = 0, Height = 0;
  bool Retained = false;           // draws on a backing that outlives the paint
  Rect Present;                    // device pixels that Finish copies to Window
  Painter* Window = nullptr;       // the window's own surface, or none
  paintBacking* Source = nullptr;  // the backing drawn on
};

// A painter over the backing; Finish must be called once. window may be null
// for painters that never present.
Painter painterOnBacking(paintBacking& b, Painter* window, Rect present, double scale);
// Releases the drawing context and copies Present from the backing to the window.
void Finish(Painter& p);
// Copies the rectangle (device pixels) from the backing to the same place in
// the destination; nothing for an empty rectangle.
void blitPaint(Painter& dest, const paintBacking& source, Rect r);
// Copies a rectangle of one backing to a position in another.
void copyBacking(paintBacking& dest, int dx, int dy, const paintBacking& source, Rect r);
// Copies a rectangle of the backing to (dx, dy) of what the painter draws on
// (device pixels, inside the painter's clip); false when the painter cannot draw.
bool presentBacking(Painter& dest, int dx, int dy, const paintBacking& source, Rect r);
// A picture that shares the backing's pixels and outlives it; null without a surface.
platform::BitmapRef backingBitmap(const paintBacking& b);
// The pixels of a backing for another thread to write: B, G, R, A bytes,
// rows stride bytes apart; null without a surface. Whoever writes them calls
// backingWritten before the backing is drawn from again.
uint8_t* BackingMemory(paintBacking& b, int& stride);
// Tells the backend that the pixels changed behind its back (it may keep
// copies of what it last drew).
void backingWritten(paintBacking& b);
// Stretches the top-left width x height device pixels of the backing over
// the device rectangle dest, smoothly filtered, replacing what was there.
void stretchBacking(Painter& p, const paintBacking& source, int width, int height, Rect dest);

// round(v * S), halves away from zero.
int I(const Painter& p, double v);
// Each of the four values converted on its own.
GRect R(const Painter& p, Box b);

// Moves everything drawn afterwards by whole device pixels. A part of the
// window drawn into a surface of its own lands on exactly the pixels it has
// in the whole window, since every box still rounds where it always does.
void ShiftDevice(Painter& p, int dx, int dy);

void Clip(Painter& p, Box b);
void ResetClip(Painter& p);

// Colours are 0xAARRGGBB. Boxes with no width or height draw nothing.
void Fill(Painter& p, Box b, uint32_t colour);
void Gradient(Painter& p, Box b, uint32_t top, uint32_t bottom);
void Line(Painter& p, uint32_t colour, PointF a, PointF b, double width);
void Ellipse(Painter& p, uint32_t colour, bool outline, Box b, double width);
void Poly(Painter& p, const std::vector<PointF>& points, uint32_t colour);
// Several closed rings filled together, alternate rule: a ring inside
// another cuts a hole.
void PolyRings(Painter& p, const std::vector<std::vector<PointF>>& rings, uint32_t colour);
// A fill of 0 leaves the inside as it was; a border of 0 draws none.
void Round(Painter& p, uint32_t fill, uint32_t border, Box b, double radius);

enum TextAlign { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

struct TextStyle {
  int Weight = 400;  // 400, 500, 600 or 700
  int Align = kAlignLeft;
  bool Serif = false;
  double Size = 12;        // window units
  bool Ellipsize = false;  // cut with "…" where the box is too narrow, else spill past it
};

// A one-line style that cuts what does not fit with "…".
inline TextStyle LineStyle(double size, int weight = 400, int align = kAlignLeft) {
  TextStyle s;
  s.Size = size;
  s.Weight = weight;
  s.Align = align;
  s.Ellipsize = true;
  return s;
}

// One line, vertically centred in the box. Text that is not valid UTF-8 is
// drawn with replacement characters.
void Text(Painter& p, std::string_view text, uint32_t colour, const TextStyle& style, Box b);
// Wrapped at word boundaries from the top left, clipped to the box.
void Paragraph(Painter& p, std::string_view text, uint32_t colour, Box b, double size);

// Pictures: false when there is none to draw, so that the caller can draw a fallback.
bool DrawImage(Painter& p, const platform::Bitmap* image, Box b);
bool DrawImageRotated(Painter& p, const platform::Bitmap* image, Box b, double degrees);
bool DrawImageRotatedAround(Painter& p, const platform::Bitmap* image, Box b, double degrees,
                            double px, double py);
// Where DrawImageRotatedAround puts the picture: the box turned by degrees
// about (px, py) (fractions of it), each corner on a whole device pixel.
Corners TurnedCorners(const Painter& p, Box b, double degrees, double px, double py);
// The picture's colour multiplied by the tint's.
bool DrawImageTinted(Painter& p, const platform::Bitmap* image, uint32_t tint, Box b);

// The optional icon image "<folder>/<name>.png", loaded once per process
// (a miss is remembered too); null when there is none.
const platform::Bitmap* vectorIcon(const std::string& folder, const std::string& name);
// How many times an icon file was looked for on disk, for tests.
int IconFileLookups();
bool VectorIcon(Painter& p, const std::string& folder, const std::string& name, Box b);
bool VectorIconTinted(Painter& p, const std::string& folder, const std::string& name,
                      uint32_t colour, Box b);

// Frees the fonts, layouts and icon images kept for the life of the
// process; painting afterwards builds them again.
void ReleaseDrawingCaches();
// The icon images' part of that, for the backends.
void releaseIconImages();

}  // namespace velton

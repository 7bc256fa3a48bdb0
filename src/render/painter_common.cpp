// The painter operations that are the same over every drawing backend:
// the conversion to device pixels, copies made of other operations, the
// turned picture's corners and the icon images kept for the process.
#include <algorithm>
#include <cmath>
#include <map>

#include "base/diagnostics.h"
#include "render/art.h"
#include "render/painter.h"
#include "render/painter_backend.h"

namespace velton {

namespace {

struct IconCache {
  std::map<std::string, platform::BitmapRef> Images;  // null: looked for, not there
  int Lookups = 0;
};

IconCache& iconCache() {
  static IconCache c;
  return c;
}

}  // namespace

int I(const Painter& p, double v) {
  const double d = v * p.S;
  if (!std::isfinite(d)) return 0;
  // Beyond any surface either way; keeps the conversion defined.
  return static_cast<int>(std::clamp(std::round(d), -1e9, 1e9));
}

GRect R(const Painter& p, Box b) {
  return GRect{I(p, b.X), I(p, b.Y), I(p, b.W), I(p, b.H)};
}

Painter retainedPainter(paintBacking& b, Painter* window, Rect present, double scale) {
  Painter p;
  p.S = std::isfinite(scale) && scale > 0 ? scale : 1;
  p.Width = b.Width;
  p.Height = b.Height;
  p.Retained = true;
  p.Present = present;
  p.Window = window;
  p.Source = &b;
  return p;
}

void close(paintBacking& b) {
  b.Surface.reset();
  b.Width = b.Height = 0;
}

void blitPaint(Painter& dest, const paintBacking& source, Rect r) {
  presentBacking(dest, r.Left, r.Top, source, r);
}

void copyBacking(paintBacking& dest, int dx, int dy, const paintBacking& source, Rect r) {
  Painter p = painterOnBacking(dest, nullptr, Rect{}, 1);
  presentBacking(p, dx, dy, source, r);
  Finish(p);
}

Corners TurnedCorners(const Painter& p, Box b, double degrees, double px, double py) {
  const double cx = b.X + px * b.W, cy = b.Y + py * b.H, a = degrees * M_PI / 180;
  auto map = [&](double x, double y) {
    const double rx = cx + (x - cx) * std::cos(a) - (y - cy) * std::sin(a);
    const double ry = cy + (x - cx) * std::sin(a) + (y - cy) * std::cos(a);
    return PointF{double(I(p, rx)), double(I(p, ry))};
  };
  return Corners{map(b.X, b.Y), map(b.X + b.W, b.Y), map(b.X, b.Y + b.H)};
}

bool DrawImageRotated(Painter& p, const platform::Bitmap* image, Box b, double degrees) {
  return DrawImageRotatedAround(p, image, b, degrees, 0.5, 0.5);
}

const platform::Bitmap* vectorIcon(const std::string& folder, const std::string& name) {
  if (folder.empty()) return nullptr;
  const std::string path = folder + "/" + name + ".png";
  IconCache& c = iconCache();
  if (const auto it = c.Images.find(path); it != c.Images.end()) return it->second.get();
  ++c.Lookups;
  platform::BitmapRef image = loadArt(path);
  // An installed player that misses its art still runs with drawn
  // stand-ins, so only this line tells whether it found its assets.
  Diag("icon %s \"%s\"", image ? "loaded" : "missing", path.c_str());
  return c.Images.emplace(path, std::move(image)).first->second.get();
}

int IconFileLookups() {
  return iconCache().Lookups;
}

void releaseIconImages() {
  iconCache().Images.clear();
}

bool VectorIcon(Painter& p, const std::string& folder, const std::string& name, Box b) {
  return DrawImage(p, vectorIcon(folder, name), b);
}

bool VectorIconTinted(Painter& p, const std::string& folder, const std::string& name,
                      uint32_t colour, Box b) {
  return DrawImageTinted(p, vectorIcon(folder, name), colour, b);
}

}  // namespace velton

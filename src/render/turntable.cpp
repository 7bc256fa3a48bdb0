#include "render/turntable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/application.h"
#include "app/window.h"
#include "platform/window.h"
#include "render/paint_buffer.h"
#include "render/palette.h"

namespace velton {

namespace {

// Draws the five layers into the box in their order with the window's
// angles; false at the first one that is not drawn. With reach, each is
// clipped to where it can draw anything (a little wider, for the box's
// sub-pixel remainder).
bool drawLayers(Painter& p, const std::array<const platform::Bitmap*, kTurntableLayers>& layers,
                const recordMotion& m, Box b,
                const std::array<Rect, kTurntableLayers>* reach = nullptr) {
  for (size_t i = 0; i < layers.size(); ++i) {
    // Cairo takes another path for a clipped picture turned by a fraction of
    // a degree, a level off here and there: the arm's twitch (160 ms in
    // four seconds) is drawn whole, so that clipping never changes a pixel.
    if (i == 4 && m.ArmAngle != 0) {
      ResetClip(p);
    } else if (reach != nullptr) {
      const Rect& r = (*reach)[i];
      constexpr int kMargin = 4;
      Clip(p, Box{(r.Left - kMargin) / p.S, (r.Top - kMargin) / p.S,
                  (r.Right - r.Left + 2 * kMargin) / p.S, (r.Bottom - r.Top + 2 * kMargin) / p.S});
    }
    const bool drawn =
        i == 1 || i == 3 ? DrawImageRotated(p, layers[i], b, m.RecordAngle)
        : i == 4 ? DrawImageRotatedAround(p, layers[i], b, m.ArmAngle, kArmPivotX, kArmPivotY)
                 : DrawImage(p, layers[i], b);
    if (!drawn) return false;
  }
  if (reach != nullptr) ResetClip(p);
  return true;
}

// The smallest rectangle holding every pixel of the backing that is not
// fully transparent; empty when there is none.
Rect inkBounds(const paintBacking& b) {
  const std::vector<uint32_t> pixels = BackingPixels(b);
  Rect r{b.Width, b.Height, 0, 0};
  for (int y = 0; y < b.Height; ++y) {
    for (int x = 0; x < b.Width; ++x) {
      if ((pixels[static_cast<size_t>(y) * b.Width + x] >> 24) == 0) continue;
      r.Left = std::min(r.Left, x);
      r.Top = std::min(r.Top, y);
      r.Right = std::max(r.Right, x + 1);
      r.Bottom = std::max(r.Bottom, y + 1);
    }
  }
  return r;
}

// The square about the pivot that the ink sweeps when turned by any angle.
Rect sweep(Rect ink, double px, double py) {
  double reach = 0;
  for (double x : {double(ink.Left), double(ink.Right)}) {
    for (double y : {double(ink.Top), double(ink.Bottom)})
      reach = std::max(reach, std::hypot(x - px, y - py));
  }
  const int r = static_cast<int>(std::ceil(reach));
  return Rect{static_cast<int>(std::floor(px)) - r, static_cast<int>(std::floor(py)) - r,
              static_cast<int>(std::ceil(px)) + r, static_cast<int>(std::ceil(py)) + r};
}

}  // namespace

std::string TurntableFolder() {
  const Application* app = App();
  if (app == nullptr || app->ExeDir.empty()) return {};
  return app->ExeDir + "/assets/turntable";
}

const platform::Bitmap* turntableImage(const std::string& name) {
  // The icon cache serves: one read per file and process, misses included.
  return vectorIcon(TurntableFolder(), name);
}

bool turntableAvailable() {
  for (const char* name : kTurntableLayerNames) {
    if (turntableImage(name) == nullptr) return false;
  }
  return true;
}

bool ensure(recordComposite& c, int width, int height) {
  if (c.Surface.Surface && c.Width == width && c.Height == height) return true;
  close(c);
  if (!ensure(c.Surface, width, height)) return false;
  for (int i = 0; i < kTurntableLayers; ++i) {
    const platform::Bitmap* image = turntableImage(kTurntableLayerNames[i]);
    paintBacking layer;
    if (image == nullptr || !ensure(layer, width, height)) {
      close(c);
      return false;
    }
    // Scaled once per size, so that a tick draws same-size pictures.
    Painter p = painterOnBacking(layer, nullptr, Rect{}, 1);
    const bool drawn = DrawImage(p, image, Box{0, 0, double(width), double(height)});
    Finish(p);
    const Rect ink = inkBounds(layer);
    // The record and its label turn about the middle, the arm about its pivot.
    c.Reach[static_cast<size_t>(i)] = i == 1 || i == 3 ? sweep(ink, width * 0.5, height * 0.5)
                                      : i == 4 ? sweep(ink, width * kArmPivotX, height * kArmPivotY)
                                               : ink;
    c.Layers[static_cast<size_t>(i)] = backingBitmap(layer);
    if (!drawn || !c.Layers[static_cast<size_t>(i)]) {
      close(c);
      return false;
    }
  }
  c.Width = width;
  c.Height = height;
  return true;
}

void close(recordComposite& c) {
  for (platform::BitmapRef& layer : c.Layers)
    layer.reset();
  close(c.Surface);
  c.Width = c.Height = 0;
}

bool Turntable(Painter& p, Window& w, Box b) {
  const int bx = I(p, b.X), by = I(p, b.Y), width = I(p, b.W), height = I(p, b.H);
  recordComposite& c = w.RecordComposite;
  if (!ensure(c, width, height)) return turntableLayers(p, w, b);
  Painter cp = painterOnBacking(c.Surface, nullptr, Rect{}, p.S);
  // Opaque, so that the copy below replaces what lay in the box.
  Fill(cp, Box{0, 0, width / p.S, height / p.S}, PaletteColour(palette::panel));
  // The box's sub-pixel remainder keeps the layers where a direct draw puts them.
  const Box local{b.X - bx / p.S, b.Y - by / p.S, b.W, b.H};
  std::array<const platform::Bitmap*, kTurntableLayers> layers{};
  for (size_t i = 0; i < layers.size(); ++i)
    layers[i] = c.Layers[i].get();
  const bool drawn = drawLayers(cp, layers, w.Record, local, &c.Reach);
  Finish(cp);
  if (!drawn) return false;
  return presentBacking(p, bx, by, c.Surface, Rect{0, 0, width, height});
}

bool turntableLayers(Painter& p, const Window& w, Box b) {
  std::array<const platform::Bitmap*, kTurntableLayers> layers{};
  for (size_t i = 0; i < layers.size(); ++i) {
    layers[i] = turntableImage(kTurntableLayerNames[i]);
    if (layers[i] == nullptr) return false;
  }
  return drawLayers(p, layers, w.Record, b);
}

bool turntableActive(const Application& app, const Window& w) {
  return w.Kind == MediaKind::Music && !w.Fullscreen && !w.Closing && app.Ready && w.State == 3 &&
         w.Art == nullptr && CurrentTrack(w) != nullptr && !platform::IsMinimized(w.Hwnd) &&
         turntableAvailable();
}

void TurntableTick(Application& app, Window& w, recordMotion::TimePoint now) {
  if (!turntableActive(app, w)) {
    rest(w.Record);
    return;
  }
  advance(w.Record, now);
  invalidateBox(w, kDirtyArt, artRegion(w));
}

}  // namespace velton

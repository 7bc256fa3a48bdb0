#include "render/turntable.h"

#include "app/application.h"
#include "app/window.h"
#include "platform/window.h"
#include "render/paint_buffer.h"
#include "render/palette.h"

namespace velton {

namespace {

// Draws the five layers into the box in their order with the window's
// angles; false at the first one that is not drawn.
bool drawLayers(Painter& p, const std::array<const platform::Bitmap*, kTurntableLayers>& layers,
                const recordMotion& m, Box b) {
  return DrawImage(p, layers[0], b) && DrawImageRotated(p, layers[1], b, m.RecordAngle) &&
         DrawImage(p, layers[2], b) && DrawImageRotated(p, layers[3], b, m.RecordAngle) &&
         DrawImageRotatedAround(p, layers[4], b, m.ArmAngle, kArmPivotX, kArmPivotY);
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
  const bool drawn = drawLayers(cp, layers, w.Record, local);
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

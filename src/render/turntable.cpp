#include "render/turntable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/application.h"
#include "app/window.h"
#include "base/diagnostics.h"
#include "platform/window.h"
#include "render/paint_buffer.h"
#include "render/palette.h"
#include "render/record_spin.h"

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

pixelPlane planeOf(paintBacking& b) {
  int stride = 0;
  uint8_t* memory = BackingMemory(b, stride);
  return pixelPlane{reinterpret_cast<uint32_t*>(memory), b.Width, b.Height, stride / 4};
}

// The square of pixels within radius of a point.
Rect aroundPoint(PointF p, double radius) {
  return Rect{static_cast<int>(std::floor(p.X - radius)),
              static_cast<int>(std::floor(p.Y - radius)), static_cast<int>(std::ceil(p.X + radius)),
              static_cast<int>(std::ceil(p.Y + radius))};
}

Rect meet(Rect a, Rect b) {
  return Rect{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
              std::min(a.Bottom, b.Bottom)};
}

bool empty(Rect r) {
  return r.Left >= r.Right || r.Top >= r.Bottom;
}

Rect grown(Rect r, int by) {
  return Rect{r.Left - by, r.Top - by, r.Right + by, r.Bottom + by};
}

// Finds what a turn leaves as it is: where the disc changes once turned,
// and how far the label reaches.
void findStill(recordComposite& c) {
  pixelPlane disc = planeOf(c.Scaled[1]);
  std::vector<uint32_t> spare(static_cast<size_t>(c.Width) * c.Height);
  const pixelPlane scratch{spare.data(), c.Width, c.Height, c.Width};
  // Cells of about 4 % of the side: a mark is seldom much smaller, and the
  // few dozen a record holds are drawn again quickly.
  c.DiscCells = findTurningCells(disc, scratch, std::max(4, c.Width / 24));
  // Beyond a quarter of the picture, turning it whole costs no more.
  c.DiscTurnsWhole = c.DiscCells.Count * 4 > c.DiscCells.Columns * c.DiscCells.Rows;
  c.LabelRadius = inkRadius(planeOf(c.Scaled[3]), c.Width / 2.0, c.Height / 2.0);
  c.Touched.reserve(static_cast<size_t>(c.DiscCells.Count) * 2 + 4);
  c.Changed.reserve(c.Touched.capacity() * 2 + 1);
  Diag("turntable %dx%d: the disc changes in %d of %d cells when turned%s", c.Width, c.Height,
       c.DiscCells.Count, c.DiscCells.Columns * c.DiscCells.Rows,
       c.DiscTurnsWhole ? "; turned whole" : "");
}

// Wipes the disc's marks from the still picture: each cell that holds one
// shows the disc turned so far that only unmarked grooves land there, so
// that a tick draws the marks only where they are now.
void eraseMarks(recordComposite& c) {
  const pixelPlane bare = planeOf(c.Bare), under = planeOf(c.Under);
  const pixelPlane disc = planeOf(c.Scaled[1]), highlight = planeOf(c.Scaled[2]);
  const turningCells& cells = c.DiscCells;
  const double cx = c.Width / 2.0, cy = c.Height / 2.0;
  auto marked = [&](Rect r) {
    for (int row = std::max(0, r.Top / cells.Side);
         row <= std::min(cells.Rows - 1, (r.Bottom - 1) / cells.Side); ++row) {
      for (int column = std::max(0, r.Left / cells.Side);
           column <= std::min(cells.Columns - 1, (r.Right - 1) / cells.Side); ++column) {
        if (cells.Set[static_cast<size_t>(row) * cells.Columns + column] != 0) return true;
      }
    }
    return false;
  };
  for (int row = 0; row < cells.Rows; ++row) {
    for (int column = 0; column < cells.Columns; ++column) {
      if (cells.Set[static_cast<size_t>(row) * cells.Columns + column] == 0) continue;
      const Rect cell = cellArea(cells, column, row);
      for (int step = 1; step < 24; ++step) {
        const double degrees = step * 15.0;
        // Where the grooves that this turn brings to the cell come from.
        if (marked(placedArea(disc, turnedAbout(disc, -degrees, cx, cy), cell))) continue;
        copyArea(bare, under, cell);
        turnOver(bare, disc, turnedAbout(disc, degrees, cx, cy), cell, PointF{cx, cy}, 1e9);
        layOver(bare, highlight, cell);
        break;
      }
    }
  }
  backingWritten(c.Bare);
}

// Draws the still pictures for the panel colour, once per size and theme.
bool drawStill(recordComposite& c, uint32_t panel) {
  if (c.Still.Surface && c.Bare.Surface && c.Under.Surface && c.Panel == panel) return true;
  const Rect all{0, 0, c.Width, c.Height};
  if (!ensure(c.Under, c.Width, c.Height) || !ensure(c.Bare, c.Width, c.Height) ||
      !ensure(c.Still, c.Width, c.Height)) {
    return false;
  }
  const Box whole{0, 0, double(c.Width), double(c.Height)};
  // Each picture is the one before with more layers on it.
  auto draw = [&](paintBacking& b, std::initializer_list<int> layers) {
    Painter p = painterOnBacking(b, nullptr, Rect{}, 1);
    bool drawn = true;
    for (int i : layers)
      drawn = DrawImage(p, c.Layers[static_cast<size_t>(i)].get(), whole) && drawn;
    Finish(p);
    return drawn;
  };
  Painter under = painterOnBacking(c.Under, nullptr, Rect{}, 1);
  Fill(under, whole, panel);
  Finish(under);
  bool drawn = draw(c.Under, {0});
  copyBacking(c.Bare, 0, 0, c.Under, all);
  drawn = draw(c.Bare, {1, 2}) && drawn;
  if (drawn) eraseMarks(c);
  copyBacking(c.Still, 0, 0, c.Bare, all);
  drawn = draw(c.Still, {4}) && drawn;
  c.Panel = panel;
  c.Touched.clear();
  c.Primed = false;
  if (!drawn) close(c.Still);
  return drawn;
}

// The picture of one tick from the still pictures: the disc drawn again
// only where its marks are now, the label turned within the circle it
// reaches, and the arm where it lies over the label, or all of it when it
// twitches. Only what the last tick changed is put back from the still
// picture first. The layers land where the painter puts them when it
// turns them (local: the box at the composite's origin with its sub-pixel
// remainder; scale: the painter's). out is the composite's own surface, or
// its place in the window's back picture.
void turnRecord(recordComposite& c, const recordMotion& m, Box local, const Painter& scale,
                pixelPlane out) {
  const pixelPlane still = planeOf(c.Still);
  const pixelPlane under = planeOf(c.Under), bare = planeOf(c.Bare);
  const pixelPlane disc = planeOf(c.Scaled[1]), highlight = planeOf(c.Scaled[2]);
  const pixelPlane label = planeOf(c.Scaled[3]), arm = planeOf(c.Scaled[4]);
  c.Changed.clear();
  if (!c.Primed) {
    copyArea(out, still, Rect{0, 0, c.Width, c.Height});
    c.Changed.push_back(Rect{0, 0, c.Width, c.Height});
    c.Primed = true;
  }
  for (const Rect& r : c.Touched) {
    copyArea(out, still, r);
    c.Changed.push_back(r);
  }
  c.Touched.clear();
  const Corners record = TurnedCorners(scale, local, m.RecordAngle, 0.5, 0.5);
  // The picture's middle, wherever the rounding of the corners put it.
  const PointF middle{(record.TopRight.X + record.BottomLeft.X) / 2,
                      (record.TopRight.Y + record.BottomLeft.Y) / 2};
  const bool twitching = m.ArmAngle != 0;
  // A twitch moves the arm by a pixel at most.
  const Rect armArea = grown(c.ArmInk, 3);
  if (twitching) {
    copyArea(out, bare, armArea);
    c.Touched.push_back(armArea);
  }
  constexpr double kAnywhere = 1e9;
  const turningCells& cells = c.DiscCells;
  for (int row = 0; row < cells.Rows; ++row) {
    for (int column = 0; column < cells.Columns; ++column) {
      if (cells.Set[static_cast<size_t>(row) * cells.Columns + column] == 0) continue;
      const Rect r = placedArea(disc, record, cellArea(cells, column, row));
      copyArea(out, under, r);
      turnOver(out, disc, record, r, middle, kAnywhere);
      layOver(out, highlight, r);
      if (!twitching) layOver(out, arm, meet(r, c.ArmInk));
      c.Touched.push_back(r);
    }
  }
  const double reach = c.LabelRadius + 1;
  const Rect labelArea = aroundPoint(middle, reach);
  // Where the arm at rest lies over the label's square, everything under
  // the arm is drawn again, so that the arm lands over the turned label once.
  const Rect underArm = twitching ? Rect{} : meet(labelArea, c.ArmInk);
  if (!empty(underArm)) {
    copyArea(out, under, underArm);
    turnOver(out, disc, record, underArm, middle, kAnywhere);
    layOver(out, highlight, underArm);
  }
  turnOver(out, label, record, labelArea, middle, reach);
  c.Touched.push_back(labelArea);
  if (!empty(underArm)) layOver(out, arm, underArm);
  if (twitching) {
    const Corners turned = TurnedCorners(scale, local, m.ArmAngle, kArmPivotX, kArmPivotY);
    const PointF pivot{turned.TopLeft.X + kArmPivotX * (turned.TopRight.X - turned.TopLeft.X) +
                           kArmPivotY * (turned.BottomLeft.X - turned.TopLeft.X),
                       turned.TopLeft.Y + kArmPivotX * (turned.TopRight.Y - turned.TopLeft.Y) +
                           kArmPivotY * (turned.BottomLeft.Y - turned.TopLeft.Y)};
    turnOver(out, arm, turned, armArea, pivot, kAnywhere);
    c.Touched.push_back(armArea);
  }
  c.Changed.insert(c.Changed.end(), c.Touched.begin(), c.Touched.end());
}

// Turns the record in the window's back picture and puts the pixels that
// changed on the screen, without a paint. False when the back picture does
// not hold the composite as the last region repaint drew it there: the
// caller repaints the region then.
bool turnInBack(Window& w) {
  recordComposite& c = w.RecordComposite;
  if (!c.InBack || !c.Primed || c.DiscTurnsWhole || (w.PaintDirty & (kDirtyAll | kDirtyArt)) != 0 ||
      c.Panel != PaletteColour(palette::panel) || c.BackX < 0 || c.BackY < 0 ||
      c.BackX + c.Width > w.Back.Width || c.BackY + c.Height > w.Back.Height) {
    return false;
  }
  const pixelPlane back = planeOf(w.Back);
  if (back.Pixels == nullptr) return false;
  Painter scale;
  scale.S = c.Scale;
  // The back picture holds what the region repaint drew, so what the
  // surface had drawn over the still picture is there as well: the tick
  // turns the record in the back picture itself, and the surface is stale
  // from here on.
  const pixelPlane place{back.Pixels + static_cast<ptrdiff_t>(c.BackY) * back.Stride + c.BackX,
                         c.Width, c.Height, back.Stride};
  c.TouchedInBack = true;
  turnRecord(c, w.Record, c.Local, scale, place);
  backingWritten(w.Back);
  if (!c.ToldInPlace) {
    c.ToldInPlace = true;
    Diag("turntable %dx%d turns in place", c.Width, c.Height);
  }
  // What was put back and drawn again is mostly the same square (the label's).
  c.Changed.resize(mergeOverlapping(c.Changed.data(), c.Changed.size()));
  for (Rect& r : c.Changed)
    r = Rect{r.Left + c.BackX, r.Top + c.BackY, r.Right + c.BackX, r.Bottom + c.BackY};
  if (!platform::ShowClientPixels(w.Hwnd, reinterpret_cast<const uint8_t*>(back.Pixels),
                                  back.Stride * 4, w.Back.Width, w.Back.Height, c.Changed.data(),
                                  c.Changed.size())) {
    // The paint that follows copies them from the back picture.
    for (const Rect& r : c.Changed)
      platform::InvalidateWindowRect(w.Hwnd, r);
  }
  return true;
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
    paintBacking& layer = c.Scaled[static_cast<size_t>(i)];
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
    if (i == 4) c.ArmInk = ink;
    c.Layers[static_cast<size_t>(i)] = backingBitmap(layer);
    if (!drawn || !c.Layers[static_cast<size_t>(i)]) {
      close(c);
      return false;
    }
  }
  c.Width = width;
  c.Height = height;
  findStill(c);
  return true;
}

void close(recordComposite& c) {
  for (platform::BitmapRef& layer : c.Layers)
    layer.reset();
  for (paintBacking& layer : c.Scaled)
    close(layer);
  close(c.Still);
  close(c.Bare);
  close(c.Under);
  close(c.Surface);
  c.DiscCells = turningCells{};
  c.DiscTurnsWhole = true;
  c.InBack = c.ToldInPlace = c.TouchedInBack = false;
  c.Width = c.Height = 0;
}

bool Turntable(Painter& p, Window& w, Box b) {
  const int bx = I(p, b.X), by = I(p, b.Y), width = I(p, b.W), height = I(p, b.H);
  recordComposite& c = w.RecordComposite;
  if (!ensure(c, width, height)) return turntableLayers(p, w, b);
  const uint32_t panel = PaletteColour(palette::panel);
  // The box's sub-pixel remainder keeps the layers where a direct draw puts them.
  const Box local{b.X - bx / p.S, b.Y - by / p.S, b.W, b.H};
  c.InBack = false;
  if (!c.DiscTurnsWhole && drawStill(c, panel)) {
    // After ticks in the back picture the surface holds an older picture.
    if (c.TouchedInBack) c.Primed = false;
    c.TouchedInBack = false;
    turnRecord(c, w.Record, local, p, planeOf(c.Surface));
    backingWritten(c.Surface);
    // A full paint clears it again once it has drawn the rest.
    c.InBack = p.Source == &w.Back;
    c.BackX = bx;
    c.BackY = by;
    c.Local = local;
    c.Scale = p.S;
  } else {
    Painter cp = painterOnBacking(c.Surface, nullptr, Rect{}, p.S);
    // Opaque, so that the copy below replaces what lay in the box.
    Fill(cp, Box{0, 0, width / p.S, height / p.S}, panel);
    std::array<const platform::Bitmap*, kTurntableLayers> layers{};
    for (size_t i = 0; i < layers.size(); ++i)
      layers[i] = c.Layers[i].get();
    const bool drawn = drawLayers(cp, layers, w.Record, local, &c.Reach);
    Finish(cp);
    if (!drawn) return false;
  }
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
         // A composite is made only from all five layers, which stay read.
         (w.RecordComposite.Width > 0 || turntableAvailable());
}

void TurntableTick(Application& app, Window& w, recordMotion::TimePoint now) {
  if (!turntableActive(app, w)) {
    rest(w.Record);
    return;
  }
  advance(w.Record, now);
  if (!turnInBack(w)) invalidateBox(w, kDirtyArt, artRegion(w));
}

}  // namespace velton

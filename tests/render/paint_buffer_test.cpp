// Back buffers and partial repaint on the headless windows of a running
// player: what a paint copies, redraws or leaves alone, pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>

#include "app/player_fixture.h"
#include "app/window_proc.h"
#include "engine/media_fixtures.h"
#include "platform/image.h"
#include "render/paint_buffer.h"
#include "render/palette.h"
#include "render/widgets.h"
#include "render_probe.h"

namespace velton {
namespace {

struct PaintBufferTest : PlayerFixture {
  void SetUp() override {
    withoutEngine();
    headless::SetScreen({1366, 768, 1});
    ASSERT_TRUE(start());
  }
  Window& music() { return *app().MusicWindow; }

  // Paints the window as the platform would into a surface of its own and
  // returns what the window showed there.
  std::vector<uint32_t> paint(Window& w, int width, int height, Rect damage) {
    paintBacking screen;
    EXPECT_TRUE(ensure(screen, width, height));
    Painter target = painterOnBacking(screen, nullptr, Rect{}, 1);
    Fill(target, Box{0, 0, double(width), double(height)}, 0xFF00FF00);
    Paint(app(), w, target, damage);
    Finish(target);
    return BackingPixels(screen);
  }
  std::vector<uint32_t> paintAll(Window& w) {
    const int width = std::lround(1000 * w.Scale), height = std::lround(600 * w.Scale);
    return paint(w, width, height, Rect{0, 0, width, height});
  }
};

TEST_F(PaintBufferTest, AnIdleWindowIsCopiedFromItsBufferWithoutDrawing) {
  Window& w = music();
  const auto first = paintAll(w);
  w.Status = "まだ描かれていない状態";  // changed without a refresh
  EXPECT_EQ(paintAll(w), first);
  Refresh(app(), w);
  EXPECT_NE(paintAll(w), first);
  // Only the damaged rectangle reaches the window.
  const auto part = paint(w, 1000, 600, Rect{100, 100, 200, 150});
  EXPECT_EQ(part[50 * 1000 + 50], 0xFF00FF00u);
  // Inside it the window shows what its buffer holds (the cover lies there).
  EXPECT_EQ(part[120 * 1000 + 150], BackingPixels(w.Back)[120 * 1000 + 150]);
  EXPECT_NE(part[120 * 1000 + 150], 0xFF00FF00u);
}

TEST_F(PaintBufferTest, TheFocusRingIsDrawnAroundTheFocusedHitOnly) {
  Window& w = music();
  w.FocusID = "settings";
  Refresh(app(), w);
  const auto px = paintAll(w);
  Box settings, open;
  for (const Hit& h : w.Hits) {
    if (h.ID == "settings") settings = h.Area;
    if (h.ID == "open") open = h.Area;
  }
  ASSERT_GT(settings.W, 0);
  ASSERT_GT(open.W, 0);
  const uint32_t ring = accent();
  auto leftEdge = [&](Box b) {
    return px[static_cast<size_t>(b.Y + b.H / 2) * 1000 + static_cast<size_t>(b.X - 2)];
  };
  EXPECT_EQ(leftEdge(settings), ring);
  EXPECT_NE(leftEdge(open), ring);
}

TEST_F(PaintBufferTest, ARegionRepaintTouchesOnlyItsRectangleAndAddsNoHit) {
  for (double scale : {1.0, 1.5}) {
    Window& w = music();
    app().Ready = true;
    w.Scale = scale;
    w.Queue.Add({"/m/a.mp3"});
    w.WaveBox = Box{40.3, 300.6, 500, 60};
    w.Length = 120000;
    w.Time = 1000;
    Refresh(app(), w);
    paintAll(w);
    const auto before = BackingPixels(w.Back);
    const size_t hits = w.Hits.size();
    w.Time = 61000;  // moves the playhead and the elapsed time
    RefreshProgress(app(), w);
    EXPECT_EQ(w.PaintDirty, kDirtyWave);
    paintAll(w);
    const auto after = BackingPixels(w.Back);
    const Rect r = deviceRect(waveRegion(w), scale);
    int inside = 0, outside = 0;
    for (int y = 0; y < w.Back.Height; ++y) {
      for (int x = 0; x < w.Back.Width; ++x) {
        const size_t i = static_cast<size_t>(y) * w.Back.Width + x;
        const bool in = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
        (in ? inside : outside) += before[i] != after[i] ? 1 : 0;
      }
    }
    EXPECT_GT(inside, 0) << scale;
    EXPECT_EQ(outside, 0) << scale;
    EXPECT_EQ(w.Hits.size(), hits) << scale;
    // And the region repaint draws what a full paint draws there.
    Refresh(app(), w);
    paintAll(w);
    EXPECT_EQ(BackingPixels(w.Back), after) << scale;
  }
}

TEST_F(PaintBufferTest, AResizeOrAScaleChangeForcesAFullPaint) {
  Window& w = music();
  app().Ready = true;
  w.WaveBox = Box{40, 300, 500, 60};
  paint(w, 1000, 600, Rect{0, 0, 1000, 600});
  w.Status = "新しい状態";
  w.PaintDirty = kDirtyWave;  // only the wave region is marked
  paint(w, 900, 600, Rect{0, 0, 900, 600});
  EXPECT_EQ(w.Back.Width, 900);
  std::vector<uint32_t> resized = BackingPixels(w.Back);
  // The close button moved with the new width: the full paint ran.
  bool closeAt = false;
  for (const Hit& h : w.Hits)
    closeAt = closeAt || (h.ID == "close" && h.Area.X == 900 - 54);
  EXPECT_TRUE(closeAt);
  w.Scale = 2;
  paint(w, 900, 600, Rect{0, 0, 900, 600});
  EXPECT_NE(BackingPixels(w.Back), resized);
}

TEST_F(PaintBufferTest, ProgressWithoutAReadyEngineOrAWaveBoxIsAFullRefresh) {
  Window& w = music();
  struct Case {
    bool ready;
    double waveWidth;
    uint8_t dirty;
  } cases[] = {{false, 500, kDirtyAll}, {true, 0, kDirtyAll}, {true, 500, kDirtyWave}};
  for (const Case& c : cases) {
    app().Ready = c.ready;
    w.WaveBox = Box{40, 300, c.waveWidth, 60};
    w.PaintDirty = 0;
    RefreshProgress(app(), w);
    EXPECT_EQ(w.PaintDirty, c.dirty) << c.ready << " " << c.waveWidth;
  }
}

// A file without an index has its length estimated anew in many reports, a
// few milliseconds apart: the whole window is repainted only when the
// length shown (whole seconds) changes.
TEST_F(PaintBufferTest, ALengthRefinedWithinItsSecondRepaintsOnlyTheProgress) {
  Window& w = music();
  app().Ready = true;
  w.Queue.Add({"/m/a.mp3"});
  w.Queue.Current = 0;
  w.WaveBox = Box{40, 300, 500, 60};
  struct Snapshot s;
  s.Generation = w.Generation;
  s.SeekSerial = w.VisualSeekSerial;
  s.State = 3;
  s.Seekable = true;
  s.Length = 180062;
  Snapshot(app(), w, s);
  const struct {
    int64_t length, time;
    uint8_t dirty;
  } reports[] = {
      {180078, 0, kDirtyWave},    // refined, the same "03:00"
      {180999, 250, kDirtyWave},  // and the position moved too
      {181000, 250, kDirtyAll},   // now "03:01"
      {181000, 250, 0},           // nothing moved
      {0, 500, kDirtyWave},       // no length in the report: the last one stays
  };
  for (const auto& r : reports) {
    w.PaintDirty = 0;
    s.Length = r.length;
    s.Time = r.time;
    s.SampledAt = std::chrono::steady_clock::time_point{};
    Snapshot(app(), w, s);
    EXPECT_EQ(w.PaintDirty, r.dirty) << r.length << " at " << r.time;
    EXPECT_EQ(w.Length, r.length == 0 ? 181000 : r.length);
  }
}

TEST_F(PaintBufferTest, RegionsOutsideTheWindowAreClippedOrSkipped) {
  Window& w = music();
  app().Ready = true;
  paintAll(w);
  const auto before = BackingPixels(w.Back);
  w.ArtBox = Box{2000, 2000, 100, 100};  // wholly outside: skipped
  w.WaveBox = Box{900, 580, 400, 60};    // partly outside: clipped
  w.PaintDirty = kDirtyArt | kDirtyWave;
  EXPECT_TRUE(paintMusicRegions(app(), w, kDirtyArt | kDirtyWave));
  const auto after = BackingPixels(w.Back);
  ASSERT_EQ(after.size(), before.size());
  int changed = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i] == before[i]) continue;
    ++changed;
    EXPECT_GE(static_cast<int>(i % 1000), 896);
  }
  EXPECT_GT(changed, 0);
}

TEST_F(PaintBufferTest, BadSizesAndScalesDrawNothingAndDoNotCrash) {
  Window& w = music();
  EXPECT_EQ(paint(w, 1, 1, Rect{0, 0, 0, 0}).size(), 1u);
  for (double scale : {0.0, double(NAN), -2.0}) {
    w.Scale = scale;
    Refresh(app(), w);
    const auto px = paint(w, 120, 40, Rect{-50, -50, 500, 500});  // too small for the layout
    EXPECT_EQ(px.size(), 120u * 40u) << scale;
    EXPECT_EQ(w.Scale, 1) << scale;
  }
  paintBacking none;
  Painter empty = painterOnBacking(none, nullptr, Rect{}, 1);
  empty.Width = 0;
  Paint(app(), w, empty, Rect{0, 0, 10, 10});  // a zero-size client area
}

TEST_F(PaintBufferTest, TheSeekFocusRingSurvivesAWaveRegionRepaint) {
  Window& w = music();
  app().Ready = true;
  w.WaveBox = Box{40, 300, 500, 60};
  w.FocusID = "seek";
  Refresh(app(), w);
  paintAll(w);
  const auto full = BackingPixels(w.Back);
  EXPECT_EQ(full[static_cast<size_t>(330) * 1000 + 38], accent());
  invalidateBox(w, kDirtyWave, waveRegion(w));
  paintAll(w);
  EXPECT_EQ(BackingPixels(w.Back), full);
}

// A region repaint must leave exactly the pixels a full paint leaves: at
// fractional scales (where boxes land on half pixels) and in short windows
// (where the waveform's time labels reach down into the transport).
TEST_F(PaintBufferTest, ARegionRepaintLeavesWhatAFullPaintLeaves) {
  Window& w = music();
  app().Ready = true;
  ASSERT_EQ(testing::MakeImage(dir / "cover.png", 64, 48, "blue"), "");
  w.Art = platform::DecodeImage(testing::ReadFile(dir / "cover.png"));
  ASSERT_NE(w.Art, nullptr);
  w.Queue.Add({"/m/a.mp3"});
  w.Queue.Current = 0;
  w.State = 3;
  w.Length = 120000;
  w.Wave.resize(600);
  for (size_t i = 0; i < w.Wave.size(); ++i)
    w.Wave[i] = 0.2f + 0.7f * static_cast<float>((i * 37) % 11) / 10;
  ++w.WaveRevision;
  struct Row {
    double scale;
    int width, height;  // window units
    uint8_t region;
    bool regionPaint;  // false: the region meets other controls and the whole window is painted
  } rows[] = {
      {1.0, 1000, 600, kDirtyWave, true},  {1.0, 1000, 500, kDirtyWave, false},
      {1.0, 1000, 520, kDirtyWave, false}, {1.25, 847, 560, kDirtyWave, true},
      {1.25, 1000, 600, kDirtyArt, true},  {1.5, 840, 560, kDirtyWave, true},
      {1.5, 840, 560, kDirtyArt, true},    {1.75, 1000, 600, kDirtyArt, true},
      {1.75, 913, 577, kDirtyWave, true},  {1.25, 1000, 470, kDirtyWave, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message()
                 << r.scale << " " << r.width << "x" << r.height << " bit " << int(r.region));
    w.Scale = r.scale;
    w.Time = 20000;
    const int dw = std::lround(r.width * r.scale), dh = std::lround(r.height * r.scale);
    Refresh(app(), w);
    paint(w, dw, dh, Rect{0, 0, dw, dh});
    const Box region = r.region == kDirtyWave ? waveRegion(w) : artRegion(w);
    EXPECT_EQ(!regionMeetsOtherControls(w, r.region, region), r.regionPaint);
    // The time moves (the cover's region is redrawn as a turntable tick
    // redraws it, with nothing changed); only the region is marked and presented.
    if (r.region == kDirtyWave) w.Time = 61000;
    invalidateBox(w, r.region, region);
    ASSERT_EQ(w.PaintDirty, r.region);
    const Rect damage = deviceRect(region, r.scale);
    paint(w, dw, dh, damage);
    const std::vector<uint32_t> partial = BackingPixels(w.Back);
    Refresh(app(), w);
    paint(w, dw, dh, Rect{0, 0, dw, dh});
    const std::vector<uint32_t> full = BackingPixels(w.Back);
    ASSERT_EQ(partial.size(), full.size());
    int differing = 0;
    for (size_t i = 0; i < full.size(); ++i)
      differing += partial[i] != full[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
  }
}

// Minimised, the window draws nothing and drops its region repaints; shown
// again, it must not bring back the picture it had when it went away.
TEST_F(PaintBufferTest, AWindowShownAgainAfterMinimisingShowsTheCurrentPosition) {
  Window& w = music();
  app().Ready = true;
  w.Queue.Add({"/m/a.mp3"});
  w.Queue.Current = 0;
  w.State = 3;
  w.Length = 120000;
  w.Time = 1000;
  Refresh(app(), w);
  paintAll(w);
  platform::MinimizeWindow(w.Hwnd);
  w.Time = 90000;  // position updates while minimised
  RefreshProgress(app(), w);
  platform::PresentWindow(w.Hwnd);
  const auto shown = paintAll(w);  // the exposure when it is shown again
  Refresh(app(), w);
  EXPECT_EQ(paintAll(w), shown);
}

}  // namespace
}  // namespace velton

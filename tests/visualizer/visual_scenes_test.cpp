// The scenes: the edge cases their recipes name, the same picture for the
// same inputs in both channel orders, and every mode staying inside its
// image at small, large and odd sizes with a wider row stride.
#include "visualizer/visual_scenes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "visualizer/canvas_fixture.h"
#include "visualizer/visual_modes.h"

namespace velton {
namespace {

// A loud frame with a shaped spectrum and a wave, as the analysis gives.
VisualFrame loudFrame() {
  VisualFrame f;
  f.MS = 5000;
  for (int i = 0; i < kVisualBands; ++i)
    f.Bands[i] = 0.3f + 0.6f * static_cast<float>(std::abs(std::sin(0.4 * i)));
  for (int i = 0; i < kVisualWavePoints; ++i)
    f.Wave[i] = 0.4f * static_cast<float>(std::sin(0.3 * i));
  f.RMS = 0.3f;
  f.Peak = 0.6f;
  f.Bass = 0.7f;
  f.Mid = 0.5f;
  f.Treble = 0.4f;
  f.Beat = 0.8f;
  return f;
}

// A canvas in motion: phase, beat and a filled history.
void setMotion(VisualCanvas& c) {
  c.phase = 37.3;
  c.beatLevel = 0.6;
  for (int row = 0; row < kVisualHistoryRows; ++row)
    for (int j = 0; j < kVisualBands; ++j)
      c.bandHistory[row][j] = static_cast<float>(0.5 + 0.45 * std::sin(0.3 * row + 0.5 * j));
  c.bandHistoryMS = 5000;
}

std::vector<int> drawnModes() {
  std::vector<int> modes;
  for (int mode = 0; mode < kVisualModeCount; ++mode)
    if (mode != kVisualModeAuto) modes.push_back(mode);
  return modes;
}

// Rows holding a pixel that differs from the plain backdrop.
std::set<int> rowsAwayFromBackdrop(const testCanvas& drawn) {
  testCanvas plain(drawn.canvas.image.Width, drawn.canvas.image.Height, drawn.canvas.bgra);
  plain.canvas.background();
  std::set<int> rows;
  for (int y = 0; y < drawn.canvas.image.Height; ++y)
    for (int x = 0; x < drawn.canvas.image.Width; ++x)
      if (drawn.rgba(x, y) != plain.rgba(x, y)) rows.insert(y);
  return rows;
}

TEST(VisualScenesTest, SilentSpectrumDrawsOnlyTheCapsAndTheBaseline) {
  testCanvas t(640, 360);
  VisualFrame silence;
  t.canvas.renderVisualMode(0, false, 0, 1, silence);
  // Baseline 0.8 H = 288: the 2-pixel caps cover rows 288 and 289, the
  // baseline row 288.
  EXPECT_EQ(rowsAwayFromBackdrop(t), (std::set<int>{288, 289}));
  // Red at the first column: grid row 10, + 0.7 x 225 for the cap = 167,
  // + 0.7 x 90 for the baseline = 230.
  EXPECT_EQ(t.rgba(24, 288)[0], 230);
}

TEST(VisualScenesTest, WaveMagnifiesQuietSignalsUpToFiveTimes) {
  struct Case {
    float peak;
    double k;
  };
  const Case cases[] = {{0.1f, 5}, {0.05f, 5}, {0.5f, 2}, {1, 1}, {0.25f, 1 / 0.25}};
  for (const Case& c : cases) {
    testCanvas t(640, 360);
    VisualFrame f;
    f.Wave.fill(0.1f);
    f.Peak = c.peak;
    t.canvas.renderVisualMode(2, false, 0, 1, f);
    // Three flat traces 3 pixels apart at cy + A * 0.1, plus the centre line.
    std::set<int> expected{180};
    for (int o : {-3, 0, 3}) {
      const double y = 180 + 0.36 * 360 * c.k * 0.1f + o;
      expected.insert(static_cast<int>(std::floor(y)));
      if (y != std::floor(y)) expected.insert(static_cast<int>(std::floor(y)) + 1);
    }
    EXPECT_EQ(rowsAwayFromBackdrop(t), expected) << "peak " << c.peak;
  }
  // Silence: three flat traces at cy + 3, cy and cy - 3 and the centre line.
  testCanvas t(640, 360);
  t.canvas.renderVisualMode(2, false, 0, 1, VisualFrame{});
  EXPECT_EQ(rowsAwayFromBackdrop(t), (std::set<int>{177, 180, 183}));
  for (int x : {20, 320, 620})
    EXPECT_NE(t.rgba(x, 183), t.rgba(x, 100)) << x;
  EXPECT_EQ(t.rgba(19, 183), t.rgba(19, 100)) << "traces start at x = 20";
}

TEST(VisualScenesTest, RecordAt640x360HasRadius111Point6AtTheCentre) {
  testCanvas t(640, 360);
  VisualCanvas& c = t.canvas;
  c.renderVisualMode(10, false, 0, 1, loudFrame());
  // Vinyl between the label (0.29 R = 32.4) and the grooves (from R - 26.4).
  for (auto [x, y] : {std::pair{320, 230}, {320, 130}, {270, 180}, {370, 180}})
    EXPECT_EQ(t.rgba(x, y), (std::array<int, 4>{9, 11, 15, 255})) << x << "," << y;
  EXPECT_EQ(t.rgba(320, 200), (std::array<int, 4>{91, 72, 46, 255}));  // label
  // The marker at phase 0 sits 0.12 R = 13.4 to the right of the centre.
  EXPECT_EQ(t.rgba(333, 180), (std::array<int, 4>{245, 218, 163, 255}));
  // The outermost groove lies on R, just inside the disc's edge.
  EXPECT_GT(t.rgba(320 + 111, 180)[0], 9);
  // Outside the record and the spokes, the plain backdrop.
  testCanvas plain(640, 360);
  plain.canvas.background();
  EXPECT_EQ(t.rgba(320 + 200, 180), plain.rgba(320 + 200, 180));
}

TEST(VisualScenesTest, StarKeepsItsDirectionFromTheCentre) {
  const auto direction = [](double phase) {
    testCanvas t(640, 360);
    t.canvas.phase = phase;
    VisualFrame f;
    particles(t.canvas, 1, true, f);
    double sx = 0, sy = 0, sw = 0;
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 640; ++x) {
        const double w = t.rgba(x, y)[0] + t.rgba(x, y)[1] + t.rgba(x, y)[2];
        sx += w * x;
        sy += w * y;
        sw += w;
      }
    EXPECT_GT(sw, 0) << phase;
    return std::atan2(sy / sw - 180, sx / sw - 320);
  };
  const double first = direction(0);
  for (double phase : {0.9, 2.1, 3.3})
    EXPECT_NEAR(direction(phase), first, 0.03) << phase;
}

TEST(VisualScenesTest, FestivalFireworkAgesAndFades) {
  const double W = 640, H = 360;
  const festivalFirework born = festivalFireworkAt(0, 0, 1, 0, W, H);
  EXPECT_EQ(born.age, 0);
  EXPECT_DOUBLE_EQ(born.alpha, 0.85);
  EXPECT_DOUBLE_EQ(born.r, 0.02 * 360);
  EXPECT_DOUBLE_EQ(born.x, (0.8 * visHash(401) + 0.1) * W);
  EXPECT_DOUBLE_EQ(born.y, (0.7 * visHash(402) + 0.12) * H);
  const festivalFirework old = festivalFireworkAt(0, (1 - 1e-9) / 0.31, 1, 0, W, H);
  EXPECT_NEAR(old.age, 1, 1e-8);
  EXPECT_NEAR(old.alpha, 0, 1e-8);
  const festivalFirework reborn = festivalFireworkAt(0, 1 / 0.31 + 1e-9, 1, 0, W, H);
  EXPECT_NEAR(reborn.age, 0, 1e-8);
  // Firework 3 is 0.339 older at any phase; bass widens, energy brightens.
  EXPECT_NEAR(festivalFireworkAt(3, 0, 0, 0, W, H).age, 0.339, 1e-12);
  EXPECT_DOUBLE_EQ(festivalFireworkAt(0, 0, 0, 1, W, H).r, 0.02 * 360 * 1.35);
  EXPECT_DOUBLE_EQ(festivalFireworkAt(0, 0, 0, 0, W, H).alpha, 0.2);
}

TEST(VisualScenesTest, SameInputsDrawTheSameBytesInBothOrders) {
  for (int mode : drawnModes()) {
    testCanvas a(640, 360), b(640, 360), swapped(640, 360, true);
    for (testCanvas* t : {&a, &b, &swapped}) {
      setMotion(t->canvas);
      t->canvas.renderVisualMode(mode, false, 1.0 / 60, 1.2, loudFrame());
    }
    EXPECT_EQ(a.pix, b.pix) << "mode " << mode;
    bool same = true;
    for (size_t i = 0; i < a.pix.size() && same; i += 4)
      same = a.pix[i] == swapped.pix[i + 2] && a.pix[i + 1] == swapped.pix[i + 1] &&
             a.pix[i + 2] == swapped.pix[i] && a.pix[i + 3] == swapped.pix[i + 3];
    EXPECT_TRUE(same) << "mode " << mode << ": BGRA is RGBA with red and blue swapped";
  }
}

TEST(VisualScenesTest, EveryModeDrawsInsideItsImage) {
  struct Size {
    int w, h, padBytes;
  };
  const Size sizes[] = {{120, 60, 0}, {640, 360, 0}, {333, 177, 36}, {641, 359, 4}, {121, 61, 400}};
  constexpr uint8_t kFill = 0xAB;
  for (const Size& size : sizes) {
    for (int mode : drawnModes()) {
      // The image is the top-left part of a surface with two spare rows, as
      // the reduced modes draw into a larger surface.
      testCanvas surface(size.w, size.h + 2, mode % 2 == 1, size.padBytes, kFill);
      VisualCanvas& c = surface.canvas;
      c.image = visualSubImage(c.image, size.w, size.h);
      setMotion(c);
      c.renderVisualMode(mode, false, 1.0 / 30, 1.75, loudFrame());
      EXPECT_TRUE(surface.paddingUntouched(kFill)) << "mode " << mode << " at " << size.w;
      const size_t used = static_cast<size_t>(c.image.Stride) * size.h;
      for (size_t i = used; i < surface.pix.size(); ++i)
        ASSERT_EQ(surface.pix[i], kFill) << "mode " << mode << " at " << size.w << "x" << size.h;
      if (mode == kVisualModeRhythmFall) continue;  // the backdrop alone until its scene lands
      testCanvas plain(size.w, size.h, c.bgra);
      plain.canvas.background();
      int lit = 0;
      for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x)
          lit += surface.rgba(x, y) != plain.rgba(x, y);
      EXPECT_GT(lit, size.w * size.h / 200) << "mode " << mode << " drew next to nothing";
    }
  }
}

TEST(VisualScenesTest, AnEmptyImageDrawsNothingAndDoesNotFail) {
  // Before the worker has a surface, or for a panel of no size.
  for (int mode : drawnModes()) {
    VisualCanvas c;
    setMotion(c);
    c.renderVisualMode(mode, false, 1.0 / 30, 1, loudFrame());
    EXPECT_TRUE(c.backdrop.empty()) << mode;
  }
}

TEST(VisualScenesTest, VectorDancerStartsFromTheBackdrop) {
  testCanvas clean(640, 360), dirty(640, 360, false, 0, 255);
  for (testCanvas* t : {&clean, &dirty}) {
    setMotion(t->canvas);
    t->canvas.renderVisualMode(kVisualModeDance, false, 1.0 / 30, 1, loudFrame());
  }
  EXPECT_EQ(clean.pix, dirty.pix) << "the previous frame shows through";
}

TEST(VisualScenesTest, HorizonDrawsTheHistoryWithTheIntensity) {
  const auto draw = [](double gain, float bandLevel) {
    testCanvas t(640, 360);
    setMotion(t.canvas);
    for (auto& row : t.canvas.bandHistory)
      row.fill(0.4f);
    VisualFrame f = loudFrame();
    f.Bands.fill(bandLevel);
    t.canvas.renderVisualMode(3, false, 0, gain, f);
    EXPECT_EQ(t.canvas.bandHistory[5][5], 0.4f) << "the history keeps unscaled levels";
    return t.pix;
  };
  EXPECT_EQ(draw(1, 0.1f), draw(1, 0.9f)) << "Horizon draws the history, not the live bands";
  EXPECT_NE(draw(1, 0.5f), draw(1.5, 0.5f)) << "the intensity reaches Horizon";
  // 0.4 x 1.75 and 0.4 x 3 are both kept to 0.7: the gain is clamped to 1.75.
  EXPECT_EQ(draw(1.75, 0.5f), draw(3, 0.5f));
}

}  // namespace
}  // namespace velton

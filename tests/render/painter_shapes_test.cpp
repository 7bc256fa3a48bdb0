// The painter's primitives probed pixel by pixel on off-screen backings,
// the same for every drawing backend (Cairo here, GDI+ in the Windows
// build): unit conversion, shapes, text lines, the palette, backings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "render/painter.h"
#include "render/palette.h"
#include "render_probe.h"

namespace velton {
namespace {

// Draws through a painter and then checks exact ARGB values, either at single pixels or by
// counting what is not white over an area. Canvas supplies the painter p and a white ground, and
// each test that uses one calls finish() before it reads a pixel. Boxes and points are given in
// unscaled units while the probes are in device pixels, so expected positions are multiplied by
// the scale first. The last two tests leave Canvas out: one checks colour lookups that depend on
// the theme last passed to setPalette, the other opens painters directly on a paintBacking.
constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

TEST(PainterTest, UnitsRoundHalfAwayFromZeroEachValueOnItsOwn) {
  Painter p;
  p.S = 1.25;
  EXPECT_EQ(I(p, 2.2), 3);    // 2.75
  EXPECT_EQ(I(p, -0.4), -1);  // -0.5
  EXPECT_EQ(I(p, 0.4), 1);    // 0.5
  EXPECT_EQ(I(p, NAN), 0);
  // At scale 1.25 the left edge is 0.5, which rounds to 1, and the far edge 0.8 becomes exactly 1.
  // Subtracting rounded edges would give a width of 0, and a thin box would vanish.
  const GRect r = R(p, Box{0.4, 0.4, 0.4, 0.4});
  // Width rounded alone, not as right minus left.
  EXPECT_EQ(r.X, 1);
  EXPECT_EQ(r.W, 1);
}

TEST(PainterTest, FillCoversTheConvertedBoxAtEachScale) {
  for (double scale : {1.0, 1.5, 2.0}) {
    Canvas c(100, 100, scale);
    Fill(c.p, Box{10, 12, 20, 8}, kRed);
    c.finish();
    // At scale 1.5 the box becomes left 15, top 18, right 45, bottom 30. Right and bottom are
    // exclusive, so the last red pixel is (44, 29) and column 45 and row 30 stay white.
    const int l = std::lround(10 * scale), t = std::lround(12 * scale);
    const int r = l + std::lround(20 * scale), b = t + std::lround(8 * scale);
    EXPECT_EQ(c.at(l, t), kRed) << scale;
    EXPECT_EQ(c.at(r - 1, b - 1), kRed) << scale;
    EXPECT_EQ(c.at(l - 1, t), kWhite) << scale;
    EXPECT_EQ(c.at(r, b - 1), kWhite) << scale;
    EXPECT_EQ(c.at(l, b), kWhite) << scale;
  }
}

TEST(PainterTest, EmptyBoxesDrawNothing) {
  Canvas c(60, 60, 1);
  // Zero width, zero height, negative width and a NaN height. All the drawing goes to one canvas,
  // so the single count at the end covers each box with each primitive.
  const Box empties[] = {
      {10, 10, 0, 20}, {10, 10, 20, 0}, {10, 10, -5, 20}, {10, 10, 20, double(NAN)}};
  for (const Box& b : empties) {
    Fill(c.p, b, kRed);
    Round(c.p, kRed, kBlue, b, 4);
    Text(c.p, "あいう", kRed, TextStyle{}, b);
  }
  // A width of 0.3 rounds to 0 pixels at scale 1, so this counts as empty although the box itself
  // has a positive size.
  Gradient(c.p, Box{10, 10, 0.3, 30}, kRed, kBlue);  // under a pixel wide
  c.finish();
  EXPECT_EQ(c.countNot(kWhite), 0);
}

TEST(PainterTest, RoundWithALargeRadiusIsACircleAndFillZeroLeavesTheInside) {
  Canvas c(100, 50, 1);
  Round(c.p, kRed, 0, Box{0, 0, 40, 40}, 100);  // a circle, never inverted arcs
  Round(c.p, 0, kBlue, Box{50, 0, 40, 40}, 6);  // outline only
  c.finish();
  EXPECT_EQ(c.at(20, 20), kRed);
  // The centre of this pixel is about 26 from the middle of the box, beyond the radius of 20 that
  // a 40 wide box can hold.
  EXPECT_EQ(c.at(1, 1), kWhite);    // the corner lies outside the circle
  EXPECT_EQ(c.at(20, 1), kRed);     // the top of the circle
  EXPECT_EQ(c.at(70, 20), kWhite);  // inside the outline
  EXPECT_EQ(c.at(50, 20), kBlue);   // its left side
  // The box spans columns 50 to 89, so the outline is drawn within the box and not around it.
  EXPECT_EQ(c.at(89, 20), kBlue);   // its right side
}

TEST(PainterTest, ARingInsideAnotherCutsAHole) {
  Canvas c(60, 60, 1);
  // Both rings run in the same direction, so a nonzero winding rule would fill the inner one too.
  // The hole needs the even-odd rule.
  PolyRings(c.p, {{{0, 0}, {60, 0}, {60, 60}, {0, 60}}, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}},
            kRed);
  c.finish();
  EXPECT_EQ(c.at(10, 30), kRed);
  EXPECT_EQ(c.at(30, 30), kWhite);
  // The whole 20 by 20 hole must be pure white, so no blended edge pixels may reach into it.
  EXPECT_EQ(c.countNot(kWhite, Rect{20, 20, 40, 40}), 0);
}

TEST(PainterTest, PenWidthsNeverFallUnderOnePixel) {
  struct Case {
    double scale, width;
    int rows;  // rows fully covered by a horizontal line
  } cases[] = {{1, 0.5, 1}, {1, 1, 1}, {2, 1.5, 3}, {2, 1, 2}};
  for (const Case& k : cases) {
    Canvas c(60, 60, k.scale);
    // Pen width scales like any length: 1.5 at scale 2 gives 3 rows, while 0.5 at scale 1 is
    // raised to 1. Only exact red is counted below, so a one pixel line smeared half and half over
    // two rows would count as 0.
    Line(c.p, kRed, PointF{2, 10}, PointF{25, 10}, k.width);
    c.finish();
    int rows = 0;
    for (int y = 0; y < 60; ++y)
      rows += c.at(10 * k.scale, y) == kRed ? 1 : 0;
    EXPECT_EQ(rows, k.rows) << k.scale << " " << k.width;
    EXPECT_EQ(c.at(10 * k.scale, 10 * k.scale - 3), kWhite);
  }
}

TEST(PainterTest, TextIsDrawnInsideItsLineAndSpillsOrIsCutAsAsked) {
  const std::string longText = "とても長い曲名のファイル - Extended Mix (Live at Somewhere).flac";
  Canvas spill(400, 40, 1), cut(400, 40, 1);
  TextStyle style;
  style.Size = 14;
  Text(spill.p, longText, kRed, style, Box{10, 5, 100, 30});
  // Ellipsize is the only difference between the two drawings.
  style.Ellipsize = true;
  Text(cut.p, longText, kRed, style, Box{10, 5, 100, 30});
  spill.finish();
  cut.finish();
  EXPECT_GT(spill.countNot(kWhite, Rect{120, 0, 400, 40}), 0);
  // The box ends at 110, and starting at 111 leaves one column of slack for a glyph's soft edge.
  EXPECT_EQ(cut.countNot(kWhite, Rect{111, 0, 400, 40}), 0);
  // Without this check, a cut line that drew nothing at all would pass the others.
  EXPECT_GT(cut.countNot(kWhite, Rect{10, 5, 110, 35}), 0);
  // Vertically centred: nothing above or below the box.
  EXPECT_EQ(cut.countNot(kWhite, Rect{0, 0, 400, 5}), 0);
  EXPECT_EQ(cut.countNot(kWhite, Rect{0, 35, 400, 40}), 0);
}

TEST(PainterTest, TextAlignment) {
  TextStyle style;
  style.Size = 12;
  for (int align : {kAlignLeft, kAlignCentre, kAlignRight}) {
    Canvas c(300, 30, 1);
    style.Align = align;
    Text(c.p, "ABC", kRed, style, Box{0, 0, 300, 30});
    c.finish();
    // Ink bounds depend on the font, so the limits leave a few pixels for the blank space at the
    // sides of the glyphs.
    const Rect ink = c.inkBounds(kWhite);
    const double mid = (ink.Left + ink.Right) / 2.0;
    if (align == kAlignLeft) {
      EXPECT_LT(ink.Left, 5);
    } else if (align == kAlignCentre) {
      EXPECT_NEAR(mid, 150, 3);
    } else {
      EXPECT_GT(ink.Right, 295);
    }
  }
}

TEST(PainterTest, PaletteAndAccentsFollowTheTablesAndUnknownThemesAreDark) {
  struct Case {
    int theme;
    uint32_t bg, text, waveIdle;
  } cases[] = {{0, 0xFF111820, 0xFFF1EFEA, 0xFF677380},
               {1, 0xFFF4FAFC, 0xFF263B44, 0xFF8FA6B0},
               {2, 0xFFF7FBFF, 0xFF23354D, 0xFFF08AB6},
               {7, 0xFF111820, 0xFFF1EFEA, 0xFF677380}};
  for (const Case& c : cases) {
    setPalette(c.theme);
    EXPECT_EQ(PaletteColour(palette::bg), c.bg) << c.theme;
    EXPECT_EQ(PaletteColour(palette::text), c.text) << c.theme;
    EXPECT_EQ(PaletteColour(palette::waveIdle), c.waveIdle) << c.theme;
  }
  // The chosen theme is shared state that outlasts the loop, so theme 0 is selected again instead
  // of leaving 7 in place.
  setPalette(0);
  EXPECT_EQ(accentColour(7, 9), 0xFFE0C398u);
  EXPECT_EQ(accentColour(2, 1), 0xFF5A9FE8u);
  EXPECT_EQ(accentDimColour(1, 2), 0xFFDDEEE5u);
  EXPECT_EQ(accentBorderColour(0), 0xFF74634Cu);
  EXPECT_EQ(accentBorderColour(1), 0xFF9BC4CFu);
  EXPECT_EQ(accentBorderColour(2), 0xFF8BB9E8u);
  // The same value as for 0, so the fallback holds for the border colour as well.
  EXPECT_EQ(accentBorderColour(5), 0xFF74634Cu);
}

TEST(PainterTest, BackingsRefuseImpossibleSizesAndPaintersSurviveBadScales) {
  paintBacking b;
  EXPECT_FALSE(ensure(b, 0, 10));
  EXPECT_FALSE(ensure(b, 10, -1));
  // Both sides are positive here; it is the 900 million pixels together that must be refused.
  EXPECT_FALSE(ensure(b, 30000, 30000));
  EXPECT_FALSE(b.Surface);
  // The loop below draws on this surface, so the test stops here if there is none.
  ASSERT_TRUE(ensure(b, 20, 20));
  for (double scale : {0.0, -1.0, double(NAN), double(INFINITY)}) {
    Painter p = painterOnBacking(b, nullptr, Rect{}, scale);
    EXPECT_EQ(p.S, 1) << scale;
    Fill(p, Box{0, 0, 5, 5}, kRed);
    // Each painter is finished before the next one opens on the same backing and before the pixels
    // are read.
    Finish(p);
  }
  EXPECT_EQ(BackingPixels(b)[0], kRed);
  // No painter on a backing without a surface draws anything, or crashes.
  paintBacking none;
  Painter p = painterOnBacking(none, nullptr, Rect{}, 1);
  Fill(p, Box{0, 0, 5, 5}, kRed);
  Text(p, "x", kRed, TextStyle{}, Box{0, 0, 5, 5});
  Finish(p);
}

}  // namespace
}  // namespace velton

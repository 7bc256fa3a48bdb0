// The turning record's pixel work: where a turned picture lands, how it is
// laid over another, and which cells of a disc a turn changes.
#include "render/record_spin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/painter.h"
#include "render_probe.h"

namespace velton {
namespace {

struct Plane {
  Plane(int width, int height, uint32_t fill = 0)
      : pixels(static_cast<size_t>(width) * height, fill),
        view{pixels.data(), width, height, width} {}
  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * view.Width + x]; }
  std::vector<uint32_t> pixels;
  pixelPlane view;
};

// The filter written out per channel: the four pixels around a sample
// (upper left, upper right, lower left, lower right) weighed across each row
// by fx / 256, then between the rows by fy / 256, each step rounded down.
uint32_t filtered(const uint32_t (&taps)[4], uint32_t fx, uint32_t fy) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto ch = [&](int i) { return (taps[i] >> shift) & 0xFF; };
    const uint32_t top = (ch(0) * (256 - fx) + ch(1) * fx) >> 8;
    const uint32_t bottom = (ch(2) * (256 - fx) + ch(3) * fx) >> 8;
    out |= ((top * (256 - fy) + bottom * fy) >> 8) << shift;
  }
  return out;
}

TEST(RecordSpinTest, ATurnedPictureLandsWhereTheTurnPutsIt) {
  // A 2 x 2 block right of the middle of a 20 x 20 picture.
  Plane picture(20, 20);
  for (int y = 9; y < 11; ++y) {
    for (int x = 15; x < 17; ++x)
      picture.at(x, y) = 0xFF204080;
  }
  struct Case {
    double degrees;
    int x, y;  // the block's upper-left pixel afterwards
  } cases[] = {{0, 15, 9}, {90, 9, 15}, {180, 3, 9}, {270, 9, 3}};
  for (const Case& c : cases) {
    Plane out(20, 20, 0xFF000000);
    turnOver(out.view, picture.view, turnedAbout(picture.view, c.degrees, 10, 10),
             Rect{0, 0, 20, 20}, PointF{10, 10}, 100);
    int lit = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        const bool inside = x >= c.x && x < c.x + 2 && y >= c.y && y < c.y + 2;
        // Quarter turns land on whole pixels, so nothing is filtered.
        EXPECT_EQ(out.at(x, y), inside ? 0xFF204080u : 0xFF000000u)
            << c.degrees << " at " << x << "," << y;
        lit += out.at(x, y) != 0xFF000000u ? 1 : 0;
      }
    }
    EXPECT_EQ(lit, 4) << c.degrees;
  }
  // Outside the radius about the centre nothing is touched.
  Plane out(20, 20, 0xFF000000);
  turnOver(out.view, picture.view, turnedAbout(picture.view, 0, 10, 10), Rect{0, 0, 20, 20},
           PointF{10, 10}, 4);
  EXPECT_EQ(out.at(15, 9), 0xFF000000u);
}

TEST(RecordSpinTest, PicturesAreLaidOverWithTheirCoverage) {
  Plane picture(2, 1), out(2, 1, 0xFF0000FF);
  picture.at(0, 0) = 0x80800000;  // red at half coverage, premultiplied
  picture.at(1, 0) = 0;           // nothing
  layOver(out.view, picture.view, Rect{0, 0, 2, 1});
  EXPECT_EQ(out.at(0, 0), 0xFF80007Fu);
  EXPECT_EQ(out.at(1, 0), 0xFF0000FFu);
  // A turn by half a pixel's worth of filtering keeps the total coverage.
  Plane block(8, 8), spread(8, 8);
  block.at(4, 4) = 0xFF000000;
  Corners shifted = turnedAbout(block.view, 0, 4, 4);
  for (PointF* p : {&shifted.TopLeft, &shifted.TopRight, &shifted.BottomLeft})
    p->X += 0.5;
  turnOver(spread.view, block.view, shifted, Rect{0, 0, 8, 8}, PointF{4, 4}, 100);
  EXPECT_EQ(spread.at(4, 4) >> 24, 0x7Fu);
  EXPECT_EQ(spread.at(5, 4) >> 24, 0x7Fu);
  EXPECT_EQ(spread.at(3, 4), 0u);
  EXPECT_EQ(spread.at(6, 4), 0u);
}

std::vector<uint32_t> record(RecordMarks marks) {
  paintBacking b;
  ensure(b, 200, 200);
  Painter p = painterOnBacking(b, nullptr, Rect{}, 1);
  drawRecord(p, marks, 200);
  Finish(p);
  return BackingPixels(b);
}

TEST(RecordSpinTest, TheCellsATurnChangesAreTheMarksOfTheDisc) {
  struct Case {
    RecordMarks marks;
    int least, most;  // cells set, of 400
  } cases[] = {
      {RecordMarks::none, 0, 0}, {RecordMarks::spokes, 10, 60}, {RecordMarks::half, 100, 400}};
  for (const Case& c : cases) {
    std::vector<uint32_t> pixels = record(c.marks);
    Plane scratch(200, 200);
    const pixelPlane picture{pixels.data(), 200, 200, 200};
    const turningCells cells = findTurningCells(picture, scratch.view, 10);
    EXPECT_EQ(cells.Columns, 20);
    EXPECT_GE(cells.Count, c.least) << int(c.marks);
    EXPECT_LE(cells.Count, c.most) << int(c.marks);
    if (c.marks != RecordMarks::spokes) continue;
    // Every cell a spoke crosses (between the middle and the rim) is set.
    for (int k = 0; k < 3; ++k) {
      const double a = (23 + k * 120) * M_PI / 180;
      for (double r = 30; r < 68; r += 4) {
        const int x = static_cast<int>(100 + r * std::cos(a)),
                  y = static_cast<int>(100 + r * std::sin(a));
        EXPECT_EQ(cells.Set[static_cast<size_t>(y / 10) * 20 + x / 10], 1)
            << "spoke " << k << " at radius " << r;
      }
    }
  }
}

// The filter weighs each channel in whole numbers: across each row of
// pixels first, then between the rows, each step rounded down.
TEST(RecordSpinTest, TheFilterWeighsEachChannelInWholeNumbers) {
  const uint32_t colours[][4] = {
      {0xFF102030, 0xFFF0E0D0, 0xFF7F8081, 0xFF00FF00},
      {0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF},
      {0x80402010, 0xFF123456, 0x00000000, 0xC0A0B0C0},
  };
  for (const auto& c : colours) {
    Plane picture(2, 2);
    picture.at(0, 0) = c[0];
    picture.at(1, 0) = c[1];
    picture.at(0, 1) = c[2];
    picture.at(1, 1) = c[3];
    for (uint32_t fx : {0u, 1u, 77u, 128u, 200u, 255u}) {
      for (uint32_t fy : {0u, 3u, 128u, 254u}) {
        // Shifted so that the first pixel's centre samples at (fx, fy) / 256.
        const double ox = -(fx / 256.0), oy = -(fy / 256.0);
        const Corners at{{ox, oy}, {ox + 2, oy}, {ox, oy + 2}};
        Plane out(1, 1, 0);
        turnOver(out.view, picture.view, at, Rect{0, 0, 1, 1}, PointF{0.5, 0.5}, 10);
        EXPECT_EQ(out.at(0, 0), filtered(c, fx, fy))
            << std::hex << c[0] << " fx " << std::dec << fx << " fy " << fy;
      }
    }
  }
}

// Whole rows of a picture laid at a quarter turn with an offset in 256ths,
// where every sample's place is exact: each pixel must be what the filter
// and "over" give it alone, rows of any length, edges and all.
TEST(RecordSpinTest, EveryPixelOfARowIsFilteredAsIfAlone) {
  constexpr int kW = 23, kH = 17;
  Plane picture(kW, kH);
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (uint32_t& px : picture.pixels) {
    // Premultiplied: no channel above the coverage, with plain runs,
    // nothing at all and full coverage among them.
    const uint32_t kind = next() >> 29;
    const uint32_t a = kind < 2 ? 0 : kind < 4 ? 255 : (next() >> 24);
    uint32_t c = a << 24;
    for (int shift = 0; shift < 24; shift += 8)
      c |= (a == 0 ? 0 : (next() >> 24) % (a + 1)) << shift;
    px = kind == 7 ? 0xFF3050A0 : c;
  }
  auto channel = [](uint32_t p, int shift) { return (p >> shift) & 0xFF; };
  // The picture's pixel, transparent outside it.
  auto at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= kW || y >= kH ? 0u : picture.at(x, y);
  };
  struct Case {
    int quarter;  // turns by 90 degrees
    int ox, oy;   // the picture's top-left corner before the turn, in 256ths of a pixel
  } cases[] = {{0, 3 * 256 + 77, 2 * 256 + 200},   {0, 256 * 9 + 255, -256 * 4 + 1},
               {1, 256 * 30 + 13, 256 * 1 + 128},  {2, 256 * 27 + 1, 256 * 20 + 64},
               {3, -256 * 3 + 200, 256 * 25 + 30}, {0, 0, 0}};
  for (const Case& k : cases) {
    const double ox = k.ox / 256.0, oy = k.oy / 256.0;
    // The picture's axes on the destination.
    const int ax[] = {1, 0, -1, 0}, ay[] = {0, 1, 0, -1};
    const int ux = ax[k.quarter], uy = ay[k.quarter], vx = -uy, vy = ux;
    const Corners corners{{ox, oy}, {ox + ux * kW, oy + uy * kW}, {ox + vx * kH, oy + vy * kH}};
    Plane out(40, 30);
    for (uint32_t& px : out.pixels)
      px = 0xFF000000 | (next() >> 8);
    Plane want = out;
    want.view.Pixels = want.pixels.data();
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        // The pixel centre in the picture (in 256ths), then the filter's taps.
        const int dx = (x * 256 + 128) - k.ox, dy = (y * 256 + 128) - k.oy;
        const int sx = dx * ux + dy * uy - 128, sy = dx * vx + dy * vy - 128;
        const int x0 = sx >> 8, y0 = sy >> 8;
        const uint32_t taps[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
        const uint32_t s =
            filtered(taps, static_cast<uint32_t>(sx & 0xFF), static_cast<uint32_t>(sy & 0xFF));
        uint32_t o = 0;
        for (int shift = 0; shift < 32; shift += 8) {
          const uint32_t t = channel(want.at(x, y), shift) * (255 - (s >> 24)) + 128;
          o |= ((channel(s, shift) + ((t + (t >> 8)) >> 8)) & 0xFF) << shift;
        }
        want.at(x, y) = o;
      }
    }
    turnOver(out.view, picture.view, corners, Rect{0, 0, 40, 30}, PointF{20, 15}, 100);
    int wrong = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (out.at(x, y) == want.at(x, y) || ++wrong > 3) continue;
        ADD_FAILURE() << "quarter " << k.quarter << " offset " << k.ox << "," << k.oy << " at " << x
                      << "," << y << std::hex << ": " << out.at(x, y) << " want " << want.at(x, y);
      }
    }
  }
}

TEST(RecordSpinTest, TheInkRadiusHoldsEveryDrawnPixel) {
  Plane picture(40, 40);
  EXPECT_EQ(inkRadius(picture.view, 20, 20), 0);
  picture.at(30, 20) = 0x01000000;
  EXPECT_NEAR(inkRadius(picture.view, 20, 20), std::hypot(10.5, 0.5) + M_SQRT1_2, 1e-9);
}

TEST(RecordSpinTest, OverlappingRectanglesAreFoldedTogetherAndApartOnesKept) {
  const struct {
    const char* what;
    std::vector<Rect> in, out;
  } cases[] = {
      {"the same square twice", {{10, 10, 60, 60}, {10, 10, 60, 60}}, {{10, 10, 60, 60}}},
      {"shifted by a pixel", {{10, 10, 60, 60}, {11, 10, 61, 60}}, {{10, 10, 61, 60}}},
      {"one inside another", {{12, 12, 20, 20}, {10, 10, 60, 60}}, {{10, 10, 60, 60}}},
      {"apart", {{0, 0, 10, 10}, {50, 50, 60, 60}}, {{0, 0, 10, 10}, {50, 50, 60, 60}}},
      // Two corners of a square: their bounding box would copy twice as much.
      {"diagonal neighbours", {{0, 0, 10, 10}, {8, 8, 18, 18}}, {{0, 0, 10, 10}, {8, 8, 18, 18}}},
      {"empty ones dropped", {{5, 5, 5, 9}, {0, 0, 4, 4}}, {{0, 0, 4, 4}}},
  };
  for (const auto& c : cases) {
    std::vector<Rect> rects = c.in;
    rects.resize(mergeOverlapping(rects.data(), rects.size()));
    ASSERT_EQ(rects.size(), c.out.size()) << c.what;
    for (size_t i = 0; i < rects.size(); ++i) {
      EXPECT_EQ(rects[i].Left, c.out[i].Left) << c.what;
      EXPECT_EQ(rects[i].Top, c.out[i].Top) << c.what;
      EXPECT_EQ(rects[i].Right, c.out[i].Right) << c.what;
      EXPECT_EQ(rects[i].Bottom, c.out[i].Bottom) << c.what;
    }
  }
}

}  // namespace
}  // namespace velton

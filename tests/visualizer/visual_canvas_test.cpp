// The canvas primitives, the colour and hash helpers, the backdrop and the
// size rules, checked against the numbers their recipes give.
#include "visualizer/visual_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "visualizer/canvas_fixture.h"
#include "visualizer/visual_colour.h"
#include "visualizer/visualizer_resolution.h"

namespace velton {
namespace {

using rgb = std::array<int, 3>;

rgb colourOf(const testCanvas& t, int x, int y) {
  const auto c = t.rgba(x, y);
  return {c[0], c[1], c[2]};
}

TEST(VisualCanvasTest, PixelAddsClipsAndSaturates) {
  struct Case {
    int x, y;
    double r, g, b, a;
    bool lands;
    rgb expected;  // at (x, y) when it lands
  };
  const Case cases[] = {
      {-1, 0, 255, 255, 255, 1, false, {}},
      {4, 0, 255, 255, 255, 1, false, {}},  // x == width
      {0, 3, 255, 255, 255, 1, false, {}},  // y == height
      {0, -1, 255, 255, 255, 1, false, {}},
      {1, 1, 255, 255, 255, 2, true, {255, 255, 255}},
      {2, 1, 10.9, 20, 30, 0.5, true, {15, 20, 25}},   // 15.45 truncates to 15
      {3, 2, -100, 0.99, 1e9, 1, true, {0, 10, 255}},  // 10.99 truncates to 10
  };
  for (bool bgra : {false, true}) {
    for (const Case& c : cases) {
      testCanvas t(4, 3, bgra, 8, 10);
      t.canvas.pixel(c.x, c.y, c.r, c.g, c.b, c.a);
      if (!c.lands) {
        EXPECT_EQ(t.changedPixels(10), 0) << c.x << "," << c.y;
      } else {
        EXPECT_EQ(colourOf(t, c.x, c.y), c.expected) << c.x << "," << c.y << " bgra " << bgra;
        EXPECT_EQ(t.rgba(c.x, c.y)[3], 10) << "alpha is left alone";
        EXPECT_EQ(t.changedPixels(10), 1);
      }
      EXPECT_TRUE(t.paddingUntouched(10));
    }
  }
}

TEST(VisualCanvasTest, DotSplitsOverFourPixels) {
  testCanvas t(4, 4);
  t.canvas.dot(1.25, 2.5, 200, 200, 200, 1);
  EXPECT_EQ(colourOf(t, 1, 2)[0], 75);  // 200 * 0.75 * 0.5
  EXPECT_EQ(colourOf(t, 2, 2)[0], 25);  // 200 * 0.25 * 0.5
  EXPECT_EQ(colourOf(t, 1, 3)[0], 75);
  EXPECT_EQ(colourOf(t, 2, 3)[0], 25);
  EXPECT_EQ(t.changedPixels(), 4);
  // Half off the left edge: only the inside half lands.
  testCanvas edge(4, 4);
  edge.canvas.dot(-0.5, 0, 200, 200, 200, 1);
  EXPECT_EQ(colourOf(edge, 0, 0)[0], 100);
  EXPECT_EQ(edge.changedPixels(), 1);
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -1e300}) {
    edge.canvas.dot(bad, 1, 255, 255, 255, 1);
    edge.canvas.dot(1, bad, 255, 255, 255, 1);
  }
  EXPECT_EQ(edge.changedPixels(), 1);
}

TEST(VisualCanvasTest, LineDrawsOneDotPerPixelUpToThreeThousand) {
  testCanvas t(3010, 2);
  t.canvas.line(0, 0, 3001, 0, 100, 100, 100, 1);
  t.canvas.line(0, 0, 0.5, 3000.5, 100, 100, 100, 1);  // ceil(3000.5) = 3001 steps
  EXPECT_EQ(t.changedPixels(), 0) << "longer than 3000 steps is skipped";
  t.canvas.line(0, 0, 3000, 0, 100, 100, 100, 1);
  for (int x = 0; x <= 3000; ++x)
    ASSERT_EQ(colourOf(t, x, 0)[0], 100) << x;
  EXPECT_EQ(t.changedPixels(), 3001) << "3001 dots, both ends included";
  // A zero-length line still takes one step: two dots at the same place.
  testCanvas p(3, 3);
  p.canvas.line(1, 1, 1, 1, 50, 50, 50, 1);
  EXPECT_EQ(colourOf(p, 1, 1)[0], 100);
  p.canvas.line(0, 0, std::nan(""), 2, 50, 50, 50, 1);
  EXPECT_EQ(p.changedPixels(), 1);
}

TEST(VisualCanvasTest, GlowFallsOffAndIsLimitedTo48) {
  testCanvas t(200, 200);
  t.canvas.glow(100, 100, 500, 255, 255, 255, 1);
  EXPECT_EQ(colourOf(t, 100, 100)[0], 255);
  EXPECT_EQ(colourOf(t, 100 + 24, 100)[0], static_cast<int>(255 * 0.25));  // (1 - 0.5)^2
  EXPECT_EQ(colourOf(t, 100 + 40, 100)[0], 7);                             // 255 (8/48)^2
  EXPECT_EQ(colourOf(t, 100 + 49, 100)[0], 0);
  EXPECT_EQ(colourOf(t, 100, 100 - 49)[0], 0);
  // A radius below 1 counts as 1: only the centre pixel is nearer than it.
  testCanvas small(5, 5);
  small.canvas.glow(2, 2, 0.01, 255, 255, 255, 1);
  EXPECT_EQ(small.changedPixels(), 1);
  // Mostly off the image: what is inside is drawn, nothing else is touched.
  testCanvas edge(10, 10, false, 12);
  edge.canvas.glow(-3, 5, 6, 255, 255, 255, 1);
  EXPECT_GT(edge.changedPixels(), 0);
  EXPECT_TRUE(edge.paddingUntouched());
}

TEST(VisualCanvasTest, RectCoversWholePixelsCutToTheImage) {
  struct Case {
    double x, y, w, h;
    int changed;
  };
  const Case cases[] = {
      {-2.5, 1.7, 5, 10, 2 * 3},  // columns 0..1 (trunc -2.5 = -2 to trunc 2.5 = 2), rows 1..3
      {1, 1, 2, 2, 4},           {1.9, 0, 1.2, 1, 2},  // columns trunc 1.9 = 1 to trunc 3.1 = 3
      {3, 0, -2, 4, 0},          {0, 0, 100, 100, 24}, {std::nan(""), 0, 2, 2, 0},
  };
  for (const Case& c : cases) {
    testCanvas t(6, 4, true, 4);
    t.canvas.rect(c.x, c.y, c.w, c.h, 10, 20, 30, 1);
    EXPECT_EQ(t.changedPixels(), c.changed) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    EXPECT_TRUE(t.paddingUntouched());
  }
}

TEST(VisualCanvasTest, RingLightsOnlyTheCircle) {
  testCanvas t(100, 100);
  t.canvas.ring(50, 50, 20, 200, 200, 200, 1);
  EXPECT_GT(colourOf(t, 70, 50)[0], 0);
  EXPECT_GT(colourOf(t, 50, 30)[0], 0);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (colourOf(t, x, y)[0] > 0) {
        const double d = std::hypot(x - 50, y - 50);
        ASSERT_GT(d, 18.5) << x << "," << y;
        ASSERT_LT(d, 21.5) << x << "," << y;
      }
}

TEST(VisualCanvasTest, SolidDiscCoversWithAnAntialiasedEdge) {
  testCanvas t(12, 12, false, 0, 10);
  t.canvas.solidDisc(5, 5, 3, 200, 100, 50);
  EXPECT_EQ(colourOf(t, 5, 5), (rgb{200, 100, 50}));
  EXPECT_EQ(colourOf(t, 8, 5), (rgb{105, 55, 30}));  // half covered: 200/2 + 10/2 ...
  EXPECT_EQ(colourOf(t, 10, 5), (rgb{10, 10, 10}));
  EXPECT_EQ(t.rgba(5, 5)[3], 10);
  // A disc bigger than the image covers all of it and nothing past it.
  testCanvas big(6, 4, true, 8, 10);
  big.canvas.solidDisc(3, 2, 1e6, 1, 2, 3);
  EXPECT_EQ(colourOf(big, 0, 0), (rgb{1, 2, 3}));
  EXPECT_EQ(colourOf(big, 5, 3), (rgb{1, 2, 3}));
  EXPECT_TRUE(big.paddingUntouched(10));
}

TEST(VisualCanvasTest, BackdropIsTheGridAndIsReusedPerSizeAndOrder) {
  for (bool bgra : {false, true}) {
    testCanvas t(100, 70, bgra, 16, 99);
    t.canvas.background();
    EXPECT_EQ(t.rgba(5, 5), (std::array<int, 4>{7, 12, 23, 255}));
    // One grid line adds 0.18 of (22, 50, 68); where two cross, twice.
    EXPECT_EQ(t.rgba(32, 5), (std::array<int, 4>{10, 21, 35, 255}));
    EXPECT_EQ(t.rgba(5, 64), (std::array<int, 4>{10, 21, 35, 255}));
    EXPECT_EQ(t.rgba(64, 32), (std::array<int, 4>{13, 30, 47, 255}));  // truncated per line
    EXPECT_EQ(t.rgba(96, 69), (std::array<int, 4>{10, 21, 35, 255}));
    EXPECT_TRUE(t.paddingUntouched(99));
    const std::vector<uint8_t> first = t.pix;
    // Scribbled over, the next backdrop is the cached copy: the same bytes.
    t.canvas.rect(0, 0, 100, 70, 255, 0, 255, 1);
    t.canvas.background();
    EXPECT_EQ(t.pix, first);
  }
  // A size with as many bytes but other sides gets its own grid.
  testCanvas wide(60, 40), tall(40, 60);
  wide.canvas.background();
  tall.canvas.background();
  wide.canvas.image = tall.canvas.image;
  std::fill(tall.pix.begin(), tall.pix.end(), 0);
  wide.canvas.background();
  testCanvas fresh(40, 60);
  fresh.canvas.background();
  EXPECT_EQ(tall.pix, fresh.pix);
  // The other channel order is not taken from the cache either.
  testCanvas rgbaFirst(40, 60);
  rgbaFirst.canvas.background();
  rgbaFirst.canvas.bgra = true;
  rgbaFirst.canvas.background();
  EXPECT_EQ(rgbaFirst.rgba(5, 5), (std::array<int, 4>{7, 12, 23, 255}));
}

TEST(VisualColourTest, HueWheel) {
  struct Case {
    double h, v;
    double r, g, b;
  };
  const Case cases[] = {
      {0, 100, 100, 12, 12},
      {0.5, 100, 12, 100, 100},
      {0.2, 200, 164.8, 200, 24},  // sector 1: q = 0.2 * 0.88
      {0.25, 100, 56, 100, 12},    // sector 1 half way: q = 0.44
      {0.75, 255, 0.56 * 255, 0.12 * 255, 255},
      {0.95, 100, 100, 12, 100 * (1 - 0.7 * 0.88)},
  };
  for (const Case& c : cases) {
    const visualRGB got = visHue(c.h, c.v);
    EXPECT_NEAR(got.r, c.r, 1e-9) << c.h;
    EXPECT_NEAR(got.g, c.g, 1e-9) << c.h;
    EXPECT_NEAR(got.b, c.b, 1e-9) << c.h;
  }
  for (double h : {1.25, -0.75, 7.25}) {
    const visualRGB a = visHue(h, 100), b = visHue(0.25, 100);
    EXPECT_NEAR(a.r, b.r, 1e-9) << h;
    EXPECT_NEAR(a.g, b.g, 1e-9) << h;
    EXPECT_NEAR(a.b, b.b, 1e-9) << h;
  }
  const visualRGB odd = visHue(std::nan(""), 100);
  EXPECT_TRUE(odd.r <= 100 || std::isnan(odd.r));  // no undefined conversion on the way
}

TEST(VisualColourTest, HashIsThePcgHash) {
  // Values of the PCG hash worked out apart from this code.
  const std::pair<uint32_t, double> known[] = {
      {0, 0.03019999759271741},          {1, 0.6591631313785911},    {2, 0.4784972984343767},
      {401, 0.5257827567402273},         {402, 0.16419690055772662}, {12345, 0.9545696410350502},
      {4294967295u, 0.8990827207453549},
  };
  for (const auto& [n, value] : known)
    EXPECT_DOUBLE_EQ(visHash(n), value) << n;
  double sum = 0;
  for (uint32_t n = 0; n < 100000; ++n) {
    const double h = visHash(n);
    ASSERT_GE(h, 0);
    ASSERT_LT(h, 1);
    sum += h;
  }
  EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(VisualResolutionTest, LegacyAndBackingSizes) {
  struct Case {
    int mode;  // -1 for the legacy rule itself
    double w, h, scale;
    visualSize expected;
  };
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  const Case cases[] = {
      {-1, 1920, 1080, 1, {640, 360}},
      {-1, 300, 100, 1, {300, 100}},
      {-1, 100, 40, 1, {120, 60}},
      {-1, 0, 500, 1, {120, 60}},
      {-1, nan, 500, 1, {120, 60}},
      {-1, 360, 640, 1, {202, 360}},
      {-1, 1000, 100, 1, {640, 64}},
      {11, 1920, 1080, 1.5, {1930, 1086}},
      {11, 800, 450, 1, {800, 450}},
      {4, 1920, 1080, 2, {640, 360}},
      {13, 800, 450, 2, {1600, 900}},
      {13, 5000, 100, 1, {2048, 60}},  // side limit, then at least 60 high
      {11, 800, 450, nan, {800, 450}},
      {11, 800, 450, -2, {800, 450}},
      {11, inf, 450, 1, {120, 60}},
      {11, 1e200, 1e200, 1, {120, 60}},
  };
  for (const Case& c : cases) {
    const visualSize got =
        c.mode < 0 ? visualLegacySize(c.w, c.h) : visualBackingSize(c.mode, c.w, c.h, c.scale);
    EXPECT_EQ(got, c.expected) << c.mode << " " << c.w << "x" << c.h << " @" << c.scale;
    EXPECT_LE(static_cast<double>(got.Width) * got.Height, 2097152.0 * 1.001);
  }
}

}  // namespace
}  // namespace velton

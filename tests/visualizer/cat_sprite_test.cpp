/*
 * Checks the sprite warp against a slow reference on random pictures, backgrounds and transforms,
 * then pins down its refusals and one blend worked out by hand. In the comparison, the reference
 * and two runs of the warp, with and without precomputed spans, start from copies of one noisy
 * background and must end with equal buffers. The generators have fixed seeds, so a reported case
 * number leads back to the same input as long as the order of random draws is kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "visualizer/cat_sprite_reference.h"
#include "visualizer/visualizer_cat_mipmap.h"
#include "visualizer/visualizer_cat_soft_sprite.h"

namespace velton {
namespace {

// A small premultiplied picture: a soft blob with holes, transparent margins
// and a fully opaque core, so every path of the warp is taken.
catImage blob(int w, int h, std::mt19937& rng) {
  catImage img;
  img.w = w;
  img.h = h;
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w * 0.35), dy = (y - h * 0.55) / (h * 0.4);
      const double r = dx * dx + dy * dy;
      // Alpha is 255 in the core, random in the ring around it and 0 outside, which puts solid,
      // partial and empty pixels next to each other.
      int a = r < 0.3 ? 255 : r < 1 ? byte(rng) : 0;
      if ((x / 3 + y / 5) % 7 == 0) a = 0;  // holes and thin runs
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
      // Colour is scaled by alpha, so no channel exceeds it, as premultiplied data requires.
      for (int c = 0; c < 3; ++c)
        p[c] = static_cast<uint8_t>(byte(rng) * a / 255);
      p[3] = static_cast<uint8_t>(a);
    }
  return img;
}

// Pixel buffer whose rows carry 8 spare bytes past the image. Tests compare px whole, so a write
// beyond a row's end shows up as a difference.
struct Target {
  int w, h;
  std::vector<uint8_t> px;
  // The view points into px and is valid only while this Target lives and px keeps its storage.
  catPixels view(bool bgra) { return catPixels{px.data(), w * 4 + 8, w, h, bgra}; }
};

// Fills the padding with noise too, so stray writes there are unlikely to go unnoticed.
Target background(int w, int h, std::mt19937& rng) {
  Target t{w, h, std::vector<uint8_t>(static_cast<size_t>(h) * (w * 4 + 8))};
  std::uniform_int_distribution<int> byte(0, 255);
  for (uint8_t& b : t.px)
    b = static_cast<uint8_t>(byte(rng));
  return t;
}

TEST(CatSpriteTest, WarpMatchesTheFormulasByteForByte) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0, 1);
  const int sizes[][2] = {{40, 40}, {64, 64}, {33, 47}, {128, 128}};
  int drawn = 0;
  for (const auto& sz : sizes) {
    catImage img = blob(sz[0], sz[1], rng);
    catImage withSpans = img;
    // Only the copy gets spans; img stays without them for the plain run and the reference.
    catFindSpans(withSpans);
    for (int n = 0; n < 70; ++n) {
      catSpriteTransform t;
      const int W = 50 + static_cast<int>(u(rng) * 150), H = 40 + static_cast<int>(u(rng) * 120);
      // The foot point ranges from 20% outside one edge to 20% outside the other, so sprites get
      // clipped on all sides.
      t.x = u(rng) * W * 1.4 - 0.2 * W;
      t.y = u(rng) * H * 1.4 - 0.2 * H;
      t.size = (n % 10 == 0 ? 3 : 0.2 + u(rng) * 2.5) * H * (n % 17 == 0 ? 0.05 : 1);
      t.squash = u(rng) * 0.33 - 0.08;
      t.scaleY = 1 - t.squash;
      double sx = n % 3 == 0 ? -1 : 1;
      if (n % 7 == 0) sx *= 0.028 + u(rng) * 0.1;  // mid-turn, nearly edge-on
      // Cases 23, 46 and 69 end near 0.0002, just above the 0.0001 cutoff. Case 0 was already
      // narrowed by the line above, so it falls below the cutoff and must draw nothing.
      if (n % 23 == 0) sx *= 0.0002;
      t.scaleX = sx / std::sqrt(1 - t.squash);
      t.lean = u(rng) * 0.2 - 0.1;
      t.bend = u(rng) * 0.1 - 0.05;
      // 1.4 tests the upper clamp: it must look the same as 1.
      t.shade = n % 5 == 0 ? 0.75 : n % 11 == 0 ? 1.4 : 1;
      if (n % 13 == 1) {
        // Whole-pixel geometry: every column lands exactly on a boundary of
        // the fixed-point cells, where rounding would show first.
        t = catSpriteTransform{std::floor(W / 2.0),
                               std::floor(H * 0.9),
                               static_cast<double>(img.h) * (1 + n % 3),
                               n % 2 ? -1.0 : 1.0,
                               1,
                               0,
                               0,
                               0,
                               1};
      }
      const bool bgra = n % 2 == 1;
      Target want = background(W, H, rng);
      Target fast = want, plain = want;
      referenceSprite(want.view(bgra), img, t);
      catSoftSprite(fast.view(bgra), &withSpans, t);
      catSoftSprite(plain.view(bgra), &img, t);
      ASSERT_EQ(fast.px, want.px) << "image " << sz[0] << "x" << sz[1] << " case " << n;
      ASSERT_EQ(plain.px, want.px) << "image " << sz[0] << "x" << sz[1] << " case " << n;
      drawn += fast.px != background(W, H, rng).px;
    }
  }
  EXPECT_GT(drawn, 120);
}

// Each case spoils one field of a transform that is otherwise valid and centred on the target, so
// an unchanged buffer can only come from that field. The 0.00009 case sits just under the scaleX
// cutoff, and the last call keeps the valid transform but passes no image.
TEST(CatSpriteTest, NothingDrawnForDegenerateTransforms) {
  std::mt19937 rng(3);
  catImage img = blob(32, 32, rng);
  catSpriteTransform base{50, 50, 40, 1, 1, 0, 0, 0, 1};
  const struct {
    double size, scaleX, scaleY;
  } cases[] = {{0, 1, 1}, {-5, 1, 1}, {40, 1, 0}, {40, 1, -1}, {40, 0.00009, 1}, {NAN, 1, 1}};
  for (const auto& c : cases) {
    Target t = background(100, 100, rng);
    const std::vector<uint8_t> before = t.px;
    catSpriteTransform tr = base;
    tr.size = c.size;
    tr.scaleX = c.scaleX;
    tr.scaleY = c.scaleY;
    catSoftSprite(t.view(false), &img, tr);
    EXPECT_EQ(t.px, before) << c.size << " " << c.scaleX << " " << c.scaleY;
  }
  Target t = background(100, 100, rng);
  const std::vector<uint8_t> before = t.px;
  catSoftSprite(t.view(false), nullptr, base);
  EXPECT_EQ(t.px, before);
}

// With alpha 255 the background weight is 0, so the 77 fill must vanish from the colour bytes.
// Shade 0.5 becomes 128 of 256, and 200 * 128 >> 8 = 100.
TEST(CatSpriteTest, OpaqueSourceCoversAndShadeDarkens) {
  catImage img;
  img.w = img.h = 16;
  img.rgba.assign(16 * 16 * 4, 0);
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = 200;
    img.rgba[i + 1] = 100;
    img.rgba[i + 2] = 50;
    img.rgba[i + 3] = 255;
  }
  catFindSpans(img);
  std::vector<uint8_t> px(64 * 64 * 4, 77);
  catSoftSprite(catPixels{px.data(), 64 * 4, 64, 64, true}, &img,
                catSpriteTransform{32, 50, 40, 1, 1, 0, 0, 0, 0.5});
  // Row 40 lies 10 pixels above the foot line and maps to about source row 11 of 16, well inside
  // the picture.
  const uint8_t* mid = &px[(40 * 64 + 32) * 4];
  EXPECT_EQ(mid[2], 100);  // red, to the red byte of B, G, R, A, shaded by half
  EXPECT_EQ(mid[1], 50);
  EXPECT_EQ(mid[0], 25);
  EXPECT_EQ(mid[3], 77);  // alpha is left alone
}

}  // namespace
}  // namespace velton

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "app/cat_art_files.h"
#include "support/test_support.h"
#include "visualizer/canvas_fixture.h"
#include "visualizer/cat_dance_fixture.h"
#include "visualizer/visual_modes.h"
#include "visualizer/visual_scenes.h"
#include "visualizer/visualizer_cat.h"

namespace velton {
namespace {

std::shared_ptr<catLibrary> shippedArt() {
  static std::shared_ptr<catLibrary> lib = NewCatLibrary(VELTON_BUILD_ASSETS);
  return lib;
}

// One frame of mode 11 at media time ms on a steady beat.
void danceFrame(VisualCanvas& c, double ms, bool reduced = false) {
  c.notes = catDanceBeat(ms);
  c.renderVisualMode(kVisualModeDance, reduced, 1.0 / 60, 1, catDanceFrame(ms));
}

TEST(CatSceneTest, StageIsMadeOncePerSizeAndOrder) {
  testCanvas t(400, 300);
  catBackground(t.canvas);
  // The top-left corner: the left beam and a little of the centre glow.
  EXPECT_EQ(t.rgba(0, 0), (std::array<int, 4>{7, 23, 39, 255}));
  const uint8_t* kept = t.canvas.catStage.pixels.data();
  catBackground(t.canvas);
  EXPECT_EQ(t.canvas.catStage.pixels.data(), kept);
  const std::vector<uint8_t> rgba = t.pix;
  t.canvas.bgra = true;
  catBackground(t.canvas);
  EXPECT_EQ(t.rgba(0, 0), (std::array<int, 4>{7, 23, 39, 255}));
  EXPECT_NE(t.pix, rgba);
  // Built ahead, installed, and then only copied.
  testCanvas u(320, 180, true);
  u.canvas.catStage = catBuildStage(320, 180, true);
  kept = u.canvas.catStage.pixels.data();
  catBackground(u.canvas);
  EXPECT_EQ(u.canvas.catStage.pixels.data(), kept);
}

TEST(CatSceneTest, QuickStageFieldMatchesTheFormulas) {
  const int sizes[][2] = {{1930, 1086}, {640, 360}, {123, 77}, {2048, 1024}, {1, 1}};
  for (const auto& sz : sizes) {
    visualCatStage s;
    s.w = sz[0];
    s.h = sz[1];
    s.bgra = sz[0] % 2 == 0;
    s.pixels.resize(static_cast<size_t>(s.w) * s.h * 4);
    catStageField(s);
    int wrong = 0;
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        const uint8_t* p = &s.pixels[(static_cast<size_t>(y) * s.w + x) * 4];
        const catStageRGB got{p[s.bgra ? 2 : 0], p[1], p[s.bgra ? 0 : 2]};
        wrong += !(got == catStageLight(x, y, s.w, s.h)) || p[3] != 255;
      }
    EXPECT_EQ(wrong, 0) << sz[0] << "x" << sz[1];
  }
}

TEST(CatSceneTest, WithoutArtTheVectorDancerDances) {
  testing::TempDir empty;
  const std::shared_ptr<catLibrary> broken = NewCatLibrary(empty.path);
  for (const std::shared_ptr<catLibrary>& art : {std::shared_ptr<catLibrary>(), broken}) {
    testCanvas cat(320, 180), vector(320, 180);
    cat.canvas.catArt = art;
    cat.canvas.catCharacter = "C";
    danceFrame(cat.canvas, 1000);
    dance(vector.canvas, catDanceFrame(1000));
    EXPECT_EQ(cat.pix, vector.pix);
    EXPECT_TRUE(catFrameReady(cat.canvas));  // nothing to prepare for the dancer
  }
  EXPECT_EQ(catCharacterState(*broken, 2), catArtState::failed);
}

TEST(CatSceneTest, DancesOnItsStageAndKeepsThePoseThroughAResize) {
  testCanvas t(640, 360, true);
  t.canvas.catArt = shippedArt();
  t.canvas.catCharacter = "b";
  double ms = 10000;
  for (int i = 0; i < 16 * 60; ++i, ms += 1000.0 / 60)
    danceFrame(t.canvas, ms);
  ASSERT_TRUE(t.canvas.cat);
  const catChoreography before = *t.canvas.cat;
  EXPECT_NE(before.pose, 1);  // a turn after 12 s changed the pose
  EXPECT_EQ(catPoseOf(t.canvas).pose, before.pose);
  EXPECT_EQ(catPoseOf(t.canvas).turnProgress, before.turnProgress);
  EXPECT_EQ(catPoseOf(testCanvas(8, 8).canvas).pose, 0);
  // The cat stands where its transform says: an opaque pixel of fur at the
  // body's centre differs from the stage there.
  const visualCatStage& stage = t.canvas.catStage;
  const int cx = 320, cy = static_cast<int>(0.86 * 360 - 0.3 * 0.76 * 360);
  EXPECT_NE(0, std::memcmp(t.at(cx, cy), &stage.pixels[(cy * 640 + cx) * 4], 3));

  testCanvas big(800, 450, true);
  big.canvas.catArt = t.canvas.catArt;
  big.canvas.catCharacter = "b";
  big.canvas.cat = t.canvas.cat;
  big.canvas.notes = t.canvas.notes;
  danceFrame(big.canvas, ms);
  EXPECT_EQ(big.canvas.cat->pose, before.pose);
  EXPECT_EQ(big.canvas.cat->facing, before.facing);
  EXPECT_NEAR(big.canvas.cat->elapsed, before.elapsed + 1.0 / 60, 1e-9);
  EXPECT_EQ(big.canvas.catStage.w, 800);
}

TEST(CatSceneTest, FrameReadyOnlyAfterPreparation) {
  // A library of its own, so that nothing else prepared it.
  const std::shared_ptr<catLibrary> art = NewCatLibrary(VELTON_BUILD_ASSETS);
  testCanvas t(480, 270, true);
  t.canvas.catArt = art;
  t.canvas.catCharacter = "D";
  EXPECT_FALSE(catFrameReady(t.canvas));
  t.canvas.catStage = catPrepare(*art, "D", 480, 270, true);
  EXPECT_TRUE(catFrameReady(t.canvas));
  EXPECT_EQ(catCharacterState(*art, 0), catArtState::missing);  // only D was loaded
  t.canvas.catCharacter = "A";
  EXPECT_FALSE(catFrameReady(t.canvas));
  t.canvas.catCharacter = "D";
  t.canvas.bgra = false;
  EXPECT_FALSE(catFrameReady(t.canvas));  // the stage is for the other order
}

TEST(CatSceneTest, ReducedMotionDrawsNoImpactRing) {
  // The same state drawn with and without reduced motion right after a hit:
  // only the ring (and the spring amplitudes) differ, and the reduced frame
  // has no ring light on the floor left of the shadow.
  for (bool reduced : {false, true}) {
    testCanvas t(640, 360);
    t.canvas.catArt = shippedArt();
    double ms = 10000;
    int ringPixels = 0;
    for (int i = 0; i < 3 * 60; ++i, ms += 1000.0 / 60) {
      danceFrame(t.canvas, ms, reduced);
      const catChoreography& cat = *t.canvas.cat;
      const double a = cat.elapsed - cat.hitAt;
      if (a > 0.22 && a < 0.28) {
        // The ring's left end, clear of the feet and between the shadows' rims.
        const double size = 0.76 * 360, r = (0.19 + 0.62 * a) * size;
        const int x = static_cast<int>(320 - r), y = static_cast<int>(0.86 * 360);
        const uint8_t* p = t.at(x, y);
        const uint8_t* s = &t.canvas.catStage.pixels[(y * 640 + x) * 4];
        if (p[0] != s[0] || p[1] != s[1] || p[2] != s[2]) ++ringPixels;
      }
    }
    if (reduced) {
      EXPECT_EQ(ringPixels, 0);
    } else {
      EXPECT_GT(ringPixels, 0);
    }
  }
}

}  // namespace
}  // namespace velton

// The falling-notes mode: artwork sizes, the stage against its plain
// per-pixel form, the integer blits, where notes and hits appear and when,
// reduced motion, the clamps, channel order and drawing inside the image.
#include "visualizer/visual_rhythm_fall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "visualizer/canvas_fixture.h"
#include "visualizer/rhythm_stage_reference.h"
#include "visualizer/visual_modes.h"
#include "visualizer/visual_rhythm.h"
#include "visualizer/visual_scenes.h"

namespace velton {
namespace {

struct fallCase {
  int w = 640, h = 360;
  bool bgra = false;
  bool reduced = false;
  int pad = 0;
  double rms = 0.1;
  double phase = 3;
  double ms = 10000;
  double rate = 1;
  double volume = 1;
  std::vector<VisualRhythmNote> notes;
};

// The whole image after one frame of mode 15, packed rows.
std::vector<uint8_t> fall(const fallCase& fc) {
  testCanvas t(fc.w, fc.h, fc.bgra, fc.pad, 0);
  VisualCanvas& c = t.canvas;
  // One artwork per size and order for all cases: making it is the slow part.
  static std::map<std::tuple<int, int, bool>, std::shared_ptr<rhythmArtwork>> made;
  std::shared_ptr<rhythmArtwork>& art = made[{fc.w, fc.h, fc.bgra}];
  if (!art) art = newRhythmArtwork(fc.w, fc.h, fc.bgra);
  c.artwork = art;
  c.phase = fc.phase;
  c.notes.MS = fc.ms;
  c.notes.Rate = fc.rate;
  c.notes.Volume = fc.volume;
  for (const VisualRhythmNote& n : fc.notes)
    c.notes.Items[c.notes.Count++] = n;
  VisualFrame f;
  f.RMS = static_cast<float>(fc.rms);
  c.renderVisualMode(kVisualModeRhythmFall, fc.reduced, 1.0 / 30, 1, f);
  EXPECT_TRUE(t.paddingUntouched());
  std::vector<uint8_t> out;
  for (int y = 0; y < fc.h; ++y)
    out.insert(out.end(), t.at(0, y), t.at(0, y) + 4 * fc.w);
  return out;
}

fallCase withNote(double ms, int lane, double strength = 1) {
  fallCase fc;
  fc.notes = {{ms, lane, strength}};
  return fc;
}

// Pixels that differ between two pictures of the same size, and how far the
// farthest of them lies from (x, y).
struct difference {
  int pixels = 0;
  double farthest = 0;
  long light = 0;  // summed byte differences
};
difference compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, double x,
                   double y) {
  difference d;
  for (size_t i = 0; i < a.size(); i += 4) {
    int delta = 0;
    for (int ch = 0; ch < 3; ++ch)
      delta += std::abs(a[i + ch] - b[i + ch]);
    if (delta == 0) continue;
    ++d.pixels;
    d.light += delta;
    const double px = static_cast<double>((i / 4) % w), py = static_cast<double>((i / 4) / w);
    d.farthest = std::max(d.farthest, std::hypot(px - x, py - y));
  }
  return d;
}

TEST(RhythmFallArtwork, ScaleNoteWidthAndSpriteSizesFollowTheCanvas) {
  struct Case {
    int w, h;
    double S, NW;
    int noteW, noteH, glint, beamH;
  };
  for (const Case& c :
       {Case{640, 360, 1, 66.56, 102, 45, 18, 169}, Case{120, 60, 0.45, 12.48, 28, 20, 8, 28}}) {
    const auto art = newRhythmArtwork(c.w, c.h, false);
    EXPECT_DOUBLE_EQ(art->scale, c.S) << c.w;
    EXPECT_DOUBLE_EQ(art->noteWidth, c.NW) << c.w;
    EXPECT_EQ(art->note[0].w, c.noteW) << c.w;
    EXPECT_EQ(art->note[0].h, c.noteH) << c.w;
    EXPECT_EQ(art->glint[3].w, c.glint) << c.w;
    EXPECT_EQ(art->beam[1].h, c.beamH) << c.w;
    EXPECT_EQ(art->background.size(), 4u * c.w * c.h);
    for (const rhythmLaneSprites* s : {&art->note, &art->trail, &art->halo, &art->core, &art->flare,
                                       &art->floor, &art->beam, &art->glint})
      for (const rhythmSprite& sp : *s) {
        EXPECT_GE(sp.w, 1);
        EXPECT_GE(sp.h, 1);
        EXPECT_EQ(sp.pix.size(), 4u * sp.w * sp.h);
      }
  }
  // The smallest sprite sizes still hold a pixel.
  const auto tiny = newRhythmArtwork(1, 1, true);
  EXPECT_EQ(tiny->floor[0].w, 1);
  EXPECT_EQ(tiny->background.size(), 4u);
}

TEST(RhythmFallArtwork, LaneSpritesAreTheShaderInEachLaneColour) {
  const double S = 1;
  for (const bool bgra : {false, true}) {
    const auto art = newRhythmArtwork(640, 360, bgra);
    for (int lane = 0; lane < 4; ++lane) {
      const rhythmSprite core = makeRhythmSprite(44, 44, bgra, [&](double x, double y) {
        const double r = (x * x + y * y) / (S * S);
        return rhythmRGB(kRhythmLaneColours[lane], 1.1 * std::exp(-r / 70),
                         1.8 * std::exp(-r / 13));
      });
      EXPECT_EQ(core.pix, art->core[lane].pix) << lane;
    }
  }
  EXPECT_EQ(makeRhythmSprite(0, -3, false, [](double, double) { return visualRGB{}; }).pix.size(),
            4u);
}

TEST(RhythmFallArtwork, StageLightMatchesThePlainPerPixelForm) {
  struct Size {
    int w, h;
  };
  for (const Size s : {Size{640, 360}, Size{120, 60}, Size{333, 187}, Size{201, 359}}) {
    for (const bool bgra : {false, true}) {
      testCanvas t(s.w, s.h, bgra, 12);
      drawRhythmStageLight(t.canvas, std::max(0.45, std::min(s.w, s.h) / 360.0));
      const std::vector<uint8_t> want = referenceStagePixels(s.w, s.h, bgra);
      int differing = 0;
      for (int y = 0; y < s.h; ++y)
        differing += std::memcmp(t.at(0, y), want.data() + 4 * s.w * y, 4 * s.w) != 0;
      EXPECT_EQ(differing, 0) << s.w << "x" << s.h << (bgra ? " bgra" : " rgba");
      EXPECT_TRUE(t.paddingUntouched());
    }
  }
}

TEST(RhythmSprite, AddIsIntegerAndClippedAroundTheRoundedCentre) {
  rhythmSprite s;
  s.w = 3;
  s.h = 1;
  s.pix = {100, 10, 1, 0, 200, 20, 2, 0, 255, 30, 3, 0};
  struct Case {
    double x, gain;
    int at0;  // canvas column of sprite pixel 0
    int k;
  };
  // Centre at round(x), half away from zero; w / 2 = 1 to its left.
  for (const Case c : {Case{5, 1, 4, 256}, Case{5.5, 1, 5, 256}, Case{-0.5, 1, -2, 256},
                       Case{5, 0.5, 4, 128}, Case{5, 3, 4, 512}, Case{5, 0.999, 4, 255}}) {
    testCanvas t(8, 2, false, 8, 50);
    s.add(t.canvas, c.x, 1, c.gain);
    for (int i = 0; i < 3; ++i) {
      const int x = c.at0 + i;
      if (x < 0 || x >= 8) continue;
      for (int ch = 0; ch < 3; ++ch)
        EXPECT_EQ(t.at(x, 1)[ch], std::min(255, 50 + c.k * s.pix[4 * i + ch] / 256))
            << c.x << " " << c.gain << " " << i;
      EXPECT_EQ(t.at(x, 1)[3], 50);
    }
    EXPECT_EQ(t.changedPixels(50), c.at0 < 0 ? 3 + c.at0 : 3) << c.x;
    EXPECT_TRUE(t.paddingUntouched(50));
  }
  testCanvas t(8, 2);
  s.add(t.canvas, 5, 1, 0.003);  // below 1/256
  s.add(t.canvas, 5, 1, -1);
  s.add(t.canvas, NAN, 1, 1);
  s.add(t.canvas, 1e300, 1, 1);
  s.addSmooth(t.canvas, -1e300, 1, 1);
  EXPECT_EQ(t.changedPixels(), 0);
}

TEST(RhythmSprite, AddSmoothSpreadsOverOneMoreRowAndColumn) {
  rhythmSprite dot;
  dot.pix = {200, 100, 40, 0};
  // Whole positions are the plain blit.
  testCanvas a(6, 6), b(6, 6);
  dot.addSmooth(a.canvas, 2, 3, 1);
  dot.add(b.canvas, 2, 3, 1);
  EXPECT_EQ(a.pix, b.pix);
  // Half a pixel right: two halves; half right and down: four quarters.
  testCanvas h(6, 6);
  dot.addSmooth(h.canvas, 2.5, 3, 1);
  EXPECT_EQ(h.rgba(2, 3), (std::array<int, 4>{100, 50, 20, 0}));
  EXPECT_EQ(h.rgba(3, 3), (std::array<int, 4>{100, 50, 20, 0}));
  EXPECT_EQ(h.changedPixels(), 2);
  testCanvas q(6, 6);
  dot.addSmooth(q.canvas, 2.5, 3.5, 1);
  for (const auto& [x, y] : {std::pair{2, 3}, std::pair{3, 3}, std::pair{2, 4}, std::pair{3, 4}})
    EXPECT_EQ(q.rgba(x, y), (std::array<int, 4>{50, 25, 10, 0}));
  // Past the edges nothing is written.
  testCanvas e(3, 3, true, 4);
  dot.addSmooth(e.canvas, 2.5, 2.5, 2);
  EXPECT_EQ(e.changedPixels(), 1);
  EXPECT_TRUE(e.paddingUntouched());
}

TEST(RhythmFall, NotesEnterAtTheTopSecondsAheadScaledByTheRate) {
  const std::vector<uint8_t> empty = fall(fallCase{});
  const fallCase top = withNote(10000 + 1650, 1);
  const std::vector<uint8_t> atTop = fall(top);
  // q = 0: the top of lane 1, at 0.025 H.
  const double x = 320 + 0.168 * (1 - 1.5) * 640, y = 0.025 * 360;
  const difference d = compare(atTop, empty, 640, x, y);
  EXPECT_GT(d.pixels, 100);
  EXPECT_LT(d.farthest, 60);  // the note sprite, 102 x 45, around (x, y)
  EXPECT_EQ(fall(withNote(10000 + 1651, 1)), empty);
  fallCase fast = withNote(10000 + 3300, 1);
  fast.rate = 2;
  EXPECT_EQ(fall(fast), atTop);
  // Half way down, the trail and guide lines follow it.
  const difference mid =
      compare(fall(withNote(10000 + 825, 1)), empty, 640, 320 + 0.1815 * -0.5 * 640,
              0.025 * 360 + (0.77 - 0.025) * 360 * 0.5);
  EXPECT_GT(mid.pixels, d.pixels);
}

TEST(RhythmFall, HitsFlashOnTheLineAndFadeWithin650Milliseconds) {
  const std::vector<uint8_t> empty = fall(fallCase{});
  const double x = 320 + 0.195 * (2 - 1.5) * 640, hz = 0.77 * 360;
  long previous = 0;
  for (const double d : {0.0, 100.0, 300.0, 650.0}) {
    const difference diff = compare(fall(withNote(10000 - d, 2)), empty, 640, x, hz);
    EXPECT_GT(diff.pixels, 0) << d;
    if (d > 0) {
      EXPECT_LT(diff.light, previous) << d;
    }
    previous = diff.light;
  }
  EXPECT_EQ(fall(withNote(10000 - 651, 2)), empty);
  // At rate 2 the hit lasts 1300 media ms.
  fallCase slow = withNote(10000 - 1200, 2);
  slow.rate = 2;
  EXPECT_NE(fall(slow), empty);
}

TEST(RhythmFall, ReducedMotionLeavesOnlyTheCoreGlowAndOneRing) {
  for (const double d : {0.0, 200.0}) {
    fallCase hit = withNote(10000 - d, 0), none;
    hit.reduced = none.reduced = true;
    const double x = 320 + 0.195 * (0 - 1.5) * 640, hz = 0.77 * 360;
    const difference reduced = compare(fall(hit), fall(none), 640, x, hz);
    EXPECT_GT(reduced.pixels, 0);
    // The core sprite is 44 S across; the ring is at most 11 S.
    EXPECT_LE(reduced.farthest, 22 * std::sqrt(2.0) + 1);
    const fallCase full = withNote(10000 - d, 0);
    const difference unreduced = compare(fall(full), fall(fallCase{}), 640, x, hz);
    EXPECT_GT(unreduced.farthest, 60);  // debris, rays, beams
  }
  // Approaching: the note alone, no trail, guide lines or reflection.
  fallCase coming = withNote(10000 + 200, 3), none;
  coming.reduced = none.reduced = true;
  const double q = 1 - 200.0 / 1650;
  const double x = 320 + (0.168 + 0.027 * q) * 1.5 * 640;
  const double y = 0.025 * 360 + (0.77 - 0.025) * 360 * q;
  const difference d = compare(fall(coming), fall(none), 640, x, y);
  EXPECT_GT(d.pixels, 0);
  EXPECT_LE(d.farthest, std::hypot(52, 23));
}

TEST(RhythmFall, VolumeRateAndLanesAreKeptInRange) {
  const fallCase none;
  std::vector<VisualRhythmNote> notes = {{10000, 0, 1}, {10300, 1, 0.7}, {9800, 3, 0.9}};
  const auto with = [&](double volume, double rate) {
    fallCase fc;
    fc.notes = notes;
    fc.volume = volume;
    fc.rate = rate;
    return fall(fc);
  };
  // Muted: no note, but the stage, motes, sparks and hit line.
  const std::vector<uint8_t> empty = fall(none);
  EXPECT_EQ(with(0, 1), empty);
  EXPECT_EQ(with(-3, 1), empty);
  const auto art = newRhythmArtwork(640, 360, false);
  EXPECT_NE(empty, art->background);
  EXPECT_EQ(with(5, 1), with(1.75, 1));
  EXPECT_EQ(with(1, 10), with(1, 3));
  EXPECT_EQ(with(1, 0), with(1, 0.25));
  // The note gain p = volume x strength stops at 1.45.
  fallCase loud = withNote(10000, 2, 1), louder = withNote(10000, 2, 0.9);
  loud.volume = 1.6;
  louder.volume = 1.75;
  EXPECT_EQ(fall(loud), fall(louder));
  // A hit at any time seeds its debris without leaving the integers.
  fallCase far = withNote(1e18, 1);
  far.ms = 1e18 + 128;
  EXPECT_NE(fall(far), empty);
  // Lanes outside 0..3 are not drawn.
  notes = {{10000, 4, 1}, {10000, -1, 1}};
  EXPECT_EQ(with(1, 1), empty);
}

TEST(RhythmFall, SameBytesInEitherChannelOrderAndInsideTheImageAtOddSizes) {
  struct Size {
    int w, h, pad;
  };
  std::vector<VisualRhythmNote> notes;
  for (int i = 0; i < 24; ++i)
    notes.push_back({10000 + 120.0 * (i - 8), i % 4, 0.5 + 0.02 * i});
  for (const Size s :
       {Size{640, 360, 0}, Size{121, 61, 12}, Size{333, 187, 4}, Size{7, 3, 8}, Size{1, 1, 4}}) {
    for (const bool reduced : {false, true}) {
      fallCase fc;
      fc.w = s.w;
      fc.h = s.h;
      fc.pad = s.pad;
      fc.reduced = reduced;
      fc.notes = notes;
      const std::vector<uint8_t> rgba = fall(fc);
      fc.bgra = true;
      std::vector<uint8_t> bgra = fall(fc);
      for (size_t i = 0; i < bgra.size(); i += 4)
        std::swap(bgra[i], bgra[i + 2]);
      EXPECT_EQ(rgba, bgra) << s.w << "x" << s.h;
      EXPECT_EQ(fall(fc), fall(fc));  // and the same again
    }
  }
}

TEST(RhythmFall, ArtworkIsKeptPerSizeAndOrderAndCanBeMadeAhead) {
  testCanvas t(320, 180, true);
  VisualCanvas& c = t.canvas;
  c.notes.Volume = 1;
  rhythmFall(c, false, VisualFrame{});
  const rhythmArtwork* first = c.artwork.get();
  ASSERT_NE(first, nullptr);
  rhythmFall(c, false, VisualFrame{});
  EXPECT_EQ(c.artwork.get(), first);
  c.bgra = false;
  rhythmFall(c, false, VisualFrame{});
  EXPECT_NE(c.artwork.get(), first);
  EXPECT_FALSE(c.artwork->bgra);
  // Made ahead of time for the next size, it is used as it is.
  testCanvas bigger(400, 200, false);
  bigger.canvas.artwork = newRhythmArtwork(400, 200, false);
  const rhythmArtwork* ahead = bigger.canvas.artwork.get();
  rhythmFall(bigger.canvas, false, VisualFrame{});
  EXPECT_EQ(bigger.canvas.artwork.get(), ahead);
  // An empty image draws nothing and keeps what it had.
  VisualCanvas none;
  rhythmFall(none, false, VisualFrame{});
  EXPECT_EQ(none.artwork, nullptr);
}

}  // namespace
}  // namespace velton

/*
 * Checks the numbers behind the dancing cat without drawing it: names and paths, the turn's fold,
 * the spring, the mipmap chain and the choreography. Dance drives the choreography on a clock of
 * fixed 1/60 s steps, handing update a frame and the notes near that time, so a run does not
 * depend on real time. The first update resets the cat, so loops that watch for a new pose or jump
 * skip that step. Tests that need exact gaps or single notes call update themselves, and the
 * transform test sets the cat's fields by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "visualizer/visualizer_cat_characters.h"
#include "visualizer/visualizer_cat_mipmap.h"
#include "visualizer/visualizer_cat_motion.h"

namespace velton {
namespace {

// The index comes from a single letter in either case, with white space around it dropped. Other
// text gives 0, the same as A.
TEST(CatCharacterTest, IndexLettersAndLabels) {
  const struct {
    const char* text;
    int want;
  } cases[] = {{" b ", 1}, {"B", 1}, {"c", 2}, {"\tD\n", 3}, {"A", 0},
               {"BC", 0},  {"E", 0}, {"", 0},  {"b c", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(catCharacterIndex(c.text), c.want) << '"' << c.text << '"';
  EXPECT_STREQ(catCharacterLabel(0), "A / Playful Beat");
  EXPECT_STREQ(catCharacterLabel(1), "B / Street Groove");
  EXPECT_STREQ(catCharacterLabel(2), "C / Fluffy Party");
  EXPECT_STREQ(catCharacterLabel(3), "D / Neon Future");
  EXPECT_EQ(catPosePath(0, 0), "dance-cat/cat_idle.png");
  EXPECT_EQ(catPosePath(2, 5), "dance-cats/C/cat_break.png");
  EXPECT_EQ(catPosePath(3, 2), "dance-cats/D/cat_step_right.png");
}

// The fold is the signed width of the turning cat. At 0.5 it is already -0.028, so the halfway
// image is a thin mirrored one, not an empty one.
TEST(CatMotionTest, PaperFold) {
  EXPECT_DOUBLE_EQ(catPaperFold(0), 1);
  EXPECT_DOUBLE_EQ(catPaperFold(0.44), 0.028);
  EXPECT_DOUBLE_EQ(catPaperFold(0.5), -0.028);
  EXPECT_DOUBLE_EQ(catPaperFold(1), -1);
  // Narrows monotonically to edge-on, then widens mirrored.
  double prev = 2;
  for (double t = 0; t < 0.44; t += 0.01) {
    EXPECT_LE(catPaperFold(t), prev) << t;
    prev = catPaperFold(t);
  }
  // Starting at 0.57 keeps the comparison with t - 0.01 past the change of sign.
  for (double t = 0.57; t <= 1; t += 0.01) {
    EXPECT_LE(catPaperFold(t), -0.028) << t;
    EXPECT_LE(catPaperFold(t), catPaperFold(t - 0.01) + 1e-12) << t;
  }
}

TEST(CatMotionTest, SpringIsTheExactStep) {
  // Unchanged without time.
  EXPECT_EQ(catSpring(0.3, 1, 0, 18, 0.65, 0).x, 0.3);
  EXPECT_EQ(catSpring(0.3, 1, 0, 18, 0.65, -1).v, 1);
  // Matches the differential equation x'' = -w^2 (x - target) - 2 zeta w x',
  // integrated finely, and two half steps equal one whole step.
  double x = 0.2, v = -1.5;
  const double w = 13, z = 0.78, target = 0.05;
  // 100000 steps of 1e-6 s make up the 0.1 s that catSpring covers at once.
  for (int i = 0; i < 100000; ++i) {
    const double a = -w * w * (x - target) - 2 * z * w * v;
    v += a * 1e-6;
    x += v * 1e-6;
  }
  const catSpringStep one = catSpring(0.2, -1.5, target, w, z, 0.1);
  EXPECT_NEAR(one.x, x, 1e-4);
  EXPECT_NEAR(one.v, v, 1e-3);
  // Only an exact solution can be cut in two and still agree to 1e-12; the result of an
  // approximate step would depend on its length.
  const catSpringStep half = catSpring(0.2, -1.5, target, w, z, 0.05);
  const catSpringStep two = catSpring(half.x, half.v, target, w, z, 0.05);
  EXPECT_NEAR(two.x, one.x, 1e-12);
  EXPECT_NEAR(two.v, one.v, 1e-12);
  // Stable for a huge step: it settles at the target.
  EXPECT_NEAR(catSpring(5, 50, 1, 18, 0.65, 100).x, 1, 1e-9);
}

TEST(CatMipmapTest, HalfImageRoundsTheBoxMean) {
  catImage img;
  img.w = 3;
  img.h = 3;  // odd sizes round down
  // The third column and row stay zero and must not enter the mean.
  img.rgba.assign(3 * 3 * 4, 0);
  const uint8_t a[4] = {1, 2, 3, 4}, b[4] = {255, 254, 0, 1};
  for (int c = 0; c < 4; ++c) {
    img.rgba[c] = a[c];                                 // (0,0)
    img.rgba[4 + c] = b[c];                             // (1,0)
    img.rgba[12 + c] = static_cast<uint8_t>(a[c] + 1);  // (0,1)
    img.rgba[16 + c] = b[c];                            // (1,1)
  }
  const catImage half = catHalfImage(img);
  ASSERT_EQ(half.w, 1);
  ASSERT_EQ(half.h, 1);
  // The 2 added before dividing rounds to nearest. In the third channel 3 + 4 + 0 + 0 is 7, and (7
  // + 2) / 4 gives 2 where 7 / 4 would give 1.
  for (int c = 0; c < 4; ++c)
    EXPECT_EQ(half.rgba[c], (a[c] + a[c] + 1 + 2 * b[c] + 2) / 4) << c;
}

TEST(CatMipmapTest, ChainAndLevelChoice) {
  catImage base;
  base.w = base.h = 1024;
  base.rgba.assign(1024 * 1024 * 4, 0);
  const std::vector<catImage> chain = catMipChain(std::move(base));
  ASSERT_EQ(chain.size(), 5u);
  const int sides[] = {1024, 512, 256, 128, 64};
  for (size_t i = 0; i < chain.size(); ++i)
    EXPECT_EQ(chain[i].h, sides[i]);
  // The level wanted is the smallest that covers the drawn size, or the largest there is: 300
  // takes 512, 513 takes 1024, and so does 2000. The sign of scaleX does not count: 200 * 1.2 is
  // 240, which takes 256. Squash 0.2 widens the feet by 1 + 0.38 * 0.2 = 1.076, so 230 becomes
  // 247.5 and fits 256, while 240 becomes 258.2 and needs 512.
  const struct {
    double size, scaleX, scaleY, squash;
    int want;
  } cases[] = {{300, 1, 1, 0, 512},
               {600, 1, 1, 0, 1024},
               {60, 1, 1, 0, 64},
               {512, 1, 1, 0, 512},
               {513, 1, 1, 0, 1024},
               {825, 1, 1, 0, 1024},
               {200, -1.2, 1, 0, 256},
               // The feet spread by 38 % of the squash: width counts too.
               {230, 1, 0.8, 0.2, 256},
               {240, 1, 0.8, 0.2, 512},
               {2000, 1, 1, 0, 1024}};
  for (const auto& c : cases) {
    catSpriteTransform t;
    t.size = c.size;
    t.scaleX = c.scaleX;
    t.scaleY = c.scaleY;
    t.squash = c.squash;
    EXPECT_EQ(catImageLevel(chain, t).h, c.want) << c.size;
  }
}

// ------------------------------------------------------------- choreography

constexpr double kStep = 1.0 / 60;

struct Note {
  double ms, strength;
};

// The cat on a test clock: media time runs with the steps, and the notes
// handed over are those a rhythm window around the position would hold.
struct Dance {
  catChoreography cat;
  std::vector<Note> notes;
  double ms = 10000;
  float rms = 0.2f;
  bool reduced = false;

  void clicks(double from, double every, double until, double strength) {
    for (double t = from; t < until; t += every)
      notes.push_back({t, strength});
  }
  // Time moves first, so the notes are chosen for the position that update is given. They are
  // taken in the order added, so when the array is full the later ones are left out.
  void step(double dt = kStep) {
    ms += dt * 1000;
    VisualRhythmNotes n;
    n.MS = ms;
    n.Rate = 1;
    n.Volume = 1;
    for (const Note& note : notes)
      if (note.ms >= ms - 650 && note.ms <= ms + 1650 && n.Count < kVisualRhythmNotesMax)
        n.Items[n.Count++] = {note.ms, 0, note.strength};
    VisualFrame f;
    f.MS = ms;
    f.RMS = rms;
    cat.update(reduced, dt, f, n);
  }
  void run(double seconds) {
    // seconds / kStep can fall just under a whole number, where a cast without rounding would lose
    // a step.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i)
      step();
  }
};

// The first update resets the cat and then advances it, so elapsed is one step, not 0.
TEST(CatChoreographyTest, ZeroStateResetsOnFirstUpdate) {
  Dance d;
  d.step();
  EXPECT_TRUE(d.cat.active);
  EXPECT_EQ(d.cat.pose, 1);
  EXPECT_EQ(d.cat.facing, 1);
  EXPECT_EQ(d.cat.beatPeriod, 0.5);
  EXPECT_NEAR(d.cat.elapsed, kStep, 1e-12);
  EXPECT_EQ(d.cat.lastBeatNoteMS, -1);
}

TEST(CatChoreographyTest, TempoFollowsTheClickSpacing) {
  // Spacings of 250 and 900 ms end at the limits 0.3 and 0.85 s, while 1500 ms leaves the 0.5 s of
  // the reset.
  const struct {
    double every, want;
  } cases[] = {{700, 0.7}, {500, 0.5}, {250, 0.3}, {1500, 0.5}, {900, 0.85}};
  for (const auto& c : cases) {
    Dance d;
    d.clicks(10100, c.every, 40000, 0.5);
    d.run(25);
    EXPECT_NEAR(d.cat.beatPeriod, c.want, 0.002) << c.every;
  }
}

TEST(CatChoreographyTest, TurnsAndPoseChangesFollowTheirSpacing) {
  Dance d;
  // Strength 0.75 is enough to turn the cat but below the 0.85 a jump needs.
  d.clicks(10100, 500, 200000, 0.75);
  std::vector<double> turnStarts, poseChanges;
  std::vector<int> poses;
  double lastFacing = 1;
  int flips = 0;
  bool wasTurning = false;
  for (int i = 0; i < 90 * 60; ++i) {
    const int before = d.cat.pose;
    d.step();
    if (d.cat.turning && !wasTurning) turnStarts.push_back(d.cat.elapsed);
    if (d.cat.pose != before && i > 0) {
      poseChanges.push_back(d.cat.elapsed);
      poses.push_back(d.cat.pose);
      // The pose changes at the turn's midpoint, shown exactly edge-on.
      EXPECT_TRUE(d.cat.turning);
      EXPECT_EQ(d.cat.turnProgress, 0.5);
      const catSpriteTransform t = d.cat.softTransform(1920, 1080);
      // The squash widens the image by 1 / sqrt(1 - squash); taking that out leaves the bare fold.
      EXPECT_NEAR(std::abs(t.scaleX) * std::sqrt(1 - t.squash), 0.028, 1e-9);
    }
    // facing flips when the turn ends, not at its midpoint, where the fold alone mirrors the
    // image.
    if (d.cat.facing != lastFacing) {
      ++flips;
      lastFacing = d.cat.facing;
      EXPECT_FALSE(d.cat.turning);
    }
    wasTurning = d.cat.turning;
  }
  ASSERT_GE(turnStarts.size(), 10u);
  // A turn waits for the first click after 4.5 s. Clicks are 0.5 s apart, so one comes by 5.0 s,
  // and it may be seen up to a step late.
  EXPECT_GE(turnStarts[0], 4.5);
  EXPECT_LT(turnStarts[0], 5.0 + kStep);
  for (size_t i = 1; i < turnStarts.size(); ++i) {
    EXPECT_GE(turnStarts[i] - turnStarts[i - 1], 4.5 - 1e-9);
    EXPECT_LT(turnStarts[i] - turnStarts[i - 1], 5.0 + kStep);  // the next click after 4.5 s
  }
  // A turn still running at the end has started but not flipped.
  EXPECT_EQ(flips, static_cast<int>(turnStarts.size()) - (d.cat.turning ? 1 : 0));
  // Poses follow the sequence 1, 2, 3, 1, 5, 1 from the second entry, each
  // held at least 12 s.
  ASSERT_GE(poses.size(), 4u);
  const int want[] = {2, 3, 1, 5, 1, 2};
  for (size_t i = 0; i < poses.size() && i < 6; ++i)
    EXPECT_EQ(poses[i], want[i]) << i;
  EXPECT_GE(poseChanges[0], 12);
  for (size_t i = 1; i < poseChanges.size(); ++i)
    EXPECT_GE(poseChanges[i] - poseChanges[i - 1], 12 - 1e-9);
}

TEST(CatChoreographyTest, JumpsOnEveryEighthStrongBeatAndLand) {
  Dance d;
  // Strong clicks: a jump needs strength 0.85; they also turn the cat, and a
  // turning cat does not jump.
  d.clicks(10100, 500, 200000, 0.9);
  std::vector<double> jumps;
  for (int i = 0; i < 60 * 60; ++i) {
    const double before = d.cat.lastJumpAt;
    d.step();
    if (i > 0 && d.cat.lastJumpAt != before) {
      jumps.push_back(d.cat.elapsed);
      EXPECT_EQ(d.cat.beatCount % 8, 0);
      EXPECT_FALSE(d.cat.turning);
      EXPECT_FALSE(d.cat.jumpLanded);
      EXPECT_NEAR(d.cat.jumpPower, 0.9, 1e-12);
    }
    // A jump lasts 0.58 s and ends in a hit as strong as the jump. The window is one step wide
    // because landing is noticed only on a step.
    if (!jumps.empty() && d.cat.jumpLanded && d.cat.hitAt >= jumps.back() + 0.58 - 1e-9 &&
        d.cat.hitAt < jumps.back() + 0.58 + kStep) {
      EXPECT_NEAR(d.cat.hitPower, 0.9, 1e-12);
    }
  }
  ASSERT_GE(jumps.size(), 5u);
  for (size_t i = 1; i < jumps.size(); ++i)
    EXPECT_GE(jumps[i] - jumps[i - 1], 3.5 - 1e-9);
  // The lift peaks half-way through the jump.
  Dance j;
  j.clicks(10100, 500, 200000, 0.9);
  // The reset in this step sets lastJumpAt to -10, which the loop needs in order to wait for the
  // first jump.
  j.step();
  while (j.cat.lastJumpAt < 0)
    j.step();
  const double ground = j.cat.softTransform(1920, 1080).y;
  double highest = ground;
  // 40 steps are 0.67 s, longer than the whole jump.
  for (int i = 0; i < 40; ++i) {
    j.step();
    highest = std::min(highest, j.cat.softTransform(1920, 1080).y);
  }
  // y grows downwards, so a lift lowers it. The sprite is 0.76 * 1080, about 820 pixels, and half
  // of 0.095 * 0.9 * 820 asks for a rise of 35.
  EXPECT_LT(highest, ground - 0.5 * 0.095 * 0.9 * 820);
}

// The step after each jump adds 16.7 ms, so update sees gaps of about -133, -73, 2017, 1017 and
// 1497 ms. Only the first and third restart the dance.
TEST(CatChoreographyTest, TimeJumpsReset) {
  const struct {
    double jumpMS;
    bool resets;
  } cases[] = {{-150, true}, {-90, false}, {2000, true}, {1000, false}, {1480, false}};
  for (const auto& c : cases) {
    Dance d;
    d.clicks(10100, 500, 200000, 0.75);
    d.run(20);  // turned at least once, pose changed
    // Pose 1 is also the reset pose, so the cat must have left it for a reset to show.
    ASSERT_NE(d.cat.pose, 1);
    d.ms += c.jumpMS;
    d.step();
    if (c.resets) {
      EXPECT_EQ(d.cat.pose, 1) << c.jumpMS;
      EXPECT_EQ(d.cat.facing, 1) << c.jumpMS;
      EXPECT_NEAR(d.cat.elapsed, kStep, 1e-12) << c.jumpMS;
    } else {
      EXPECT_NE(d.cat.pose, 1) << c.jumpMS;
      EXPECT_GT(d.cat.elapsed, 19) << c.jumpMS;
    }
  }
  // At rate 2 the gap allowed doubles.
  catChoreography cat;
  VisualRhythmNotes n;
  n.Rate = 2;
  n.MS = 1000;
  VisualFrame f;
  cat.update(false, kStep, f, n);
  cat.update(false, kStep, f, n);
  // 2500 ms is more than the gap that resets at rate 1. An elapsed time of three steps shows that
  // no reset followed the first update.
  n.MS += 2500;
  cat.update(false, kStep, f, n);
  EXPECT_NEAR(cat.elapsed, 3 * kStep, 1e-12);
}

TEST(CatChoreographyTest, ReducedMotionNeitherTurnsNorJumps) {
  Dance d;
  d.reduced = true;
  // Strength 1 would allow turns and jumps, so only reduced holds them back. The pose then stays
  // 1, as it changes only in a turn.
  d.clicks(10100, 500, 200000, 1);
  double maxLean = 0;
  for (int i = 0; i < 40 * 60; ++i) {
    d.step();
    EXPECT_FALSE(d.cat.turning);
    EXPECT_EQ(d.cat.lastJumpAt, -10);
    // The first second is skipped so that the start of the dance does not set the largest lean.
    if (i > 60) maxLean = std::max(maxLean, std::abs(d.cat.lean));
  }
  EXPECT_NEAR(d.cat.motion, 0.18, 1e-6);
  EXPECT_EQ(d.cat.pose, 1);
  Dance full;
  full.clicks(10100, 500, 200000, 0.5);  // beats, no turns
  double fullLean = 0;
  for (int i = 0; i < 40 * 60; ++i) {
    full.step();
    if (i > 60) fullLean = std::max(fullLean, std::abs(full.cat.lean));
  }
  EXPECT_NEAR(maxLean / fullLean, 0.18, 0.03);
}

TEST(CatChoreographyTest, SilentLateAndWeakNotesAreNotBeats) {
  // Without loudness even notes of full strength are no beats.
  Dance silent;
  silent.rms = 0;
  silent.clicks(10100, 500, 20000, 1);
  silent.run(5);
  EXPECT_EQ(silent.cat.beatCount, 0);
  EXPECT_EQ(silent.cat.energy, 0);

  Dance weak;
  weak.clicks(10100, 500, 20000, 0.17);
  weak.run(5);
  EXPECT_EQ(weak.cat.beatCount, 0);

  // A note already 250 ms old when first seen is consumed without a reaction.
  catChoreography cat;
  VisualRhythmNotes n;
  n.Rate = 1;
  n.Volume = 1;
  n.MS = 5000;
  VisualFrame f;
  f.RMS = 0.2f;
  // This update takes the reset, so the next one meets its notes in a dance under way.
  cat.update(false, kStep, f, n);
  // At 5300 the note of 5050 is passed over, that of 5290 is 10 ms old and counts, and that of
  // 5400 has to wait.
  n.MS = 5300;
  n.Count = 3;
  n.Items[0] = {5050, 0, 1};
  n.Items[1] = {5290, 1, 1};
  n.Items[2] = {5400, 2, 1};  // not yet due
  cat.update(false, kStep, f, n);
  EXPECT_EQ(cat.beatCount, 1);
  EXPECT_EQ(cat.lastNoteMS, 5290);
  cat.update(false, kStep, f, n);  // the same notes again are not new
  EXPECT_EQ(cat.beatCount, 1);
}

TEST(CatChoreographyTest, Transform) {
  catChoreography cat;
  cat.reset(0);
  catSpriteTransform t = cat.softTransform(1930, 1086);
  EXPECT_NEAR(t.size, 0.76 * 1086, 1e-9);
  EXPECT_EQ(t.x, 965);
  EXPECT_NEAR(t.y, 0.86 * 1086, 1e-9);
  EXPECT_EQ(t.scaleX, 1);
  EXPECT_EQ(t.scaleY, 1);
  EXPECT_EQ(t.shade, 1);
  // Here the width decides the size: 0.84 * 1000 is 840, less than 0.76 * 1200 = 912.
  EXPECT_NEAR(cat.softTransform(1000, 1200).size, 840, 1e-9);
  // Squashed: area preserved; mirrored while facing back; darker edge-on.
  cat.squash = 0.19;
  cat.facing = -1;
  t = cat.softTransform(1930, 1086);
  EXPECT_NEAR(t.scaleY, 0.81, 1e-12);
  // A height of 0.81 goes with a width of 1 / 0.9, about 1.11, and width squared times height is
  // 1.
  EXPECT_NEAR(t.scaleX * t.scaleX * t.scaleY, 1, 1e-12);
  EXPECT_LT(t.scaleX, 0);
  // The transform holds the squash to 0.25 at most.
  cat.squash = 0.4;
  EXPECT_NEAR(cat.softTransform(1930, 1086).squash, 0.25, 1e-12);
  // With no squash scaleX is facing times fold: -1 * -0.028 gives +0.028. The shade runs from 1 at
  // full width down to 0.747 here.
  cat.squash = 0;
  cat.turning = true;
  cat.turnProgress = 0.5;
  t = cat.softTransform(1930, 1086);
  EXPECT_NEAR(t.scaleX, 0.028, 1e-12);
  EXPECT_NEAR(t.shade, 0.26 * 0.028 + 0.74, 1e-12);
}

}  // namespace
}  // namespace velton

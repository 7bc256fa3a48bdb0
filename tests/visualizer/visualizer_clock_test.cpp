/*
 * Checks how a playback clock turns sparse player reports into a smooth position for each drawn
 * frame, with test times handed in so that nothing waits on real time. The tests feed reports
 * through observe and read the result through position, whose calls also move the clock's state
 * on, so times are given in rising order. Several tests read phaseMS, the error still to be
 * absorbed, and slew, the current speed correction, directly. The last test covers visualInput's
 * own, simpler extrapolation, which has different limits.
 */
#include "visualizer/visualizer_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace velton {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Far from the zero instant, which means "unset".
TimePoint at(double ms) {
  // The hour keeps negative offsets such as at(-3000) clear of the unset instant. Rounding to the
  // nearest nanosecond keeps frame times like 16.666... ms within 5e-7 ms.
  return TimePoint{} + std::chrono::hours(1) +
         std::chrono::nanoseconds(static_cast<int64_t>(std::llround(ms * 1e6)));
}

// State 3 is the one in which the clock advances. The fixed generation and the untouched
// SeekSerial make successive reports count as one continuous playback, and the untouched Length
// sets no cap.
visualInput playing(double positionMS, TimePoint syncAt, double rate = 1) {
  visualInput in;
  in.State = 3;
  in.Generation = 1;
  in.Position = positionMS;
  in.Rate = rate;
  in.SyncAt = syncAt;
  return in;
}

// Works on its own copy, so a report can be wrapped in place. The tests use 4 for paused and 5 for
// stopped.
visualInput withState(visualInput in, int state) {
  in.State = state;
  return in;
}

TEST(VisualClockTest, ClockRate) {
  const struct {
    double in, want;
  } cases[] = {
      {kNaN, 1}, {kInf, 1},   {-kInf, 1},   {0, 1},     {-1, 1},    {5, 3},
      {3, 3},    {0.1, 0.25}, {0.25, 0.25}, {1.5, 1.5}, {0.5, 0.5},
  };
  // Infinite, NaN, zero and negative rates fall back to 1 rather than to the nearest bound; other
  // rates are clamped to 0.25 to 3, so 0.1 gives 0.25 and 5 gives 3.
  for (const auto& c : cases)
    EXPECT_EQ(visualClockRate(c.in), c.want) << c.in;
}

TEST(VisualClockTest, UnstartedClockIsAtZero) {
  visualPlaybackClock c;
  EXPECT_EQ(c.position(at(0)), 0);
  EXPECT_EQ(c.position(at(5000)), 0);
  // A non-finite report does not start it.
  EXPECT_FALSE(c.observe(at(100), playing(kNaN, at(100))));
  EXPECT_FALSE(c.observe(at(100), playing(kInf, at(100))));
  EXPECT_EQ(c.position(at(200)), 0);
}

TEST(VisualClockTest, FirstObservationExtrapolatesTheReportAge) {
  const struct {
    const char* name;
    visualInput in;
    double length;
    double want;
  } cases[] = {
      {"200 ms old", playing(10000, at(-200)), 0, 10200},
      {"rate 2", playing(10000, at(-200), 2), 0, 10400},
      {"3 s old counts 1.5 s", playing(10000, at(-3000)), 0, 11500},
      {"rate 5 runs at 3", playing(10000, at(-200), 5), 0, 10600},
      {"rate 0 runs at 1", playing(10000, at(-200), 0), 0, 10200},
      {"sync unset", playing(10000, TimePoint{}), 0, 10000},
      {"sync in the future", playing(10000, at(300)), 0, 10000},
      {"paused", withState(playing(10000, at(-200)), 4), 0, 10000},
      {"negative position", playing(-50, at(0)), 0, 0},
      {"capped by the length", playing(10000, at(-200)), 10100, 10100},
  };
  for (const auto& c : cases) {
    visualPlaybackClock clock;
    visualInput in = c.in;
    in.Length = c.length;
    // True means the clock was set anew from this report. Its age counts at the clamped rate and
    // for 1.5 s at most: 200 ms at rate 5 adds 600 ms, and 3 s at rate 1 adds 1500 ms. A length of
    // 0 means no cap.
    EXPECT_TRUE(clock.observe(at(0), in)) << c.name;
    EXPECT_DOUBLE_EQ(clock.position(at(0)), c.want) << c.name;
  }
}

// Reports every 125 ms, each exactly where the player is, frames at 60 Hz.
TEST(VisualClockTest, OnTimeReportsAdvanceAtTheRate) {
  for (double rate : {1.0, 2.0, 0.5}) {
    visualPlaybackClock c;
    ASSERT_TRUE(c.observe(at(0), playing(0, at(0), rate)));
    for (int frame = 1; frame <= 180; ++frame) {
      const double now = frame * 1000.0 / 60;
      // At 60 Hz every 15th frame is 250 ms apart. Frame 15, at 250 ms, delivers the position
      // sampled at 247 ms; extrapolating those 3 ms lands on the clock's own position, so no error
      // may appear.
      if (frame % 15 == 0) {
        const double reportAt = now - 3;  // sampled a little before delivery
        EXPECT_FALSE(c.observe(at(now), playing(reportAt * rate, at(reportAt), rate)));
      }
      EXPECT_NEAR(c.position(at(now)), now * rate, 1e-6) << rate << " " << frame;
      EXPECT_NEAR(c.phaseMS, 0, 1e-6);
      EXPECT_NEAR(c.slew, 0, 1e-9);
    }
  }
}

// The player turns out to be 100 ms ahead (or behind) of the clock from the
// first report on. The clock must close the gap smoothly: never backwards,
// never more than 6 % off the nominal speed.
TEST(VisualClockTest, OffsetIsAbsorbedWithinTheSlewLimit) {
  for (double offset : {100.0, -100.0}) {
    visualPlaybackClock c;
    ASSERT_TRUE(c.observe(at(0), playing(0, at(0))));
    double prev = 0;
    double peakSlew = 0;
    // Six seconds leave room to spare: at 6 % the clock gains 60 ms a second, so 100 ms takes at
    // least 1.67 s, plus the ramp at both ends.
    for (int frame = 1; frame <= 60 * 6; ++frame) {
      const double now = frame * 1000.0 / 60;
      if (frame % 15 == 0) {
        c.observe(at(now), playing(now + offset, at(now)));
        if (frame == 15) {
          EXPECT_GT(c.phaseMS * offset, 0) << offset;
        }
      }
      const double p = c.position(at(now));
      EXPECT_GE(p, prev) << offset << " " << frame;
      // A nominal step is 16.67 ms, so each one must stay within 1 ms of that, between 15.67 and
      // 17.67 ms.
      EXPECT_LE(std::abs(p - prev - 1000.0 / 60), 0.06 * 1000 / 60 + 1e-9) << frame;
      EXPECT_LE(std::abs(c.slew), 0.06);
      peakSlew = std::max(peakSlew, std::abs(c.slew));
      prev = p;
    }
    // Without this, a clock that corrected far too timidly could still pass the upper limit above.
    EXPECT_GT(peakSlew, 0.055) << offset;
    EXPECT_NEAR(c.phaseMS, 0, 0.5) << offset;
    EXPECT_NEAR(prev, 6000 + offset, 1) << offset;
  }
}

// The first report after a gap shows the player 100 ms ahead. A longer gap
// earns that report more weight, but never more than half a second's worth.
TEST(VisualClockTest, OneReportCountsForAtMostHalfASecond) {
  // position is not called after the second report, so phaseMS still holds all that the report
  // contributed and nothing has been absorbed yet.
  auto phaseAfterGap = [](double gapMS) {
    visualPlaybackClock c;
    c.observe(at(0), playing(0, at(0)));
    c.observe(at(gapMS), playing(gapMS + 100, at(gapMS)));
    return c.phaseMS;
  };
  EXPECT_GT(phaseAfterGap(125), 0);
  EXPECT_LT(phaseAfterGap(125), phaseAfterGap(250));
  EXPECT_LT(phaseAfterGap(250), phaseAfterGap(500));
  EXPECT_LT(phaseAfterGap(500), 100);
  EXPECT_DOUBLE_EQ(phaseAfterGap(1000), phaseAfterGap(500));
  EXPECT_DOUBLE_EQ(phaseAfterGap(1400), phaseAfterGap(500));
}

// With 100 ms to absorb, the correction heads for its 6 % limit but ramps in
// over 0.2 s: in the first 100 ms of playback the clock gains only about
// 1.18 ms, the average of the correction over that ramp.
TEST(VisualClockTest, CorrectionRampsIn) {
  visualPlaybackClock c;
  c.observe(at(0), playing(0, at(0)));
  // Set directly, since a report would be weighted and leave less than the full 100 ms.
  c.phaseMS = 100;
  // After 100 ms of a 0.2 s ramp the slew is 0.06 * (1 - e^-0.5) = 0.0236. The mean of 0 and that,
  // 0.0118, over 100 ms gives 1.18 ms, and phaseMS falls by the same amount.
  EXPECT_NEAR(c.position(at(100)), 101.180, 0.001);
  EXPECT_NEAR(c.phaseMS, 98.820, 0.001);
}

TEST(VisualClockTest, RestartsOnlyWhenContinuityIsBroken) {
  const struct {
    const char* name;
    int prevState;
    int generation;
    uint64_t seekSerial;
    bool restart;
  } cases[] = {
      {"seek", 3, 1, 8, true},
      {"new generation", 3, 2, 7, true},
      {"playing after opening", 2, 1, 7, true},
      {"playing after stop", 5, 1, 7, true},
      {"resuming from pause", 4, 1, 7, false},
      {"still playing", 3, 1, 7, false},
  };
  for (const auto& c : cases) {
    auto report = [](int state, double position, double ms) {
      visualInput in = withState(playing(position, at(ms)), state);
      in.SeekSerial = 7;
      return in;
    };
    visualPlaybackClock clock;
    ASSERT_TRUE(clock.observe(at(0), report(3, 5000, 0)));
    // Moving into any of these states is no restart in itself; what counts is the step to the next
    // report.
    ASSERT_FALSE(clock.observe(at(500), report(c.prevState, 5500, 500))) << c.name;
    // 30000 is far from the roughly 6000 the clock would show, so hitting it exactly proves a
    // restart. The cases expecting none also show that a jump in position alone does not cause
    // one.
    visualInput next = report(3, 30000, 1000);
    next.Generation = c.generation;
    next.SeekSerial = c.seekSerial;
    EXPECT_EQ(clock.observe(at(1000), next), c.restart) << c.name;
    EXPECT_EQ(clock.position(at(1000)) == 30000, c.restart) << c.name;
  }
}

TEST(VisualClockTest, StuckPlayerStopsTheClockAfterOneAndAHalfSeconds) {
  visualPlaybackClock c;
  c.observe(at(0), playing(1000, at(0)));
  const struct {
    double now, want;
  } steps[] = {{500, 1500}, {1000, 2000}, {1500, 2500}, {2000, 2500}, {3000, 2500}};
  double report = 0;
  for (const auto& s : steps) {
    // report carries over between steps, so no report is sent twice by this loop. Every one
    // repeats position 1000, and the repeats must not pull the clock back while it is still
    // running.
    for (; report <= s.now; report += 125)
      c.observe(at(report), playing(1000, at(report)));
    EXPECT_NEAR(c.position(at(s.now)), s.want, 1e-6) << s.now;
  }
  // Moving again: the clock carries on from where it stood, without catching
  // up the time it spent held.
  c.observe(at(3125), playing(1125, at(3125)));
  // One frame after the hold the clock may be only about one frame further, neither 125 ms ahead
  // nor drawn back towards the reported 1125.
  EXPECT_NEAR(c.position(at(3125 + 1000.0 / 60)), 2500 + 1000.0 / 60, 1);
}

TEST(VisualClockTest, PauseHoldsTheClocksOwnPosition) {
  visualPlaybackClock c;
  c.observe(at(0), playing(0, at(0)));
  const double reached = c.position(at(1000));
  // The pause report is a little stale; the clock keeps what it showed.
  EXPECT_FALSE(c.observe(at(1000), withState(playing(990, at(1000)), 4)));
  for (double now : {1000.0, 1016.0, 2000.0, 9000.0})
    EXPECT_EQ(c.position(at(now)), reached);
  EXPECT_EQ(reached, 1000);

  // Resuming does not jump back to the report.
  EXPECT_FALSE(c.observe(at(9000), playing(990, at(9000))));
  // Read at the instant of resuming, so even a small jump towards 990 would show.
  EXPECT_EQ(c.position(at(9000)), reached);
  EXPECT_GT(c.position(at(9100)), reached);
}

TEST(VisualClockTest, OtherStatesFreezeAtTheReport) {
  visualPlaybackClock c;
  c.observe(at(0), playing(0, at(0)));
  // Unlike a pause, this state takes the reported position, even though that moves the clock back
  // from 1000 to 700.
  EXPECT_FALSE(c.observe(at(1000), withState(playing(700, at(1000)), 5)));
  EXPECT_EQ(c.position(at(1000)), 700);
  EXPECT_EQ(c.position(at(5000)), 700);
}

TEST(VisualClockTest, LengthCapsThePosition) {
  visualPlaybackClock c;
  visualInput in = playing(59000, at(0));
  in.Length = 60000;
  c.observe(at(0), in);
  EXPECT_EQ(c.position(at(500)), 59500);
  // Uncapped this would be 60500. The report of 70000 below, itself beyond the end, must be held
  // to the length as well.
  EXPECT_EQ(c.position(at(1500)), 60000);
  in.Position = 70000;
  in.SyncAt = at(1600);
  c.observe(at(1600), in);
  EXPECT_EQ(c.position(at(2000)), 60000);
}

TEST(VisualClockTest, StaleAndNonFiniteReportsAreIgnored) {
  visualPlaybackClock c;
  c.observe(at(0), playing(0, at(0)));
  c.observe(at(125), playing(125, at(125)));
  // A copy of the whole clock, to show that rejected reports leave both the error and the raw
  // position untouched.
  const visualPlaybackClock before = c;
  // Same sync time as the last report, and a sync time before it.
  EXPECT_FALSE(c.observe(at(125), playing(900, at(125))));
  EXPECT_FALSE(c.observe(at(125), playing(900, at(100))));
  EXPECT_EQ(c.phaseMS, before.phaseMS);
  EXPECT_EQ(c.rawMS, before.rawMS);
  EXPECT_FALSE(c.observe(at(200), playing(kNaN, at(200))));
  EXPECT_EQ(c.phaseMS, before.phaseMS);
  EXPECT_NEAR(c.position(at(250)), 250, 1e-6);
}

TEST(VisualClockTest, ErrorToAbsorbIsLimitedToTwoSecondsOfPlayback) {
  for (double rate : {1.0, 2.0}) {
    visualPlaybackClock c;
    c.observe(at(0), playing(0, at(0), rate));
    c.observe(at(1000), playing(60000, at(1000), rate));
    // The report is 59 s ahead at rate 1, but only 2000 ms is kept, or 4000 ms at rate 2. The
    // report back at 0 then tests the negative bound.
    EXPECT_DOUBLE_EQ(c.phaseMS, 2000 * rate);
    c.observe(at(2000), playing(0, at(2000), rate));
    EXPECT_GE(c.phaseMS, -2000 * rate);
  }
}

TEST(VisualInputTest, PositionExtrapolatesAtMostHalfASecond) {
  const struct {
    const char* name;
    int state;
    double position, length, rate, syncAgoMS;
    bool syncSet;
    double want;
  } cases[] = {
      {"sync 2 s old", 3, 1000, 0, 1, 2000, true, 1500},
      {"sync 200 ms old", 3, 1000, 0, 1, 200, true, 1200},
      {"raw rate, not clamped", 3, 1000, 0, 5, 2000, true, 3500},
      {"sync in the future", 3, 1000, 0, 1, -300, true, 1000},
      {"sync unset", 3, 1000, 0, 1, 0, false, 1000},
      {"paused", 4, 1000, 0, 1, 2000, true, 1000},
      {"capped by the length", 3, 1000, 1200, 1, 2000, true, 1200},
      {"never negative", 4, -30, 0, 1, 0, true, 0},
  };
  for (const auto& c : cases) {
    visualInput in;
    in.State = c.state;
    in.Position = c.position;
    in.Length = c.length;
    in.Rate = c.rate;
    // A negative syncAgoMS puts the sync time in the future: -300 becomes at(300), which must add
    // nothing.
    in.SyncAt = c.syncSet ? at(-c.syncAgoMS) : TimePoint{};
    // Half a second at the raw rate 5 adds 2500, giving 3500; the clock's clamp to 3 does not
    // apply here.
    EXPECT_DOUBLE_EQ(in.position(at(0)), c.want) << c.name;
  }
}

}  // namespace
}  // namespace velton

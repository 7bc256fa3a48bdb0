// The rhythm chart: onsets of synthetic frame sequences and of a real
// analysed piece of music become notes; the window around a playback time;
// the cache on a growing stream.
#include "visualizer/visual_rhythm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "visual_signal.h"
#include "visualizer/visual_stream.h"

namespace velton {
namespace {

constexpr double kFrameMS = 100.0 / 3;  // 30 analysed frames per second

// A quiet bed (a little level in every band) with a hard click on the given
// frames: level and every band jump, as a drum hit does.
std::vector<VisualFrame> clicks(int frames, const std::set<int>& on) {
  std::vector<VisualFrame> out(frames);
  for (int k = 0; k < frames; ++k) {
    VisualFrame& f = out[k];
    f.MS = k * kFrameMS;
    const bool hit = on.count(k) > 0;
    f.RMS = hit ? 0.5f : 0.05f;
    f.Bands.fill(hit ? 0.8f : 0.2f);
  }
  return out;
}

// A click every 15 frames (500 ms, 120 beats per minute) from frame 15 on.
std::vector<VisualFrame> clickTrain(int frames) {
  std::set<int> on;
  for (int k = 15; k < frames; k += 15)
    on.insert(k);
  return clicks(frames, on);
}

// The first note of each time: second notes share their first's time.
std::vector<VisualRhythmNote> firstNotes(const std::vector<VisualRhythmNote>& chart) {
  std::vector<VisualRhythmNote> out;
  for (const VisualRhythmNote& n : chart)
    if (out.empty() || n.MS != out.back().MS) out.push_back(n);
  return out;
}

TEST(RhythmChart, TooFewFramesOrSilenceGiveNoNotes) {
  EXPECT_TRUE(buildRhythmChart(clicks(2, {1}), true).empty());
  EXPECT_TRUE(buildRhythmChart({}, true).empty());
  std::vector<VisualFrame> silent(600);
  for (size_t k = 0; k < silent.size(); ++k)
    silent[k].MS = k * kFrameMS;
  EXPECT_TRUE(buildRhythmChart(silent, true).empty());
  // A steady tone is not an onset either.
  EXPECT_TRUE(buildRhythmChart(clicks(600, {}), true).empty());
}

TEST(RhythmChart, ClickTrainAt120BeatsPerMinuteChartsEveryClickInTheLanePattern) {
  const std::vector<VisualRhythmNote> chart = buildRhythmChart(clickTrain(15 * 20 + 10), true);
  const std::vector<VisualRhythmNote> first = firstNotes(chart);
  ASSERT_EQ(first.size(), 20u);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_NEAR(first[i].MS, 500.0 * (i + 1), 1e-9) << i;
    EXPECT_EQ(first[i].Lane, kRhythmLanePattern[i % 8]) << i;
    EXPECT_GE(first[i].Strength, 0.48);
    EXPECT_LE(first[i].Strength, 1.0);
  }
  // Second notes: on strong hits across the bands, at least 1.6 s apart,
  // opposite their first note, slightly weaker, not advancing the pattern.
  double lastDouble = -1e12;
  int seconds = 0;
  for (size_t i = 1; i < chart.size(); ++i) {
    if (chart[i].MS != chart[i - 1].MS) continue;
    ++seconds;
    EXPECT_EQ(chart[i].Lane, (chart[i - 1].Lane + 2) % 4);
    EXPECT_DOUBLE_EQ(chart[i].Strength, 0.93 * chart[i - 1].Strength);
    EXPECT_GE(chart[i].MS - lastDouble, 1600);
    lastDouble = chart[i].MS;
  }
  EXPECT_GE(seconds, 1);
  EXPECT_EQ(chart.size(), first.size() + seconds);
}

TEST(RhythmChart, PeaksCloserThan280MillisecondsMergeIntoTheFirst) {
  struct Case {
    int gapFrames;
    size_t notes;
  };
  // 3 frames is 100 ms, 9 frames 300 ms; the clicks are alike, so their
  // scores are equal and the earlier one wins.
  for (const Case& c : {Case{3, 1}, Case{9, 2}}) {
    const std::vector<VisualRhythmNote> chart =
        firstNotes(buildRhythmChart(clicks(120, {30, 30 + c.gapFrames}), true));
    ASSERT_EQ(chart.size(), c.notes) << c.gapFrames;
    EXPECT_NEAR(chart[0].MS, 30 * kFrameMS, 1e-9);
    if (c.notes == 2) {
      EXPECT_NEAR(chart[1].MS, (30 + c.gapFrames) * kFrameMS, 1e-9);
    }
  }
  // Of two peaks in reach the stronger one is charted.
  std::vector<VisualFrame> frames = clicks(120, {30, 33});
  frames[33].Bands.fill(0.95f);
  const std::vector<VisualRhythmNote> chart = firstNotes(buildRhythmChart(frames, true));
  ASSERT_EQ(chart.size(), 1u);
  EXPECT_NEAR(chart[0].MS, 33 * kFrameMS, 1e-9);
}

TEST(RhythmChart, AGrowingStreamHoldsBackItsLast360Milliseconds) {
  // The last click 200 ms before the last frame.
  const std::vector<VisualFrame> frames = clickTrain(15 * 8 + 7);
  const double lastMS = frames.back().MS;
  const std::vector<VisualRhythmNote> growing = buildRhythmChart(frames, false);
  const std::vector<VisualRhythmNote> final = buildRhythmChart(frames, true);
  ASSERT_FALSE(growing.empty());
  for (const VisualRhythmNote& n : growing)
    EXPECT_LE(n.MS, lastMS - kRhythmHeldBackMS);
  EXPECT_NEAR(final.back().MS, 4000, 1e-9);
  EXPECT_EQ(firstNotes(final).size(), firstNotes(growing).size() + 1);
  // What a growing chart holds, the final one holds the same way.
  for (size_t i = 0; i < growing.size(); ++i) {
    EXPECT_EQ(growing[i].MS, final[i].MS);
    EXPECT_EQ(growing[i].Lane, final[i].Lane);
  }
}

std::vector<VisualRhythmNote> evenChart(double stepMS, int count, bool seconds) {
  std::vector<VisualRhythmNote> chart;
  for (int i = 0; i < count; ++i) {
    chart.push_back({stepMS * i, kRhythmLanePattern[i % 8], 0.8});
    if (seconds && i % 4 == 0)
      chart.push_back({stepMS * i, (kRhythmLanePattern[i % 8] + 2) % 4, 0.744});
  }
  return chart;
}

TEST(RhythmWindow, HoldsTheNotesDueSoonAndJustHit) {
  const std::vector<VisualRhythmNote> chart = evenChart(50, 400, false);  // 0 .. 19950
  const VisualRhythmNotes w = rhythmWindow(chart, 10000, 1);
  EXPECT_EQ(w.MS, 10000);
  EXPECT_EQ(w.Rate, 1);
  EXPECT_EQ(w.Volume, 1);
  ASSERT_EQ(w.Count, 47);  // 9350, 9400, ... 11650, both ends included
  EXPECT_EQ(w.Items[0].MS, 9350);
  EXPECT_EQ(w.Items[w.Count - 1].MS, 11650);
  // A chart too dense for the window is cut at 128 notes.
  const std::vector<VisualRhythmNote> dense = evenChart(10, 4000, false);
  const VisualRhythmNotes full = rhythmWindow(dense, 10000, 1);
  EXPECT_EQ(full.Count, kVisualRhythmNotesMax);
  EXPECT_EQ(full.Items[0].MS, 9350);
  // The rate stretches the window in media time and is kept within 0.25..3.
  const VisualRhythmNotes slow = rhythmWindow(chart, 10000, 0.1);
  EXPECT_EQ(slow.Rate, 0.25);
  EXPECT_GE(slow.Items[0].MS, 10000 - 650 * 0.25);
  EXPECT_LE(slow.Items[slow.Count - 1].MS, 10000 + 1650 * 0.25);
  EXPECT_EQ(rhythmWindow(chart, 10000, 9).Rate, 3);
  EXPECT_EQ(rhythmWindow({}, 10000, 1).Count, 0);
}

TEST(RhythmWindow, FastPlaybackThinsTheChartTheSameWayAtEveryPosition) {
  // Notes 300 ms apart with a second note on every fourth.
  const std::vector<VisualRhythmNote> chart = evenChart(300, 200, true);
  struct Case {
    double rate;
    double minGapMS;  // between kept times
    bool thinned;
  };
  for (const Case& c : {Case{1.0, 300, false}, Case{1.15, 300, false}, Case{1.2, 336, true},
                        Case{1.5, 420, true}}) {
    const VisualRhythmNotes w = rhythmWindow(chart, 30000, c.rate);
    ASSERT_GT(w.Count, 2) << c.rate;
    int seconds = 0;
    for (int i = 1; i < w.Count; ++i) {
      const double gap = w.Items[i].MS - w.Items[i - 1].MS;
      if (gap == 0) {
        ++seconds;  // a second note survives with its first
        continue;
      }
      EXPECT_GE(gap, c.minGapMS) << c.rate;
    }
    EXPECT_GT(seconds, 0) << c.rate;
    // Unthinned, the window holds every note in its span.
    int inSpan = 0;
    for (const VisualRhythmNote& n : chart)
      inSpan += n.MS >= 30000 - 650 * c.rate && n.MS <= 30000 + 1650 * c.rate;
    if (c.thinned) {
      EXPECT_LT(w.Count, inSpan) << c.rate;
    } else {
      EXPECT_EQ(w.Count, inSpan) << c.rate;
    }
  }
  // Thinning counts from the start of the chart: a note kept at one
  // position is kept at every position that shows it.
  const VisualRhythmNotes a = rhythmWindow(chart, 30000, 1.5);
  const VisualRhythmNotes b = rhythmWindow(chart, 30900, 1.5);
  std::set<double> inB;
  for (int i = 0; i < b.Count; ++i)
    inB.insert(b.Items[i].MS);
  for (int i = 0; i < a.Count; ++i)
    if (a.Items[i].MS >= 30900 - 650 * 1.5) {
      EXPECT_EQ(inB.count(a.Items[i].MS), 1u);
    }
}

TEST(RhythmCache, RebuildsWhenTheStreamGrowsOrFinishes) {
  const std::vector<VisualFrame> all = clickTrain(15 * 10 + 7);
  visualStream stream;
  stream.frames.assign(all.begin(), all.begin() + 15 * 6);
  VisualRhythmNotes w = stream.rhythmAt(2000, 1);
  const size_t before = stream.rhythm.chart.size();
  EXPECT_EQ(stream.rhythm.count, 90u);
  EXPECT_FALSE(stream.rhythm.final);
  EXPECT_GT(w.Count, 0);
  // The same frames again: the chart stands.
  stream.rhythm.chart.push_back({1e9, 0, 1});  // would vanish on a rebuild
  stream.rhythmAt(2000, 1);
  EXPECT_EQ(stream.rhythm.chart.size(), before + 1);
  // More frames: rebuilt, with the notes they confirm.
  stream.frames.assign(all.begin(), all.end());
  stream.rhythmAt(2000, 1);
  EXPECT_EQ(stream.rhythm.count, all.size());
  const size_t grown = stream.rhythm.chart.size();
  EXPECT_GT(grown, before);
  // Done: the held-back tail is charted.
  stream.done = true;
  w = stream.rhythmAt(5000, 1);
  EXPECT_TRUE(stream.rhythm.final);
  EXPECT_GT(stream.rhythm.chart.size(), grown);
  EXPECT_NEAR(stream.rhythm.chart.back().MS, 5000, 1e-9);
  EXPECT_EQ(w.Items[w.Count - 1].MS, stream.rhythm.chart.back().MS);
}

TEST(RhythmChart, RealMusicChartsItsDrumsAcrossAllFourLanes) {
  const std::vector<VisualFrame> frames = visualTestFrames();
  const std::vector<VisualRhythmNote> chart = buildRhythmChart(frames, true);
  ASSERT_FALSE(chart.empty());
  // Deterministic: the same frames give the same chart.
  const std::vector<VisualRhythmNote> again = buildRhythmChart(frames, true);
  ASSERT_EQ(again.size(), chart.size());
  for (size_t i = 0; i < chart.size(); ++i) {
    EXPECT_EQ(again[i].MS, chart[i].MS);
    EXPECT_EQ(again[i].Lane, chart[i].Lane);
    EXPECT_EQ(again[i].Strength, chart[i].Strength);
  }
  const std::vector<VisualRhythmNote> first = firstNotes(chart);
  std::set<int> lanes;
  int onBeat = 0, inDrums = 0;
  for (const VisualRhythmNote& n : chart)
    lanes.insert(n.Lane);
  for (size_t i = 0; i < first.size(); ++i) {
    if (i > 0) {
      EXPECT_GE(first[i].MS - first[i - 1].MS, kRhythmSpacingMS);
    }
    const double s = first[i].MS / 1000;
    const bool drums =
        s >= kVisualSignalIntro && !(s >= kVisualSignalBreakFrom && s < kVisualSignalBreakTo);
    if (!drums) continue;
    ++inDrums;
    const double fromBeat = std::fmod(first[i].MS, 1000 * kVisualSignalBeat);
    onBeat += std::min(fromBeat, 1000 * kVisualSignalBeat - fromBeat) <= 70;
  }
  const double minutes = (frames.back().MS - frames.front().MS) / 60000;
  std::printf(
      "real music: %zu notes (%zu with second notes) in %.2f s, %.0f per minute, "
      "%d of %d drum-section notes within 70 ms of a beat, lanes used %zu\n",
      first.size(), chart.size(), minutes * 60, first.size() / minutes, onBeat, inDrums,
      lanes.size());
  EXPECT_EQ(lanes.size(), 4u);
  // The drums play a beat every 500 ms; the chart follows them.
  const int drumBeats = static_cast<int>(((kVisualSignalSeconds - kVisualSignalIntro) -
                                          (kVisualSignalBreakTo - kVisualSignalBreakFrom)) /
                                         kVisualSignalBeat);
  EXPECT_GE(inDrums, drumBeats * 3 / 4);
  EXPECT_GE(onBeat, inDrums * 3 / 4);
}

}  // namespace
}  // namespace velton

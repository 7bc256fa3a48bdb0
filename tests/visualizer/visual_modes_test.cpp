// The motion state and the mode switch: phase, beat level, band history,
// the Auto cycle and the modes out of range.
#include "visualizer/visual_modes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "visualizer/canvas_fixture.h"
#include "visualizer/visual_stream.h"

namespace velton {
namespace {

VisualFrame loudFrame(double ms, float rms, float level) {
  VisualFrame f;
  f.MS = ms;
  f.RMS = rms;
  f.Peak = rms * 2;
  f.Bands.fill(level);
  return f;
}

TEST(VisualModesTest, TableHasSixteenModesAndAutoCyclesZeroToEleven) {
  const auto& table = visualModeTable();
  EXPECT_STREQ(table[0].Label, "Spectrum / スペクトラム");
  EXPECT_STREQ(table[11].Label, "Dance / ネコのダンス");
  EXPECT_STREQ(table[13].Label, "Auto / 自動切り替え");
  EXPECT_STREQ(table[15].Label, "Rhythm Fall / 音ゲー風");
  for (int mode = 0; mode < kVisualModeCount; ++mode) {
    EXPECT_EQ(table[mode].InAuto, mode <= 11) << mode;
    EXPECT_EQ(table[mode].FullSurface, mode == 11 || mode == 13) << mode;
  }
}

TEST(VisualModesTest, AutoFollowsThePhaseAndOutOfRangeModesDrawSpectrum) {
  struct Case {
    int mode;
    double phase;
    int drawn;
  };
  const Case cases[] = {
      {13, 0, 0},   {13, 15.9, 0},
      {13, 16, 1},  {13, 191.9, 11},
      {13, 192, 0}, {13, 1e15, static_cast<int>(std::fmod(std::floor(1e15 / 16), 12))},
      {16, 0, 0},   {-1, 0, 0},
      {99, 50, 0},  {12, 0, 12},
      {15, 0, 15},  {11, 0, 11},
  };
  for (const Case& c : cases) {
    VisualCanvas canvas;
    canvas.phase = c.phase;
    // dt 0: the phase stays where the case puts it.
    EXPECT_EQ(canvas.advanceVisualMode(c.mode, false, 0, loudFrame(1, 0.2f, 0.5f), 1), c.drawn)
        << c.mode << " at " << c.phase;
  }
}

TEST(VisualModesTest, PhaseGrowsWithLoudnessAndStandsStillInSilence) {
  struct Case {
    float rms;
    bool reduced;
    double dt;
    double gained;
  };
  const Case cases[] = {
      {0.1f, false, 0.05, (0.3 + 1.6 * 0.4f) * 0.05},
      {0.5f, false, 0.05, (0.3 + 1.6) * 0.05},  // energy saturates at 1
      {0.5f, true, 0.05, (0.3 + 1.6) * 0.05 * 0.3},
      {0.5f, false, 0.5, (0.3 + 1.6) * 0.1},  // dt is at most 0.1
      {0.5f, false, -1, 0},
      {0.5f, false, std::nan(""), 0},
      {0.00003f, false, 0.05, 0},  // not above the silence threshold
      {0, false, 0.05, 0},
  };
  for (const Case& c : cases) {
    VisualCanvas canvas;
    canvas.phase = 3;
    canvas.advanceVisualMode(0, c.reduced, c.dt, loudFrame(10, c.rms, 0.5f), 10);
    EXPECT_NEAR(canvas.phase - 3, c.gained, 1e-9) << c.rms << " " << c.dt;
  }
}

TEST(VisualModesTest, BeatLevelDecaysAndSilenceClearsIt) {
  VisualCanvas canvas;
  VisualFrame beat = loudFrame(10, 0.2f, 0.5f);
  beat.Beat = 0.8f;
  canvas.advanceVisualMode(0, false, 0.05, beat, 10);
  EXPECT_NEAR(canvas.beatLevel, 0.8, 1e-6);
  canvas.advanceVisualMode(0, false, 0.1, loudFrame(43, 0.2f, 0.5f), 43);
  EXPECT_NEAR(canvas.beatLevel, 0.8 * std::exp(-0.5), 1e-6);
  canvas.advanceVisualMode(0, false, 0.1, loudFrame(77, 0, 0), 77);
  EXPECT_EQ(canvas.beatLevel, 0);
}

TEST(VisualModesTest, BandHistoryMovesOncePerAnalysedFrame) {
  VisualCanvas canvas;
  canvas.advanceVisualMode(0, false, 0.03, loudFrame(100, 0.2f, 0.25f), 100);
  canvas.advanceVisualMode(0, false, 0.03, loudFrame(133, 0.2f, 0.5f), 133);
  EXPECT_EQ(canvas.bandHistory[0][0], 0.5f);
  EXPECT_EQ(canvas.bandHistory[1][0], 0.25f);
  EXPECT_EQ(canvas.bandHistoryMS, 133);
  // Blended lookups between two analysed frames carry new MS values on
  // every render; the history waits for the next analysed frame.
  for (double ms : {140.0, 150.0, 160.0})
    canvas.advanceVisualMode(0, false, 0.01, loudFrame(ms, 0.2f, 0.75f), 133);
  EXPECT_EQ(canvas.bandHistory[0][0], 0.5f);
  EXPECT_EQ(canvas.bandHistory[2][0], 0.0f);
  canvas.advanceVisualMode(0, false, 0.01, loudFrame(167, 0.2f, 0.75f), std::nan(""));
  EXPECT_EQ(canvas.bandHistory[0][0], 0.75f) << "an unknown frame always counts as new";
  // Silence clears the whole history; the silent frame's zero row goes in.
  canvas.advanceVisualMode(0, false, 0.01, loudFrame(200, 0, 0), 200);
  for (const auto& row : canvas.bandHistory)
    for (float level : row)
      ASSERT_EQ(level, 0.0f);
  EXPECT_EQ(canvas.phase, canvas.phase);
}

TEST(VisualModesTest, HistoryScrollsAtTheAnalysisRateWhateverTheFrameRate) {
  // Two seconds of analysed frames 33.3 ms apart, looked up by playback time
  // at 30, 60 and 144 frames per second, blended as the stream answers: the
  // history moves once per analysed frame at every frame rate.
  visualStream stream;
  for (int k = 0; k < 60; ++k)
    stream.frames.push_back(loudFrame(100 + k * 1000.0 / 30, 0.2f, 0.01f * static_cast<float>(k)));
  const auto run = [&](int fps) {
    VisualCanvas canvas;
    for (int r = 0; r <= fps; ++r) {
      double analysed = 0;
      const auto [frame, found] = stream.at(100 + 1000.0 * r / fps, &analysed);
      EXPECT_TRUE(found);
      canvas.advanceVisualMode(3, false, 1.0 / fps, frame, analysed);
    }
    return canvas;
  };
  const VisualCanvas at30 = run(30), at60 = run(60), at144 = run(144);
  // One second of playback passes 30 analysed frames: rows 0..29 filled
  // (row 29 holds the first frame, whose levels are 0).
  EXPECT_EQ(at30.bandHistoryMS, at144.bandHistoryMS);
  for (const VisualCanvas* c : {&at30, &at60, &at144}) {
    EXPECT_NEAR(c->bandHistory[0][0], 0.29, 0.0101);
    EXPECT_NEAR(c->bandHistory[28][0], 0.01, 0.0101);
    EXPECT_EQ(c->bandHistory[30][0], 0.0f);
    for (int row = 0; row < kVisualHistoryRows; ++row)
      ASSERT_NEAR(c->bandHistory[row][0], at30.bandHistory[row][0], 0.0101) << row;
  }
}

}  // namespace
}  // namespace velton

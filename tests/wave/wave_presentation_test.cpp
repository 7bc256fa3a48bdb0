// Bar heights from peaks: the curve, the parts not analysed yet, and the
// cache that spares repaints the work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "wave/envelope.h"
#include "wave/wave_presentation.h"

namespace velton {
namespace {

TEST(WavePresentationTest, BarsFollowTheLoudestPeakOfTheirRange) {
  struct Case {
    float peak;
    double height, bar;
  } cases[] = {
      {1.0f, 84, 66},    // the whole height less the margins
      {0.0001f, 84, 2},  // analysed but quiet: never thinner than 2
      {0.0f, 84, 2},
      {-1.0f, 84, 0},  // not reached yet
  };
  for (const Case& c : cases) {
    wavePresentation p;
    const auto& bars = p.bars(std::vector<float>(kWaveBins, c.peak), 1, 100, c.height);
    ASSERT_EQ(bars.size(), 100u);
    EXPECT_DOUBLE_EQ(bars[50], c.bar) << c.peak;
  }
  wavePresentation p;
  std::vector<float> peaks(kWaveBins, 0.0f);
  peaks[1000] = 0.5f;  // one loud peak lands in exactly one bar
  const auto& bars = p.bars(peaks, 1, 2048, 84);
  EXPECT_NEAR(bars[1000], std::pow(0.5, 0.62) * 66, 1e-9);
  EXPECT_EQ(bars[999], 2);
}

TEST(WavePresentationTest, APartialWaveformShowsOnlyWhatWasAnalysed) {
  std::vector<float> peaks(kWaveBins, -1.0f);
  std::fill(peaks.begin(), peaks.begin() + 1024, 0.3f);
  wavePresentation p;
  const auto& bars = p.bars(peaks, 1, 360, 84);
  for (int i = 0; i < 360; ++i) {
    if (i < 180) {
      EXPECT_GE(bars[i], 2) << i;
    } else {
      EXPECT_EQ(bars[i], 0) << i;
    }
  }
}

TEST(WavePresentationTest, TheSameRevisionCountAndHeightReuseTheBars) {
  wavePresentation p;
  std::vector<float> peaks(kWaveBins, 0.5f);
  const double first = p.bars(peaks, 3, 100, 84)[0];
  peaks.assign(kWaveBins, 1.0f);  // changed without a new revision: not looked at
  EXPECT_EQ(p.bars(peaks, 3, 100, 84)[0], first);
  EXPECT_EQ(p.bars(peaks, 3, 100, 60)[0], 42);  // a new height recomputes
  EXPECT_EQ(p.bars(peaks, 4, 50, 60).size(), 50u);
}

}  // namespace
}  // namespace velton

// The waveform as bars: heights for the box the music screen draws them
// in, kept until the peaks, the bar count or the box height change.
#pragma once

#include <vector>

namespace velton {

struct wavePresentation {
  int Revision = -1;
  int Count = 0;
  double Height = 0;
  std::vector<double> Bars;  // window units; 0 where the analysis has not arrived

  const std::vector<double>& bars(const std::vector<float>& peaks, int revision, int count,
                                  double height);
};

}  // namespace velton

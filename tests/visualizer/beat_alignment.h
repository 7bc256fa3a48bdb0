// How well detected beats line up with clicks at known media times. Shared
// by the feature stream's tests and its alignment measurement.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "visualizer/visual_frame.h"

namespace velton::testing {

struct BeatAlignment {
  int clicks = 0;       // clicks in the range looked at
  int matched = 0;      // with a beat within 100 ms
  int extra = 0;        // beats in the range near no click
  double medianMS = 0;  // of |beat − bias − click| over the matched
  double worstMS = 0;
  double signedMedianMS = 0;  // of beat − click, bias not taken off
};

inline std::vector<double> BeatTimes(const std::vector<VisualFrame>& frames) {
  std::vector<double> out;
  for (const auto& f : frames)
    if (f.Beat > 0) out.push_back(f.MS);
  return out;
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// clicksS in seconds; only clicks between fromMS and toMS count. biasMS is
// the analyser's own lag between a click and its beat, taken off before
// measuring.
inline BeatAlignment AlignBeats(const std::vector<double>& beatsMS,
                                const std::vector<double>& clicksS, double fromMS, double toMS,
                                double biasMS) {
  BeatAlignment a;
  std::vector<double> distances, signedOffsets;
  std::vector<bool> used(beatsMS.size(), false);
  for (const double c : clicksS) {
    const double click = c * 1000;
    if (click < fromMS || click > toMS) continue;
    ++a.clicks;
    double best = 1e9;
    size_t at = 0;
    for (size_t i = 0; i < beatsMS.size(); ++i) {
      const double d = beatsMS[i] - biasMS - click;
      if (std::fabs(d) < std::fabs(best)) {
        best = d;
        at = i;
      }
    }
    if (std::fabs(best) > 100) continue;
    ++a.matched;
    used[at] = true;
    distances.push_back(std::fabs(best));
    signedOffsets.push_back(best + biasMS);
  }
  for (size_t i = 0; i < beatsMS.size(); ++i)
    if (!used[i] && beatsMS[i] >= fromMS && beatsMS[i] <= toMS) ++a.extra;
  a.medianMS = Median(distances);
  a.worstMS = distances.empty() ? 0 : *std::max_element(distances.begin(), distances.end());
  a.signedMedianMS = Median(signedOffsets);
  return a;
}

}  // namespace velton::testing

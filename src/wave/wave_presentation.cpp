/*
 * Reduces peaks to bar heights by the loudest peak in each bar's share.
 */
#include "wave/wave_presentation.h"

#include <algorithm>
#include <cmath>

namespace velton {

const std::vector<double>& wavePresentation::bars(const std::vector<float>& peaks, int revision,
                                                  int count, double height) {
  // Peaks are not compared, so the caller must pass a new revision whenever they change.
  if (revision == Revision && count == Count && height == Height &&
      Bars.size() == static_cast<size_t>(std::max(count, 0))) {
    return Bars;
  }
  Bars.resize(static_cast<size_t>(std::max(count, 0)));
  const size_t n = peaks.size();
  for (int i = 0; i < count; ++i) {
    // Ten peaks over four bars split at 0, 2, 5, 7 and 10, without gaps or overlaps. With fewer
    // peaks than bars some ranges are empty and those bars stay 0.
    const size_t from = static_cast<size_t>(i) * n / static_cast<size_t>(count);
    const size_t to = static_cast<size_t>(i + 1) * n / static_cast<size_t>(count);
    float a = -1;
    for (size_t k = from; k < to; ++k)
      a = std::max(a, peaks[k]);
    // The exponent lifts quiet passages; the margins keep 18 units free.
    Bars[static_cast<size_t>(i)] =
        a < 0 ? 0 : std::max(2.0, std::pow(static_cast<double>(a), 0.62) * (height - 18));
  }
  Revision = revision;
  Count = count;
  Height = height;
  return Bars;
}

}  // namespace velton

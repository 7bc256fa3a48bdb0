#include "base/handler_times.h"

#include <algorithm>

namespace velton {

void HandlerTimes::Add(double ms) {
  // A day of a busy window is a few million entries; beyond that the
  // figures are known well enough and the memory is better kept.
  constexpr size_t kLimit = size_t{1} << 22;
  if (MS.size() < kLimit) MS.push_back(static_cast<float>(ms));
}

double HandlerTimes::Median() const {
  if (MS.empty()) return 0;
  std::vector<float> sorted = MS;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                   sorted.end());
  return sorted[sorted.size() / 2];
}

double HandlerTimes::Worst() const {
  return MS.empty() ? 0 : *std::max_element(MS.begin(), MS.end());
}

size_t HandlerTimes::Over(double limit) const {
  return static_cast<size_t>(
      std::count_if(MS.begin(), MS.end(), [limit](float v) { return v > limit; }));
}

}  // namespace velton

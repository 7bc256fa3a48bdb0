// How long the UI thread spent in each piece of work it was handed: the
// figures that tell whether the window ever stopped answering. Kept only
// while diagnostics are on.
#pragma once

#include <cstddef>
#include <vector>

namespace velton {

struct HandlerTimes {
  std::vector<float> MS;  // one entry per handled event or dispatch batch

  void Add(double ms);
  double Median() const;
  double Worst() const;
  // Handlers that took longer than limit ms.
  size_t Over(double limit) const;
};

}  // namespace velton

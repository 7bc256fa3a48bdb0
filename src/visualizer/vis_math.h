// Small numeric helpers shared by the visualizer's analysis, clock and modes.
#pragma once

#include <algorithm>

namespace velton {

// Written as max(low, min(high, value)) so a NaN value comes out as high
// rather than travelling on into positions and colours.
inline double visClamp(double value, double low, double high) {
  return std::max(low, std::min(high, value));
}

}  // namespace velton

#include "input/hit.h"

namespace velton {

std::string HitTest(const std::vector<Hit>& hits, double x, double y) {
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    if (it->Area.Contains(x, y)) return it->ID;
  }
  return {};
}

}  // namespace velton

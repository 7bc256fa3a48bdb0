// Natural name order: letter case folded, digit runs compared by value, so
// track2 sorts before track10.
#pragma once

#include <string>
#include <string_view>

namespace velton {

// The code points of a lower-cased name, prepared once for many comparisons.
// Bytes that are not valid UTF-8 sort after every character, by byte value.
struct NaturalKey {
  std::u32string Folded;
  std::string Original;
};

NaturalKey MakeNaturalKey(std::string_view s);
bool NaturalLess(const NaturalKey& a, const NaturalKey& b);
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace velton

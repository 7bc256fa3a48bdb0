#include "media/natural_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace velton {
namespace {

bool keyLess(const std::string& a, const std::string& b) {
  return NaturalLess(MakeNaturalKey(a), MakeNaturalKey(b));
}

TEST(NaturalOrderTest, Pairs) {
  struct Case {
    std::string a, b;
  };
  // In each case a sorts strictly before b.
  const Case cases[] = {
      {"track2", "track10"},
      {"a1", "a01"},  // same value, fewer leading zeros first
      {"a01", "a2"},
      {"abc", "abcd"},
      {"A.mp3", "a.mp3"},  // equal once folded: the bytes decide
      {"x9", "x10"},
      {"x10", "xa"},
      {"x9", "xa"},
      {"0", "000"},  // a run of zeros keeps one digit
      {"00", "000"},
      {"000", "1"},
      // The first difference decides, even a difference in leading zeros.
      {"a1c", "a01b"},
      {"B", "c"},
      {"a", "B"},
      {"track", "track1"},
      {"", "a"},
      // Values beyond any machine integer.
      {"x99999999999999999999", "x100000000000000000000"},
      {"x123456789012345678901234567890", "x123456789012345678901234567891"},
      // Full-width digits are ordinary characters: "１０" before "２".
      {"x\uFF11\uFF10", "x\uFF12"},
      {"x10", "x\uFF11"},
      // Folding comes before the bytes: "Äb" folds to "äb", after "äa".
      {"\u00C4", "\u00E4"},
      {"\u00E4a", "\u00C4b"},
      {"eric", "\u00C9mile"},
      // Invalid bytes sort after every character, among themselves by value.
      {"z.mp3", "\xff.mp3"},
      {"\U0001F3B5", "\x80"},
      {"caf\xc3\xa9", "caf\xe9"},
      {"\x80", "\xfe"},
      {"a\xfe", "a\xff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " < " + c.b);
    EXPECT_TRUE(NaturalLess(c.a, c.b));
    EXPECT_FALSE(NaturalLess(c.b, c.a));
    EXPECT_TRUE(keyLess(c.a, c.b));
    EXPECT_FALSE(keyLess(c.b, c.a));
  }
}

TEST(NaturalOrderTest, NothingIsBeforeItself) {
  for (const std::string s : {"", "a", "A.mp3", "007", "\xff", "\u00C4"}) {
    EXPECT_FALSE(NaturalLess(s, s)) << s;
  }
}

// The list is in natural order; every pair must agree with its positions, so
// the order is a strict total order on these names, and sorting any shuffle
// gives the list back.
TEST(NaturalOrderTest, StrictWeakOrderingOverShuffledNames) {
  const std::vector<std::string> ordered = {
      "",
      "0",
      "00",
      "000",
      "1",
      "01",
      "2",
      "10",
      "A.mp3",
      "a.mp3",
      "a1",
      "a1c",
      "a01",
      "a01b",
      "a2",
      "abc",
      "abcd",
      "track",
      "track2",
      "track10",
      "Track10a",
      "track10b",
      "x9",
      "x10",
      "x99999999999999999999",
      "x100000000000000000000",
      "xa",
      "x\uFF11\uFF10",
      "x\uFF12",
      "\u00C4",
      "\u00E4",
      "\u00E4a",
      "\u00C4b",
      "\u00C9mile",
      "\u00E9mile",
      "\U0001F3B5",
      "\x80",
      "\xe9",
      "\xff",
      "\xff"
      "1",
      "\xff"
      "02",
  };
  for (size_t i = 0; i < ordered.size(); ++i) {
    for (size_t j = 0; j < ordered.size(); ++j) {
      EXPECT_EQ(NaturalLess(ordered[i], ordered[j]), i < j)
          << "\"" << ordered[i] << "\" vs \"" << ordered[j] << "\"";
    }
  }

  std::mt19937 rng(20240611);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> shuffled = ordered;
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    std::sort(shuffled.begin(), shuffled.end(),
              [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    ASSERT_EQ(shuffled, ordered);
  }
}

}  // namespace
}  // namespace velton

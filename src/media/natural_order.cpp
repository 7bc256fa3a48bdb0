#include "media/natural_order.h"

#include "platform/text_case.h"

namespace velton {

namespace {

// Above every Unicode code point; an invalid byte b becomes kInvalidBase + b.
constexpr char32_t kInvalidBase = 0x110000;

std::u32string codePoints(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  while (i < s.size()) {
    const unsigned char c = byte(i);
    if (c < 0x80) {
      out += static_cast<char32_t>(c);
      ++i;
      continue;
    }
    size_t n = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      n = 2, cp = c & 0x1F, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 3, cp = c & 0x0F, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 4, cp = c & 0x07, min = 0x10000;
    }
    bool ok = n > 0 && i + n <= s.size();
    for (size_t k = 1; ok && k < n; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (ok) {
      out += cp;
      i += n;
    } else {
      out += kInvalidBase + c;
      ++i;
    }
  }
  return out;
}

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// -1, 0 or 1 for the folded code points alone; 0 means equivalent.
int compareFolded(const std::u32string& a, const std::u32string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      size_t k = i, l = j;
      while (k < a.size() && isDigit(a[k]))
        ++k;
      while (l < b.size() && isDigit(b[l]))
        ++l;
      // Leading zeros do not count, but a run of zeros keeps its last digit.
      size_t m = i, n = j;
      while (m + 1 < k && a[m] == U'0')
        ++m;
      while (n + 1 < l && b[n] == U'0')
        ++n;
      if (k - m != l - n) return k - m < l - n ? -1 : 1;
      for (size_t x = 0; x < k - m; ++x) {
        if (a[m + x] != b[n + x]) return a[m + x] < b[n + x] ? -1 : 1;
      }
      // Same value: fewer leading zeros first.
      if (k - i != l - j) return k - i < l - j ? -1 : 1;
      i = k, j = l;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
    ++i, ++j;
  }
  if (i == a.size() && j == b.size()) return 0;
  return i == a.size() ? -1 : 1;
}

}  // namespace

NaturalKey MakeNaturalKey(std::string_view s) {
  return NaturalKey{codePoints(platform::LowerText(s)), std::string(s)};
}

bool NaturalLess(const NaturalKey& a, const NaturalKey& b) {
  const int c = compareFolded(a.Folded, b.Folded);
  // Equivalent once folded: the bytes as given decide, so A.mp3 precedes a.mp3.
  if (c == 0) return a.Original < b.Original;
  return c < 0;
}

bool NaturalLess(std::string_view a, std::string_view b) {
  return NaturalLess(MakeNaturalKey(a), MakeNaturalKey(b));
}

}  // namespace velton

#include "platform/text_case.h"

#include "base/utf8.h"
#include "platform/win32/wide.h"

namespace velton::platform {

namespace {

// The length of the valid UTF-8 run at the start of s.
size_t validPrefix(std::string_view s) {
  size_t lo = 0;
  // Grows the run one sequence at a time; a sequence is 1 to 4 bytes.
  while (lo < s.size()) {
    size_t n = 1;
    while (n <= 4 && lo + n <= s.size() && !IsValidUTF8(s.substr(lo, n)))
      ++n;
    if (n > 4 || lo + n > s.size()) break;
    lo += n;
  }
  return lo;
}

// Linguistic casing with the invariant locale: the full Unicode mapping
// (KELVIN SIGN to "k", as on Linux) and the same in every user's locale.
// The default, the file system's own table, leaves such letters alone.
constexpr DWORD kLower = LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING;

std::string lowerValid(std::string_view text) {
  const std::wstring wide = Wide(text);
  if (wide.empty()) return {};
  const int n = ::LCMapStringEx(LOCALE_NAME_INVARIANT, kLower, wide.data(),
                                static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr, 0);
  if (n <= 0) return std::string(text);
  std::wstring out(static_cast<size_t>(n), L'\0');
  ::LCMapStringEx(LOCALE_NAME_INVARIANT, kLower, wide.data(), static_cast<int>(wide.size()),
                  out.data(), n, nullptr, nullptr, 0);
  return Narrow(out);
}

}  // namespace

std::string LowerText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool ascii = true;
  for (const char c : text)
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  // Most names are ASCII; they need no trip through the system.
  if (ascii) {
    for (const char c : text)
      out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
  }
  while (!text.empty()) {
    const size_t valid = validPrefix(text);
    out += lowerValid(text.substr(0, valid));
    if (valid < text.size()) out += text[valid];  // an invalid byte stays itself
    text.remove_prefix(std::min(text.size(), valid + 1));
  }
  return out;
}

}  // namespace velton::platform

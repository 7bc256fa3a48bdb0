#include "base/strings.h"

#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifndef _WIN32
#include <locale.h>
#endif

#include "platform/path_rules.h"

namespace velton {

namespace {

// The C conventions for the duration of one formatting call on this thread:
// GTK sets the process locale from the environment, and a comma as decimal
// point would reach engine options ("19,500" read as 19 s), files, logs and
// labels. Windows' C runtime keeps the C locale unless a library asks
// otherwise; when one has, this thread alone is set back for the call.
struct CNumbers {
#ifndef _WIN32
  locale_t previous = nullptr;
  CNumbers() {
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", nullptr);
    if (c != nullptr) previous = ::uselocale(c);
  }
  ~CNumbers() {
    if (previous != nullptr) ::uselocale(previous);
  }
#else
  int mode = 0;
  std::string previous;
  CNumbers() {
    const lconv* lc = std::localeconv();
    if (lc == nullptr || std::strcmp(lc->decimal_point, ".") == 0) return;
    mode = ::_configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    if (const char* current = std::setlocale(LC_NUMERIC, nullptr)) previous = current;
    std::setlocale(LC_NUMERIC, "C");
  }
  ~CNumbers() {
    if (mode == 0) return;
    std::setlocale(LC_NUMERIC, previous.c_str());
    ::_configthreadlocale(mode);
  }
#endif
};

}  // namespace

std::string VSprintf(const char* fmt, va_list args) {
  const CNumbers c;
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n), '\0');
  std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  return out;
}

std::string Sprintf(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string out = VSprintf(fmt, args);
  va_end(args);
  return out;
}

bool EqualFoldASCII(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string ToUpperASCII(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

namespace {

// Unicode's white space beyond ASCII, as UTF-8. None of these starts with a
// continuation byte, so a match at either end of a text is a whole character
// and never the tail of another one.
constexpr std::string_view kWideSpaces[] = {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001",
                                            "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                                            "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                            "\u2029", "\u202F", "\u205F", "\u3000"};

// Spelled out rather than asked of the C locale, which GTK changes at start.
bool asciiSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

size_t spaceAtFront(std::string_view s) {
  if (s.empty()) return 0;
  if (asciiSpace(s.front())) return 1;
  for (const std::string_view w : kWideSpaces) {
    if (s.starts_with(w)) return w.size();
  }
  return 0;
}

size_t spaceAtBack(std::string_view s) {
  if (s.empty()) return 0;
  if (asciiSpace(s.back())) return 1;
  for (const std::string_view w : kWideSpaces) {
    if (s.ends_with(w)) return w.size();
  }
  return 0;
}

}  // namespace

std::string TrimSpace(std::string_view s) {
  while (const size_t n = spaceAtFront(s))
    s.remove_prefix(n);
  while (const size_t n = spaceAtBack(s))
    s.remove_suffix(n);
  return std::string(s);
}

std::string JoinPath(std::string_view dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  std::string out(dir);
  if (!platform::IsPathSeparator(out.back())) out += platform::kPathSeparator;
  out += name;
  return out;
}

std::string DirName(std::string_view path) {
  const size_t slash = platform::LastPathSeparator(path);
  if (slash == std::string_view::npos) return {};
  if (slash == 0) return std::string(path.substr(0, 1));
  return std::string(path.substr(0, slash));
}

}  // namespace velton

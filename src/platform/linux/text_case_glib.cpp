/*
 * Lowers text by one of two routes: pure ASCII byte by byte, anything else through GLib in runs of
 * valid UTF-8, with the invalid bytes between them copied.
 */
#include <glib.h>

#include "platform/text_case.h"

namespace velton::platform {

namespace {

void lowerASCII(std::string& out, std::string_view s) {
  for (const char c : s)
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isASCII(std::string_view s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::string LowerText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Most names are ASCII; they need no trip through the Unicode tables.
  if (isASCII(text)) {
    lowerASCII(out, text);
    return out;
  }
  while (!text.empty()) {
    const gchar* end = nullptr;
    g_utf8_validate_len(text.data(), static_cast<gsize>(text.size()), &end);
    const auto valid = static_cast<size_t>(end - text.data());
    if (valid > 0) {
      gchar* lowered = g_utf8_strdown(text.data(), static_cast<gssize>(valid));
      out += lowered;
      g_free(lowered);
    }
    if (valid < text.size()) out += text[valid];  // an invalid byte stays itself
    // Drops the run and the bad byte after it: with A, 0xFF, B, valid is 1 and 2 bytes go; min
    // covers a run that reaches the end.
    text.remove_prefix(std::min(text.size(), valid + 1));
  }
  return out;
}

}  // namespace velton::platform

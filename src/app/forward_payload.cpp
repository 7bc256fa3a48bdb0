#include "app/forward_payload.h"

#include "base/json.h"
#include "base/json_writer.h"
#include "base/utf8.h"

namespace velton {

namespace {

// Inside the payload's strings a file name's bytes travel as they are when
// they form valid UTF-8. Every other byte (a stray byte of a name in another
// encoding, or a zero byte) becomes the character U+0000 followed by its
// value as two lower-case hex digits. No argument or file name can hold a
// zero byte, so this escape never meets a real name, and decoding restores
// the original bytes exactly.
constexpr char kEscape = '\0';

size_t validSequence(std::string_view s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c == 0) return 0;
  const size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  return IsValidUTF8(s.substr(i, n)) ? n : 0;
}

std::string escapeName(std::string_view name) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    if (const size_t n = validSequence(name, i)) {
      out.append(name.substr(i, n));
      i += n;
      continue;
    }
    const auto b = static_cast<unsigned char>(name[i++]);
    out += kEscape;
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> unescapeName(std::string_view text) {
  if (text.find(kEscape) == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kEscape) {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

}  // namespace

std::string EncodeForwardPayload(const std::vector<std::string>& args) {
  Json list = Json::array();
  for (const auto& a : args)
    list.push_back(escapeName(a));
  return EncodeJSON(list).value;
}

std::optional<std::vector<std::string>> DecodeForwardPayload(std::string_view bytes) {
  const Json doc = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (doc.is_discarded()) return std::nullopt;
  std::vector<std::string> out;
  if (doc.is_null()) return out;
  if (!doc.is_array()) return std::nullopt;
  for (const auto& item : doc) {
    if (!item.is_string()) return std::nullopt;
    auto name = unescapeName(item.get_ref<const std::string&>());
    if (!name) return std::nullopt;
    out.push_back(std::move(*name));
  }
  return out;
}

}  // namespace velton

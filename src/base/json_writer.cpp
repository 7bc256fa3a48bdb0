#include "base/json_writer.h"

#include <charconv>
#include <cmath>

#include "base/strings.h"
#include "base/utf8.h"
#include "platform/files.h"

namespace velton {

namespace {

// Shortest decimal that reads back as the same double; plain notation within
// [1e-6, 1e21), exponent notation outside it with the exponent's zeros dropped.
bool appendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) return false;
  char buf[64];
  const double mag = std::fabs(v);
  const bool plain = mag == 0 || (mag >= 1e-6 && mag < 1e21);
  const auto fmt = plain ? std::chars_format::fixed : std::chars_format::scientific;
  const auto res = std::to_chars(buf, buf + sizeof buf, v, fmt);
  std::string text(buf, res.ptr);
  if (!plain) {
    // "1e-07" -> "1e-7", "1e+21" -> "1e+21"
    const size_t e = text.find('e');
    if (e != std::string::npos && e + 2 < text.size() && text[e + 2] == '0') {
      size_t digits = e + 2;
      while (digits + 1 < text.size() && text[digits] == '0')
        text.erase(digits, 1);
    }
  }
  // Erased rather than assigned: GCC 12 warns falsely (-Wrestrict) on the
  // assignment once the sanitizers instrument it.
  if (text == "-0") text.erase(0, 1);
  out += text;
  return true;
}

void appendString(std::string& out, const std::string& s) {
  static const char* hex = "0123456789abcdef";
  const std::string valid = ValidUTF8(s);
  out += '"';
  for (const char ch : valid) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

bool encode(std::string& out, const Json& v, int depth) {
  const auto newline = [&](int d) {
    out += '\n';
    out.append(static_cast<size_t>(d) * 2, ' ');
  };
  switch (v.type()) {
    case Json::value_t::null:
      out += "null";
      return true;
    case Json::value_t::boolean:
      out += v.get<bool>() ? "true" : "false";
      return true;
    case Json::value_t::number_integer:
      out += std::to_string(v.get<int64_t>());
      return true;
    case Json::value_t::number_unsigned:
      out += std::to_string(v.get<uint64_t>());
      return true;
    case Json::value_t::number_float:
      return appendNumber(out, v.get<double>());
    case Json::value_t::string:
      appendString(out, v.get_ref<const std::string&>());
      return true;
    case Json::value_t::array: {
      if (v.empty()) {
        out += "[]";
        return true;
      }
      out += '[';
      bool first = true;
      for (const auto& item : v) {
        if (!first) out += ',';
        first = false;
        newline(depth + 1);
        if (!encode(out, item, depth + 1)) return false;
      }
      newline(depth);
      out += ']';
      return true;
    }
    case Json::value_t::object: {
      if (v.empty()) {
        out += "{}";
        return true;
      }
      out += '{';
      bool first = true;
      for (const auto& [key, item] : v.items()) {
        if (!first) out += ',';
        first = false;
        newline(depth + 1);
        appendString(out, key);
        out += ": ";
        if (!encode(out, item, depth + 1)) return false;
      }
      newline(depth);
      out += '}';
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

Result<std::string> EncodeJSON(const Json& value) {
  std::string out;
  if (!encode(out, value, 0)) return {{}, MakeError("json: unsupported value")};
  return {std::move(out), NoError()};
}

Error WriteJSON(const std::string& path, const Json& value) {
  auto encoded = EncodeJSON(value);
  if (!encoded.ok()) return encoded.err;
  const std::string dir = DirName(path);
  if (!dir.empty()) {
    if (Error err = platform::MakeDirs(dir)) return err;
  }
  // A temporary file of this write's own: writers of the same file (two
  // tasks, or two processes sharing one cache) would otherwise truncate or
  // remove each other's half-written text.
  auto created = platform::CreateTempBeside(path);
  if (!created.ok()) return created.err;
  platform::TempFile tmp = created.value;
  Error err = platform::WriteAll(tmp.file, encoded.value);
  // Synced before the rename so that a crash cannot leave an empty file in
  // place of the old one.
  if (!err) err = platform::SyncFile(tmp.file);
  platform::CloseFile(tmp.file);
  if (!err) err = platform::RenameReplace(tmp.path, path);
  if (err) {
    (void)platform::RemoveFile(tmp.path);
    return err;
  }
  return NoError();
}

}  // namespace velton

#include "engine/uri.h"

#include <algorithm>
#include <optional>

#include "base/strings.h"
#include "engine/vlc.h"

namespace velton {

namespace {

bool isAlpha(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A malformed escape makes the whole URI unusable rather than guessing what
// was meant. A decoded zero byte is refused too: no file name can hold one,
// and it would silently cut the path short.
std::optional<std::string> percentDecode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return std::nullopt;
    const int hi = hexValue(s[i + 1]);
    const int lo = hexValue(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    const char c = static_cast<char>(hi * 16 + lo);
    if (c == '\0') return std::nullopt;
    out += c;
    i += 2;
  }
  return out;
}

struct LocalFileURI {
  std::string host;  // decoded, user information dropped
  std::string path;  // decoded; empty when the URI names no path
};

// Only what a file URI needs: the scheme, the authority's host and the path.
// Anything that is not a well-formed file URI gives nothing.
std::optional<LocalFileURI> parseFileURI(std::string_view uri) {
  if (std::any_of(uri.begin(), uri.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
      })) {
    return std::nullopt;
  }
  const size_t colon = uri.find(':');
  if (colon == std::string_view::npos || colon == 0 || !isAlpha(uri[0])) return std::nullopt;
  for (size_t i = 1; i < colon; ++i) {
    const char c = uri[i];
    if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  if (colon != 4 || !EqualFoldASCII(uri.substr(0, colon), "file")) return std::nullopt;

  std::string_view rest = uri.substr(colon + 1);
  rest = rest.substr(0, rest.find('#'));
  rest = rest.substr(0, rest.find('?'));

  LocalFileURI out;
  std::string_view rawPath;
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    rawPath = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    auto host = percentDecode(authority);
    if (!host) return std::nullopt;
    out.host = std::move(*host);
  } else if (rest.starts_with("/")) {
    rawPath = rest;
  }
  // "file:name" without a slash is opaque: it names no path.
  auto path = percentDecode(rawPath);
  if (!path) return std::nullopt;
  out.path = std::move(*path);
  return out;
}

}  // namespace

std::string percentEncodePath(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  for (const char c : path) {
    const auto u = static_cast<unsigned char>(c);
    const bool keep = isAlpha(c) || isDigit(c) ||
                      std::string_view("-_.~$&+,/:;=@").find(c) != std::string_view::npos;
    if (keep) {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 0x0f];
    }
  }
  return out;
}

std::string artPathFor(const std::string& uri, PathStyle style) {
  if (uri.empty()) return {};
  const auto parsed = parseFileURI(uri);
  if (!parsed) return {};
  // Another host would be a network share the engine handed back verbatim;
  // it is not a file this machine can open as a local path.
  if (!parsed->host.empty() && parsed->host != "localhost") return {};
  std::string path = parsed->path;
  if (style == PathStyle::POSIX) {
    if (!path.starts_with('/')) return {};
    return path;
  }
  if (path.size() > 2 && path[0] == '/' && path[2] == ':') path.erase(0, 1);
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

std::string fileURIFor(const std::string& path, PathStyle style) {
  std::string p = path;
  if (style == PathStyle::Windows) {
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.starts_with("//")) {
      const std::string rest = p.substr(2);
      const size_t slash = rest.find('/');
      std::string uri = "file://" + rest.substr(0, slash);
      const std::string remainder = slash == std::string::npos ? "" : rest.substr(slash + 1);
      if (!remainder.empty()) uri += "/" + percentEncodePath(remainder);
      return uri;
    }
  }
  if (!p.starts_with('/')) p.insert(0, 1, '/');
  return "file://" + percentEncodePath(p);
}

std::string ArtPath(const std::string& uri) {
  return artPathFor(uri, NativePathStyle());
}

std::string fileURI(const std::string& path) {
  return fileURIFor(path, NativePathStyle());
}

}  // namespace velton

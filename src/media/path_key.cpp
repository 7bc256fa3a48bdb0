#include "media/path_key.h"

#include <vector>

#include "platform/path_rules.h"
#include "platform/text_case.h"

namespace velton {

std::string_view FileNamePart(std::string_view path) {
  const size_t slash = platform::LastPathSeparator(path);
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

#ifdef _WIN32
namespace {

// The length of a UNC volume at the start of path (two separators, a server
// name, a separator and a share name), 0 when there is none.
size_t uncVolumeLength(std::string_view path) {
  if (path.size() < 5 || !platform::IsPathSeparator(path[0]) ||
      !platform::IsPathSeparator(path[1]) || platform::IsPathSeparator(path[2]))
    return 0;
  size_t i = 2;
  while (i < path.size() && !platform::IsPathSeparator(path[i]))
    ++i;
  if (i + 1 >= path.size() || platform::IsPathSeparator(path[i + 1])) return 0;  // no share
  ++i;
  while (i < path.size() && !platform::IsPathSeparator(path[i]))
    ++i;
  return i;
}

}  // namespace
#endif

std::string CleanPath(std::string_view path) {
  if (path.empty()) return ".";
  const char sep = platform::kPathSeparator;
  // The root (and on Windows the volume name) stays in front untouched.
  std::string root;
  size_t pos = 0;
  bool rooted = false;
#ifdef _WIN32
  if (path.size() >= 2 && path[1] == ':') {
    root = std::string(path.substr(0, 2));
    pos = 2;
  } else if (const size_t unc = uncVolumeLength(path); unc > 0) {
    // \\server\share is the volume: kept, with one separator after it,
    // and nothing climbs above it.
    for (const char c : path.substr(0, unc))
      root += platform::IsPathSeparator(c) ? sep : c;
    pos = unc;
    rooted = true;
  }
#endif
  rooted = rooted || (pos < path.size() && platform::IsPathSeparator(path[pos]));
  if (rooted) root += sep;

  std::vector<std::string_view> parts;
  while (pos < path.size()) {
    while (pos < path.size() && platform::IsPathSeparator(path[pos]))
      ++pos;
    size_t end = pos;
    while (end < path.size() && !platform::IsPathSeparator(path[end]))
      ++end;
    const std::string_view part = path.substr(pos, end - pos);
    pos = end;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!rooted) {
        parts.push_back(part);  // a relative path may climb above its start
      }
      continue;
    }
    parts.push_back(part);
  }
  std::string out = root;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += sep;
    out += parts[i];
  }
  if (out.empty()) return ".";
  return out;
}

std::string AbsolutePath(std::string_view path) {
  auto full = platform::FullPath(path);
  if (!full.ok()) return std::string(path);
  return CleanPath(full.value);
}

std::string pathKey(std::string_view path) {
  // Cleaned even when it cannot be made absolute, so that spellings of one
  // relative path still meet.
  auto full = platform::FullPath(path);
  std::string key = CleanPath(full.ok() ? std::string_view(full.value) : path);
  if (platform::kFileNamesIgnoreCase) key = platform::LowerText(key);
  return key;
}

}  // namespace velton

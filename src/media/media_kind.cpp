/*
 * Classifies a path as music or video by looking up its lower-cased extension in two fixed tables,
 * working on the text alone without opening the file.
 */
#include "media/media_kind.h"

#include <array>
#include <string>

#include "platform/path_rules.h"
#include "platform/text_case.h"

namespace velton {

namespace {

constexpr std::array<std::string_view, 18> kMusicExtensions = {
    ".mp3", ".flac", ".wav", ".m4a", ".aac", ".ogg", ".opus", ".wma", ".aiff",
    ".aif", ".alac", ".ape", ".m4b", ".ac3", ".dts", ".amr",  ".oga", ".wv"};

constexpr std::array<std::string_view, 18> kVideoExtensions = {
    ".mp4", ".mkv", ".mov",  ".avi", ".webm", ".wmv", ".m4v", ".mpeg", ".mpg",
    ".ts",  ".mts", ".m2ts", ".3gp", ".flv",  ".ogv", ".vob", ".m2v",  ".asf"};

bool contains(const auto& set, std::string_view ext) {
  for (std::string_view e : set) {
    if (e == ext) return true;
  }
  return false;
}

}  // namespace

std::string_view PathExtension(std::string_view path) {
  for (size_t i = path.size(); i > 0; --i) {
    const char c = path[i - 1];
    // A separator met before any dot ends the search, so a.b/song has no extension.
    if (platform::IsPathSeparator(c)) return {};
    if (c == '.') return path.substr(i - 1);
  }
  return {};
}

KindLookup KindForPath(std::string_view path) {
  // The tables hold lower-case entries with their dot, so .MP3 must be folded to match.
  const std::string ext = platform::LowerText(PathExtension(path));
  if (contains(kMusicExtensions, ext)) return {MediaKind::Music, true};
  if (contains(kVideoExtensions, ext)) return {MediaKind::Video, true};
  // An unlisted or missing extension still yields Video; only Known tells it from a real match.
  return {MediaKind::Video, false};
}

}  // namespace velton

// The open dialog's filters, the same on every platform.
#include "platform/shell.h"

namespace velton::platform {

// Returns two filters in either case: the subtitle or media patterns first, then one for every
// name.
std::vector<FileFilter> OpenFileFilters(bool subtitles) {
  static const char* const kMedia[] = {
      "*.mp3",  "*.flac", "*.wav", "*.m4a",  "*.aac", "*.ogg", "*.opus", "*.wma", "*.aif",
      "*.aiff", "*.ape",  "*.m4b", "*.ac3",  "*.dts", "*.amr", "*.oga",  "*.wv",  "*.mp4",
      "*.mkv",  "*.mov",  "*.avi", "*.webm", "*.wmv", "*.m4v", "*.mpeg", "*.mpg", "*.ts",
      "*.mts",  "*.m2ts", "*.3gp", "*.flv",  "*.ogv", "*.vob", "*.m2v",  "*.asf"};
  static const char* const kSubtitles[] = {"*.srt", "*.ass", "*.ssa", "*.vtt", "*.sub"};
  std::vector<FileFilter> filters(2);
  if (subtitles) {
    filters[0].Name = "字幕ファイル";
    filters[0].Patterns.assign(std::begin(kSubtitles), std::end(kSubtitles));
  } else {
    filters[0].Name = "メディア ファイル";
    filters[0].Patterns.assign(std::begin(kMedia), std::end(kMedia));
  }
  filters[1].Name = "すべてのファイル";
  filters[1].Patterns = {"*.*"};
  return filters;
}

// Builds the glob character by character: "*.mp3" becomes "*.[mM][pP]3". Only ASCII letters are
// paired; digits, wildcards and the bytes of other UTF-8 characters pass unchanged.
std::string CaseFoldedGlob(const std::string& pattern) {
  // As a glob "*.*" demands a dot, so a name like README would not match.
  if (pattern == "*.*") return "*";
  std::string out;
  for (const char c : pattern) {
    const bool lower = c >= 'a' && c <= 'z';
    const bool upper = c >= 'A' && c <= 'Z';
    if (!lower && !upper) {
      out += c;
      continue;
    }
    // Reduced to lower case first, so that "m" and "M" both become "[mM]".
    const char l = lower ? c : static_cast<char>(c - 'A' + 'a');
    out += '[';
    out += l;
    out += static_cast<char>(l - 'a' + 'A');
    out += ']';
  }
  return out;
}

}  // namespace velton::platform

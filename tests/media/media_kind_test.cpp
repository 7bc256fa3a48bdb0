/*
 * Checks how a path is mapped to music or video and how text is lower-cased, using tables of
 * literal inputs and expected results. Each path goes through PathExtension for its raw suffix and
 * through KindForPath for a known flag and a kind. The cases share no state, and SCOPED_TRACE puts
 * the input into any failure message.
 */
#include "media/media_kind.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_case.h"

namespace velton {
namespace {

TEST(MediaKindTest, KindAndExtensionOfPaths) {
  struct Case {
    std::string path;
    // The suffix as spelled in the path, with its dot and letter case. Only the last dot counts,
    // so "x.tar.gz" gives ".gz", and "ends." gives a lone ".".
    std::string extension;
    bool known;
    // Compared even when known is false: an unknown suffix must come back as Video, so Kind means
    // something only once Known has been read.
    MediaKind kind;
  };
  const Case cases[] = {
      {"Song.MP3", ".MP3", true, MediaKind::Music},
      {"clip.Mp4", ".Mp4", true, MediaKind::Video},
      {"/music/Album/01 Intro.FlAc", ".FlAc", true, MediaKind::Music},
      {"notes.txt", ".txt", false, MediaKind::Video},
      {"README", "", false, MediaKind::Video},
      {"", "", false, MediaKind::Video},
      // A dot in a folder name is not an extension.
      {"/a.b/file", "", false, MediaKind::Video},
#ifdef _WIN32
      {"C:\\a.b\\file", "", false, MediaKind::Video},
#else
      // A backslash is part of a Linux file name, so it cannot end the
      // extension's search.
      {"/m/AC\\DC - Thunder.mp3", ".mp3", true, MediaKind::Music},
      {"/m/a.b\\file", ".b\\file", false, MediaKind::Video},
#endif
      {".mp3", ".mp3", true, MediaKind::Music},
      {"/music/.mp3", ".mp3", true, MediaKind::Music},
      {"x.tar.gz", ".gz", false, MediaKind::Video},
      {"movie.mp3.mkv", ".mkv", true, MediaKind::Video},
      {"ends.", ".", false, MediaKind::Video},
      {"mp3", "", false, MediaKind::Video},
      // KELVIN SIGN lower-cases to "k": the lookup folds all of Unicode.
      {"x.M\u212AV", ".M\u212AV", true, MediaKind::Video},
      {"bad.\xff", ".\xff", false, MediaKind::Video},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(PathExtension(c.path), c.extension);
    const KindLookup got = KindForPath(c.path);
    EXPECT_EQ(got.Known, c.known);
    EXPECT_EQ(got.Kind, c.kind);
  }
}

TEST(MediaKindTest, EveryPlayableExtensionInAnyLetterCase) {
  const char* music[] = {".mp3", ".flac", ".wav", ".m4a", ".aac", ".ogg", ".opus", ".wma", ".aiff",
                         ".aif", ".alac", ".ape", ".m4b", ".ac3", ".dts", ".amr",  ".oga", ".wv"};
  const char* video[] = {".mp4", ".mkv", ".mov",  ".avi", ".webm", ".wmv", ".m4v", ".mpeg", ".mpg",
                         ".ts",  ".mts", ".m2ts", ".3gp", ".flv",  ".ogv", ".vob", ".m2v",  ".asf"};
  // Shifts ASCII letters only, so dots and digits pass through: ".m4a" becomes ".M4A".
  const auto upper = [](std::string s) {
    for (char& ch : s)
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
  };
  for (const char* ext : music) {
    for (const std::string& name : {std::string("a") + ext, "a" + upper(ext)}) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(KindForPath(name).Known);
      EXPECT_EQ(KindForPath(name).Kind, MediaKind::Music);
    }
  }
  for (const char* ext : video) {
    for (const std::string& name : {std::string("a") + ext, "a" + upper(ext)}) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(KindForPath(name).Known);
      EXPECT_EQ(KindForPath(name).Kind, MediaKind::Video);
    }
  }
}

TEST(TextCaseTest, LowerTextFoldsUnicodeAndKeepsInvalidBytes) {
  // The literals with \xff and \x82 are split because a hex escape takes in every hex digit after
  // it: "\xffB" would be read as one escape, not as a byte followed by B.
  const std::pair<std::string, std::string> cases[] = {
      {"Song.MP3", "song.mp3"},
      {"\u00C4RGER", "\u00E4rger"},                  // Ä
      {"\u0391\u0392\u0393", "\u03B1\u03B2\u03B3"},  // Greek capitals
      {"caf\xc3\x89", "caf\xc3\xa9"},                // É, precomposed
      {"A\xff"
       "B",
       "a\xff"
       "b"},  // invalid byte kept in place
      {"\xe2\x82"
       "A",
       "\xe2\x82"
       "a"},  // a truncated sequence too
      {"", ""},
  };
  for (const auto& [in, want] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(platform::LowerText(in), want);
  }
}

}  // namespace
}  // namespace velton

#include "media/path_key.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace velton {
namespace {

// The Linux rules; the Windows ones run in the Windows suites' own table.
#ifndef _WIN32
TEST(PathKeyTest, CleanPath) {
  const std::pair<std::string, std::string> cases[] = {
      {"/a/./b", "/a/b"},
      {"/a/../b", "/b"},
      {"/a/b/..", "/a"},
      {"/a//b///c", "/a/b/c"},
      {"/a/b/", "/a/b"},
      {"/a/b/./", "/a/b"},
      {"/", "/"},
      {"//", "/"},
      {"/.", "/"},
      {"/..", "/"},  // nothing above the root
      {"/../a", "/a"},
      {"/a/..", "/"},
      {"", "."},
      {".", "."},
      {"./", "."},
      {"a/..", "."},
      {"a/./b/", "a/b"},
      {"..", ".."},
      {"../a", "../a"},  // a relative path may climb above its start
      {"a/../../b", "../b"},
      {"../../a/..", "../.."},
      {"/M\u00FCsik/Song.MP3", "/M\u00FCsik/Song.MP3"},
      {"/m/\xff/../\xfe.mp3", "/m/\xfe.mp3"},
  };
  for (const auto& [in, want] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(CleanPath(in), want);
  }
}

TEST(PathKeyTest, KeysAreAbsoluteCleanAndKeepLetterCase) {
  const std::string cwd = std::filesystem::current_path().string();
  const std::pair<std::string, std::string> cases[] = {
      {"/Music/Song.MP3", "/Music/Song.MP3"},
      {"/Music/./Album/../Song.MP3", "/Music/Song.MP3"},
      {"//Music//Song.MP3/", "/Music/Song.MP3"},
      {"song.mp3", cwd + "/song.mp3"},
      {"./x/../song.mp3", cwd + "/song.mp3"},
      {".", cwd},
      {"..", std::filesystem::path(cwd).parent_path().string()},
      {"/", "/"},
  };
  for (const auto& [in, want] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(pathKey(in), want);
    EXPECT_EQ(AbsolutePath(in), want);
  }
  // Linux file names differ by letter case, so these are two files.
  EXPECT_NE(pathKey("/Music/Song.MP3"), pathKey("/music/song.mp3"));
  EXPECT_EQ(pathKey("/Music/Song.MP3"), pathKey(cwd + "/../../../../../../../../Music/Song.MP3"));
}

// With the current folder deleted no path can be made absolute; the key must
// still be the cleaned path, while the path itself is handed back unchanged.
TEST(PathKeyTest, KeyIsCleanedEvenWhenThePathCannotBeMadeAbsolute) {
  const std::filesystem::path old = std::filesystem::current_path();
  {
    testing::TempDir gone;
    std::filesystem::current_path(gone.path);
  }
  const std::string key = pathKey("a/./b/../c.mp3");
  const std::string abs = AbsolutePath("a/./b/../c.mp3");
  std::filesystem::current_path(old);

  EXPECT_EQ(key, "a/c.mp3");
  EXPECT_EQ(abs, "a/./b/../c.mp3");
}

// A backslash is an ordinary character in a Linux file name, so it must not
// split or merge names.
TEST(PathKeyTest, BackslashIsPartOfALinuxFileName) {
  EXPECT_EQ(CleanPath("/m/AC\\DC.mp3"), "/m/AC\\DC.mp3");
  EXPECT_NE(pathKey("/m/AC\\DC.mp3"), pathKey("/m/AC/DC.mp3"));
}
#endif

TEST(PathKeyTest, FileNamePart) {
  const std::pair<std::string, std::string> cases[] = {
      {"/a/b.mp3", "b.mp3"},
#ifdef _WIN32
      {"C:\\gone.mp3", "gone.mp3"},
      {"C:\\m/x\\b.mp3", "b.mp3"},
#else
      {"C:\\gone.mp3", "C:\\gone.mp3"},
      {"/m/AC\\DC - Thunder.mp3", "AC\\DC - Thunder.mp3"},
      {"/m/AC\\DC/x.mp3", "x.mp3"},
#endif
      {"b.mp3", "b.mp3"},
      {"/a/", ""},
      {"/", ""},
      {"", ""},
  };
  for (const auto& [in, want] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(FileNamePart(in), want);
  }
}

}  // namespace
}  // namespace velton

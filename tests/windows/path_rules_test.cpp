// The Windows path rules running for real: drive roots, UNC shares, both
// separators, letter case, names outside the Basic Multilingual Plane and
// the reserved device names, through cleaning, identity keys, media kinds,
// file URIs and expansion of real folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/context.h"
#include "engine/vlc.h"
#include "media/expand_paths.h"
#include "media/media_kind.h"
#include "media/path_key.h"
#include "platform/files.h"
#include "platform/path_rules.h"
#include "support/test_support.h"

namespace velton {
namespace {

namespace fs = std::filesystem;

// U+1F3B5 (a note, outside the BMP: a surrogate pair in UTF-16).
const std::string kNote = "\xF0\x9F\x8E\xB5";

std::string currentFolder() {
  const std::u8string s = fs::current_path().u8string();
  return std::string(s.begin(), s.end());
}

TEST(WindowsPathRules, Cleaning) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\a\\.\\b", "C:\\a\\b"},
      {"C:/a/b/../c", "C:\\a\\c"},  // "/" is a separator too
      {"C:\\Music\\/\\Song.mp3", "C:\\Music\\Song.mp3"},
      {"C:\\", "C:\\"},
      {"C:/", "C:\\"},
      {"C:\\..\\..", "C:\\"},  // nothing above a drive's root
      {"c:\\Music\\", "c:\\Music"},
      {"C:a\\..\\..\\b", "C:..\\b"},  // relative to the drive's current folder
      {"\\\\server\\share\\a\\..\\..\\b", "\\\\server\\share\\b"},  // nor above a share
      {"//server/share/x/./y", "\\\\server\\share\\x\\y"},
      {"\\\\server\\share", "\\\\server\\share\\"},
      {"\\\\server/share\\", "\\\\server\\share\\"},
      {"\\a\\b\\..", "\\a"},
      {"a/b\\c", "a\\b\\c"},
      {"C:\\" + kNote + "\\..\\" + kNote + ".mp3", "C:\\" + kNote + ".mp3"},
      {"C:\\Music\\con.mp3", "C:\\Music\\con.mp3"},
  };
  for (const auto& [in, want] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(CleanPath(in), want);
  }
}

TEST(WindowsPathRules, AbsolutePaths) {
  const std::pair<std::string, bool> cases[] = {
      {"C:\\x", true},
      {"c:/x", true},
      {"\\\\server\\share", true},
      {"//server/share", true},
      {"C:x", false},
      {"\\x", false},
      {"x", false},
      {"1:\\x", false},
      {"", false},
  };
  for (const auto& [in, want] : cases)
    EXPECT_EQ(platform::IsAbsolutePath(in), want) << in;
}

TEST(WindowsPathRules, KeysIgnoreCaseAndSeparators) {
  const std::string cwd = currentFolder();
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Music\\Song.MP3", "c:\\music\\song.mp3"},
      {"c:/music/./Album/../SONG.mp3", "c:\\music\\song.mp3"},
      {"\\\\Server\\Share\\Dir\\A.mp3", "\\\\server\\share\\dir\\a.mp3"},
      {"//SERVER/share/dir/a.MP3", "\\\\server\\share\\dir\\a.mp3"},
      {"C:\\\xC3\x84rger\\\xCE\xA9.mp3", "c:\\\xC3\xA4rger\\\xCF\x89.mp3"},  // Ä, Ω
      {"D:\\" + kNote + "\\Tune.flac", "d:\\" + kNote + "\\tune.flac"},
      {"C:\\Music\\CON.mp3", "c:\\music\\con.mp3"},  // the name as written
  };
  for (const auto& [in, want] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(pathKey(in), want);
  }
  // A relative path is taken from the current folder, the key then folded.
  EXPECT_EQ(pathKey("sub/Song.mp3"), pathKey(cwd + "\\sub\\song.mp3"));
  EXPECT_EQ(AbsolutePath("sub/./Song.mp3"), CleanPath(cwd) + "\\sub\\Song.mp3");
}

TEST(WindowsPathRules, KindsAndNames) {
  struct Case {
    std::string path;
    bool known;
    MediaKind kind;
    std::string name;
  } cases[] = {
      {"C:\\Music\\Song.MP3", true, MediaKind::Music, "Song.MP3"},
      {"C:/Video\\clip.Mp4", true, MediaKind::Video, "clip.Mp4"},
      {"C:\\a.b\\file", false, MediaKind::Video, "file"},
      {"\\\\server\\share\\x.flac", true, MediaKind::Music, "x.flac"},
      {"C:\\" + kNote + ".ogg", true, MediaKind::Music, kNote + ".ogg"},
      {"C:\\Music\\NUL.wav", true, MediaKind::Music, "NUL.wav"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const KindLookup k = KindForPath(c.path);
    EXPECT_EQ(k.Known, c.known);
    if (c.known) {
      EXPECT_EQ(k.Kind, c.kind);
    }
    EXPECT_EQ(std::string(FileNamePart(c.path)), c.name);
  }
}

TEST(WindowsPathRules, FileURIsBothWays) {
  const std::pair<std::string, std::string> cases[] = {
      {"D:\\Video\\x#1.ass", "file:///D:/Video/x%231.ass"},
      {"\\\\server\\share\\sub title.srt", "file://server/share/sub%20title.srt"},
      {"C:\\" + kNote + ".mp3", "file:///C:/%F0%9F%8E%B5.mp3"},
      {"C:\\", "file:///C:/"},
  };
  for (const auto& [path, uri] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(fileURI(path), uri);
  }
  EXPECT_EQ(ArtPath("file:///C:/Music/Album/cover%20art.jpg"), "C:\\Music\\Album\\cover art.jpg");
  EXPECT_EQ(ArtPath("file:///C:/%F0%9F%8E%B5.jpg"), "C:\\" + kNote + ".jpg");
  EXPECT_EQ(ArtPath("file://server/share/a.jpg"), "");
}

// Real files under real names: both separators, letter case and names
// outside the BMP meet in one expansion.
TEST(WindowsPathRules, ExpansionOfRealFolders) {
  testing::TempDir dir;
  const std::string root = CleanPath(dir.path);
  for (const std::string& name :
       std::vector<std::string>{"Song.MP3", kNote + " tune.flac", "notes.txt", "sub\\b.mp3",
                                "sub\\" + kNote + "\\c.ogg"})
    testing::WriteFile(root + "\\" + name, "x");

  std::string slashed = root;
  for (char& c : slashed)
    if (c == '\\') c = '/';
  // The same file again, upper-cased and through the other separator.
  std::string upper = root + "\\SONG.mp3";
  const ExpandResult r = ExpandPaths(NewContext(), {slashed, upper}, true);
  const std::vector<std::string> want = {
      root + "\\sub\\b.mp3",
      root + "\\sub\\" + kNote + "\\c.ogg",
      root + "\\Song.MP3",
      root + "\\" + kNote + " tune.flac",
  };
  EXPECT_EQ(r.Paths, want);
  EXPECT_EQ(r.Skipped, 1);
  EXPECT_TRUE(r.Warnings.empty());

  const ExpandResult flat = ExpandPaths(NewContext(), {"\"" + root + "\\sub\""}, false);
  EXPECT_EQ(flat.Paths, std::vector<std::string>{root + "\\sub\\b.mp3"});

  const ExpandResult gone = ExpandPaths(NewContext(), {root + "\\gone.mp3"}, false);
  EXPECT_TRUE(gone.Paths.empty());
  EXPECT_EQ(gone.Warnings, std::vector<std::string>{"gone.mp3: 読み取れません"});
}

// A reserved device name is never read as a file, whatever its extension.
TEST(WindowsPathRules, DeviceNamesAreNoFiles) {
  testing::TempDir dir;
  for (const std::string name : {"CON", "nul.mp3", "Com1.wav", "LPT9", "aux.txt"}) {
    SCOPED_TRACE(name);
    const std::string path = dir.path + "\\" + name;
    const auto opened = platform::OpenRegularForRead(path);
    EXPECT_FALSE(opened.ok());
    EXPECT_FALSE(platform::IsRegularFile(path));
    EXPECT_FALSE(platform::ReadFileLimited(path, 100).ok());
  }
  EXPECT_FALSE(platform::OpenRegularForRead("\\\\.\\pipe\\velton-none").ok());
  EXPECT_FALSE(platform::OpenRegularForRead(dir.path).ok());  // a folder
}

// Paths past the classic 260-character limit are reached all the same.
TEST(WindowsPathRules, LongPaths) {
  testing::TempDir dir;
  std::string folder = CleanPath(dir.path);
  while (folder.size() < 300)
    folder += "\\" + std::string(40, 'd');
  ASSERT_FALSE(platform::MakeDirs(folder));
  const std::string file = folder + "\\" + kNote + ".json";
  auto created = platform::CreateNew(file);
  ASSERT_TRUE(created.ok()) << created.err.text;
  ASSERT_FALSE(platform::WriteAll(created.value, "{}"));
  platform::CloseFile(created.value);
  const auto read = platform::ReadFileLimited(file, 10);
  ASSERT_TRUE(read.ok()) << read.err.text;
  EXPECT_EQ(read.value, "{}");
  const auto facts = platform::LookAt(file, true);
  ASSERT_TRUE(facts.ok());
  EXPECT_EQ(facts.value.Size, 2);
  EXPECT_FALSE(platform::RemoveFile(file));
}

}  // namespace
}  // namespace velton

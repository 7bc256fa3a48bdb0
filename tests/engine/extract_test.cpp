// Checksum parsing and the safe unpacking of engine archives, with hostile
// archives made in the test.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "engine/download.h"
#include "engine/vlc.h"
#include "engine/zip_fixtures.h"
#include "support/test_support.h"

namespace velton {
namespace {

namespace fs = std::filesystem;
using testing::EngineItems;
using testing::TempDir;
using testing::WriteZip;
using testing::ZipItem;

// All accepted spellings below must come back as exactly this lower-case text, including the
// upper-case one.
const std::string kDigest = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

// The digest is the first token after leading white space, and whatever follows it is ignored.
// Lengths of 63 and 65 must give the format error, while texts of the right length with a
// character that is not hexadecimal need only fail.
TEST(ParseChecksumTest, AcceptsOnlyAWellFormedFirstToken) {
  std::string upper = kDigest;
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  struct Case {
    std::string text;
    bool ok;
    std::string err;  // expected text, or empty for any failure
  } cases[] = {
      {kDigest, true, ""},
      {kDigest + "\n", true, ""},
      {upper + "  vlc-3.0.23-win64.zip\n", true, ""},
      {" \t\n" + kDigest + " *vlc-3.0.23-win64.zip", true, ""},
      {"", false, "チェックサムを取得できません"},
      {" \r\n\t ", false, "チェックサムを取得できません"},
      {kDigest.substr(1), false, "チェックサム形式が不正です"},
      {kDigest + "0", false, "チェックサム形式が不正です"},
      {"sha256:" + kDigest, false, "チェックサム形式が不正です"},
      {"<!DOCTYPE html><html><body>Not Found</body></html>", false, "チェックサム形式が不正です"},
      {"g" + kDigest.substr(1), false, ""},
      {kDigest.substr(0, 63) + "-", false, ""},
      {std::string(64, 'z'), false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = ParseChecksum(c.text);
    EXPECT_EQ(r.ok(), c.ok) << r.err.text;
    if (c.ok) {
      EXPECT_EQ(r.value, kDigest);
    }
    // A failed parse must not hand out a partial digest that a caller could compare against.
    if (!c.ok) {
      EXPECT_TRUE(r.value.empty());
    }
    if (!c.err.empty()) {
      EXPECT_EQ(r.err.text, c.err);
    }
  }
}

TEST(SafeEntryPathTest, KeepsInnocentNamesAndRefusesEscapes) {
  // 255 characters is the longest single name accepted: "a/" plus this passes, and one more
  // character is refused. Three such names joined make 767 characters and pass, five make 1279 and
  // are refused.
  const std::string seg(255, 'n');
  const std::pair<std::string, std::string> kept[] = {
      {"vlc-3.0.23/libvlc.dll", "vlc-3.0.23/libvlc.dll"},
      {"vlc-3.0.23\\plugins\\a.dll", "vlc-3.0.23/plugins/a.dll"},
      {"./a//b/./c", "a/b/c"},
      {"dir/", "dir"},
      {"a..b/..c", "a..b/..c"},
      // The longest name a file system takes, and a long path of such.
      {"a/" + seg, "a/" + seg},
      {seg + "/" + seg + "/" + seg, seg + "/" + seg + "/" + seg},
  };
  // The result is the normalised relative path: backslashes become slashes, and empty and "."
  // parts vanish. Dots inside a longer name, as in "a..b", are ordinary characters.
  for (const auto& [name, rel] : kept) {
    auto r = SafeEntryPath(name);
    EXPECT_TRUE(r.ok()) << name;
    EXPECT_EQ(r.value, rel);
  }
  // A ".." part is refused outright instead of being resolved, so even "a/../x", which would stay
  // inside, fails. The control-character name is split into two literals because "\x01b" would be
  // read as one hexadecimal escape.
  for (const std::string& name : std::vector<std::string>{
           "../x", "a/../../x", "a/../x", "/etc/x", "\\x", "C:\\x", "C:x", "C:/x.dll",
           "a\\..\\..\\x", "vlc-3.0.23/../../evil.dll", "..", "a/file.txt:stream",
           "a\x01"
           "b",
           // Longer than any file system's name, or than a path can grow here.
           "a/" + seg + "n", seg + "/" + seg + "/" + seg + "/" + seg + "/" + seg}) {
    auto r = SafeEntryPath(name);
    EXPECT_FALSE(r.ok()) << name;
    EXPECT_EQ(r.err.text, "ZIP内に不正なパスがあります") << name;
  }
}

// Every path under root, for seeing that nothing appeared anywhere.
std::set<std::string> listAll(const std::string& root) {
  // A set makes two listings comparable whatever order the directory iterator uses. It records
  // paths only, so a changed file content would not show.
  std::set<std::string> out;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it)
    out.insert(it->path().string());
  return out;
}

// The extra entries come after a complete engine, so a refusal is due to them and not to a missing
// engine.
std::vector<ZipItem> withEngine(std::vector<ZipItem> extra) {
  auto items = EngineItems();
  items.insert(items.end(), extra.begin(), extra.end());
  return items;
}

// The engine's layout with a folder where the library should be.
std::vector<ZipItem> libraryAsFolder() {
  // Drops the real library entry and puts a folder of the same name in its place; the trailing
  // slash marks a folder entry in a ZIP. The file inside it makes the folder appear even if empty
  // ones were skipped.
  std::vector<ZipItem> items;
  for (auto& it : EngineItems()) {
    if (it.name != "vlc-3.0.23/libvlc.so.5") items.push_back(it);
  }
  items.push_back({"vlc-3.0.23/libvlc.so.5/", "", {}});
  items.push_back({"vlc-3.0.23/libvlc.so.5/x", "x", {}});
  return items;
}

// Each archive must be refused with the file tree unchanged and no progress text sent. Where a
// case gives no error text, any non-empty one will do.
TEST(InstallRuntimeArchiveTest, RefusesHostileArchivesAndLeavesNothing) {
  // Unix mode bits for the entry, file type included; they are what makes the entry a link or a
  // device instead of a plain file.
  constexpr uint32_t kLink = S_IFLNK | 0777;
  constexpr uint32_t kDevice = S_IFCHR | 0644;
  std::vector<ZipItem> many;
  // The bound is inclusive, so this makes 20,001 entries.
  for (int i = 0; i <= 20'000; ++i)
    many.push_back({"vlc-3.0.23/f" + std::to_string(i), "", {}});
  // 10 << 20 is 10,485,760 zero bytes, which deflate shrinks roughly a thousandfold, so the ratio
  // trips while the size stays modest.
  const std::string bomb(10 << 20, '\0');

  // Says how the archive is made or altered: Empty replaces the normal writer, the other values
  // except Plain change the finished file.
  enum class Make { Plain, ForgeSize, Truncate, Empty, Duplicate };
  struct Case {
    std::string label;
    std::vector<ZipItem> items;
    Make make;
    std::string err;  // empty: the archive library's own text
  } cases[] = {
      {"dot-dot", withEngine({{"../x", "x", {}}}), Make::Plain, "ZIP内に不正なパスがあります"},
      {"nested dot-dot", withEngine({{"a/../../x", "x", {}}}), Make::Plain,
       "ZIP内に不正なパスがあります"},
      {"absolute", withEngine({{"/etc/x", "x", {}}}), Make::Plain, "ZIP内に不正なパスがあります"},
      {"drive", withEngine({{"C:\\x", "x", {}}}), Make::Plain, "ZIP内に不正なパスがあります"},
      {"drive-relative", withEngine({{"C:x", "x", {}}}), Make::Plain,
       "ZIP内に不正なパスがあります"},
      {"backslash dot-dot", withEngine({{"a\\..\\..\\x", "x", {}}}), Make::Plain,
       "ZIP内に不正なパスがあります"},
      {"symbolic link", withEngine({{"vlc-3.0.23/link", "/etc/passwd", kLink}}), Make::Plain,
       "ZIP内に不正なパスがあります"},
      {"device", withEngine({{"vlc-3.0.23/dev", "", kDevice}}), Make::Plain,
       "ZIP内に不正なパスがあります"},
      {"case collision", withEngine({{"vlc-3.0.23/A.txt", "1", {}}, {"vlc-3.0.23/a.txt", "2", {}}}),
       Make::Plain, "ZIP内に不正なパスがあります"},
      // The archive library refuses it on opening.
      {"same name twice", withEngine({{"vlc-3.0.23/README.tx_", "again", {}}}), Make::Duplicate,
       ""},
      {"file over a folder", withEngine({{"vlc-3.0.23/plugins", "x", {}}}), Make::Plain,
       "ZIP内に不正なパスがあります"},
      {"2 GiB declared",
       {{"vlc-3.0.23/big.dll", "small", {}}},
       Make::ForgeSize,
       "ZIPの展開サイズが上限を超えています"},
      {"1000:1 ratio", withEngine({{"vlc-3.0.23/bomb.dat", bomb, {}}}), Make::Plain,
       "ZIPの圧縮率が異常です"},
      {"too many entries", many, Make::Plain, "ZIP内のファイル数が多すぎます"},
      {"truncated central directory", EngineItems(), Make::Truncate, ""},
      {"empty archive", {}, Make::Empty, "再生エンジンがZIP内に見つかりません"},
      {"no engine folder", EngineItems("vlc-3.0.22"), Make::Plain,
       "再生エンジンがZIP内に見つかりません"},
      // The archive is at fault, not the data folder.
      {"over-long name", withEngine({{"vlc-3.0.23/" + std::string(300, 'n'), "x", {}}}),
       Make::Plain, "ZIP内に不正なパスがあります"},
      // Named like the engine, but no library: it would never load.
      {"library is a folder", libraryAsFolder(), Make::Plain,
       "再生エンジンがZIP内に見つかりません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh folder for each case, so nothing left by one can hide or cause a failure in the
    // next.
    TempDir t;
    const std::string archive = t / "in.zip";
    if (c.make == Make::Empty) {
      testing::WriteEmptyZip(archive);
    } else {
      ASSERT_TRUE(WriteZip(archive, c.items));
    }
    // 0x80000000 is 2,147,483,648 bytes, while the entry really holds the five bytes of "small".
    // The declared size alone must be enough for a refusal.
    if (c.make == Make::ForgeSize) testing::ForgeDeclaredSizes(archive, 0x80000000u);
    if (c.make == Make::Truncate) testing::TruncateCentralDirectory(archive);
    if (c.make == Make::Duplicate) {
      // The writer will not store one name twice; an attacker's will.
      std::string b = testing::ReadFile(archive);
      // Index 9 is the underscore of "README.tx_", so the name turns into "README.txt", which the
      // engine items already contain. A ZIP stores each name in the entry's header and in the
      // central directory, hence the loop. The length is unchanged, so all offsets still hold.
      for (size_t p = b.find("README.tx_"); p != std::string::npos; p = b.find("README.tx_", p))
        b[p + 9] = 't';
      testing::WriteFile(archive, b);
    }
    const std::string runtime = t / "data/runtime";
    fs::create_directories(runtime);
    // Taken after the runtime folder is made, so creating it does not count as a change. It covers
    // the whole temporary folder, two levels above the runtime folder, so that entries climbing
    // out of it are noticed too.
    const auto before = listAll(t.path);

    std::vector<std::string> texts;
    auto r = InstallRuntimeArchive(NewContext(), archive, runtime,
                                   [&](const std::string& s) { texts.push_back(s); });
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.err.text.empty());
    if (!c.err.empty()) {
      EXPECT_EQ(r.err.text, c.err);
    }
    EXPECT_EQ(listAll(t.path), before) << "something was left behind";
    EXPECT_TRUE(texts.empty());
    EXPECT_FALSE(fs::exists(runtime + "/vlc-3.0.23"));
  }
}

// Installs twice into one folder: the first run must unpack and announce the engine, the second
// must find it usable and leave it alone.
TEST(InstallRuntimeArchiveTest, InstallsTheEngineWhereTheSearchFindsIt) {
  TempDir t;
  const std::string archive = t / "in.zip";
  ASSERT_TRUE(WriteZip(archive, EngineItems()));
  const std::string runtime = t / "data/runtime";
  std::vector<std::string> texts;
  auto r = InstallRuntimeArchive(NewContext(), archive, runtime,
                                 [&](const std::string& s) { texts.push_back(s); });
  ASSERT_TRUE(r.ok()) << r.err.text;
  EXPECT_EQ(r.value, runtime + "/vlc-3.0.23");
  EXPECT_EQ(texts, std::vector<std::string>{"再生エンジンの準備ができました"});
  EXPECT_EQ(FindRuntime(t / "data", t / "exe"), runtime + "/vlc-3.0.23");
  EXPECT_EQ(testing::ReadFile(runtime + "/vlc-3.0.23/README.txt"), "VLC media player\n");
  // Only the engine folder remains: the work folder is gone.
  EXPECT_EQ(listAll(runtime).size(), listAll(runtime + "/vlc-3.0.23").size() + 1);

  // A second install keeps the installed folder and says nothing.
  testing::WriteFile(runtime + "/vlc-3.0.23/marker", "kept");
  // Cleared so that the check below sees only what the second install reports.
  texts.clear();
  r = InstallRuntimeArchive(NewContext(), archive, runtime,
                            [&](const std::string& s) { texts.push_back(s); });
  ASSERT_TRUE(r.ok()) << r.err.text;
  EXPECT_EQ(r.value, runtime + "/vlc-3.0.23");
  EXPECT_TRUE(texts.empty());
  // The marker is not in the archive, so it survives only if the folder was neither replaced nor
  // unpacked afresh.
  EXPECT_EQ(testing::ReadFile(runtime + "/vlc-3.0.23/marker"), "kept");
}

TEST(InstallRuntimeArchiveTest, AnUnusableEngineAndStaleWorkFoldersAreReplaced) {
  TempDir t;
  const std::string archive = t / "in.zip";
  ASSERT_TRUE(WriteZip(archive, EngineItems()));
  const std::string runtime = t / "data/runtime";
  // What an earlier attempt left: a folder named like the library where the
  // library should be, and the work folders of downloads that were killed.
  fs::create_directories(runtime + "/vlc-3.0.23/libvlc.so.5");
  // Two different numbers show that stale folders are cleared by their common name prefix and not
  // by one known name.
  for (const char* stale : {"velton-download-1", "velton-download-22"}) {
    fs::create_directories(runtime + "/" + stale + "/unpacked");
    testing::WriteFile(runtime + "/" + stale + "/vlc.zip", std::string(1000, 'z'));
  }
  testing::WriteFile(runtime + "/keep.txt", "not ours to remove");
  // Confirms the starting point: a folder bearing the library's name does not count as an engine.
  // Otherwise the install would keep it, as in the test above.
  EXPECT_FALSE(validRuntime(runtime + "/vlc-3.0.23"));

  std::vector<std::string> texts;
  auto r = InstallRuntimeArchive(NewContext(), archive, runtime,
                                 [&](const std::string& s) { texts.push_back(s); });
  ASSERT_TRUE(r.ok()) << r.err.text;
  EXPECT_EQ(texts, std::vector<std::string>{"再生エンジンの準備ができました"});
  EXPECT_TRUE(fs::is_regular_file(runtime + "/vlc-3.0.23/libvlc.so.5"));
  EXPECT_EQ(FindRuntime(t / "data", t / "exe"), runtime + "/vlc-3.0.23");
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(runtime))
    names.insert(e.path().filename().string());
  // The exact set proves both halves: the stale work folders are gone, and a file that is not the
  // installer's own stays.
  EXPECT_EQ(names, (std::set<std::string>{"keep.txt", "vlc-3.0.23"}));
}

// A small file system of its own as the data folder; unmounted at the end.
struct SmallDataFolder {
  SmallDataFolder(const std::string& path, unsigned long flags) : path(path) {
    fs::create_directories(path);
    // Mounting needs privileges the test may lack, so failure is recorded for the caller to check
    // instead of being fatal here.
    mounted = ::mount("tmpfs", path.c_str(), "tmpfs", flags, "size=128k") == 0;
  }
  ~SmallDataFolder() {
    // A lazy unmount succeeds even if something still holds a file open. As the object is declared
    // after the TempDir, it goes first, and the folder is unmounted before it is removed.
    if (mounted) ::umount2(path.c_str(), MNT_DETACH);
  }
  std::string path;
  bool mounted = false;
};

// Bytes that do not compress, so the archive stays small and honest.
std::string noise(size_t n) {
  std::string s(n, '\0');
  uint32_t x = 12345;
  for (char& c : s) {
    // A linear congruential step modulo 2^32 with a fixed seed, so every run gets the same bytes.
    // From 12345 the first state is 87,628,868.
    x = x * 1664525u + 1013904223u;
    // Takes the top byte, because the low bits of such a generator repeat after short periods. The
    // first state above gives 5.
    c = static_cast<char>(x >> 24);
  }
  return s;
}

TEST(InstallRuntimeArchiveTest, AFullOrReadOnlyDataFolderSaysSoAndLeavesNoEngine) {
  TempDir t;
  const std::string big = t / "big.zip", small = t / "small.zip";
  // 400,000 bytes that hardly compress cannot fit in the 128k (131,072 byte) mount, so unpacking
  // runs out of space midway.
  ASSERT_TRUE(WriteZip(big, withEngine({{"vlc-3.0.23/plugins/big.so", noise(400'000), {}}})));
  ASSERT_TRUE(WriteZip(small, EngineItems()));
  {
    SmallDataFolder data(t / "full", 0);
    // Skips the whole test, the read-only half included, since that needs a mount as well.
    if (!data.mounted) GTEST_SKIP() << "cannot mount a small file system here";
    const std::string runtime = data.path + "/runtime";
    // The empty callback also shows that an install works without anyone listening for progress.
    auto r = InstallRuntimeArchive(NewContext(), big, runtime, {});
    EXPECT_FALSE(r.ok());
    // Checks only the start of the text, leaving room for a system reason after it.
    EXPECT_EQ(r.err.text.rfind("データフォルダに書き込めません", 0), 0u) << r.err.text;
    EXPECT_TRUE(fs::is_empty(runtime)) << "left behind";
    // The next attempt starts clean: a smaller engine fits and is installed.
    r = InstallRuntimeArchive(NewContext(), small, runtime, {});
    EXPECT_TRUE(r.ok()) << r.err.text;
    EXPECT_EQ(FindRuntime(data.path, t / "exe"), runtime + "/vlc-3.0.23");
  }
  {
    SmallDataFolder data(t / "readonly", MS_RDONLY);
    // The first mount succeeded, so a failure here is a real one and not a missing privilege.
    ASSERT_TRUE(data.mounted);
    auto r = InstallRuntimeArchive(NewContext(), small, data.path + "/runtime", {});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.err.text.rfind("データフォルダに書き込めません", 0), 0u) << r.err.text;
    // Checks the data folder itself, since on a read-only mount even the runtime folder cannot be
    // created.
    EXPECT_TRUE(fs::is_empty(data.path));
  }
}

}  // namespace
}  // namespace velton

#include "media/expand_paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "media/path_key.h"
#include "support/test_support.h"

namespace velton {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

const std::string kSomeUnreadable = "一部のフォルダを読み取れません";
const std::string kFolderUnreadable = "フォルダを読み取れません";

// A temporary folder named by its real path, so that expected paths match
// what the current folder and the listings report.
struct Tree {
  testing::TempDir dir;
  std::string root = fs::canonical(dir.path).string();
  std::vector<std::string> locked;

  // Opened again at the end so that the folder can be removed by any user.
  ~Tree() {
    for (const std::string& p : locked)
      ::chmod(p.c_str(), 0755);
  }

  std::string operator/(const std::string& rel) const { return root + "/" + rel; }

  void Touch(const std::string& rel) const {
    const std::string p = *this / rel;
    fs::create_directories(fs::path(p).parent_path());
    const int fd = ::open(p.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0) << p;
    ::close(fd);
  }
  void Folder(const std::string& rel) const { fs::create_directories(*this / rel); }
  void Link(const std::string& target, const std::string& rel) const {
    fs::create_symlink(target, *this / rel);
  }
  // Unreadable to an ordinary user, whose path to it stays open.
  void Lock(const std::string& rel) {
    ::chmod(root.c_str(), 0755);
    locked.push_back(*this / rel);
    ::chmod(locked.back().c_str(), 0);
  }
};

ExpandResult expand(const Paths& in, bool sub) {
  return ExpandPaths(NewContext(), in, sub);
}

// Files named f00000.mp3 upwards, so that byte order and natural order agree.
std::string numbered(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "f%05d.mp3", i);
  return name;
}

struct InFolder {
  explicit InFolder(const std::string& dir) : old(fs::current_path()) { fs::current_path(dir); }
  ~InFolder() { fs::current_path(old); }
  fs::path old;
};

// Root reads every folder whatever its mode. A thread whose file-system user
// is "nobody" loses that override (for itself only), so a folder with mode 000
// is as unreadable to it as to an ordinary user. Nothing when that cannot be
// arranged here: the locked folder stays readable, or the tree is not.
std::optional<ExpandResult> expandAsOrdinaryUser(const Tree& t, const std::string& locked,
                                                 const Paths& in, bool sub) {
  std::optional<ExpandResult> out;
  std::thread worker([&] {
#ifdef __linux__
    if (::geteuid() == 0) ::syscall(SYS_setfsuid, 65534);
#endif
    const auto readable = [](const std::string& dir) {
      DIR* d = ::opendir(dir.c_str());
      if (d != nullptr) ::closedir(d);
      return d != nullptr;
    };
    if (!readable(t.root) || readable(locked)) return;
    out = ExpandPaths(NewContext(), in, sub);
  });
  worker.join();
  return out;
}

TEST(ExpandPathsTest, KindsDecideWhatIsPlayableAndTheRestIsCounted) {
  Tree t;
  for (const char* f : {"Song.MP3", "clip.Mp4", "notes.txt", "README", ".mp3"})
    t.Touch(f);
  for (const bool sub : {false, true}) {
    SCOPED_TRACE(sub);
    const ExpandResult r = expand({t.root}, sub);
    EXPECT_EQ(r.Paths, (Paths{t / ".mp3", t / "clip.Mp4", t / "Song.MP3"}));
    EXPECT_EQ(r.Skipped, 2);
    EXPECT_TRUE(r.Warnings.empty());
    EXPECT_FALSE(r.Limited);
  }
}

TEST(ExpandPathsTest, SubfoldersOnlyWhenAskedAndLinksInsideNever) {
  Tree t;
  t.Touch("a.mp3");
  t.Touch("sub/b.mp3");
  t.Touch("sub/deeper/c.mp3");
  t.Touch("sub/skip.txt");
  t.Touch("outside/o.mp3");
  t.Link(t / "sub/b.mp3", "file-link.mp3");
  t.Link(t / "outside", "folder-link");
  t.Link(t / "missing.mp3", "dangling.mp3");

  const ExpandResult flat = expand({t / "sub"}, false);
  EXPECT_EQ(flat.Paths, (Paths{t / "sub/b.mp3"}));
  EXPECT_EQ(flat.Skipped, 1);
  EXPECT_TRUE(flat.Warnings.empty());

  const ExpandResult rootFlat = expand({t.root}, false);
  EXPECT_EQ(rootFlat.Paths, (Paths{t / "a.mp3"}));
  EXPECT_EQ(rootFlat.Skipped, 0);
  EXPECT_TRUE(rootFlat.Warnings.empty());

  const ExpandResult deep = expand({t.root}, true);
  EXPECT_EQ(deep.Paths,
            (Paths{t / "a.mp3", t / "sub/b.mp3", t / "sub/deeper/c.mp3", t / "outside/o.mp3"}));
  EXPECT_EQ(deep.Skipped, 1);
  EXPECT_TRUE(deep.Warnings.empty());
}

TEST(ExpandPathsTest, LinksGivenAsInputAreFollowedAndKeepTheirOwnPath) {
  Tree t;
  t.Touch("real/b.mp3");
  t.Link(t / "real/b.mp3", "file-link.mp3");
  t.Link(t / "real", "folder-link");
  t.Link(t / "missing.mp3", "dangling.mp3");

  EXPECT_EQ(expand({t / "file-link.mp3"}, false).Paths, (Paths{t / "file-link.mp3"}));
  for (const bool sub : {false, true}) {
    SCOPED_TRACE(sub);
    EXPECT_EQ(expand({t / "folder-link"}, sub).Paths, (Paths{t / "folder-link/b.mp3"}));
  }
  const ExpandResult dangling = expand({t / "dangling.mp3"}, false);
  EXPECT_TRUE(dangling.Paths.empty());
  EXPECT_EQ(dangling.Warnings, (Paths{"dangling.mp3: 読み取れません"}));
}

// An expansion that finds nothing to play keeps what it met instead, so that
// the user can be told what happened rather than handed advice that may not fit.
TEST(ExpandPathsTest, AnEmptyResultSaysWhatWasMet) {
  Tree t;
  t.Touch("docs/readme.txt");
  t.Touch("docs/deeper/song.mp3");
  t.Touch("text/a.txt");
  t.Touch("text/deeper/b.txt");
  t.Touch("real/song.mp3");
  t.Folder("links");
  t.Link(t / "real/song.mp3", "links/song.mp3");
  t.Link(t / "real", "links/folder");
  t.Link(".", "links/loop");  // the folder itself
  t.Link(t / "loop-b", "loop-a");
  t.Link(t / "loop-a", "loop-b");
  t.Link(t / "gone.mp3", "dangling.mp3");
  t.Folder("empty");

  struct Case {
    Paths in;
    bool sub;
    EmptyReason why;
    int missing, unreadable, links, subfolders, skipped;
  };
  const Case cases[] = {
      {{t / "docs"}, false, EmptyReason::InSubfolders, 0, 0, 0, 1, 1},
      {{t / "text"}, true, EmptyReason::NothingPlayable, 0, 0, 0, 0, 2},
      {{t / "links"}, true, EmptyReason::OnlyLinks, 0, 0, 3, 0, 0},
      {{t / "links"}, false, EmptyReason::OnlyLinks, 0, 0, 3, 0, 0},
      {{t / "loop-a"}, true, EmptyReason::OnlyLinks, 0, 0, 1, 0, 0},
      {{t / "gone.mp3", t / "no/such", t / "dangling.mp3"},
       true,
       EmptyReason::Missing,
       3,
       0,
       0,
       0,
       0},
      {{t / "empty"}, true, EmptyReason::NothingPlayable, 0, 0, 0, 0, 0},
      {{t / "empty"}, false, EmptyReason::NothingPlayable, 0, 0, 0, 0, 0},
      // Files that are there but not playable say more than a missing input.
      {{t / "gone.mp3", t / "text"}, true, EmptyReason::NothingPlayable, 1, 0, 0, 0, 2},
      // Sub-folders that were not read may hold what was looked for.
      {{t / "links", t / "docs"}, false, EmptyReason::InSubfolders, 0, 0, 3, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.front() + (c.sub ? " with sub-folders" : " alone"));
    const ExpandResult r = expand(c.in, c.sub);
    EXPECT_TRUE(r.Paths.empty());
    EXPECT_EQ(WhyEmpty(r), c.why);
    EXPECT_EQ((std::vector<int>{r.Missing, r.Unreadable, r.Links, r.Subfolders, r.Skipped}),
              (std::vector<int>{c.missing, c.unreadable, c.links, c.subfolders, c.skipped}));
  }
}

TEST(ExpandPathsTest, OneEntryPerFileHoweverItsPathIsWritten) {
  Tree t;
  t.Touch("a.mp3");
  t.Touch("b.mp3");
  t.Folder("sub");
  InFolder cwd(t.root);
  const ExpandResult r = expand({"a.mp3", t / "a.mp3", t / "./sub/../a.mp3", "\"" + t / "a.mp3\"",
                                 ".", t.root + "/", t.root + "//b.mp3"},
                                true);
  EXPECT_EQ(r.Paths, (Paths{t / "a.mp3", t / "b.mp3"}));
  EXPECT_EQ(r.Skipped, 0);
  EXPECT_TRUE(r.Warnings.empty());
}

TEST(ExpandPathsTest, NamesThatDifferOnlyInLetterCaseAreTwoFiles) {
  Tree t;
  t.Touch("song.mp3");
  t.Touch("Song.mp3");
  const ExpandResult r = expand({t / "song.mp3", t / "Song.mp3", t.root}, false);
  EXPECT_EQ(r.Paths, (Paths{t / "Song.mp3", t / "song.mp3"}));
}

TEST(ExpandPathsTest, QuotesAroundAPathAreDropped) {
  Tree t;
  t.Touch("my song.mp3");
  t.Touch("dir/x.mp3");
  const ExpandResult r = expand(
      {"\"" + t / "my song.mp3" + "\"", "\"\"" + t / "dir" + "\"", "\"" + t / "gone.mp3"}, false);
  EXPECT_EQ(r.Paths, (Paths{t / "my song.mp3", t / "dir/x.mp3"}));
  EXPECT_EQ(r.Warnings, (Paths{"gone.mp3: 読み取れません"}));
}

TEST(ExpandPathsTest, InputsThatCannotBeQueriedBecomeWarningsInOrder) {
  Tree t;
  t.Touch("file.mp3");
  t.Touch("ok.mp3");
  const ExpandResult r = expand({t / "gone.mp3", "C:\\gone.mp3", t / "file.mp3/inner.mp3",
                                 t / "ok.mp3", t / "no/such/folder", ""},
                                true);
  EXPECT_EQ(r.Paths, (Paths{t / "ok.mp3"}));
#ifdef _WIN32
  const std::string windowsName = "gone.mp3";
#else
  const std::string windowsName = "C:\\gone.mp3";  // one Linux file name
#endif
  EXPECT_EQ(r.Warnings,
            (Paths{"gone.mp3: 読み取れません", windowsName + ": 読み取れません",
                   "inner.mp3: 読み取れません", "folder: 読み取れません", ": 読み取れません"}));
  EXPECT_EQ(r.Skipped, 0);
  EXPECT_FALSE(r.Limited);
}

TEST(ExpandPathsTest, NaturalOrderByFileNameThenByWholePath) {
  Tree t;
  for (const char* f : {"x/b.mp3", "y/a.mp3", "d10/a.mp3", "d9/a.mp3", "p100/c.mp3", "p19/c.mp3",
                        "m/track10.mp3", "m/track2.mp3", "m/Track1.mp3", "m/A.mp3"})
    t.Touch(f);
  // Given in an order that the result must not keep.
  const ExpandResult r = expand({t / "x/b.mp3", t / "y/a.mp3", t / "d10/a.mp3", t / "d9/a.mp3",
                                 t / "p100/c.mp3", t / "p19/c.mp3", t / "m"},
                                false);
  EXPECT_EQ(r.Paths, (Paths{t / "m/A.mp3", t / "d9/a.mp3", t / "d10/a.mp3", t / "y/a.mp3",
                            t / "x/b.mp3", t / "p19/c.mp3", t / "p100/c.mp3", t / "m/Track1.mp3",
                            t / "m/track2.mp3", t / "m/track10.mp3"}));
}

TEST(ExpandPathsTest, NamesThatAreNotUtf8AreListedOrderedAndKeyed) {
  Tree t;
  const std::string latin1 = "caf\xe9.mp3";
  const std::string junk = "\xff\xfe.mp3";
  for (const std::string& f : {latin1, junk, std::string("b.mp3"), std::string("\xe9t\xe9.txt")})
    t.Touch("m/" + f);
  for (const bool sub : {false, true}) {
    SCOPED_TRACE(sub);
    const ExpandResult r = expand({t / "m", t / ("m/" + junk)}, sub);
    ASSERT_EQ(r.Paths, (Paths{t / "m/b.mp3", t / ("m/" + latin1), t / ("m/" + junk)}));
    EXPECT_EQ(r.Skipped, 1);
    for (const std::string& p : r.Paths) {
      EXPECT_EQ(pathKey(p), p);
      EXPECT_TRUE(fs::exists(p));
    }
  }
}

// Linux allows a backslash inside a name; such a file must come out under the
// path that names it, and sort by that whole name.
TEST(ExpandPathsTest, BackslashInAFileNameIsKept) {
  Tree t;
  t.Touch("m/AC\\DC.mp3");
  t.Touch("m/AC/DC.mp3");
  t.Touch("m/Beatles.mp3");
  EXPECT_EQ(expand({t / "m"}, true).Paths,
            (Paths{t / "m/AC\\DC.mp3", t / "m/Beatles.mp3", t / "m/AC/DC.mp3"}));
}

TEST(ExpandPathsTest, TheCapKeepsTheFirstTenThousandMet) {
  Tree t;
  for (int i = 0; i <= static_cast<int>(kExpandLimit); ++i)
    t.Touch("big/" + numbered(i));
  // Met after the cap is full: neither added nor counted.
  t.Touch("big/z.txt");
  // A walk ends at the cap, so it never reaches this folder to complain.
  t.Touch("big/zz-locked/x.mp3");
  t.Lock("big/zz-locked");

  const auto walkedAsUser = expandAsOrdinaryUser(t, t / "big/zz-locked", {t / "big"}, true);
  const ExpandResult runs[] = {expand({t / "big"}, false),
                               walkedAsUser ? *walkedAsUser : expand({t / "big"}, true)};
  for (const ExpandResult& r : runs) {
    ASSERT_EQ(r.Paths.size(), kExpandLimit);
    EXPECT_TRUE(r.Limited);
    EXPECT_EQ(r.Skipped, 0);
    EXPECT_TRUE(r.Warnings.empty());
    EXPECT_EQ(r.Paths.front(), t / ("big/" + numbered(0)));
    EXPECT_EQ(r.Paths.back(), t / ("big/" + numbered(static_cast<int>(kExpandLimit) - 1)));
  }
  // Another input after the cap adds nothing either.
  t.Touch("extra.mp3");
  const ExpandResult more = expand({t / "big", t / "extra.mp3"}, false);
  EXPECT_TRUE(more.Limited);
  EXPECT_EQ(std::count(more.Paths.begin(), more.Paths.end(), t / "extra.mp3"), 0);

  // Exactly the cap, followed by entries that are not files: nothing left out.
  fs::remove(t / ("big/" + numbered(static_cast<int>(kExpandLimit))));
  fs::remove(t / "big/z.txt");
  ::chmod((t / "big/zz-locked").c_str(), 0755);
  fs::remove_all(t / "big/zz-locked");
  t.Folder("big/zz-empty");
  t.Link(t / "extra.mp3", "big/zz-link.mp3");
  for (const bool sub : {false, true}) {
    SCOPED_TRACE(sub);
    const ExpandResult r = expand({t / "big"}, sub);
    EXPECT_EQ(r.Paths.size(), kExpandLimit);
    EXPECT_FALSE(r.Limited);
  }
}

TEST(ExpandPathsTest, CancelledBeforeTheStartTakesNoInput) {
  Tree t;
  t.Touch("a.mp3");
  Context ctx = NewContext();
  ctx.Cancel();
  for (const bool sub : {false, true}) {
    const ExpandResult r = ExpandPaths(ctx, {t / "a.mp3", t.root, t / "gone.mp3"}, sub);
    EXPECT_TRUE(r.Paths.empty());
    EXPECT_TRUE(r.Warnings.empty());
    EXPECT_EQ(r.Skipped, 0);
  }
}

// Cancelled part-way, a listing or a walk returns exactly the files it met
// before, in the final order. When the cancellation lands is up to the
// scheduler, so the delays spread over the length of a whole run until some run
// ends part-way.
TEST(ExpandPathsTest, CancelledPartWayReturnsWhatWasCollectedSorted) {
  Tree t;
  Paths walkOrder;  // depth-first, names in byte order
  for (int d = 0; d < 40; ++d) {
    for (int f = 0; f < 50; ++f) {
      char rel[32];
      std::snprintf(rel, sizeof rel, "tree/d%03d/f%02d.mp3", d, f);
      t.Touch(rel);
      walkOrder.push_back(t / rel);
    }
  }
  Paths listOrder;
  for (int f = 0; f < 2000; ++f) {
    char rel[32];
    std::snprintf(rel, sizeof rel, "flat/f%04d.mp3", f);
    t.Touch(rel);
    listOrder.push_back(t / rel);
  }

  for (const bool sub : {false, true}) {
    SCOPED_TRACE(sub);
    const Paths& met = sub ? walkOrder : listOrder;
    const Paths input = {t / (sub ? "tree" : "flat")};
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(expand(input, sub).Paths.size(), met.size());
    const auto whole = std::chrono::steady_clock::now() - start;
    bool sawPartial = false;
    for (int attempt = 0; attempt < 60 && !sawPartial; ++attempt) {
      Context ctx = NewContext();
      std::atomic<bool> started{false};
      std::thread canceller([&] {
        while (!started.load())
          std::this_thread::yield();
        std::this_thread::sleep_for(whole * (attempt % 19 + 1) / 20);
        ctx.Cancel();
      });
      started = true;
      const ExpandResult r = ExpandPaths(ctx, input, sub);
      canceller.join();

      Paths expected(met.begin(), met.begin() + static_cast<std::ptrdiff_t>(r.Paths.size()));
      // Folder and file names have fixed widths here, so the final order is
      // by name, then by path, byte-wise.
      std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        const std::string_view na = FileNamePart(a), nb = FileNamePart(b);
        return na != nb ? na < nb : a < b;
      });
      ASSERT_EQ(r.Paths, expected);
      EXPECT_TRUE(r.Warnings.empty());
      sawPartial = !r.Paths.empty() && r.Paths.size() < met.size();
    }
    EXPECT_TRUE(sawPartial);
  }
}

TEST(ExpandPathsTest, UnreadableFoldersWarnAndTheRestGoesOn) {
  Tree t;
  t.Touch("a.mp3");
  t.Touch("locked1/hidden.mp3");
  t.Touch("m/b.mp3");
  t.Touch("m/locked2/hidden.mp3");
  t.Touch("m/z.mp3");
  t.Touch("m/locked3/hidden.mp3");
  for (const char* d : {"locked1", "m/locked2", "m/locked3"})
    t.Lock(d);

  const auto deep = expandAsOrdinaryUser(t, t / "locked1", {t.root, t / "locked1"}, true);
  if (!deep) GTEST_SKIP() << "folders stay readable to this process";
  EXPECT_EQ(deep->Paths, (Paths{t / "a.mp3", t / "m/b.mp3", t / "m/z.mp3"}));
  EXPECT_EQ(deep->Warnings,
            (Paths{kSomeUnreadable, kSomeUnreadable, kSomeUnreadable, kSomeUnreadable}));
  EXPECT_EQ(deep->Unreadable, 4);

  const auto flat = expandAsOrdinaryUser(t, t / "locked1",
                                         {t / "locked1", t / "m", t / "locked1/hidden.mp3"}, false);
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->Paths, (Paths{t / "m/b.mp3", t / "m/z.mp3"}));
  EXPECT_EQ(flat->Warnings, (Paths{kFolderUnreadable, "hidden.mp3: 読み取れません"}));
  EXPECT_EQ(flat->Unreadable, 2);
  EXPECT_EQ(flat->Missing, 0);
  EXPECT_EQ(flat->Subfolders, 2);

  const auto nothing = expandAsOrdinaryUser(t, t / "locked1", {t / "locked1"}, false);
  ASSERT_TRUE(nothing);
  EXPECT_EQ(WhyEmpty(*nothing), EmptyReason::Unreadable);
}

}  // namespace
}  // namespace velton

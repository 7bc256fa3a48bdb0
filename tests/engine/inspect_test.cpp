/*
 * Checks what the engine's Inspect reports for a media file: title, artist, album, length and
 * cover art, plus how it behaves on damaged input, stalled reads, cancellation and parallel calls.
 * The suite starts one engine and keeps it in static members, and the tests read from a shared set
 * of generated media files or build special ones in temporary folders. Results are compared with
 * the values used to generate the files. Tests that cancel pass their own context, while the
 * others go through a helper that makes a fresh one.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/media_fixtures.h"
#include "engine/ogg_timing.h"
#include "engine/vlc.h"
#include "support/test_support.h"

namespace velton {
namespace {

namespace fs = std::filesystem;
using velton::testing::MediaFiles;
using velton::testing::TempDir;

class InspectTest : public ::testing::Test {
 protected:
  // One engine for the suite, started after the art cache has been moved
  // into a folder of its own: embedded art is written there.
  static void SetUpTestSuite() {
    // The value is copied into a string before setenv runs, because the pointer from getenv may
    // stop being valid once the variable changes. An unset variable leaves oldCache empty, which
    // is kept apart from one set to an empty string.
    if (const char* old = std::getenv("XDG_CACHE_HOME")) oldCache = old;
    cache = new TempDir;
    ::setenv("XDG_CACHE_HOME", cache->path.c_str(), 1);
    auto r = NewVLC(FindRuntime("", ""), {"--aout=adummy", "--vout=dummy"});
    // A failed start is not reported here. The null engine and its message are kept, and SetUp
    // turns them into a failure of each test.
    vlc = r.value;
    startError = r.err.text;
  }

  // The instance stays up, as it does in the player until the process ends:
  // releasing it unloads the plug-ins and leaves their own leaks unexplained.
  static void TearDownTestSuite() {
    delete cache;
    cache = nullptr;
    // An originally unset variable has to be removed again rather than set to an empty string, so
    // the two cases are handled apart.
    if (oldCache) {
      ::setenv("XDG_CACHE_HOME", oldCache->c_str(), 1);
    } else {
      ::unsetenv("XDG_CACHE_HOME");
    }
  }

  void SetUp() override {
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can use vlc
    // without checking it again.
    ASSERT_NE(vlc, nullptr) << startError;
    REQUIRE_MEDIA(media());
  }

  static const MediaFiles& media() { return velton::testing::SharedMediaFiles(); }
  // Each call gets its own context that nobody cancels, so a result without MetaReady cannot come
  // from cancellation here.
  static TrackRef inspect(const std::string& path) { return vlc->Inspect(NewContext(), path); }

  // Never destroyed, so the instance stays reachable to the very end.
  static inline std::shared_ptr<VLC>& vlc = *new std::shared_ptr<VLC>;
  static inline std::string startError;
  static inline TempDir* cache = nullptr;
  static inline std::optional<std::string> oldCache;
};

TEST_F(InspectTest, TagsAndDurationPerFormat) {
  const auto tags = velton::testing::FixtureTags();
  struct Case {
    std::string path;
    std::string title;
    std::string artist;
    std::string album;
  };
  const auto& m = media();
  const Case cases[] = {
      // The engine names an untagged file after its file name, extension and all.
      {m.wav, "tone.wav", "", ""},
      {m.mp3, tags.title, tags.artist, tags.album},
      {m.ogg, tags.title, tags.artist, tags.album},
      {m.opus, tags.title, tags.artist, tags.album},
      {m.flac, tags.title, tags.artist, tags.album},
      {m.m4a, tags.title, tags.artist, tags.album},
  };
  for (const auto& c : cases) {
    const auto t = inspect(c.path);
    EXPECT_EQ(t->Path, c.path);
    EXPECT_TRUE(t->MetaReady) << c.path;
    EXPECT_EQ(t->Title, c.title) << c.path;
    EXPECT_EQ(t->Artist, c.artist) << c.path;
    EXPECT_EQ(t->Album, c.album) << c.path;
    // Encoder delay and padding move the compressed formats by a frame or two.
    EXPECT_NEAR(t->Duration, m.durationMS, 150) << c.path;
    // The shared folder also holds embedded-art.jpg, so this shows too that an image with an
    // unrelated name is not taken as the cover.
    EXPECT_EQ(t->Cover, "") << c.path;
  }
}

TEST_F(InspectTest, VideoLength) {
  const auto t = inspect(media().video);
  EXPECT_TRUE(t->MetaReady);
  EXPECT_NEAR(t->Duration, media().videoMS, 100);
}

TEST_F(InspectTest, OggDurationAgreesWithTheFile) {
  const auto t = inspect(media().ogg);
  // The length is worked out a second way, from the file alone. It must lie within 5 ms of the
  // generated length, and the engine's answer within 50 ms of it.
  const int64_t fromFile = oggDurationMS(media().ogg);
  EXPECT_NEAR(fromFile, media().durationMS, 5);
  EXPECT_NEAR(t->Duration, fromFile, 50);
}

TEST_F(InspectTest, BlankTitleKeepsTheFileName) {
  TempDir tmp;
  struct Case {
    std::string file;
    velton::testing::AudioTags tags;
    std::string title;
    std::string artist;
  };
  // A blank title gives the name without its extension, so blank.mp3 becomes "blank", whereas the
  // untagged file in TagsAndDurationPerFormat keeps "tone.wav" in full.
  const Case cases[] = {
      {"blank.mp3", {"   ", "", ""}, "blank", ""},
      {"tabs.flac", {"\t \t", "Someone", ""}, "tabs", "Someone"},
      // Blank in any script: ideographic, no-break and other Unicode spaces.
      {"ideographic.mp3", {"\u3000\u3000", "", ""}, "ideographic", ""},
      {"no-break.flac", {"\u00A0\u2003\u202F", "", ""}, "no-break", ""},
      // A title that is not blank is stored exactly as the tag has it.
      {"spaced.ogg", {"  Spaced Out  ", "  Padded  ", ""}, "  Spaced Out  ", "  Padded  "},
  };
  for (const auto& c : cases) {
    const std::string path = tmp / c.file;
    velton::testing::ToneOptions options;
    options.seconds = 1;
    options.tags = c.tags;
    ASSERT_EQ(velton::testing::MakeTone(path, options), "");
    const auto t = inspect(path);
    EXPECT_TRUE(t->MetaReady) << c.file;
    EXPECT_EQ(t->Title, c.title) << c.file;
    EXPECT_EQ(t->Artist, c.artist) << c.file;
    EXPECT_EQ(t->Album, "") << c.file;
  }
}

TEST_F(InspectTest, EmbeddedCoverIsALocalFile) {
  const auto t = inspect(media().coverMp3);
  EXPECT_EQ(t->Album, velton::testing::CoverAlbum());
  ASSERT_FALSE(t->Cover.empty());
  EXPECT_TRUE(t->Cover.starts_with(cache->path + "/vlc/art/")) << t->Cover;
  // The bytes can be compared directly because MakeTone embeds the picture with a stream copy
  // instead of encoding it again.
  EXPECT_EQ(velton::testing::ReadFile(t->Cover), velton::testing::ReadFile(media().coverImage));
}

TEST_F(InspectTest, CoverBesideTheTrack) {
  TempDir images;
  const std::string jpeg = images / "small.jpg";
  ASSERT_EQ(velton::testing::MakeImage(jpeg), "");
  // The limit excludes itself: a file of 33554432 bytes is passed over and one of 33554431 is
  // accepted. The sized files hold no image, so these cases turn on size alone.
  constexpr int64_t kLimit = 32 * 1024 * 1024;
  struct File {
    std::string name;
    int64_t size = 0;  // 0: a real image; otherwise an empty sparse file of this size
  };
  struct Case {
    const char* what;
    std::vector<File> files;
    std::string want;  // empty: no cover
  };
  const Case cases[] = {
      {"none", {}, ""},
      {"cover.jpg", {{"cover.jpg"}}, "cover.jpg"},
      {"first name in order", {{"front.png"}, {"cover.png"}}, "cover.png"},
      {"folder.png", {{"folder.png"}}, "folder.png"},
      {"upper-case Cover.jpg", {{"Cover.jpg"}}, "Cover.jpg"},
      {"32 MiB is too large", {{"cover.jpg", kLimit}, {"folder.jpg"}}, "folder.jpg"},
      {"32 MiB alone", {{"cover.jpg", kLimit}}, ""},
      {"just under 32 MiB", {{"cover.jpg", kLimit - 1}, {"folder.jpg"}}, "cover.jpg"},
      {"other names are not covers", {{"art.jpg"}, {"cover.jpeg"}, {"cover.gif.txt"}}, ""},
      // The engine's own finder knows more names, and its answer comes first.
      {"engine's name", {{"thumb.jpg"}}, "thumb.jpg"},
  };
  for (const auto& c : cases) {
    // Every case gets a new folder, since an image left by an earlier case would be found beside
    // the next track.
    TempDir dir;
    const std::string track = dir / "a.wav";
    fs::copy_file(media().wav, track);
    for (const auto& f : c.files) {
      if (f.size == 0) {
        fs::copy_file(jpeg, dir / f.name);
      } else {
        std::ofstream(dir / f.name).close();
        // Growing the empty file sets its size without writing 32 MiB of data.
        fs::resize_file(dir / f.name, static_cast<uintmax_t>(f.size));
      }
    }
    const auto t = inspect(track);
    EXPECT_TRUE(t->MetaReady) << c.what;
    EXPECT_EQ(t->Cover, c.want.empty() ? "" : dir / c.want) << c.what;
  }
}

TEST_F(InspectTest, DamagedAndForeignFiles) {
  TempDir tmp;
  const std::string empty = tmp / "empty.flac";
  std::ofstream(empty).close();
  fs::create_directories(tmp / "folder.mp3");
  struct Case {
    std::string path;
    std::string title;
    bool lengthKnown;
  };
  const auto& m = media();
  // The truncated file is the first third of an MP3 whose tag stands at the front, so its title
  // survives. The others have no readable tag and fall back to the whole file name.
  const Case cases[] = {
      {m.truncated, velton::testing::FixtureTags().title, true},
      {m.noise, "noise.mp3", false},
      {m.text, "not-audio.ogg", false},
      {empty, "empty.flac", false},
      {tmp / "missing.mp3", "missing.mp3", false},
      {tmp / "folder.mp3", "folder.mp3", false},
  };
  for (const auto& c : cases) {
    const auto t = inspect(c.path);
    EXPECT_EQ(t->Path, c.path);
    EXPECT_TRUE(t->MetaReady) << c.path;
    EXPECT_EQ(t->Title, c.title) << c.path;
    EXPECT_EQ(t->Cover, "") << c.path;
    if (c.lengthKnown) {
      EXPECT_GT(t->Duration, 0) << c.path;
      EXPECT_LT(t->Duration, m.durationMS) << c.path;
    } else {
      EXPECT_EQ(t->Duration, 0) << c.path;
    }
  }
}

TEST_F(InspectTest, CancelledBeforehand) {
  const Context ctx = NewContext();
  ctx.Cancel();
  for (const auto& path : {media().mp3, media().coverMp3, media().noise}) {
    const auto t = vlc->Inspect(ctx, path);
    // The expected result is a track as NewTrack makes it from the path, so the test follows any
    // change to those defaults.
    const auto fresh = NewTrack(path);
    EXPECT_EQ(t->Path, fresh->Path);
    EXPECT_EQ(t->Title, fresh->Title) << path;
    EXPECT_EQ(t->Artist, "");
    EXPECT_EQ(t->Album, "");
    EXPECT_EQ(t->Cover, "");
    EXPECT_EQ(t->Duration, 0);
    EXPECT_FALSE(t->MetaReady);
  }
}

// A pipe with a writer that never writes keeps the engine reading until its
// own time-out: the reading is then made with what little the engine has.
class StalledPipe {
 public:
  explicit StalledPipe(const std::string& path) : path_(path) {
    ::mkfifo(path.c_str(), 0600);
    // On Linux, opening a pipe for both reading and writing succeeds without waiting for a peer.
    // Holding this descriptor means a reader can open the pipe at once but never sees end of file.
    fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
  }
  ~StalledPipe() {
    if (fd_ >= 0) ::close(fd_);
  }
  // open does not create files, so on a fresh path a failed mkfifo also ends up here as false.
  bool ok() const { return fd_ >= 0; }

 private:
  std::string path_;
  int fd_ = -1;
};

TEST_F(InspectTest, EngineTimeOutIsNotAnError) {
  TempDir tmp;
  StalledPipe pipe(tmp / "stalled.mp3");
  ASSERT_TRUE(pipe.ok());
  const auto t = inspect(tmp / "stalled.mp3");
  // Running out of time still counts as a finished reading, unlike cancellation, which leaves
  // MetaReady false.
  EXPECT_TRUE(t->MetaReady);
  EXPECT_EQ(t->Duration, 0);
}

TEST_F(InspectTest, CancelledWhileTheEngineReads) {
  TempDir tmp;
  StalledPipe pipe(tmp / "stalled.mp3");
  ASSERT_TRUE(pipe.ok());
  const Context ctx = NewContext();
  // The delay lets Inspect get under way before the cancel arrives. The thread borrows ctx by
  // reference and so must be joined before the test returns.
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ctx.Cancel();
  });
  const auto t = vlc->Inspect(ctx, tmp / "stalled.mp3");
  canceller.join();
  EXPECT_FALSE(t->MetaReady);
  EXPECT_EQ(t->Title, "stalled");
  EXPECT_EQ(t->Duration, 0);
}

TEST_F(InspectTest, ConcurrentReadersShareTheEngine) {
  const auto& m = media();
  const std::string paths[] = {m.mp3, m.ogg, m.flac, m.m4a, m.coverMp3, m.wav};
  // The vector has its full size before the threads start, so each worker writes its own element,
  // nothing is reallocated and no lock is needed.
  std::vector<TrackRef> results(std::size(paths));
  std::vector<std::thread> workers;
  for (size_t i = 0; i < std::size(paths); ++i) {
    // The index is captured by value because the loop goes on changing it, while the other
    // captures outlive the join below.
    workers.emplace_back([&, i] { results[i] = inspect(paths[i]); });
  }
  for (auto& w : workers)
    w.join();
  for (size_t i = 0; i < std::size(paths); ++i) {
    EXPECT_TRUE(results[i]->MetaReady) << paths[i];
    EXPECT_NEAR(results[i]->Duration, m.durationMS, 150) << paths[i];
  }
  // Index 4 is coverMp3 in the list above; keep the two in step when changing the paths.
  EXPECT_FALSE(results[4]->Cover.empty());
}

}  // namespace
}  // namespace velton

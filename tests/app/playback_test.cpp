// Opening files and playing them, with the headless windows and the real
// engine: requests that wait for the engine, the windows each kind lands in,
// snapshots, and what follows the end of a track.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/forwarding.h"
#include "app/texts.h"
#include "base/strings.h"
#include "engine/media_fixtures.h"
#include "player_fixture.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using velton::testing::ReadFile;
using velton::testing::SharedMediaFiles;
using velton::testing::WriteFile;

const std::string kPlayingStatus = "再生中 · Space で一時停止";

struct PlaybackTest : PlayerFixture {
  // Copies of one short WAV under the given names in a fresh folder.
  std::vector<std::string> copies(const std::string& folder,
                                  const std::vector<std::string>& names) {
    const auto& media = SharedMediaFiles();
    const std::string dir = this->dir / folder;
    fs::create_directories(dir);
    std::vector<std::string> out;
    for (const auto& n : names) {
      out.push_back(dir + "/" + n);
      fs::copy_file(media.wav, out.back(), fs::copy_options::overwrite_existing);
    }
    return out;
  }

  std::vector<std::string> numbered(const std::string& folder, int n, const char* ext = "wav") {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i)
      names.push_back(Sprintf("track %02d.%s", i, ext));
    return copies(folder, names);
  }

  bool startReady(const std::vector<std::string>& args = {}) {
    return start(args) && runUntil([&] { return app().Ready; });
  }

  Window& music() { return *app().MusicWindow; }

  bool playing(Window& w) {
    return runUntil([&] { return w.State == 3; });
  }

  std::string log() { return ReadFile(dataDir() + "/velton.log"); }

  // A report the window's player could send now for its current track.
  static struct Snapshot report(const Window& w, int state) {
    struct Snapshot s;
    s.SampledAt = std::chrono::steady_clock::now();
    s.SeekSerial = w.VisualSeekSerial;
    s.Generation = w.Generation;
    s.State = state;
    return s;
  }
};

TEST_F(PlaybackTest, RequestsWaitForTheEngineThenPlayAsAMusicSession) {
  REQUIRE_MEDIA(SharedMediaFiles());
  const auto files = numbered("album", 20);
  ASSERT_TRUE(start({dir / "album"}));
  ASSERT_EQ(app().Pending.size(), 1u);
  EXPECT_FALSE(app().Ready);
  ASSERT_TRUE(runUntil([&] { return app().Ready && app().Pending.empty(); }));
  EXPECT_EQ(app().BootStatus, "");

  Window& w = music();
  ASSERT_TRUE(playing(w)) << w.Status;
  ASSERT_TRUE(w.MusicSession);
  EXPECT_EQ(w.MusicSession->Tracks.size(), 20u);
  EXPECT_EQ(w.MusicSession->Current, 0);
  EXPECT_EQ(w.MusicSession->Tracks[0]->Path, files[0]);
  EXPECT_TRUE(w.Queue.Tracks.empty());  // auto-add is off by default
  EXPECT_EQ(w.Queue.Current, -1);
  EXPECT_EQ(w.Status, kPlayingStatus);
  EXPECT_GT(w.Length, 0);
  EXPECT_TRUE(headless::Find(w.Hwnd)->Presented > 0);

  // The end of the track starts the next one of the session.
  const int gen = w.Generation;
  Snapshot(app(), w, report(w, 6));
  EXPECT_EQ(w.MusicSession->Current, 1);
  EXPECT_EQ(w.Generation, gen + 1);
  EXPECT_EQ(w.Status, texts::kLoading);
  ASSERT_TRUE(playing(w));
  // The metadata worker has read the tracks the window shows.
  EXPECT_TRUE(runUntil([&] { return w.MusicSession->Tracks[1]->MetaReady; }));
}

TEST_F(PlaybackTest, AutoAddPutsEachSessionTrackIntoTheQueueAsItStarts) {
  REQUIRE_MEDIA(SharedMediaFiles());
  const auto files = numbered("album", 20);
  WriteFile(dataDir() + "/settings.json", R"({"auto_add_played_music": true})");
  ASSERT_TRUE(startReady());
  OpenPaths(app(), files, 0, true);
  Window& w = music();
  ASSERT_TRUE(runUntil([&] { return w.MusicSession.has_value(); }));
  ASSERT_EQ(w.Queue.Tracks.size(), 1u);
  EXPECT_EQ(w.Queue.Current, 0);
  // One record in both lists.
  EXPECT_EQ(w.Queue.Tracks[0], w.MusicSession->Tracks[0]);

  Snapshot(app(), w, report(w, 6));
  ASSERT_EQ(w.Queue.Tracks.size(), 2u);
  EXPECT_EQ(w.Queue.Current, 1);
  EXPECT_EQ(w.Queue.Tracks[1]->Path, files[1]);
  EXPECT_EQ(w.Queue.Tracks[1], w.MusicSession->Tracks[1]);
}

TEST_F(PlaybackTest, MusicAddedWithoutPlayNewJoinsTheQueueAndTheTrackKeepsPlaying) {
  REQUIRE_MEDIA(SharedMediaFiles());
  const auto first = numbered("first", 2);
  const auto more = numbered("more", 3);
  ASSERT_TRUE(startReady());
  Window& w = music();
  OpenPaths(app(), first, w.Hwnd, false);
  ASSERT_TRUE(playing(w));  // an idle window plays what is added
  const int gen = w.Generation;

  OpenPaths(app(), more, w.Hwnd, false);
  EXPECT_EQ(w.Status, texts::kReadingFiles);
  ASSERT_TRUE(runUntil([&] { return w.Queue.Tracks.size() == 5; }));
  EXPECT_EQ(w.Status, "3 ファイルを追加しました · リストは終了時に消去");
  EXPECT_EQ(w.Generation, gen);
  EXPECT_EQ(w.Queue.Current, 0);
}

TEST_F(PlaybackTest, VideosDroppedOnTheIdleMusicWindowOpenTheVideoWindowAndCloseTheMusicWindow) {
  const auto& media = SharedMediaFiles();
  REQUIRE_MEDIA(media);
  ASSERT_TRUE(startReady());
  const WindowHandle musicHandle = music().Hwnd;
  // Away from the shared subtitles: with no video output the engine's
  // subtitle decoder would hold up the player's stop for seconds.
  fs::create_directories(dir / "v");
  fs::copy_file(media.video, dir / "v/clip.mp4");
  Event drop = MakeEvent(EventType::DropFiles);
  drop.paths = {dir / "v/clip.mp4"};
  headless::Post(musicHandle, drop);
  ASSERT_TRUE(runUntil([&] { return app().VideoWindow && app().VideoWindow->State == 3; }));
  Window& v = *app().VideoWindow;
  EXPECT_EQ(v.Queue.Current, 0);
  EXPECT_GT(headless::Find(v.Hwnd)->Presented, 0);
  // The video host shows once something plays, inside the window's margins.
  const auto* host = headless::Find(v.VideoHost);
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(host->Visible);
  EXPECT_EQ(host->Spec.X, 10);
  EXPECT_EQ(host->Spec.Y, 59);
  EXPECT_EQ(host->Spec.Width, headless::Find(v.Hwnd)->Spec.Width - 20);
  EXPECT_TRUE(runUntil([&] { return app().MusicWindow == nullptr; }));
  EXPECT_EQ(headless::LiveWindows(), std::vector<WindowHandle>{v.Hwnd});
}

// A mixed request that plays its video still keeps its music: queued in the
// music window, which says so, and not started there.
TEST_F(PlaybackTest, MusicOfAMixedRequestThatPlaysVideoIsQueuedNotStarted) {
  const auto& media = SharedMediaFiles();
  REQUIRE_MEDIA(media);
  ASSERT_TRUE(startReady());
  const auto songs = copies("mixed", {"b song.wav", "c song.wav"});
  // Away from the shared subtitles, as the engine would hold up the stop.
  fs::copy_file(media.video, dir / "mixed/a clip.mp4");
  // The video sorts first and so is the chosen kind.
  OpenPaths(app(), {dir / "mixed"}, 0, true);
  ASSERT_TRUE(runUntil([&] { return app().VideoWindow && app().VideoWindow->State == 3; }));
  Window& m = music();
  ASSERT_EQ(m.Queue.Tracks.size(), 2u);
  EXPECT_EQ(m.Queue.Tracks[0]->Path, songs[0]);
  EXPECT_EQ(m.Queue.Tracks[1]->Path, songs[1]);
  EXPECT_EQ(m.Queue.Current, -1);
  EXPECT_FALSE(m.MusicSession);
  EXPECT_EQ(m.Generation, 0);
  EXPECT_EQ(m.Status, "2 ファイルを追加しました · リストは終了時に消去");
  EXPECT_EQ(app().VideoWindow->Status, kPlayingStatus);
}

// An empty result says what happened; the sub-folder advice only when there
// were sub-folders left unread.
TEST_F(PlaybackTest, AnOpenThatFindsNothingPlayableSaysWhatHappened) {
  ASSERT_TRUE(startReady());
  fs::create_directories(dir / "docs/deeper");
  WriteFile(dir / "docs/readme.txt", "x");
  WriteFile(dir / "docs/deeper/song.mp3", "x");
  fs::create_directories(dir / "text/deeper");
  WriteFile(dir / "text/a.txt", "x");
  WriteFile(dir / "text/deeper/b.txt", "x");
  fs::create_directories(dir / "links");
  fs::create_symlink(dir / "docs/deeper/song.mp3", dir / "links/song.mp3");
  fs::create_symlink(".", dir / "links/loop");
  struct Case {
    std::string path;
    bool sub;
    std::string text;
  } cases[] = {
      {dir / "docs", false, texts::kNothingPlayable}, {dir / "text", true, texts::kNoPlayableFiles},
      {dir / "links", true, texts::kOnlyLinks},       {dir / "links", false, texts::kOnlyLinks},
      {dir / "gone", true, texts::kNotFound},
  };
  size_t shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    app().Prefs.Recursive = c.sub;
    OpenPaths(app(), {c.path}, music().Hwnd, false);
    ASSERT_TRUE(runUntil([&] { return headless::Messages().size() > shown; }));
    shown = headless::Messages().size();
    const auto m = headless::Messages().back();
    EXPECT_EQ(m.Text, c.text);
    EXPECT_EQ(m.Icon, platform::MessageIcon::Information);
    EXPECT_EQ(m.Owner, music().Hwnd);
  }
  // What could not be read is mentioned beside the main reason.
  OpenPaths(app(), {dir / "gone", dir / "text"}, music().Hwnd, false);
  ASSERT_TRUE(runUntil([&] { return headless::Messages().size() > shown; }));
  EXPECT_EQ(headless::Messages().back().Text,
            std::string(texts::kNoPlayableFiles) + texts::kSomeNotRead);
  EXPECT_TRUE(music().Queue.Tracks.empty());
}

TEST_F(PlaybackTest, AnOpenCutAtTheLimitIsLogged) {
  ASSERT_TRUE(startReady());
  fs::create_directories(dir / "big");
  for (int i = 0; i <= 10000; ++i)
    WriteFile(dir / Sprintf("big/f%05d.mp3", i), "");
  Window& w = music();
  OpenPaths(app(), {dir / "big"}, w.Hwnd, false);
  ASSERT_TRUE(runUntil([&] { return w.Queue.Tracks.size() == 10000; }));
  EXPECT_NE(log().find("open: stopped at 10000 files"), std::string::npos) << log();
}

TEST_F(PlaybackTest, AFileThatFailsShowsTheEngineTextAndTheNextTrackStillPlays) {
  const auto& media = SharedMediaFiles();
  REQUIRE_MEDIA(media);
  ASSERT_TRUE(startReady());
  const auto good = copies("list", {"b good.wav"});
  const std::string bad = dir / "list/a broken.mp3";
  fs::copy_file(media.noise, bad);
  Window& w = music();
  OpenPaths(app(), {dir / "list"}, w.Hwnd, false);
  ASSERT_TRUE(runUntil([&] { return w.State == 7; })) << w.Status;
  EXPECT_NE(w.Status, texts::kLoading);
  EXPECT_FALSE(w.Status.empty());
  EXPECT_NE(log().find("playback: " + w.Status), std::string::npos) << log();

  Play(app(), &w, 1);
  ASSERT_TRUE(playing(w)) << w.Status;
  EXPECT_EQ(w.Status, kPlayingStatus);
}

TEST_F(PlaybackTest, TheEndOfTheLastTrackFollowsTheRepeatMode) {
  REQUIRE_MEDIA(SharedMediaFiles());
  const auto files = numbered("list", 3);
  ASSERT_TRUE(startReady());
  Window& w = music();
  w.Queue.Add(files);
  struct Case {
    int repeat;
    bool session;
    int next;  // -1: stays ended
  } cases[] = {
      {kRepeatOff, false, -1}, {kRepeatAll, false, 0}, {kRepeatOne, false, 2},
      {kRepeatOff, true, -1},  {kRepeatAll, true, 0},  {kRepeatOne, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "repeat " << c.repeat << " session " << c.session);
    w.Queue.Repeat = c.repeat;
    if (c.session) {
      PlayMusicSession(app(), &w, files);
      PlayMusicSessionAt(app(), &w, 2);
    } else {
      Play(app(), &w, 2);
    }
    const int gen = w.Generation;
    // Two ended reports for one track act once.
    const struct Snapshot ended = report(w, 6);
    Snapshot(app(), w, ended);
    Snapshot(app(), w, ended);
    if (c.next < 0) {
      EXPECT_EQ(w.Generation, gen);
      EXPECT_EQ(w.State, 6);
      EXPECT_EQ(w.Time, 0);
      EXPECT_EQ(w.Status, texts::kEnded);
    } else {
      EXPECT_EQ(w.Generation, gen + 1);
      EXPECT_EQ(c.session ? w.MusicSession->Current : w.Queue.Current, c.next);
      EXPECT_EQ(w.Status, texts::kLoading);
    }
  }
}

TEST_F(PlaybackTest, StaleSnapshotsAreDropped) {
  REQUIRE_MEDIA(SharedMediaFiles());
  const auto files = numbered("list", 1);
  ASSERT_TRUE(startReady());
  Window& w = music();
  w.Queue.Add(files);
  Play(app(), &w, 0);
  ASSERT_TRUE(playing(w));
  headless::RunUntilIdle(50ms);
  struct Case {
    const char* name;
    int generation;  // relative to the window's
    int serial;
    int sampled;  // ms relative to the last accepted sampling time
    bool taken;
  } cases[] = {
      {"current", 0, 0, 1, true},
      {"older track", -1, 0, 1, false},
      {"before a seek", 0, -1, 1, false},
      {"sampled earlier", 0, 0, -1, false},
  };
  ++w.VisualSeekSerial;  // a seek happened; reports carry its serial from now on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    struct Snapshot s = report(w, 4);
    s.Generation = w.Generation + c.generation;
    s.SeekSerial = w.VisualSeekSerial + c.serial;
    s.SampledAt = w.VisualSyncTime + std::chrono::milliseconds(c.sampled);
    s.Time = 1234;
    const int before = w.State;
    w.State = 3;
    Snapshot(app(), w, s);
    EXPECT_EQ(w.State == 4, c.taken);
    w.State = before;
  }
}

TEST_F(PlaybackTest, ClosingAWindowWhoseTrackIsLoadingNeitherHangsNorCrashes) {
  REQUIRE_MEDIA(SharedMediaFiles());
  const auto files = numbered("list", 2);
  ASSERT_TRUE(startReady());
  Window& w = music();
  const WindowHandle h = w.Hwnd;
  OpenPaths(app(), files, h, true);
  ASSERT_TRUE(runUntil([&] { return w.Generation > 0; }));
  RequestClose(app(), w);
  // Hidden at once, destroyed once the player has let go; the reports still
  // on their way find no window.
  EXPECT_FALSE(headless::Find(h)->Visible);
  ASSERT_TRUE(runUntil([] { return headless::QuitRequested(); }));
  EXPECT_TRUE(app().Windows.empty());
  EXPECT_EQ(finish(), 0);
}

TEST_F(PlaybackTest, MetadataFillsTheSharedRecordAndTheCurrentTrackGetsItsCover) {
  const auto& media = SharedMediaFiles();
  REQUIRE_MEDIA(media);
  // The engine keeps the art it extracts in its cache folder.
  const std::string cache = dir / "cache";
  ASSERT_EQ(::setenv("XDG_CACHE_HOME", cache.c_str(), 1), 0);
  ASSERT_TRUE(startReady());
  Window& w = music();
  OpenPaths(app(), {media.coverMp3}, w.Hwnd, true);
  ASSERT_TRUE(runUntil([&] { return w.MusicSession && w.MusicSession->Tracks[0]->MetaReady; }));
  const TrackRef t = w.MusicSession->Tracks[0];
  EXPECT_EQ(t->Title, testing::FixtureTags().title);
  EXPECT_EQ(t->Album, testing::CoverAlbum());
  ASSERT_FALSE(t->Cover.empty());
  EXPECT_EQ(w.ArtPath, t->Cover);
  ASSERT_NE(w.Art, nullptr);
  EXPECT_EQ(platform::BitmapSize(*w.Art).Width, 64);
  ::unsetenv("XDG_CACHE_HOME");
}

TEST_F(PlaybackTest, MetadataIsAskedForTheVisibleRowsOnce) {
  ASSERT_TRUE(startReady());
  Window& w = music();
  std::vector<std::string> paths;
  for (int i = 0; i < 40; ++i)
    paths.push_back(Sprintf("/nowhere/%02d.mp3", i));
  w.Queue.Add(paths);
  w.Scroll = 30;
  w.VisibleRows = 0;  // before the first paint: at least seven rows
  RequestMeta(app(), w);
  std::vector<int> asked;
  for (int i = 0; i < 40; ++i) {
    if (w.Queue.Tracks[static_cast<size_t>(i)]->MetaRequested) asked.push_back(i);
  }
  EXPECT_EQ(asked, (std::vector<int>{30, 31, 32, 33, 34, 35, 36}));
  w.Scroll = 35;
  w.VisibleRows = 10;  // bounded by the list
  RequestMeta(app(), w);
  EXPECT_TRUE(w.Queue.Tracks[39]->MetaRequested);
  // Files that cannot be read still end with a record the window can show.
  EXPECT_TRUE(runUntil([&] { return w.Queue.Tracks[39]->MetaReady; }));
}

TEST_F(PlaybackTest, WithoutAnEngineRequestsWaitAndTheUserLearnsWhatToInstall) {
  withoutEngine();
  ASSERT_TRUE(start());
  headless::RunPending();  // the start: preparation is tried and fails
  const WindowHandle h = music().Hwnd;
  for (int drop = 1; drop <= 2; ++drop) {
    Event e = MakeEvent(EventType::DropFiles);
    e.paths = {"/music/a.mp3"};
    headless::Post(h, e);
    headless::RunPending();
    EXPECT_EQ(app().Pending.size(), static_cast<size_t>(drop));
  }
  EXPECT_EQ(app().Pending[0].Origin, h);
  EXPECT_FALSE(app().Pending[0].PlayNew);
  EXPECT_FALSE(app().Ready);
  EXPECT_FALSE(app().Booting);
  EXPECT_EQ(app().BootStatus, texts::kPrepareFailed);
  // Each attempt explains it again: once at the start, once per drop.
  const auto messages = headless::Messages();
  ASSERT_EQ(messages.size(), 3u);
  for (const auto& m : messages) {
    EXPECT_EQ(m.Text, texts::kEngineMissing);
    EXPECT_EQ(m.Icon, platform::MessageIcon::Error);
    EXPECT_EQ(m.Owner, h);
  }
  EXPECT_NE(messages[0].Text.find("libvlc5"), std::string::npos);
  EXPECT_NE(log().find("runtime setup: "), std::string::npos);
}

// Remote opens and second starts that arrive while the box is up (the
// desktop's nested loop serves them) join it: one box, every request kept.
// A remote open is answered before anything is opened.
TEST_F(PlaybackTest, WithoutAnEngineRequestsArrivingDuringItsBoxJoinTheOneBox) {
  withoutEngine();
  ASSERT_TRUE(start());
  headless::RunPending();
  ASSERT_EQ(headless::Messages().size(), 1u);
  testing::WriteFile(dir / "a.mp3", "");
  platform::RemoteCommand open;
  open.Kind = platform::RemoteKind::OpenPath;
  open.Text = dir / "a.mp3";

  EXPECT_FALSE(headless::SendRemote(open));
  EXPECT_EQ(headless::Messages().size(), 1u) << "a box came up before the call was answered";
  headless::WhileMessageShown([&] {
    for (int i = 0; i < 5; ++i) {
      EXPECT_FALSE(headless::SendRemote(open));
      ReceiveForwarded(app(), {"/music/b.mp3"});
      headless::RunPending();
    }
  });
  headless::RunPending();
  EXPECT_EQ(headless::Messages().size(), 2u);
  EXPECT_EQ(app().Pending.size(), 11u);
  EXPECT_FALSE(app().BootAsking);

  // Once it is answered, the next request explains it again.
  ReceiveForwarded(app(), {"/music/c.mp3"});
  EXPECT_EQ(headless::Messages().size(), 3u);
}

}  // namespace
}  // namespace velton

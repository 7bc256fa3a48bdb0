// The desktop's remote control seen from the application, on the headless
// platform with the real engine: the state it publishes for the window that
// speaks, and requests that go through the window's own operations or are
// refused without a change.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/media_remote.h"
#include "base/strings.h"
#include "engine/media_fixtures.h"
#include "player_fixture.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using platform::RemoteCommand;
using platform::RemoteKind;
using platform::RemoteLoop;
using platform::RemoteStatus;
using velton::testing::ReadFile;
using velton::testing::SharedMediaFiles;

// Builds a request with just its kind set; the tests fill in the one or two fields which that kind
// reads.
RemoteCommand cmd(RemoteKind kind) {
  RemoteCommand c;
  c.Kind = kind;
  return c;
}

struct MediaRemoteTest : PlayerFixture {
  // Plays two tagged copies of the shared MP3 from the queue.
  Window& playTwo() {
    const auto& media = SharedMediaFiles();
    fs::create_directories(dir / "album");
    files = {dir / "album/01.mp3", dir / "album/02.mp3"};
    for (const auto& f : files)
      fs::copy_file(media.mp3, f);
    // The && keeps the test from waiting for an engine when the start itself failed.
    EXPECT_TRUE(start() && runUntil([&] { return app().Ready; }));
    Window& w = *app().MusicWindow;
    OpenPaths(app(), files, w.Hwnd, false);
    // Waits for more than playback (state 3): seeking and the tags become available on their own
    // schedule, and the tests rely on both.
    EXPECT_TRUE(runUntil([&] { return w.State == 3 && w.Seekable && CurrentTrack(w)->MetaReady; }));
    return w;
  }

  platform::RemoteState published() { return headless::PublishedRemote(); }

  // In queue order: files[0] plays first and files[1] is what Next must reach.
  std::vector<std::string> files;
};

TEST_F(MediaRemoteTest, ThePlayingMusicWindowIsPublished) {
  REQUIRE_MEDIA(SharedMediaFiles());
  Window& w = playTwo();
  ASSERT_TRUE(headless::RemoteRunning());
  // The tags are published separately from the window's own state, so the title is awaited before
  // the snapshot is taken.
  ASSERT_TRUE(runUntil([&] { return published().Title == testing::FixtureTags().title; }));
  const platform::RemoteState s = published();
  EXPECT_EQ(s.Status, RemoteStatus::Playing);
  EXPECT_EQ(s.TrackID, RemoteTrackID(w));
  // The id contains the window's generation, which goes up with each track opened, so an id from
  // an earlier track no longer matches.
  EXPECT_EQ(s.TrackID, "/org/velton/Player/Track/music_" + std::to_string(w.Generation));
  EXPECT_EQ(s.Artist, testing::FixtureTags().artist);
  EXPECT_EQ(s.Album, testing::FixtureTags().album);
  EXPECT_EQ(s.Path, files[0]);
  // The window counts in milliseconds and the remote in microseconds: 3000 becomes 3000000.
  EXPECT_EQ(s.Length, w.Length * 1000);
  EXPECT_GT(s.Length, 0);
  // The window's volume runs in percent and the remote's as a fraction, so 50 is published as 0.5.
  EXPECT_DOUBLE_EQ(s.Volume, w.Volume / 100.0);
  EXPECT_TRUE(s.CanGoNext && s.CanGoPrevious && s.CanPause && s.CanSeek && s.CanPlay);
}

TEST_F(MediaRemoteTest, RequestsActThroughTheWindowsOperations) {
  REQUIRE_MEDIA(SharedMediaFiles());
  Window& w = playTwo();

  // SendRemote returns an error that is false when the request was accepted. Acceptance doesn't
  // mean the engine has followed yet, hence the wait for state 4, paused.
  ASSERT_FALSE(headless::SendRemote(cmd(RemoteKind::PlayPause)));
  ASSERT_TRUE(runUntil([&] { return w.State == 4; }));
  EXPECT_EQ(published().Status, RemoteStatus::Paused);
  ASSERT_FALSE(headless::SendRemote(cmd(RemoteKind::Play)));
  ASSERT_TRUE(runUntil([&] { return w.State == 3; }));

  const int gen = w.Generation;
  ASSERT_FALSE(headless::SendRemote(cmd(RemoteKind::Next)));
  // The switch to the next track happens within the call, so generation, path and published state
  // are checked without waiting.
  EXPECT_EQ(w.Generation, gen + 1);
  EXPECT_EQ(CurrentTrack(w)->Path, files[1]);
  EXPECT_EQ(published().Path, files[1]);
  // The new track must be seekable before the position request further down can be accepted.
  ASSERT_TRUE(runUntil([&] { return w.State == 3 && w.Seekable; }));

  RemoteCommand volume = cmd(RemoteKind::SetVolume);
  volume.Number = 0.5;
  ASSERT_FALSE(headless::SendRemote(volume));
  EXPECT_EQ(w.Volume, 50);
  EXPECT_DOUBLE_EQ(published().Volume, 0.5);

  RemoteCommand shuffle = cmd(RemoteKind::SetShuffle);
  shuffle.Flag = true;
  ASSERT_FALSE(headless::SendRemote(shuffle));
  EXPECT_TRUE(w.Queue.Shuffle);
  // None comes last on purpose: it leaves the window's repeat switched off, which is checked after
  // the loop.
  for (RemoteLoop loop : {RemoteLoop::Playlist, RemoteLoop::Track, RemoteLoop::None}) {
    RemoteCommand c = cmd(RemoteKind::SetLoop);
    c.Loop = loop;
    ASSERT_FALSE(headless::SendRemote(c));
    EXPECT_EQ(published().Loop, loop);
  }
  EXPECT_EQ(w.Queue.Repeat, kRepeatOff);

  RemoteCommand rate = cmd(RemoteKind::SetRate);
  rate.Number = 1.5;
  ASSERT_FALSE(headless::SendRemote(rate));
  EXPECT_DOUBLE_EQ(w.Rate, 1.5);

  RemoteCommand to = cmd(RemoteKind::SetPosition);
  // The id is read here, after Next, because a position request is refused unless it names the
  // current track.
  to.TrackID = RemoteTrackID(w);
  // Two seconds, in microseconds.
  to.Offset = 2'000'000;
  const uint64_t serial = w.VisualSeekSerial;
  ASSERT_FALSE(headless::SendRemote(to));
  // A new serial shows that the window took the seek, without waiting for the engine to arrive
  // there. The same serial is published, so the remote side can notice the jump.
  EXPECT_NE(w.VisualSeekSerial, serial);
  EXPECT_EQ(published().SeekSerial, w.VisualSeekSerial);

  // The settings file keeps the volume set from outside.
  FlushPrefs(app());
  EXPECT_NE(ReadFile(dataDir() + "/settings.json").find("\"music_volume\": 50"), std::string::npos)
      << ReadFile(dataDir() + "/settings.json");
}

TEST_F(MediaRemoteTest, ThePlayingVideoWindowSpeaksForThePlayer) {
  const auto& media = SharedMediaFiles();
  REQUIRE_MEDIA(media);
  Window& w = playTwo();
  OpenPaths(app(), {media.video}, 0, true);
  // The window pointer is tested before its state because the video window doesn't exist until the
  // file is opened.
  ASSERT_TRUE(runUntil([&] { return app().VideoWindow && app().VideoWindow->State == 3; }, 20s));
  Window& video = *app().VideoWindow;
  // While the video plays, it is the window that the remote describes and steers, although the
  // music window still exists.
  EXPECT_EQ(RemoteWindow(app()), &video);
  EXPECT_EQ(published().TrackID,
            "/org/velton/Player/Track/video_" + std::to_string(video.Generation));
  EXPECT_EQ(published().Path, media.video);
  // Paused, it gives the word back to the music window.
  ASSERT_FALSE(headless::SendRemote(cmd(RemoteKind::Pause)));
  // The change of speaker depends on the video's state, so it is checked after the engine has
  // reported the pause.
  ASSERT_TRUE(runUntil([&] { return video.State == 4; }));
  EXPECT_EQ(RemoteWindow(app()), &w);
  EXPECT_EQ(published().Path, CurrentTrack(w)->Path);
}

// Calls that pass the bus's checks but not the window's: refused, and the
// window is as it was.
TEST_F(MediaRemoteTest, RequestsTheWindowCannotTakeAreRefusedWithoutAChange) {
  REQUIRE_MEDIA(SharedMediaFiles());
  Window& w = playTwo();
  const std::string id = RemoteTrackID(w);
  fs::create_directories(dir / "other");
  // The text file is the folder's sole content, so opening the folder offers nothing playable
  // either.
  testing::WriteFile(dir / "other/notes.txt", "text");

  RemoteCommand stale = cmd(RemoteKind::SetPosition);
  // A well-formed id that doesn't belong to the current track, as a remote would send if it had
  // missed a track change.
  stale.TrackID = "/org/velton/Player/Track/music_0";
  stale.Offset = 1'000'000;
  RemoteCommand missing = cmd(RemoteKind::OpenPath);
  missing.Text = dir / "other/none.mp3";
  RemoteCommand text = cmd(RemoteKind::OpenPath);
  text.Text = dir / "other/notes.txt";
  RemoteCommand folder = cmd(RemoteKind::OpenPath);
  folder.Text = dir / "other";
  RemoteCommand rate = cmd(RemoteKind::SetRate);
  rate.Number = 100;
  RemoteCommand volume = cmd(RemoteKind::SetVolume);
  // This is a finite number, but turned into percent it overflows: 1e308 × 100 is infinity, which
  // has no integer value. The request has to be refused before the conversion.
  volume.Number = 1e308;
  for (const RemoteCommand& c : {stale, missing, text, folder, rate, volume}) {
    // Taken anew for each request, so that a change is blamed on the request that made it.
    const uint64_t serial = w.VisualSeekSerial;
    const int gen = w.Generation, vol = w.Volume;
    const double r = w.Rate;
    const Error err = headless::SendRemote(c);
    EXPECT_TRUE(err) << static_cast<int>(c.Kind) << " " << c.Text;
    // Lets queued work run first, since an effect that arrives late would otherwise escape the
    // comparisons.
    headless::RunUntilIdle(50ms);
    EXPECT_EQ(w.VisualSeekSerial, serial);
    EXPECT_EQ(w.Generation, gen);
    EXPECT_EQ(w.Volume, vol);
    EXPECT_EQ(w.Rate, r);
    EXPECT_EQ(RemoteTrackID(w), id);
    EXPECT_EQ(w.Queue.Tracks.size(), 2u);
  }
  // A refusal goes back to the caller as an error; the user at the player sees no message box.
  EXPECT_TRUE(headless::Messages().empty());
}

TEST_F(MediaRemoteTest, WithoutASessionBusThePlayerRunsAndSaysSoOnce) {
  // Must come before start, which is when the player tries to bring up the remote.
  headless::MakeRemoteUnavailable();
  ASSERT_TRUE(start());
  EXPECT_FALSE(headless::RemoteRunning());
  const std::string log = ReadFile(dataDir() + "/velton.log");
  const std::string line =
      "mpris: no session bus: none in the headless platform; the player runs without a media "
      "remote";
  ASSERT_NE(log.find(line), std::string::npos) << log;
  // The first and the last match are at the same place, so the line was logged once.
  EXPECT_EQ(log.find(line), log.rfind(line));
  EXPECT_TRUE(app().MusicWindow != nullptr);
}

TEST_F(MediaRemoteTest, QuitClosesEveryWindowAndStopsTheRemote) {
  ASSERT_TRUE(start());
  ASSERT_FALSE(headless::SendRemote(cmd(RemoteKind::Quit)));
  // The request returns before the windows have closed; the quit shows after the UI queue has run.
  ASSERT_TRUE(runUntil([&] { return headless::QuitRequested(); }));
  EXPECT_EQ(finish(), kExitOK);
  EXPECT_FALSE(headless::RemoteRunning());
}

}  // namespace
}  // namespace velton

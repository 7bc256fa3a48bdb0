/*
 * Drives a NativePlayer through a real libVLC engine with dummy outputs and checks the reports it
 * sends back. Tests queue PlayerCommands and then wait on a Recorder, whose callbacks append each
 * report under a lock; positions in that list serve as bookmarks, so a step can look only at what
 * came after it. Generation and SeekSerial tie a report to the load or seek behind it. The engine
 * and media are made once per suite, while players and recorder belong to one test and TearDown
 * ends the players first. A derived fixture replaces some engine entry points with ones that fail
 * when a global flag is set.
 */
#include "engine/native_player.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/media_fixtures.h"
#include "engine/ogg_timing.h"
#include "engine/vlc.h"
#include "support/test_support.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
using testing::Eventually;
using testing::TempDir;
using testing::WriteFile;

constexpr const char* kUnplayable =
    "再生できない形式、破損したファイル、または使用できない再生デバイスです";
// 10.01 s is 441441 whole samples at 44100 Hz, so the WAV file's length comes out as exactly this
// many milliseconds and tests can compare it for equality.
constexpr int64_t kToneMS = 10010;
// An upper bound only: waits return as soon as their condition holds, so the full time is spent
// just when something is missing.
constexpr auto kWait = 10s;

// The shared set, plus a tone long enough to tell a capped seek from its
// target and the kinds of unplayable path the set does not hold.
struct TestMedia {
  const testing::MediaFiles& files = testing::SharedMediaFiles();
  // Must stay above the paths below, which are built from it: members are initialised in the order
  // they are declared.
  TempDir dir;
  std::string tone = dir / "tone.wav";
  // The space and the # matter: a path turned into a URI without escaping would be cut at the #.
  std::string extraSubtitles = dir / "extra subs #1.srt";
  std::string missing = dir / "missing.mp3";
  std::string folder = dir / "folder.mp3";
  std::string error;

  TestMedia() {
    testing::ToneSpec longer;
    longer.seconds = kToneMS / 1000.0;
    longer.channels = 1;
    // Keeps the first failure: when the shared set could not be made, its message is passed on and
    // no tone is attempted. An empty text means both are usable.
    error = files.error.empty() ? testing::MakeTone(tone, longer) : files.error;
    WriteFile(extraSubtitles, "1\n00:00:00,000 --> 00:00:03,000\nextra\n");
    // An existing path with a playable extension that is nevertheless no file, unlike missing,
    // which does not exist at all.
    std::filesystem::create_directories(folder);
  }
};

// Everything the callbacks delivered, in order, for waiting on from the test.
struct Recorder {
  // Guards snaps and choices, which the player's callbacks fill while the test thread reads. It is
  // not recursive, so nothing that runs under it may call another Recorder method.
  std::mutex mu;
  std::condition_variable cv;
  std::vector<Snapshot> snaps;
  std::vector<std::pair<bool, std::vector<TrackChoice>>> choices;

  SnapshotFunc snapshotFunc() {
    // The callback holds this recorder by pointer, so the player must be done before the recorder
    // is destroyed; TearDown sees to that. The lock is dropped before notifying so that a woken
    // waiter can take it at once.
    return [this](const Snapshot& s) {
      {
        std::lock_guard<std::mutex> lock(mu);
        snaps.push_back(s);
      }
      cv.notify_all();
    };
  }
  ChoicesFunc choicesFunc() {
    return [this](bool subtitles, std::vector<TrackChoice> list) {
      {
        std::lock_guard<std::mutex> lock(mu);
        choices.emplace_back(subtitles, std::move(list));
      }
      cv.notify_all();
    };
  }

  // Taken before a command is sent, the count is the index the next snapshot will get, and so
  // works as the from of a later waitFor or since.
  size_t count() {
    std::lock_guard<std::mutex> lock(mu);
    return snaps.size();
  }
  std::vector<Snapshot> since(size_t from) {
    std::lock_guard<std::mutex> lock(mu);
    // A from beyond the end is clamped and gives an empty list instead of an invalid iterator
    // range.
    return {snaps.begin() + static_cast<std::ptrdiff_t>(std::min(from, snaps.size())), snaps.end()};
  }

  // The index of the first snapshot at or after from that matches.
  std::optional<size_t> waitFor(const std::function<bool(const Snapshot&)>& match, size_t from = 0,
                                std::chrono::milliseconds timeout = kWait) {
    std::unique_lock<std::mutex> lock(mu);
    std::optional<size_t> found;
    cv.wait_for(lock, timeout, [&] {
      // from is captured by reference and keeps its place between wake-ups, so each snapshot is
      // tested once however often the wait wakes. match runs with the lock held and must not call
      // back into the recorder.
      for (; from < snaps.size(); ++from) {
        if (match(snaps[from])) {
          found = from;
          return true;
        }
      }
      return false;
    });
    return found;
  }
  // Hands out a copy, because the callback may grow the vector and move its elements at any
  // moment. An index out of range throws.
  Snapshot at(size_t i) {
    std::lock_guard<std::mutex> lock(mu);
    return snaps.at(i);
  }

  // The snapshot at from and the next n after it.
  std::vector<Snapshot> heartbeats(size_t from, size_t n) {
    // Allows two seconds for each beat plus one spare, so 5 s for n = 2. On timeout the result is
    // shorter than n + 1, which is why callers check its size before indexing.
    waitFor([](const Snapshot&) { return true; }, from + n, std::chrono::seconds(2 * n + 1));
    auto got = since(from);
    got.resize(std::min(got.size(), n + 1));
    return got;
  }

  size_t choiceCount() {
    std::lock_guard<std::mutex> lock(mu);
    return choices.size();
  }
  // index counts answers in the order they arrived, from 0. Gives nullopt when that answer has not
  // come within kWait.
  std::optional<std::pair<bool, std::vector<TrackChoice>>> waitChoices(size_t index) {
    std::unique_lock<std::mutex> lock(mu);
    if (!cv.wait_for(lock, kWait, [&] { return choices.size() > index; })) return std::nullopt;
    return choices[index];
  }
};

// For a load, Value carries the playback rate rather than a time, and the serial becomes the one
// that the new file's snapshots report until the next seek.
PlayerCommand loadCmd(const std::string& path, int gen, uint64_t serial = 0, double rate = 1.0) {
  PlayerCommand c;
  c.Action = "load";
  c.Path = path;
  c.Gen = gen;
  c.SeekSerial = serial;
  c.Value = rate;
  c.Hardware = true;
  return c;
}

PlayerCommand seekCmd(double ms, uint64_t serial) {
  PlayerCommand c;
  c.Action = "seek";
  c.Value = ms;
  c.SeekSerial = serial;
  return c;
}

PlayerCommand cmd(const std::string& action, double value = 0) {
  PlayerCommand c;
  c.Action = action;
  c.Value = value;
  return c;
}

// States are libVLC's numbers: 3 playing, 4 paused, 5 stopped, 6 ended, 7 error. Asking for a time
// as well as the state proves that playback has moved, not merely begun.
auto playing(int gen, int64_t from = 0) {
  return [=](const Snapshot& s) { return s.Generation == gen && s.State == 3 && s.Time >= from; };
}
auto inState(int state) {
  return [=](const Snapshot& s) { return s.State == state; };
}

// Media milliseconds per wall-clock millisecond between two samples: 1500 ms of media in 750 ms
// gives 2.0. It relies on SampledAt rather than on when the test woke, so slow scheduling of the
// test does not distort it. The samples must have different times.
double speed(const Snapshot& a, const Snapshot& b) {
  const double wall = std::chrono::duration<double, std::milli>(b.SampledAt - a.SampledAt).count();
  return static_cast<double>(b.Time - a.Time) / wall;
}

class NativePlayerTest : public ::testing::Test {
 protected:
  // Runs once for each suite built on this fixture, so the derived fault suite gets its own folder
  // and media through the same static members.
  static void SetUpTestSuite() {
    // The folder has to exist and the environment has to be set before the engine is made, since
    // the engine reads its cache location from there. The runtime folder is set without
    // overwriting, so a session that has one keeps it.
    cache = new TempDir;
    ::setenv("XDG_CACHE_HOME", cache->path.c_str(), 1);
    // Video outputs probe the session's runtime folder and complain without one.
    ::setenv("XDG_RUNTIME_DIR", cache->path.c_str(), 0);
    media = new TestMedia;
    // Dummy audio and video outputs let playback run on machines with neither a sound device nor a
    // display.
    auto made = NewVLC(FindRuntime(cache->path, cache->path), {"--aout=adummy", "--vout=dummy"});
    // A failure is not reported here; SetUp asserts on vlc so that each test fails with a clear
    // message instead of using a null engine.
    if (made.ok()) vlc = made.value;
  }

  static void TearDownTestSuite() {
    delete media;
    media = nullptr;
    delete cache;
    cache = nullptr;
  }

  void SetUp() override {
    ASSERT_EQ(media->error, "") << "the test media could not be made";
    ASSERT_NE(vlc, nullptr) << "no engine";
  }

  // Every player ends with its test, and no callback outlives the recorder.
  void TearDown() override {
    for (auto& p : players) {
      // Close returns without waiting, so the end has to be polled for. Only once Done holds can
      // no further callback reach rec.
      p->Close();
      EXPECT_TRUE(Eventually([&] { return p->Done(); }, kWait));
    }
  }

  // Keeps the player in players, so TearDown closes it even when an assertion leaves the test
  // early.
  std::shared_ptr<NativePlayer> start(bool music) {
    players.push_back(NewNativePlayer(vlc, 0, music, rec.snapshotFunc(), rec.choicesFunc()));
    return players.back();
  }

  // Plays the tone from just before its end until the engine says it ended.
  void playToEnd(NativePlayer& p, int gen, uint64_t serial) {
    p.Send(loadCmd(media->tone, gen));
    ASSERT_TRUE(rec.waitFor(playing(gen)));
    p.Send(seekCmd(kToneMS, serial));
    ASSERT_TRUE(
        rec.waitFor([&](const Snapshot& s) { return s.SeekSerial == serial && s.State == 6; }));
  }

  static inline TempDir* cache = nullptr;
  static inline TestMedia* media = nullptr;
  static inline std::shared_ptr<const VLC> vlc;
  // Declared before players so that it is destroyed after them; the players' callbacks point into
  // it.
  Recorder rec;
  std::vector<std::shared_ptr<NativePlayer>> players;
};

TEST_F(NativePlayerTest, LoadPlaysWithGrowingTimeAndTheFilesLength) {
  auto p = start(true);
  p->Send(loadCmd(media->tone, 1));
  auto first = rec.waitFor(playing(1, 200));
  ASSERT_TRUE(first);
  // The second wait is relative to the time actually seen: if the first match was at 230 ms, this
  // one needs at least 530 ms.
  auto later = rec.waitFor(playing(1, rec.at(*first).Time + 300), *first + 1);
  ASSERT_TRUE(later);
  const Snapshot a = rec.at(*first), b = rec.at(*later);
  EXPECT_EQ(a.Length, kToneMS);
  EXPECT_TRUE(a.Seekable);
  EXPECT_EQ(a.Err, "");
  EXPECT_GT(b.SampledAt, a.SampledAt);
  // Covers the reports from before playback too: even while the file was opening, the generation
  // and serial must be those of the load and no time may be negative.
  for (const Snapshot& s : rec.since(0)) {
    EXPECT_NE(s.SampledAt, TimePoint{});
    EXPECT_EQ(s.Generation, 1);
    EXPECT_EQ(s.SeekSerial, 0u);
    EXPECT_GE(s.Time, 0);
  }
}

TEST_F(NativePlayerTest, SeekPastTheEndLandsJustBeforeIt) {
  auto p = start(true);
  p->Send(loadCmd(media->tone, 1));
  ASSERT_TRUE(rec.waitFor(playing(1)));
  // 10000 lies inside the 10010 ms tone but beyond 9985, the furthest a seek may land. Expecting
  // exactly 9985 below tells the capped place from the requested one.
  p->Send(seekCmd(10000, 1));
  auto landed = rec.waitFor([](const Snapshot& s) { return s.SeekSerial == 1; });
  ASSERT_TRUE(landed);
  const Snapshot s = rec.at(*landed);
  EXPECT_EQ(s.Time, kToneMS - 25);
  EXPECT_EQ(s.State, 3);
  EXPECT_EQ(s.Length, kToneMS);
  EXPECT_TRUE(s.Seekable);
  // The remaining 25 ms are played out, so a seek to the very end still finishes the track in the
  // usual way.
  EXPECT_TRUE(rec.waitFor(inState(6), *landed));
}

TEST_F(NativePlayerTest, SeekWhilePausedReportsTheNewPlaceAndStaysPausedWithHeartbeats) {
  auto p = start(true);
  p->Send(loadCmd(media->tone, 1));
  ASSERT_TRUE(rec.waitFor(playing(1)));
  p->Send(cmd("pause"));
  ASSERT_TRUE(rec.waitFor(inState(4)));
  p->Send(seekCmd(5000, 1));
  auto moved = rec.waitFor([](const Snapshot& s) { return s.SeekSerial == 1; });
  ASSERT_TRUE(moved);
  const Snapshot s = rec.at(*moved);
  EXPECT_EQ(s.State, 4);
  // Exact, because the first report with the new serial gives the seek's target; the later ones
  // are only held to within 100 ms of it.
  EXPECT_EQ(s.Time, 5000);
  EXPECT_EQ(s.Length, kToneMS);

  // Unchanged, a paused player only repeats itself as a heartbeat.
  const auto beats = rec.heartbeats(*moved, 2);
  ASSERT_EQ(beats.size(), 3u);
  for (const Snapshot& a : beats) {
    EXPECT_EQ(a.State, 4);
    EXPECT_EQ(a.SeekSerial, 1u);
    EXPECT_NEAR(a.Time, 5000, 100);
  }
  // Only the last gap is measured, leaving the first report after the seek free to come sooner
  // than a full period.
  EXPECT_GE(beats[2].SampledAt - beats[1].SampledAt, 1s);
}

TEST_F(NativePlayerTest, SeekWhilePlayingKeepsPlaying) {
  auto p = start(true);
  p->Send(loadCmd(media->tone, 1));
  ASSERT_TRUE(rec.waitFor(playing(1, 100)));
  p->Send(seekCmd(5000, 1));
  auto moved = rec.waitFor([](const Snapshot& s) { return s.SeekSerial == 1; });
  ASSERT_TRUE(moved);
  EXPECT_EQ(rec.at(*moved).State, 3);
  EXPECT_EQ(rec.at(*moved).Time, 5000);
  auto on = rec.waitFor(playing(1, 5400), *moved);
  ASSERT_TRUE(on);
  const auto run = rec.since(*moved);
  // run starts at moved, so the indices shift by that much: with moved at 12 and on at 20, entries
  // 0 to 8 are checked. A seek that briefly paused or reopened the file would show up here.
  for (size_t i = 0; i <= *on - *moved; ++i)
    EXPECT_EQ(run[i].State, 3);
}

TEST_F(NativePlayerTest, SeekAfterTheEndReopensSeeksAndPauses) {
  auto p = start(true);
  playToEnd(*p, 1, 1);
  p->Send(seekCmd(3000, 2));
  // The file is reopened and has to play before it can be paused, so the place may have run on a
  // little: 2900 to 3300 is accepted around the target of 3000.
  auto paused = rec.waitFor([](const Snapshot& s) {
    return s.SeekSerial == 2 && s.State == 4 && s.Time >= 2900 && s.Time <= 3300;
  });
  ASSERT_TRUE(paused);
  // The tick that applied the held seek reported its target.
  auto applied = rec.waitFor([](const Snapshot& s) { return s.SeekSerial == 2 && s.Time == 3000; });
  EXPECT_TRUE(applied);
  // Still paused at the next heartbeat.
  auto next = rec.waitFor([](const Snapshot&) { return true; }, *paused + 1, 3s);
  ASSERT_TRUE(next);
  EXPECT_EQ(rec.at(*next).State, 4);
}

// A key held through the end of a track: the engine has ended it, but the
// window dropped that report for the newer seek and still shows it playing.
// The seek plays on from its place, so the track ends again and is reported.
TEST_F(NativePlayerTest, SeekAfterAnEndTheWindowHasNotShownPlaysOn) {
  auto p = start(true);
  playToEnd(*p, 1, 1);
  PlayerCommand seek = seekCmd(3000, 2);
  // The one difference from the test before, where the flag keeps its default and the same seek
  // ends up paused.
  seek.Playing = true;
  p->Send(seek);
  // 200 ms past the target shows that the track really runs on and has not just reported its
  // landing place.
  auto on = rec.waitFor(
      [](const Snapshot& s) { return s.SeekSerial == 2 && s.State == 3 && s.Time >= 3200; });
  ASSERT_TRUE(on);
  for (const Snapshot& s : rec.since(*on))
    EXPECT_NE(s.State, 4);
}

TEST_F(NativePlayerTest, SeekBeforePlaybackIsHeldUntilItPlaysThenPauses) {
  auto p = start(true);
  p->Send(loadCmd(media->tone, 1));
  // Sent right behind the load, without waiting for playback, so the player has to keep the seek
  // until the engine can take it.
  p->Send(seekCmd(4000, 1));
  auto paused = rec.waitFor([](const Snapshot& s) { return s.SeekSerial == 1 && s.State == 4; });
  ASSERT_TRUE(paused);
  EXPECT_NEAR(rec.at(*paused).Time, 4000, 300);
  // Nothing reported the start of the file as the place once it played.
  auto applied = rec.waitFor([](const Snapshot& s) { return s.State == 3 || s.State == 4; });
  ASSERT_TRUE(applied);
  EXPECT_EQ(rec.at(*applied).Time, 4000);
}

TEST_F(NativePlayerTest, ResumeAfterTheEndStartsAgainFromTheBeginning) {
  auto p = start(true);
  playToEnd(*p, 1, 1);
  // The first run also left playing snapshots of generation 1; starting at this count keeps them
  // from being taken for the restart.
  const size_t ended = rec.count();
  p->Send(cmd("resume"));
  auto again = rec.waitFor(playing(1), ended);
  ASSERT_TRUE(again);
  // A restart from the beginning is still well below 1500 ms, whereas resuming at the old place
  // would show about 9985.
  EXPECT_LT(rec.at(*again).Time, 1500);
  EXPECT_TRUE(rec.waitFor(playing(1, rec.at(*again).Time + 200), *again + 1));
}

TEST_F(NativePlayerTest, RateGivenWithTheLoadIsAppliedOncePlaying) {
  auto p = start(true);
  p->Send(loadCmd(media->tone, 1, 0, 2.0));
  auto a = rec.waitFor(playing(1, 200));
  ASSERT_TRUE(a);
  // At double speed 1500 ms of media last about 750 ms, long enough for the average to stand clear
  // of start-up jitter. The limit of 1.5 lies halfway between normal and double speed.
  auto b = rec.waitFor(playing(1, rec.at(*a).Time + 1500), *a + 1);
  ASSERT_TRUE(b);
  EXPECT_GT(speed(rec.at(*a), rec.at(*b)), 1.5);

  p->Send(cmd("rate", 1.0));
  // Skips 500 ms of media after the rate command, so that the measurement from c to d does not
  // include time played before the change took effect.
  auto c = rec.waitFor(playing(1, rec.at(*b).Time + 500), *b + 1);
  ASSERT_TRUE(c);
  auto d = rec.waitFor(playing(1, rec.at(*c).Time + 1000), *c + 1);
  ASSERT_TRUE(d);
  EXPECT_LT(speed(rec.at(*c), rec.at(*d)), 1.4);
}

TEST_F(NativePlayerTest, TrackChoicesForAudioAndSubtitles) {
  auto p = start(false);
  p->Send(loadCmd(media->tone, 1));
  ASSERT_TRUE(rec.waitFor(playing(1)));
  // Value picks the list: 0 asks for subtitles, 1 for audio. An answer comes even when there is
  // nothing to choose, as an empty list.
  p->Send(cmd("tracks", 0));
  auto none = rec.waitChoices(0);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->first);
  EXPECT_TRUE(none->second.empty());

  p->Send(loadCmd(media->files.video, 2));
  ASSERT_TRUE(rec.waitFor(playing(2)));
  p->Send(cmd("tracks", 1));
  auto audio = rec.waitChoices(1);
  ASSERT_TRUE(audio);
  EXPECT_FALSE(audio->first);
  std::vector<int> ids;
  // libVLC lists the choice of no track with the id -1; leaving it out should leave just the
  // video's two audio tracks.
  for (const auto& c : audio->second)
    if (c.ID >= 0) ids.push_back(c.ID);
  EXPECT_EQ(ids.size(), 2u);

  // A subtitle file added while playing joins the subtitle choices (the one
  // beside the video, found by the engine itself, is already there).
  const auto subtitleIDs = [&] {
    // Read before sending, so the index belongs to the answer to this request and not to an older
    // one. It works because requests are made one at a time.
    const size_t n = rec.choiceCount();
    p->Send(cmd("tracks", 0));
    std::vector<int> found;
    if (auto got = rec.waitChoices(n)) {
      EXPECT_TRUE(got->first);
      for (const auto& c : got->second)
        if (c.ID >= 0) found.push_back(c.ID);
    }
    return found;
  };
  const size_t beside = subtitleIDs().size();
  PlayerCommand sub = cmd("subfile");
  sub.Path = media->extraSubtitles;
  p->Send(sub);
  std::vector<int> subtitles;
  // The engine takes up the file at its own pace, so the list is asked for anew on each try until
  // it has grown by exactly one.
  EXPECT_TRUE(Eventually(
      [&] {
        subtitles = subtitleIDs();
        return subtitles.size() == beside + 1;
      },
      kWait));

  // Choosing tracks leaves the player playing.
  PlayerCommand spu = cmd("subtrack");
  // Falls back to -1, libVLC's id for no subtitles, when the list stayed empty, so that back is
  // never called on an empty vector.
  spu.ID = subtitles.empty() ? -1 : subtitles.back();
  p->Send(spu);
  if (ids.size() == 2) {
    PlayerCommand second = cmd("audiotrack");
    second.ID = ids[1];
    p->Send(second);
  }
  // Counted after the commands went out, so that only a fresh report can show that playback goes
  // on.
  const size_t before = rec.count();
  EXPECT_TRUE(rec.waitFor(playing(2, 1), before, 3s));
}

TEST_F(NativePlayerTest, SnapshotsCarryTheLatestGenerationAndSerial) {
  auto p = start(true);
  p->Send(loadCmd(media->tone, 1));
  ASSERT_TRUE(rec.waitFor(playing(1)));
  p->Send(loadCmd(media->tone, 2, 7));
  auto switched = rec.waitFor([](const Snapshot& s) { return s.Generation == 2; });
  ASSERT_TRUE(switched);
  ASSERT_TRUE(rec.waitFor(playing(2, 200), *switched));

  PlayerCommand stop = cmd("stop");
  stop.Gen = 3;
  stop.SeekSerial = 8;
  p->Send(stop);
  auto stopped = rec.waitFor([](const Snapshot& s) { return s.Generation == 3; });
  ASSERT_TRUE(stopped);
  // From the first report of generation 2 up to the stop, nothing may still carry generation 1 or
  // a serial other than 7: a late report from the old file would mislead the window.
  for (const Snapshot& s : rec.since(*switched)) {
    if (s.Generation == 3) break;
    EXPECT_EQ(s.Generation, 2);
    EXPECT_EQ(s.SeekSerial, 7u);
  }
  const Snapshot s = rec.at(*stopped);
  EXPECT_EQ(s.State, 5);
  EXPECT_EQ(s.SeekSerial, 8u);
  EXPECT_EQ(s.Time, 0);
  EXPECT_EQ(s.Length, 0);

  // With nothing loaded there is nothing to poll, seek or resume: not even a
  // heartbeat comes within its period.
  p->Send(seekCmd(1000, 9));
  p->Send(cmd("resume"));
  // Longer than the heartbeat period, so a player that was still polling would have sent something
  // by now.
  std::this_thread::sleep_for(1500ms);
  // stopped is an index, so one more than it is the count at that moment; equality means that
  // neither the seek nor the resume produced a report.
  EXPECT_EQ(rec.count(), *stopped + 1);
}

// This engine ends files it cannot open (state 6, no length) rather than
// failing them; the player reports them as failed, says so once, and takes
// the next file.
TEST_F(NativePlayerTest, UnplayableFilesSettleWithoutHangingAndThePlayerGoesOn) {
  auto p = start(true);
  const std::vector<std::string> bad = {media->missing, media->folder, media->files.noise,
                                        media->files.text};
  int gen = 0;
  for (const auto& path : bad) {
    SCOPED_TRACE(path);
    p->Send(loadCmd(path, ++gen));
    // Waits for either final state although only 7 is right, so an engine end passed through
    // unchanged fails at once on the state check instead of running into the timeout.
    auto settled = rec.waitFor(
        [&](const Snapshot& s) { return s.Generation == gen && (s.State == 6 || s.State == 7); });
    ASSERT_TRUE(settled);
    EXPECT_EQ(rec.at(*settled).State, 7);
    EXPECT_EQ(rec.at(*settled).Length, 0);
    EXPECT_EQ(rec.at(*settled).Time, 0);
    EXPECT_EQ(rec.at(*settled).Err, kUnplayable);
  }
  p->Send(loadCmd(media->tone, ++gen));
  ASSERT_TRUE(rec.waitFor(playing(gen, 100)));
  // Exactly one message per failed file: none would leave the user uninformed, and a second would
  // show the same error again. The last generation is the tone, which is left out.
  for (int g = 1; g < gen; ++g) {
    int texts = 0;
    for (const Snapshot& s : rec.since(0))
      if (s.Generation == g && !s.Err.empty()) ++texts;
    EXPECT_EQ(texts, 1) << "generation " << g;
  }
}

// Failures the engine will not produce on demand, switched on in a copy of
// the engine handle whose other entry points are the real ones.
struct Faults {
  std::atomic<bool> noPlayer{false}, noMedia{false}, playRefused{false}, rateRefused{false},
      errorState{false}, earlyPauseIgnored{false};
};
Faults faults;
VLCProcs realProcs;

std::shared_ptr<const VLC> faultyEngine(const VLC& real) {
  auto v = std::make_shared<VLC>(real);
  // Has to be filled before any replacement runs, as they all forward through it. The copy in v is
  // the only one altered, so players made on the plain handle see no faults.
  realProcs = real.Procs;
  VLCProcs& f = v->Procs;
  f.libvlc_media_player_new = [](libvlc_instance_t* i) -> libvlc_media_player_t* {
    return faults.noPlayer ? nullptr : realProcs.libvlc_media_player_new(i);
  };
  f.libvlc_media_new_path = [](libvlc_instance_t* i, const char* path) -> libvlc_media_t* {
    return faults.noMedia ? nullptr : realProcs.libvlc_media_new_path(i, path);
  };
  f.libvlc_media_player_play = [](libvlc_media_player_t* mp) {
    return faults.playRefused ? -1 : realProcs.libvlc_media_player_play(mp);
  };
  f.libvlc_media_player_set_rate = [](libvlc_media_player_t* mp, float rate) {
    return faults.rateRefused ? -1 : realProcs.libvlc_media_player_set_rate(mp, rate);
  };
  // Changes only what is reported: the engine plays on underneath, so clearing the flag shows the
  // player a playing state again without a new load.
  f.libvlc_media_player_get_state = [](libvlc_media_player_t* mp) {
    return faults.errorState ? libvlc_Error : realProcs.libvlc_media_player_get_state(mp);
  };
  f.libvlc_media_player_set_pause = [](libvlc_media_player_t* mp, int pause) {
    const libvlc_state_t state = realProcs.libvlc_media_player_get_state(mp);
    // Drops only requests to pause, and only while the engine is neither playing nor paused;
    // resuming passes through. The state is read from the real function, so errorState has no
    // influence here.
    if (faults.earlyPauseIgnored && pause != 0 && state != libvlc_Playing &&
        state != libvlc_Paused) {
      return;
    }
    realProcs.libvlc_media_player_set_pause(mp, pause);
  };
  return v;
}

class NativePlayerFaultTest : public NativePlayerTest {
 protected:
  void SetUp() override {
    NativePlayerTest::SetUp();
    faults.noPlayer = faults.noMedia = faults.playRefused = faults.rateRefused = faults.errorState =
        false;
  }

  std::shared_ptr<NativePlayer> startFaulty() {
    players.push_back(
        NewNativePlayer(faultyEngine(*vlc), 0, true, rec.snapshotFunc(), rec.choicesFunc()));
    return players.back();
  }

  // Counts the snapshots carrying text, and adds 100 for any other message, so one comparison
  // checks both: one expected and one stray message give 101 instead of 1.
  int errorTexts(const std::string& text) {
    int n = 0;
    for (const Snapshot& s : rec.since(0))
      if (!s.Err.empty()) n += s.Err == text ? 1 : 100;
    return n;
  }
};

TEST_F(NativePlayerFaultTest, ErrorStateTextGoesOutOncePerEntry) {
  auto p = startFaulty();
  p->Send(loadCmd(media->tone, 1));
  ASSERT_TRUE(rec.waitFor(playing(1)));
  faults.errorState = true;
  auto failed = rec.waitFor(inState(7));
  ASSERT_TRUE(failed);
  EXPECT_EQ(rec.at(*failed).Err, kUnplayable);
  EXPECT_EQ(rec.at(*failed).Generation, 1);
  // The error stays; the next report no longer carries the text.
  auto repeated = rec.waitFor([](const Snapshot&) { return true; }, *failed + 1, 3s);
  ASSERT_TRUE(repeated);
  EXPECT_EQ(rec.at(*repeated).State, 7);
  EXPECT_EQ(rec.at(*repeated).Err, "");
  EXPECT_EQ(errorTexts(kUnplayable), 1);

  // Leaving the error state and entering it again counts as a new failure, so the text is due a
  // second time and the total below becomes 2.
  faults.errorState = false;
  auto back = rec.waitFor(playing(1), *repeated);
  ASSERT_TRUE(back);
  faults.errorState = true;
  ASSERT_TRUE(rec.waitFor(inState(7), *back));
  faults.errorState = false;
  ASSERT_TRUE(rec.waitFor(playing(1), *back + 1));
  EXPECT_EQ(errorTexts(kUnplayable), 2);
}

TEST_F(NativePlayerFaultTest, MediaThatCannotBeMadeIsReportedAndTriedAgainOnResume) {
  auto p = startFaulty();
  p->Send(loadCmd(media->tone, 1));
  ASSERT_TRUE(rec.waitFor(playing(1)));
  // Set only after the first file plays, so the failing load has to replace a running one: its
  // report must carry the new generation and serial and none of the old file's time or length.
  faults.noMedia = true;
  p->Send(loadCmd(media->tone, 2, 3));
  auto failed = rec.waitFor([](const Snapshot& s) { return !s.Err.empty(); });
  ASSERT_TRUE(failed);
  const Snapshot f = rec.at(*failed);
  EXPECT_EQ(f.Err, "このファイルを開けません");
  EXPECT_EQ(f.State, 7);
  EXPECT_EQ(f.Generation, 2);
  EXPECT_EQ(f.SeekSerial, 3u);
  EXPECT_EQ(f.Time, 0);
  EXPECT_EQ(f.Length, 0);
  EXPECT_FALSE(f.Seekable);
  // The stopped engine is polled; resuming opens the same path again.
  ASSERT_TRUE(rec.waitFor(inState(5), *failed));
  faults.noMedia = false;
  p->Send(cmd("resume"));
  EXPECT_TRUE(rec.waitFor(playing(2, 100), *failed));
}

TEST_F(NativePlayerFaultTest, RefusedPlayIsReportedAndTheNextLoadPlays) {
  auto p = startFaulty();
  faults.playRefused = true;
  p->Send(loadCmd(media->tone, 1));
  auto failed = rec.waitFor([](const Snapshot& s) { return !s.Err.empty(); });
  ASSERT_TRUE(failed);
  EXPECT_EQ(rec.at(*failed).Err, "再生を開始できませんでした");
  EXPECT_EQ(rec.at(*failed).State, 7);
  faults.playRefused = false;
  p->Send(loadCmd(media->tone, 2));
  EXPECT_TRUE(rec.waitFor(playing(2, 100)));
  EXPECT_EQ(errorTexts("再生を開始できませんでした"), 1);
}

TEST_F(NativePlayerFaultTest, RefusedRateIsReportedAndAppliedAtTheNextStart) {
  auto p = startFaulty();
  p->Send(loadCmd(media->tone, 1));
  ASSERT_TRUE(rec.waitFor(playing(1)));
  faults.rateRefused = true;
  p->Send(cmd("rate", 2.0));
  auto refused = rec.waitFor([](const Snapshot& s) { return !s.Err.empty(); });
  ASSERT_TRUE(refused);
  const Snapshot r = rec.at(*refused);
  EXPECT_EQ(r.Err, "このファイルの再生速度を変更できません");
  // A refused rate is only a message; the track keeps playing, unlike the failures that report
  // state 7.
  EXPECT_EQ(r.State, 3);
  EXPECT_EQ(r.Generation, 1);
  // No second rate command follows, so the double speed measured after the restart can only come
  // from the rate the player remembered.
  faults.rateRefused = false;

  p->Send(seekCmd(kToneMS, 1));
  auto ended = rec.waitFor(inState(6), *refused);
  ASSERT_TRUE(ended);
  p->Send(cmd("resume"));
  auto a = rec.waitFor(playing(1, 200), *ended);
  ASSERT_TRUE(a);
  auto b = rec.waitFor(playing(1, rec.at(*a).Time + 1500), *a + 1);
  ASSERT_TRUE(b);
  EXPECT_GT(speed(rec.at(*a), rec.at(*b)), 1.5);
}

// The engine may drop a pause that comes before it plays; the player's own
// note of it must bring the pause about.
TEST_F(NativePlayerFaultTest, PauseWhileOpeningPausesOncePlaying) {
  faults.earlyPauseIgnored = true;
  auto p = startFaulty();
  p->Send(loadCmd(media->tone, 1));
  // Sent straight after the load so that it arrives while the file is still opening, where the
  // replacement set_pause discards it.
  p->Send(cmd("pause"));
  auto paused = rec.waitFor(inState(4));
  ASSERT_TRUE(paused);
  // A time under 1500 ms shows that the pause took hold soon after playback began; the check after
  // the next report shows that it stayed.
  EXPECT_LT(rec.at(*paused).Time, 1500);
  auto next = rec.waitFor([](const Snapshot&) { return true; }, *paused + 1, 3s);
  ASSERT_TRUE(next);
  EXPECT_EQ(rec.at(*next).State, 4);
  EXPECT_LT(rec.at(*next).Time, 1500);
}

TEST_F(NativePlayerFaultTest, PlayerThatCannotBeMadeSaysSoOnceAndEnds) {
  // Must be set before startFaulty, since the engine player is created without waiting for a load.
  faults.noPlayer = true;
  auto p = startFaulty();
  EXPECT_TRUE(Eventually([&] { return p->Done(); }, kWait));
  // Nothing takes commands any more, yet both calls have to return and add no report to the single
  // one expected below.
  p->Send(loadCmd(media->tone, 1));
  p->Send(cmd("resume"));
  const auto all = rec.since(0);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].Err, "再生プレイヤーを作成できません");
  EXPECT_NE(all[0].SampledAt, TimePoint{});
  EXPECT_EQ(all[0].State, 0);
  EXPECT_EQ(all[0].Generation, 0);
  EXPECT_EQ(all[0].SeekSerial, 0u);
  EXPECT_EQ(all[0].Time, 0);
  EXPECT_EQ(all[0].Length, 0);
  // Apart from the message and the sample time, the report holds the initial values, as no load
  // ever gave it a generation.
  EXPECT_FALSE(all[0].Seekable);
}

TEST_F(NativePlayerTest, OggVorbisTimeMovesSmoothlyOnEveryTick) {
  auto p = start(true);
  p->Send(loadCmd(media->files.ogg, 1));
  auto first = rec.waitFor(playing(1, 100));
  ASSERT_TRUE(first);
  ASSERT_TRUE(rec.waitFor(playing(1, rec.at(*first).Time + 1000), *first));
  const auto run = rec.since(*first);
  // Far more reports than a 125 ms ticker could give over the same second.
  EXPECT_GE(run.size(), 16u);
  for (size_t i = 1; i < run.size(); ++i) {
    EXPECT_EQ(run[i].State, 3);
    EXPECT_GE(run[i].Time, run[i - 1].Time);
  }
  // Checked against both the length read from the file itself and the one asked of the encoder.
  EXPECT_NEAR(run.back().Length, oggDurationMS(media->files.ogg), 50);
  EXPECT_NEAR(run.back().Length, media->files.durationMS, 50);

  // Paused, the smoothed time stands still and only the heartbeat is sent.
  p->Send(cmd("pause"));
  auto paused = rec.waitFor(inState(4));
  ASSERT_TRUE(paused);
  const auto beats = rec.heartbeats(*paused, 2);
  ASSERT_EQ(beats.size(), 3u);
  for (const Snapshot& s : beats)
    EXPECT_EQ(s.Time, beats[0].Time);
  EXPECT_GE(beats[1].SampledAt - beats[0].SampledAt, 1s);
  EXPECT_GE(beats[2].SampledAt - beats[1].SampledAt, 1s);
}

// The engine's time seek lands Vorbis far from its target or ends the track;
// the reported time follows the engine's own reports soon after a seek, so it
// shows where playback really is.
TEST_F(NativePlayerTest, OggVorbisSeekLandsOnTheTargetAndPlaysOn) {
  TempDir dir;
  const std::string path = dir / "five minutes.ogg";
  testing::ToneOptions five;
  five.seconds = 300;
  ASSERT_EQ(testing::MakeTone(path, five), "");
  auto p = start(true);
  p->Send(loadCmd(path, 1));
  ASSERT_TRUE(rec.waitFor(playing(1, 200)));
  const size_t from = rec.count();
  const TimePoint sent = std::chrono::steady_clock::now();
  p->Send(seekCmd(60000, 1));
  // Past the first second the engine has reported where it is more than once.
  ASSERT_TRUE(rec.waitFor(
      [&](const Snapshot& s) {
        // Stops early on any state other than playing, so a seek that ends the track is caught by
        // the loop below without waiting out the 1500 ms.
        return s.SeekSerial == 1 && (s.State != 3 || s.SampledAt - sent > 1500ms);
      },
      from));
  int n = 0;
  for (const Snapshot& s : rec.since(from)) {
    if (s.SeekSerial != 1) continue;
    ++n;
    EXPECT_EQ(s.State, 3) << "the track must play on";
    const auto playedMS = std::chrono::duration_cast<std::chrono::milliseconds>(s.SampledAt - sent);
    EXPECT_GE(s.Time, 60000 - 50);
    // The allowed place moves with the wall clock: a report sampled 2000 ms after the seek was
    // sent may lie between 59950 and 62500.
    EXPECT_LE(s.Time, 60000 + playedMS.count() + 500);
  }
  EXPECT_GE(n, 16);
}

// The engine's own Opus demuxer runs 73 ms behind the sound and its own FLAC
// demuxer lands one or two blocks late, so these play through its other
// demuxer. With it the length is right, a seek lands near its target (FLAC on
// the nearest block start) and plays on, and the end is reported. Where the
// sound lands is measured by bench/seek_landing.sh; the quiet output here
// records nothing.
TEST_F(NativePlayerTest, OpusAndFlacSeekLandNearTheTargetAndPlayToTheEnd) {
  TempDir dir;
  testing::ToneOptions tone;
  tone.seconds = 20;
  tone.rate = 48000;
  auto p = start(true);
  int gen = 0;
  uint64_t serial = 0;
  for (const char* name : {"twenty seconds.opus", "twenty seconds.flac"}) {
    SCOPED_TRACE(name);
    const std::string path = dir / name;
    ASSERT_EQ(testing::MakeTone(path, tone), "");
    // The serial runs on across files: the first uses 1 and 2 for its seeks, so the second is
    // loaded with 2 and then seeks with 3 and 4. That keeps its matches apart from the first
    // file's reports.
    p->Send(loadCmd(path, ++gen, serial));
    ASSERT_TRUE(rec.waitFor(playing(gen, 200), rec.count()));

    const size_t from = rec.count();
    const TimePoint sent = std::chrono::steady_clock::now();
    p->Send(seekCmd(10000, ++serial));
    ASSERT_TRUE(rec.waitFor(
        [&](const Snapshot& s) {
          return s.SeekSerial == serial && (s.State != 3 || s.SampledAt - sent > 1500ms);
        },
        from));
    int n = 0;
    for (const Snapshot& s : rec.since(from)) {
      if (s.SeekSerial != serial) continue;
      ++n;
      EXPECT_EQ(s.State, 3) << "the track must play on";
      const auto playedMS =
          std::chrono::duration_cast<std::chrono::milliseconds>(s.SampledAt - sent);
      EXPECT_GE(s.Time, 10000 - 50);
      EXPECT_LE(s.Time, 10000 + playedMS.count() + 500);
      // The engine's own Opus timeline, 73 ms behind the sound, also falls
      // short of the length by as much.
      EXPECT_NEAR(s.Length, 20000, 50);
    }
    EXPECT_GE(n, 2);

    const size_t beforeEnd = rec.count();
    // Leaves one second to play, so the end is reached by normal playback and well within the
    // wait.
    p->Send(seekCmd(19000, ++serial));
    EXPECT_TRUE(rec.waitFor(
        [&](const Snapshot& s) { return s.SeekSerial == serial && s.State == 6; }, beforeEnd));
  }
}

TEST_F(NativePlayerTest, OpusPlaysInOggModeWithTheEnginesLength) {
  auto p = start(true);
  p->Send(loadCmd(media->files.opus, 1));
  auto first = rec.waitFor(playing(1, 100));
  ASSERT_TRUE(first);
  ASSERT_TRUE(rec.waitFor(playing(1, rec.at(*first).Time + 500), *first));
  const auto run = rec.since(*first);
  // Over 500 ms a 125 ms ticker would give about 4 reports, so 8 shows that Opus is reported at
  // the faster pace as well.
  EXPECT_GE(run.size(), 8u);
  EXPECT_NEAR(run.back().Length, media->files.durationMS, 100);
}

TEST_F(NativePlayerTest, CloseNeverWaitsAndLaterSendsReturnAtOnce) {
  // The first report holds the task, so the queue fills up behind it.
  std::promise<void> release;
  // Shared because the callback must be copyable and may wait on it again for later reports; once
  // released, every wait returns at once.
  std::shared_future<void> gate = release.get_future().share();
  std::atomic<bool> held{false};
  // Made directly rather than through start, as it needs its own callback. TearDown does not know
  // this player, so the test itself must see it done before the locals its callback refers to go
  // away.
  auto p = NewNativePlayer(
      vlc, 0, true,
      [&, gate](const Snapshot&) {
        held = true;
        gate.wait();
      },
      nullptr);
  p->Send(loadCmd(media->tone, 1));
  ASSERT_TRUE(Eventually([&] { return held.load(); }, kWait));
  // The load has already left the queue and the task is stuck in the callback, so these commands
  // fill every slot and the next Send has to block.
  for (size_t i = 0; i < NativePlayer::kCommandCapacity; ++i)
    p->Send(cmd("volume", 50));
  auto blocked = std::async(std::launch::async, [&] { p->Send(cmd("volume", 60)); });
  EXPECT_EQ(blocked.wait_for(200ms), std::future_status::timeout);

  // Runs on its own thread so that the wait can be timed. Closing twice is allowed, and sends
  // after it return even though the queue is still full.
  auto closing = std::async(std::launch::async, [&] {
    p->Close();
    p->Close();
    for (int i = 0; i < 100; ++i)
      p->Send(cmd("volume", 70));
  });
  EXPECT_EQ(closing.wait_for(kWait), std::future_status::ready);
  // The callback is still held, so the player cannot have finished; this shows that Close returned
  // without waiting for it.
  EXPECT_FALSE(p->Done());

  release.set_value();
  EXPECT_TRUE(Eventually([&] { return p->Done(); }, kWait));
  // The sender that was blocked on the full queue must come free too, or closing a busy player
  // would leave its caller stuck.
  EXPECT_EQ(blocked.wait_for(kWait), std::future_status::ready);
  p->WaitDone();
  // Repeats the sends once the player has finished, when no task is left to empty the queue.
  auto after = std::async(std::launch::async, [&] {
    for (int i = 0; i < 100; ++i)
      p->Send(cmd("pause"));
  });
  EXPECT_EQ(after.wait_for(kWait), std::future_status::ready);
}

}  // namespace
}  // namespace velton

// The actions of the player windows, observed through the window's fields
// and the commands that reach its player. The player here has no task: its
// command queue simply collects what the window sends.
#include "input/actions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/window_proc.h"
#include "input/hit.h"
#include "input/input_fixture.h"
#include "input/pointer.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_shell.h"
#include "support/test_support.h"

namespace velton {
namespace {

// Drives the window's actions, the two hit tests and the mouse handling, and checks the outcome in
// the window's fields and in the commands left in its player's queue. No task empties that queue,
// so sent() does: a second call lists what came after the first, and a command left undrained
// turns up in a later check. State, time and length are put in place with playing(), as no player
// reports them here. The pointer tests share the fixture and add their hit boxes by hand, because
// nothing is laid out or drawn.
TEST_F(ActionsTest, EachActionSendsWhatItNames) {
  struct Case {
    const char* id;
    int state;
    int64_t time;
    Sent want;
  };
  // Row 1 of three is current and the track is 60000 ms long. Forward from 58000 would reach 63000
  // and is held at 59975, 25 ms before the end; back from 3000 would be negative and is held at 0.
  // Previous restarts the track at 3500 ms but loads the row before it at 2900. In states 6 and 7
  // toggle has to load the file again, where states 0 and 4 take a plain resume.
  const Case cases[] = {
      {"toggle", 3, 10000, {"pause 0"}},
      {"toggle", 1, 0, {"pause 0"}},
      {"toggle", 4, 10000, {"resume 0"}},
      {"toggle", 0, 0, {"resume 0"}},
      {"toggle", 6, 0, {"load /music/t1.mp3"}},
      {"toggle", 7, 0, {"load /music/t1.mp3"}},
      {"mute", 3, 10000, {"mute 1"}},
      {"back", 3, 10000, {"seek 5000"}},
      {"back", 3, 3000, {"seek 0"}},
      {"forward", 3, 58000, {"seek 59975"}},
      {"slower", 3, 0, {"rate 0.9"}},
      {"faster", 3, 0, {"rate 1.1"}},
      {"stop", 3, 10000, {"stop 0"}},
      {"previous", 3, 3500, {"seek 0"}},
      {"previous", 3, 2900, {"load /music/t0.mp3"}},
      {"next", 3, 0, {"load /music/t2.mp3"}},
      {"volume", 3, 0, {}},
      {"seek", 3, 0, {}},
      {"row:1", 3, 0, {}},
      {"no-such-action", 3, 0, {}},
      {"vis:fps", 3, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " in state " + std::to_string(c.state));
    // Each case starts from a default window, so no queue, rate or time carries over from the one
    // before. The object is assigned over rather than replaced, which keeps the reference w and
    // the entry in app.Windows valid. The assignment drops the player as well, so one must be made
    // again before sent() reads its queue.
    w = Window{};
    w.Kind = MediaKind::Music;
    w.Player = std::make_shared<NativePlayer>();
    addTracks(3);
    playing(1, c.state, c.time);
    Action(app, w, c.id);
    EXPECT_EQ(sent(), c.want);
  }
}

TEST_F(ActionsTest, StopLeavesTheTrackAtItsStart) {
  addTracks(2);
  playing(0);
  // Read beforehand because the check is for a step of exactly one. The track menus compare
  // generations to drop a choice made for an earlier file, so a stop has to count as a change too.
  const int gen = w.Generation;
  Action(app, w, "stop");
  EXPECT_EQ(w.State, 5);
  EXPECT_EQ(w.Time, 0);
  EXPECT_EQ(w.Generation, gen + 1);
  EXPECT_EQ(w.Status, action_texts::kStoppedToStart);
}

// addTracks fills the list without touching Current, so there is a selected row but no current
// track. Toggle must then load row 2 and make it current.
TEST_F(ActionsTest, ToggleWithoutATrackPlaysTheSelectedRowOrAsksForFiles) {
  addTracks(3);
  w.Queue.Selected = 2;
  Action(app, w, "toggle");
  EXPECT_EQ(sent(), (Sent{"load /music/t2.mp3"}));
  EXPECT_EQ(w.Queue.Current, 2);

  // An empty list asks for files; a cancelled dialog opens nothing.
  w.Queue = Queue{};
  // No files are scripted, and the headless dialog then answers as if cancelled. The one recorded
  // call shows that the dialog was opened.
  Action(app, w, "toggle");
  EXPECT_EQ(headless::FileDialogCalls().size(), 1u);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(app.Pending.empty());
}

TEST_F(ActionsTest, SeekStaysInsideTheTrack) {
  addTracks(1);
  struct Case {
    int64_t length, target, want;
  };
  // The last position allowed is 25 ms before the end: 60000 - 25 = 59975. For a track of 20 ms
  // that would be -5, so the result has to be 0 even though the target of 10 lies inside the
  // track.
  for (const Case& c : {Case{60000, 90000, 59975}, Case{60000, -500, 0}, Case{60000, 1234, 1234},
                        Case{20, 10, 0}}) {
    playing(0, 3, 0, c.length);
    // When the wanted time is 0 the window's time does not change, as playing() has just set it to
    // 0. The serial must still go up by one, so that such a seek can be noticed.
    const uint64_t serial = w.VisualSeekSerial;
    SeekTo(app, w, c.target);
    EXPECT_EQ(w.Time, c.want);
    EXPECT_EQ(w.VisualSeekSerial, serial + 1);
    EXPECT_EQ(sent(), (Sent{"seek " + std::to_string(c.want)}));
  }
  // Nothing to seek in: no length, or no track at all.
  playing(0, 3, 0, 0);
  SeekTo(app, w, 100);
  // The length is put back to 60000 below, so that the missing track is the one reason left to
  // refuse the second seek. Both refused seeks are covered by the single check at the end.
  w.Queue.Current = -1;
  w.Length = 60000;
  SeekTo(app, w, 100);
  EXPECT_TRUE(sent().empty());
}

TEST_F(ActionsTest, RateAndVolumeAreKeptInTheirRangesFromAnySource) {
  struct Case {
    double rate, want;
  };
  // Finite rates are held between 0.25 and 3, so 5 becomes 3 and -1 becomes 0.25. NaN and infinity
  // have no nearest sensible rate and fall back to 1, normal speed; infinity must not end up as 3.
  for (const Case& c : {Case{5, 3}, Case{0.1, 0.25}, Case{1.5, 1.5}, Case{-1, 0.25},
                        Case{std::numeric_limits<double>::quiet_NaN(), 1},
                        Case{std::numeric_limits<double>::infinity(), 1}}) {
    SetRate(app, w, c.rate);
    EXPECT_EQ(w.Rate, c.want) << c.rate;
    // Taken straight from the queue and not through sent(), whose %g text keeps six significant
    // digits. Here the number itself is compared, and it must equal the one the window kept.
    const auto cmd = w.Player->commands.TryGet();
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->Action, "rate");
    EXPECT_EQ(cmd->Value, c.want) << c.rate;
  }
  SetRate(app, w, 1.25);
  EXPECT_EQ(w.Status, "再生速度 1.25x");
  // Drains the command for 1.25, so that the list checked at the end holds the two volume commands
  // alone.
  sent();

  SetVolume(app, w, 130, false);
  EXPECT_EQ(w.Volume, 100);
  EXPECT_EQ(app.Prefs.MusicVolume, 100);
  // The kind of window decides which stored volume is written. From here the video value follows,
  // and the music value must stay at the 100 set just before.
  w.Kind = MediaKind::Video;
  SetVolume(app, w, -4, false);
  EXPECT_EQ(w.Volume, 0);
  EXPECT_EQ(app.Prefs.VideoVolume, 0);
  EXPECT_EQ(app.Prefs.MusicVolume, 100);
  EXPECT_EQ(sent(), (Sent{"volume 100", "volume 0"}));
}

TEST_F(ActionsTest, TheRateMenuChecksOnlyAnExactRate) {
  for (auto [rate, checked] : {std::pair{1.0, 3}, std::pair{1.1, -1}, std::pair{3.0, 9}}) {
    w.Rate = rate;
    // Popup calls add up across rounds. Clearing them makes the count of one and the index 0 below
    // refer to this round's menu.
    headless::ResetShell();
    // Entries count from 0, and entry 5 is 1.5x. The same counting gives the checked entry: 3 for
    // 1.0 and 9 for 3.0. A rate of 1.1, which the faster action can produce, is not in the menu
    // and leaves -1, no check.
    headless::ScriptPopup(5);
    Action(app, w, "rate");
    ASSERT_EQ(headless::PopupCalls().size(), 1u);
    EXPECT_EQ(headless::PopupCalls()[0].Checked, checked) << rate;
    EXPECT_EQ(headless::PopupCalls()[0].Items.front(), "0.25x");
    EXPECT_EQ(w.Rate, 1.5);
  }
  // Dismissed: nothing changes.
  w.Rate = 2;
  // The scripted choices were used up in the loop, so this menu returns without one.
  Action(app, w, "rate");
  EXPECT_EQ(w.Rate, 2);
}

// Row 2, t2, is playing when row 0 goes, so Current has to drop to 1 to stay on t2. The state
// stays 3 and the player is told nothing.
TEST_F(ActionsTest, RemovingRowsKeepsPlaybackUnlessTheRowWasPlaying) {
  addTracks(4);
  playing(2);
  w.Queue.Selected = 0;
  RemoveSelected(app, w);
  EXPECT_EQ(w.Queue.Tracks.size(), 3u);
  EXPECT_EQ(w.Queue.Current, 1);  // shifted up with its row
  EXPECT_EQ(w.State, 3);
  EXPECT_TRUE(sent().empty());

  // Row 1 is now the playing row itself, so this removal must stop the player and clear what
  // belonged to the track.
  w.Queue.Selected = 1;
  // Filled in so that the clearing of the wave can be seen.
  w.Wave = {0.5f};
  RemoveSelected(app, w);
  EXPECT_EQ(w.Queue.Tracks.size(), 2u);
  EXPECT_EQ(w.State, 5);
  EXPECT_EQ(w.Length, 0);
  EXPECT_TRUE(w.Wave.empty());
  EXPECT_EQ(w.Status, action_texts::kRemoved);
  EXPECT_EQ(sent(), (Sent{"stop 0"}));

  // Nothing selected: nothing happens.
  w.Queue.Selected = -1;
  RemoveSelected(app, w);
  EXPECT_EQ(w.Queue.Tracks.size(), 2u);
}

TEST_F(ActionsTest, ClearAsksFirstAndEmptiesTheListOnlyOnYes) {
  Action(app, w, "clear");  // empty: no question
  EXPECT_TRUE(headless::Messages().empty());

  addTracks(3);
  playing(1);
  // Turned on so that the check after the Yes can tell that clearing puts the queue's settings
  // back and does not just drop the tracks.
  w.Queue.Shuffle = true;
  // Answers are handed out in order: the first clear gets No and must leave the three tracks and
  // the player alone, the second gets Yes. The clear of the empty list asked nothing, which is why
  // two messages are recorded in the end.
  headless::ScriptAnswers({platform::MessageAnswer::No, platform::MessageAnswer::Yes});
  Action(app, w, "clear");
  EXPECT_EQ(w.Queue.Tracks.size(), 3u);
  EXPECT_TRUE(sent().empty());
  Action(app, w, "clear");
  EXPECT_TRUE(w.Queue.Tracks.empty());
  EXPECT_FALSE(w.Queue.Shuffle);
  EXPECT_EQ(w.State, 5);
  EXPECT_EQ(w.Status, action_texts::kCleared);
  EXPECT_EQ(sent(), (Sent{"stop 0"}));
  ASSERT_EQ(headless::Messages().size(), 2u);
  EXPECT_EQ(headless::Messages()[0].Text, action_texts::kClearAsk);
}

TEST_F(ActionsTest, AddAndOpenHandTheChosenPathsOnWithOrWithoutPlaying) {
  app.Ready = false;  // requests then wait for the engine, where they can be read
  // Add shows two things in turn, a menu and then a dialog, so both answers are scripted before
  // the action. Entry 0 leads to the files dialog and entry 1 to the folder dialog; open goes
  // straight to the files.
  headless::ScriptPopup(0);
  headless::ScriptFiles({"/music/a.mp3", "/music/b.mp3"});
  Action(app, w, "add");
  headless::ScriptPopup(1);
  headless::ScriptFolder("/music/album");
  Action(app, w, "add");
  headless::ScriptFiles({"/music/c.mp3"});
  Action(app, w, "open");
  headless::ScriptPopup(-1);
  Action(app, w, "add");  // dismissed
  headless::ScriptPopup(0);
  Action(app, w, "add");  // files dialog cancelled
  // Five actions ran, but the dismissed menu and the cancelled dialog must not leave a request
  // behind, not even one with no paths.
  ASSERT_EQ(app.Pending.size(), 3u);
  EXPECT_EQ(app.Pending[0].Paths, (std::vector<std::string>{"/music/a.mp3", "/music/b.mp3"}));
  EXPECT_FALSE(app.Pending[0].PlayNew);
  EXPECT_EQ(app.Pending[1].Paths, (std::vector<std::string>{"/music/album"}));
  EXPECT_FALSE(app.Pending[1].PlayNew);
  EXPECT_TRUE(app.Pending[2].PlayNew);
  EXPECT_EQ(headless::PopupCalls()[0].Items,
            (std::vector<std::string>{action_texts::kAddFiles, action_texts::kAddFolder}));
}

TEST_F(ActionsTest, ShuffleRepeatAndSortChangeTheQueue) {
  // Compared character by character, t10 would come before t9, because '1' sorts before '9'.
  // Finding t9 in front after the sort shows that the digits are compared as the numbers 9 and 10.
  w.Queue.Tracks.push_back(NewTrack("/m/t10.mp3"));
  w.Queue.Tracks.push_back(NewTrack("/m/t9.mp3"));
  Action(app, w, "shuffle");
  EXPECT_TRUE(w.Queue.Shuffle);
  // Repeat steps from off to all, then to one, and back to off, so three presses close the circle.
  for (int want : {kRepeatAll, kRepeatOne, kRepeatOff}) {
    Action(app, w, "repeat");
    EXPECT_EQ(w.Queue.Repeat, want);
  }
  Action(app, w, "sort");
  EXPECT_EQ(w.Queue.Tracks[0]->Path, "/m/t9.mp3");
  EXPECT_EQ(w.Status, action_texts::kSorted);
}

TEST_F(ActionsTest, TheVideoListMenuPlaysTheChosenVideo) {
  w.Kind = MediaKind::Video;
  Action(app, w, "videoqueue");
  EXPECT_EQ(w.Status, action_texts::kNoVideos);
  EXPECT_TRUE(headless::PopupCalls().empty());

  // The ampersand must reach the menu entry as it is. The entries leave out the folder and the
  // extension and are numbered from 1.
  w.Queue.Tracks.push_back(NewTrack("/v/a&b.mp4"));
  w.Queue.Tracks.push_back(NewTrack("/v/c.mp4"));
  playing(0);
  // The choice is an index from 0, so 1 picks the entry labelled "2. c". The check mark uses the
  // same index: 0 is the current video.
  headless::ScriptPopup(1);
  Action(app, w, "videoqueue");
  ASSERT_EQ(headless::PopupCalls().size(), 1u);
  EXPECT_EQ(headless::PopupCalls()[0].Items, (std::vector<std::string>{"1. a&b", "2. c"}));
  EXPECT_EQ(headless::PopupCalls()[0].Checked, 0);
  EXPECT_EQ(sent(), (Sent{"load /v/c.mp4"}));
}

TEST(HitTest, TheLastRegisteredWinsAndEdgesAreInside) {
  // Boxes are x, y, width and height, so both end at 100: 0 + 100 and 50 + 50. The point 75, 75
  // lies in both and goes to the later entry, while 100.01 is past both and gives an empty id.
  const std::vector<Hit> hits = {{"under", {0, 0, 100, 100}, "first"},
                                 {"over", {50, 50, 50, 50}, ""}};
  EXPECT_EQ(HitTest(hits, 75, 75), "over");
  EXPECT_EQ(HitTest(hits, 100, 100), "over");  // right and bottom edges are inside
  EXPECT_EQ(HitTest(hits, 0, 0), "under");
  EXPECT_EQ(HitTest(hits, 100.01, 50), "");
}

TEST(FullscreenHitTest, TheOverlayControlsAreFoundWhereTheyAreDrawn) {
  // The bottom controls begin at b = 1080 - 150 = 930, so a point at 929 finds nothing. Toggle is
  // reached at m = 0.42 * 1920 = 806.4, with previous and next 92 to either side, at 714.4 and
  // 898.4. The top buttons are measured from the right edge.
  const double w = 1920, h = 1080, b = h - 150, m = 0.42 * w;
  struct Case {
    bool top, bottom;
    double x, y;
    const char* want;
  };
  // Some points are tried with their controls both shown and hidden: 1908, 44 is close with top
  // set and nothing without it, and 960, 970 is seek just while bottom is set. A hidden control
  // must not take a click.
  const Case cases[] = {
      {true, false, w - 258 + 1, 9, "open"},
      {true, false, w - 214 + 35, 43, "settings"},
      {true, false, w - 142, 8, "min"},
      {true, false, w - 98 + 20, 20, "max"},
      {true, false, w - 12, 44, "close"},
      {false, false, w - 12, 44, ""},
      {true, false, w / 2, 20, ""},
      {false, true, w / 2, b + 40, "seek"},
      {false, true, m, b + 60, "toggle"},
      {false, true, m - 92, b + 61, "previous"},
      {false, true, m + 92, b + 105, "next"},
      {false, true, 16, b + 67, "videoqueue"},
      {false, true, 92, b + 101, "stop"},
      {false, true, w - 306, b + 69, "mute"},
      {false, true, w - 200, b + 80, "volume"},
      {false, true, w - 100, b + 80, "rate"},
      {false, true, w - 45, b + 80, "fullscreen"},
      {false, true, w / 2, b - 1, ""},
      {true, true, w / 2, b + 40, "seek"},
      {false, false, w / 2, b + 40, ""},
  };
  for (const Case& c : cases) {
    const auto hit = FullscreenHitTest(FullscreenControls{c.top, c.bottom, w, h}, c.x, c.y);
    // A miss is a null result, not an empty id, so it is turned into empty text to compare with
    // the table.
    EXPECT_EQ(hit ? hit->ID : "", c.want) << c.x << "," << c.y;
  }
}

// Clicks: a press and a release on the same control.
struct PointerTest : ActionsTest {
  void SetUp() override {
    ActionsTest::SetUp();
    // The sizes make the sums easy. The seek bar runs from 100 to 500, so a point stands for (x -
    // 100) / 400 of the length, and the volume bar from 100 to 200, one unit for each percent.
    // Rows are 49 high and start at 100, 149 and 198.
    w.Hits = {{"shuffle", {10, 10, 30, 30}, ""},  {"repeat", {50, 10, 30, 30}, ""},
              {"seek", {100, 100, 400, 80}, ""},  {"volume", {100, 200, 100, 20}, ""},
              {"row:0", {600, 100, 300, 49}, ""}, {"row:1", {600, 149, 300, 49}, ""},
              {"row:2", {600, 198, 300, 49}, ""}};
    w.ListBox = Box{600, 100, 300, 300};
    // Six whole rows fit in the list box: 6 * 49 = 294 of its 300.
    w.VisibleRows = 6;
  }
};

TEST_F(PointerTest, AClickIsAPressAndAReleaseOnTheSameControl) {
  MouseDown(app, w, 20, 20);
  MouseUp(app, w, 25, 25);
  EXPECT_TRUE(w.Queue.Shuffle);
  // Shuffle is on by now. A press that acted by itself would turn it off, and a release that acted
  // by itself would change repeat.
  MouseDown(app, w, 20, 20);
  MouseUp(app, w, 60, 20);  // released on another button: neither runs
  EXPECT_TRUE(w.Queue.Shuffle);
  EXPECT_EQ(w.Queue.Repeat, kRepeatOff);
  EXPECT_TRUE(w.Dragging.empty());
}

TEST_F(PointerTest, TheSeekBarSeeksOnPressThrottlesWhileDraggedAndEndsExactly) {
  addTracks(1);
  playing(0, 3, 0, 100000);
  MouseDown(app, w, 200, 140);  // a quarter across
  EXPECT_EQ(w.Dragging, "seek");
  EXPECT_EQ(sent(), (Sent{"seek 25000"}));
  MouseMove(app, w, 300, 140);  // within 100 ms of the last seek: shown, not sent
  EXPECT_DOUBLE_EQ(w.DragValue, 0.5);
  EXPECT_TRUE(sent().empty());
  // Moves the last seek into the past, so the 100 ms limit has run out without the test having to
  // sleep. The next point is (340 - 100) / 400 = 0.6 of 100000 ms.
  w.LastSeek -= std::chrono::milliseconds(150);
  MouseMove(app, w, 340, 140);
  EXPECT_EQ(sent(), (Sent{"seek 60000"}));
  // The position is held at the end of the bar, and the seek then stops 25 ms before the end, at
  // 99975. This one must be sent although the last seek was a moment ago, or playback would stay
  // where the throttle left it.
  MouseUp(app, w, 900, 140);  // released past the end: a final seek there
  EXPECT_EQ(sent(), (Sent{"seek 99975"}));
  EXPECT_TRUE(w.Dragging.empty());

  // Without a length the bar does not start a drag.
  w.Length = 0;
  MouseDown(app, w, 200, 140);
  EXPECT_TRUE(w.Dragging.empty());
  EXPECT_TRUE(sent().empty());
}

TEST_F(PointerTest, RowsAreSelectedOnPressAndMovedOnlyPastTheThreshold) {
  addTracks(3);
  MouseDown(app, w, 700, 120);
  EXPECT_EQ(w.Queue.Selected, 0);
  // The 7 is 3 across plus 4 down.
  MouseMove(app, w, 703, 124);  // 7 units: not a move yet
  MouseUp(app, w, 703, 124);
  EXPECT_EQ(w.Queue.Tracks[0]->Path, "/music/t0.mp3");

  MouseDown(app, w, 700, 120);
  // The last row ends at 198 + 49 = 247, so 390 is still in the list box but below the tracks. The
  // order becomes t1, t2, t0, and the selection goes along with t0 to row 2.
  MouseMove(app, w, 700, 390);
  MouseUp(app, w, 700, 390);  // below the last row: to the end
  EXPECT_EQ(w.Queue.Tracks[2]->Path, "/music/t0.mp3");
  EXPECT_EQ(w.Queue.Selected, 2);
}

TEST_F(PointerTest, TheVolumeFollowsTheDragAndIsSavedOnceAtTheEnd) {
  MouseDown(app, w, 150, 210);
  EXPECT_EQ(w.Volume, 50);
  MouseMove(app, w, 164.5, 210);
  EXPECT_EQ(w.Volume, 65);  // 64.5 rounds away from zero
  // Well past the right end of the bar at 200, so the value is held at 100.
  MouseMove(app, w, 400, 210);
  EXPECT_EQ(w.Volume, 100);
  EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));
  MouseUp(app, w, 400, 210);
  // Run before looking for the file, so that a save still waiting after the release has been
  // written.
  FlushPrefs(app);
  EXPECT_TRUE(std::filesystem::exists(dir / "settings.json"));
}

TEST_F(PointerTest, ASecondQuickClickOnAButtonIsASecondClick) {
  // The platform reports a quick second press only as the double-click.
  addTracks(4);
  w.Hits.push_back({"next", {10, 60, 30, 30}, ""});
  playing(0, 3);
  MouseDown(app, w, 20, 70);
  MouseUp(app, w, 20, 70);
  DoubleClick(app, w, 20, 70);
  MouseUp(app, w, 20, 70);
  // Each press counts, so playback moves on from t0 to t1 and then to t2. If the double-click were
  // ignored here, quick clicking would skip one track instead of two.
  EXPECT_EQ(sent(), (Sent{"load /music/t1.mp3", "load /music/t2.mp3"}));
  // On a row the double-click keeps its meaning: it plays the row, once.
  MouseDown(app, w, 700, 160);
  MouseUp(app, w, 700, 160);
  DoubleClick(app, w, 700, 160);
  MouseUp(app, w, 700, 160);
  // The point is in row 1, which starts at 149. The first click just selects it, the double-click
  // loads it, and the release that follows must not load it again.
  EXPECT_EQ(sent(), (Sent{"load /music/t1.mp3"}));
  EXPECT_TRUE(w.Dragging.empty());
}

TEST_F(PointerTest, ADragEndsWhenAMoveShowsTheButtonIsUp) {
  // A dialog took the pointer mid-drag and the release went to it.
  addTracks(1);
  playing(0, 3, 0, 100000);
  MouseDown(app, w, 200, 140);
  EXPECT_EQ(sent(), (Sent{"seek 25000"}));
  // Sent through windowProc and not MouseMove, because whether the button is up is carried by the
  // event.
  Event move = MakeEvent(EventType::MouseMove);
  move.buttonUp = true;
  for (double x : {250.0, 300.0, 350.0}) {
    // Takes the throttle out of play in each round, so that an empty queue can only mean that the
    // drag has ended.
    w.LastSeek -= std::chrono::milliseconds(150);
    move.point = PointF{x, 140};
    windowProc(app, w, move);
  }
  EXPECT_TRUE(w.Dragging.empty());
  EXPECT_TRUE(sent().empty());
  // A move with the button held keeps a drag going, as before.
  MouseDown(app, w, 200, 140);
  // Drops the seek sent by the press, leaving the one from the move to be checked.
  sent();
  w.LastSeek -= std::chrono::milliseconds(150);
  move.buttonUp = false;
  move.point = PointF{300, 140};
  windowProc(app, w, move);
  EXPECT_EQ(sent(), (Sent{"seek 50000"}));
  // Losing the capture ends the drag too, with no release to follow.
  windowProc(app, w, MakeEvent(EventType::CaptureLost));
  EXPECT_TRUE(w.Dragging.empty());
}

}  // namespace
}  // namespace velton

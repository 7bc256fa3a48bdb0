// The keyboard and the right-button menus of a player window.
#include "input/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "input/actions.h"
#include "input/context_menu.h"
#include "input/input_fixture.h"
#include "input/pointer.h"
#include "prefs/preferences.h"
#include "render/music_layout.h"

namespace velton {
namespace {

// Presses keys and opens right-button menus on the fixture's window, then checks the commands
// sent, the selection, the focus and the menu entries. Menu and dialog answers are scripted before
// the call that shows them, and a choice is an index from 0 into the recorded entries. Changes
// that happen while a menu is up are played by a function handed to DuringNextModal. Modifiers are
// single bits that are joined with |, so Ctrl with Shift is 1 | 4 = 5.
constexpr uint32_t kCtrl = 1, kShift = 4, kAlt = 2;

struct KeysTest : ActionsTest {
  void SetUp() override {
    ActionsTest::SetUp();
    // The shortcuts come from the preferences, so each test starts with the default table, and a
    // test that rebinds keys does not affect the next.
    app.Prefs = Defaults();
  }
};

TEST_F(KeysTest, ShortcutsRunTheirActionsAndOnlyTheSeekAndRateKeysRepeat) {
  addTracks(2);
  struct Case {
    uint32_t key, mods;
    bool repeat;
    Sent want;
    bool handled;
  };
  // A held Space shows the difference between the last two columns: it sends nothing, yet counts
  // as handled, so the key is not passed on. Right with Alt or Shift and the unbound X are not
  // handled at all, since a shortcut has to match its modifiers too. Held arrows go on seeking,
  // 5000 ms from the 10000 set before each case.
  const Case cases[] = {
      {vk::Right, 0, false, {"seek 15000"}, true},
      {vk::Right, 0, true, {"seek 15000"}, true},
      {vk::Left, 0, true, {"seek 5000"}, true},
      {vk::Space, 0, false, {"pause 0"}, true},
      {vk::Space, 0, true, {}, true},
      {'S', 0, true, {"rate 1.1"}, true},
      {'A', 0, false, {"rate 0.9"}, true},
      {vk::End, 0, false, {"seek 59975"}, true},
      {vk::Home, 0, false, {"seek 0"}, true},
      {vk::Right, kAlt, false, {}, false},
      {'X', 0, false, {}, false},
      {vk::MediaPlayPause, 0, false, {"pause 0"}, true},
      {vk::MediaNext, 0, false, {"load /music/t1.mp3"}, true},
      {vk::MediaStop, 0, false, {"stop 0"}, true},
      // Held media keys act once, as the held toggle shortcut does.
      {vk::MediaPlayPause, 0, true, {}, true},
      {vk::MediaNext, 0, true, {}, true},
      {vk::MediaPrevious, 0, true, {}, true},
      {vk::MediaStop, 0, true, {}, true},
      {vk::Right, kShift, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " mods " + std::to_string(c.mods));
    // Puts back what the case before may have changed: the row after a next, the time after a seek
    // and the state. The rate is reset as well, so one step gives 0.9 or 1.1.
    playing(0, 3, 10000, 60000);
    w.Rate = 1;
    EXPECT_EQ(KeyDown(app, w, c.key, c.mods, c.repeat), c.handled);
    EXPECT_EQ(sent(), c.want);
  }
}

TEST_F(KeysTest, AShortcutOnAFixedKeyTakesItsPlace) {
  addTracks(2);
  playing(0, 3, 10000, 60000);
  for (Shortcut& s : app.Prefs.Keys) {
    if (s.Action == "forward") s.Key = vk::End;  // End now seeks forward by 5 s
    if (s.Action == "back") {
      s.Key = 'O';
      s.Mods = kCtrl | kShift;
    }
  }
  // By its fixed meaning End would seek to 59975. With forward bound to it, the result is 10000 +
  // 5000 = 15000.
  KeyDown(app, w, vk::End, 0, false);
  EXPECT_EQ(sent(), (Sent{"seek 15000"}));
  // Starts from the 15000 left by the seek above, so back gives 10000. It must not be taken for
  // Ctrl+O, which is why a single dialog call is expected at the end.
  KeyDown(app, w, 'O', kCtrl | kShift, false);
  EXPECT_EQ(sent(), (Sent{"seek 10000"}));
  // Plain Ctrl+O is the open dialog whatever the shortcuts say.
  KeyDown(app, w, vk::O, kCtrl, false);
  EXPECT_EQ(headless::FileDialogCalls().size(), 1u);
}

TEST_F(KeysTest, TabWalksTheControlsButNotTheRowsAndEnterRunsTheFocusedOne) {
  // Rows and the second shuffle are left out of the walk, which leaves open, shuffle and seek.
  // Four Tabs from no focus therefore end on open again.
  w.Hits = {{"open", {}, ""},    {"shuffle", {}, ""}, {"row:0", {}, ""},
            {"shuffle", {}, ""}, {"seek", {}, ""},    {"row:1", {}, ""}};
  KeyDown(app, w, vk::Tab, kShift, false);  // from nothing, back: the one before the last
  EXPECT_EQ(w.FocusID, "shuffle");
  w.FocusID.clear();
  for (const char* want : {"open", "shuffle", "seek", "open"}) {
    KeyDown(app, w, vk::Tab, 0, false);
    EXPECT_EQ(w.FocusID, want);
  }
  // Moves the focus from open to shuffle for the Enter below.
  KeyDown(app, w, vk::Tab, 0, false);
  // Enter on a focused shuffle toggles it rather than any shortcut on Enter.
  EXPECT_TRUE(KeyDown(app, w, vk::Enter, 0, false));
  EXPECT_TRUE(w.Queue.Shuffle);
  EXPECT_TRUE(KeyDown(app, w, vk::Enter, 0, true));  // a held Enter runs it once
  EXPECT_TRUE(w.Queue.Shuffle);
  KeyDown(app, w, vk::Esc, 0, false);
  EXPECT_TRUE(w.FocusID.empty());
  // With no controls there is nothing to step to. Tab must still be taken, and the focus stay
  // empty.
  w.Hits.clear();
  EXPECT_TRUE(KeyDown(app, w, vk::Tab, 0, false));
  EXPECT_TRUE(w.FocusID.empty());
}

TEST_F(KeysTest, UpAndDownMoveTheSelectionAndKeepItInView) {
  EXPECT_TRUE(KeyDown(app, w, vk::Down, 0, false));  // empty list: handled, nothing moves
  addTracks(12);
  w.VisibleRows = 8;
  struct Case {
    int selected, scroll;
    uint32_t key;
    int wantSelected, wantScroll;
  };
  // With 8 rows in view and scroll 0, rows 0 to 7 show, so moving down to row 8 needs scroll 1.
  // Moving up from row 4 at scroll 4 pulls the list to 3. From no selection both keys go to row 0,
  // and at either end of the 12 rows the selection stays put.
  const Case cases[] = {
      {-1, 0, vk::Down, 0, 0},  {-1, 0, vk::Up, 0, 0}, {7, 0, vk::Down, 8, 1},
      {11, 4, vk::Down, 11, 4}, {4, 4, vk::Up, 3, 3},  {0, 0, vk::Up, 0, 0},
  };
  for (const Case& c : cases) {
    w.Queue.Selected = c.selected;
    w.Scroll = c.scroll;
    KeyDown(app, w, c.key, 0, false);
    EXPECT_EQ(w.Queue.Selected, c.wantSelected) << c.selected << " " << c.key;
    EXPECT_EQ(w.Scroll, c.wantScroll) << c.selected << " " << c.key;
  }
  w.Queue.Selected = 3;
  KeyDown(app, w, vk::Delete, 0, false);
  EXPECT_EQ(w.Queue.Tracks.size(), 11u);
}

// Space and Ctrl+O act in a player window, but here they must come back unhandled and open no
// dialog.
TEST_F(KeysTest, TheSettingsWindowTakesOnlyEscape) {
  w.Kind = MediaKind::Settings;
  EXPECT_FALSE(KeyDown(app, w, vk::Space, 0, false));
  EXPECT_FALSE(KeyDown(app, w, vk::O, kCtrl, false));
  EXPECT_TRUE(headless::FileDialogCalls().empty());
  EXPECT_TRUE(KeyDown(app, w, vk::Esc, 0, false));
  EXPECT_TRUE(w.Closing);
}

TEST_F(KeysTest, TheRowMenuSelectsFirstAndPlaysRemovesOrShowsTheFolder) {
  addTracks(3);
  w.Hits = {{"row:0", {0, 0, 100, 49}, ""}, {"row:1", {0, 49, 100, 49}, ""}};
  // Row 1 covers 49 to 98, so y = 60 is in it. It is selected before the menu shows, and stays
  // selected although nothing is chosen.
  ContextMenu(app, w, 10, 60);  // dismissed
  EXPECT_EQ(w.Queue.Selected, 1);
  ASSERT_EQ(headless::PopupCalls().size(), 1u);
  EXPECT_EQ(headless::PopupCalls()[0].Items,
            (std::vector<std::string>{menu_texts::kPlayRow, menu_texts::kRemoveRow,
                                      menu_texts::kOpenFolder}));
  headless::ScriptPopup(0);
  ContextMenu(app, w, 10, 60);
  EXPECT_EQ(sent(), (Sent{"load /music/t1.mp3"}));
  // Entry 2 opens the folder that holds the row's file, so /music/t0.mp3 gives /music.
  headless::ScriptPopup(2);
  ContextMenu(app, w, 10, 10);
  EXPECT_EQ(headless::OpenedPaths(), (std::vector<std::string>{"/music"}));
  headless::ScriptPopup(1);
  ContextMenu(app, w, 10, 10);
  EXPECT_EQ(w.Queue.Tracks.size(), 2u);
  EXPECT_EQ(w.Queue.Tracks[0]->Path, "/music/t1.mp3");
}

TEST_F(KeysTest, TheWindowMenusOfferTheirEntriesAndKeepAboveCarriesItsCheck) {
  // There are no hit boxes, so the point is on no row and the window's own menu comes up. The
  // separator is an entry as well and takes up an index.
  ContextMenu(app, w, 500, 500);
  ASSERT_EQ(headless::PopupCalls().size(), 1u);
  EXPECT_EQ(headless::PopupCalls()[0].Items,
            (std::vector<std::string>{menu_texts::kOpenFile, menu_texts::kAddFolder, "-",
                                      menu_texts::kTopmost, menu_texts::kSettings}));
  EXPECT_EQ(headless::PopupCalls()[0].Checked, -1);

  w.Kind = MediaKind::Video;
  headless::ResetShell();
  headless::ScriptPopup(7);
  ContextMenu(app, w, 500, 500);
  EXPECT_TRUE(w.Topmost);
  headless::ScriptPopup(5);  // audio tracks: the player is asked for its list
  // The track list has to come from the player first. The menu sends a request, with 1 for audio
  // and 0 for the other entry, and the list is shown by a separate call to ShowTrackMenu.
  ContextMenu(app, w, 500, 500);
  EXPECT_EQ(sent(), (Sent{"tracks 1"}));
  headless::ScriptPopup(4);
  ContextMenu(app, w, 500, 500);
  EXPECT_EQ(sent(), (Sent{"tracks 0"}));
  const auto calls = headless::PopupCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].Items.size(), 9u);
  EXPECT_EQ(calls[0].Checked, -1);
  // The first menu was built before its choice turned the setting on, so the check appears from
  // the second one.
  EXPECT_EQ(calls[1].Checked, 7);  // keep above, now on

  // A subtitle file goes to the player as it was chosen.
  headless::ScriptPopup(3);
  headless::ScriptFiles({"/v/film.srt"});
  ContextMenu(app, w, 500, 500);
  // Read directly, because sent() gives the path for load alone and would show just the value of
  // this command.
  const auto cmd = w.Player->commands.TryGet();
  ASSERT_TRUE(cmd);
  EXPECT_EQ(cmd->Action, "subfile");
  EXPECT_EQ(cmd->Path, "/v/film.srt");
  ASSERT_FALSE(headless::FileDialogCalls().empty());
  EXPECT_TRUE(headless::FileDialogCalls().back().Subtitles);
}

TEST_F(KeysTest, TrackMenusNameTheOffEntryAndSendTheChosenTrack) {
  ShowTrackMenu(app, w, false, {});
  EXPECT_EQ(w.Status, menu_texts::kNoTracks);
  EXPECT_TRUE(headless::PopupCalls().empty());

  headless::ScriptPopup(2);
  // The entry with id -1 is shown under the program's own text instead of the name it came with.
  ShowTrackMenu(app, w, false, {{-1, "Disable"}, {1, "Track 1 - [日本語]"}, {2, "Track 2"}});
  ASSERT_EQ(headless::PopupCalls().size(), 1u);
  EXPECT_EQ(headless::PopupCalls()[0].Items,
            (std::vector<std::string>{menu_texts::kTrackOff, "Track 1 - [日本語]", "Track 2"}));
  headless::ScriptPopup(0);
  // Index 0 has the id -1 here, so the -1 in the command shows that the id is sent and not the
  // place in the menu. In the first menu both happen to be 2.
  ShowTrackMenu(app, w, true, {{-1, "Disable"}, {3, "English"}});
  // The two variables are set from left to right, so a holds the audio choice made first and b the
  // subtitle one.
  auto a = w.Player->commands.TryGet(), b = w.Player->commands.TryGet();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Action, "audiotrack");
  EXPECT_EQ(a->ID, 2);
  EXPECT_EQ(b->Action, "subtrack");
  EXPECT_EQ(b->ID, -1);
}

// The row menu acts on the row right-clicked, found again after the menu:
// a track that ends while the menu is up moves the selection on.
TEST_F(KeysTest, TheRowMenuActsOnTheTrackRightClickedWhateverHappensMeanwhile) {
  struct Case {
    const char* name;
    int chosen;
    std::function<void()> meanwhile;
    std::vector<std::string> left;  // the list afterwards, by file name
    Sent want;
  };
  // In each case the menu is opened on t1 while t0 plays, and the list changes before the choice
  // is carried out. The choice must follow the track t1 itself: neither its old row number nor the
  // selection at that moment can be relied on.
  const Case cases[] = {
      {"the next track starts and is selected",
       1,
       [&] { Play(app, &w, 2); },
       {"t0", "t2", "t3"},
       {"load /music/t2.mp3"}},
      {"a row above it is removed",
       1,
       [&] {
         // Row 0 is the one playing, so its removal sends the stop. t1 moves up to row 0 and is
         // still the one the menu removes, leaving t2 and t3.
         w.Queue.Selected = 0;
         RemoveSelected(app, w);
       },
       {"t2", "t3"},
       {"stop 0"}},
      {"it is removed meanwhile",
       1,
       [&] {
         // With t1 gone the list is t0, t2, t3, and row 2, t3, is selected. The menu's remove must
         // then do nothing and not fall back on that selection.
         w.Queue.Selected = 1;
         RemoveSelected(app, w);
         w.Queue.Selected = 2;
       },
       {"t0", "t2", "t3"},
       {}},
      {"the list is sorted the other way",
       0,
       [&] { std::reverse(w.Queue.Tracks.begin(), w.Queue.Tracks.end()); },
       {"t3", "t2", "t1", "t0"},
       {"load /music/t1.mp3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.Queue = Queue{};
    addTracks(4);
    playing(0);
    sent();
    w.Hits = {{"row:1", {600, 149, 300, 49}, ""}};
    headless::ScriptPopup(c.chosen);
    // Both the answer and the change must be in place beforehand, because ContextMenu returns
    // after the menu has closed and the choice has been acted on.
    headless::DuringNextModal(c.meanwhile);
    ContextMenu(app, w, 700, 160);
    std::vector<std::string> left;
    for (const TrackRef& t : w.Queue.Tracks)
      left.push_back(std::string(fileNameOf(t->Path)).substr(0, 2));
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(sent(), c.want);
  }
}

TEST_F(KeysTest, ATrackChosenForOneFileIsNotSentToTheNext) {
  w.Kind = MediaKind::Video;
  // The menu is up while the next file starts.
  headless::ScriptPopup(1);
  // Stands in for the start of the next file. The ids in the list belonged to the file before, so
  // the choice has to be dropped.
  headless::DuringNextModal([&] { ++w.Generation; });
  ShowTrackMenu(app, w, false, {{-1, "Disable"}, {1, "Track 1"}});
  EXPECT_FALSE(w.Player->commands.TryGet());
  // The list arrives after the next file started: no menu at all.
  headless::ResetShell();
  headless::ScriptPopup(5);  // audio tracks
  ContextMenu(app, w, 500, 500);
  EXPECT_EQ(sent(), (Sent{"tracks 1"}));
  ++w.Generation;
  ShowTrackMenu(app, w, false, {{-1, "Disable"}, {1, "Track 1"}});
  // The one call is the window menu that asked for the tracks; a track menu would have made it
  // two.
  EXPECT_EQ(headless::PopupCalls().size(), 1u);
  // A subtitle file chosen while the next file started is not laid over it.
  headless::ScriptPopup(3);
  headless::ScriptFiles({"/v/film.srt"});
  // Two modals follow each other here, the menu and then the file dialog. The outer function runs
  // during the menu and sets the inner one for the dialog, so the generation changes while the
  // file is being chosen.
  headless::DuringNextModal([&] { headless::DuringNextModal([&] { ++w.Generation; }); });
  ContextMenu(app, w, 500, 500);
  EXPECT_FALSE(w.Player->commands.TryGet());
}

}  // namespace
}  // namespace velton

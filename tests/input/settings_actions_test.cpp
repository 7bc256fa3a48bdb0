// The settings window's actions and keys on the headless platform: what
// each control does to the settings and the file, the cache-limit field
// typed in place, shortcut capture, and the menus and questions, which
// are answered from scripts.
#include "input/settings_actions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/application.h"
#include "app/window_proc.h"
#include "input/actions.h"
#include "input/keys.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_shell.h"
#include "platform/ui_loop.h"
#include "prefs/settings_file.h"
#include "render/palette.h"
#include "support/test_support.h"
#include "wave/wave_cache.h"

namespace velton {
namespace {

namespace fs = std::filesystem;
namespace txt = settings_action_texts;
using namespace std::chrono_literals;
using platform::MessageAnswer;

// Modifier bits as KeyDown takes them, so a combination is a sum: Ctrl (1) and Shift (4) held
// together give 5.
constexpr uint32_t kCtrl = 1, kShift = 4, kCtrlShift = 5;

// A fresh application for each test, with one music window and one settings window, working in its
// own temporary folder. The test thread plays the UI thread, so anything a worker hands back
// arrives only while a test runs the loop, as serveUntil does.
struct SettingsTest : ::testing::Test {
  void SetUp() override {
    headless::Reset();
    headless::ResetShell();
    app.Ctx = NewContext();
    app.ExeDir = dir.path;
    app.DataDir = dir / "data";
    app.Prefs = Defaults();
    app.UIThread = std::this_thread::get_id();
    setPalette(0);
    // The application is published and both handlers are set before the first window is made. The
    // music window then comes before the settings window, because its handle is passed on to the
    // latter.
    PublishApp(&app);
    platform::SetEventSink(HandleWindowEvent);
    platform::SetDispatchHandler(HandleDispatch);
    music = NewWindow(app, MediaKind::Music, 0);
    settings = NewWindow(app, MediaKind::Settings, music->Hwnd);
  }
  void TearDown() override {
    // Pending saves are written first. The workers are then told to stop and waited for, so none
    // of them is still running when the application is withdrawn and destroyed.
    FlushPrefs(app);
    app.Cancel();
    app.Workers.Wait();
    PublishApp(nullptr);
  }

  // Valid only while the settings window is open. A test that closes it must copy the handle
  // beforehand and ask FindWindow, since this pointer is not reset.
  Window& s() { return *settings; }
  void act(const std::string& id) { Action(app, s(), id); }
  bool key(uint32_t code, uint32_t mods = 0) { return KeyDown(app, s(), code, mods, false); }
  // The settings as they are on the disk once every save has been written.
  Preferences saved() {
    FlushPrefs(app);
    return LoadPrefs(dir / "data/settings.json");
  }
  // The folder is new for each test, so false means that nothing has been saved since the test
  // began, not merely that the last action saved nothing.
  bool savedAtAll() {
    FlushPrefs(app);
    return fs::exists(dir / "data/settings.json");
  }
  // Runs the loop in slices of 10 ms until the condition holds. After 10 s it gives up and returns
  // false, so a result that never comes fails the test instead of hanging it. The condition is
  // tested before the loop first runs, so one that already holds returns at once.
  template <typename Cond>
  bool serveUntil(Cond cond) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!cond()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      headless::RunUntilIdle(10ms);
    }
    return true;
  }
  // A running count of repaint requests, meaningful only when compared with an earlier reading of
  // the same window.
  int invalidated(const Window& w) { return headless::Find(w.Hwnd)->Invalidated; }

  // Declared before the application so that it is destroyed after it: members go in reverse order,
  // and the folder outlives whatever may still use it.
  testing::TempDir dir;
  Application app;
  Window* music = nullptr;
  Window* settings = nullptr;
};

// Pages run from 0 to 4. A number outside that range goes to the nearer end, even one too large
// for a 64-bit integer, which lands on 4 like 9 does.
TEST_F(SettingsTest, TabNumbersAreClampedAndSwitchingEndsCaptureAndEditing) {
  const struct {
    const char* id;
    int tab;
  } cases[] = {{"tab:2", 2}, {"tab:9", 4}, {"tab:-3", 0},
               {"tab:4", 4}, {"tab:1", 1}, {"tab:99999999999999999999", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Planted by hand before each switch, so that the -1 and the empty message below can only come
    // from the action.
    s().Capturing = 3;
    s().SettingsMessage = "old";
    act(c.id);
    EXPECT_EQ(s().SettingsTab, c.tab);
    EXPECT_EQ(s().Capturing, -1);
    EXPECT_EQ(s().SettingsMessage, "");
  }
  // Not a number: the page stays.
  act("tab:x");
  // 4 is what the last case left behind.
  EXPECT_EQ(s().SettingsTab, 4);
}

TEST_F(SettingsTest, TogglesFlipTheirSettingAndSaveAtOnce) {
  const struct {
    const char* id;
    // A pointer to member lets one loop read the same field both in memory and in the settings
    // loaded from the file.
    bool Preferences::*field;
  } cases[] = {
      {"waveform", &Preferences::Waveform},   {"autoaddmusic", &Preferences::AutoAddPlayedMusic},
      {"recursive", &Preferences::Recursive}, {"pauseother", &Preferences::PauseOther},
      {"hardware", &Preferences::Hardware},   {"cacheauto", &Preferences::WaveCacheAuto}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Read rather than assumed, so the test does not depend on the defaults. The second press puts
    // the value back, which checks the other direction as well.
    const bool before = app.Prefs.*c.field;
    act(c.id);
    EXPECT_EQ(app.Prefs.*c.field, !before);
    EXPECT_EQ(saved().*c.field, !before);
    act(c.id);
    EXPECT_EQ(saved().*c.field, before);
  }
}

TEST_F(SettingsTest, ThemeAndAccentComeFromTheirMenusAndRepaintEveryWindow) {
  // The theme menu with the current one checked; the light theme chosen.
  headless::ScriptPopup(1);
  const int before = invalidated(*music);
  act("visualtheme");
  ASSERT_EQ(headless::PopupCalls().size(), 1u);
  EXPECT_EQ(headless::PopupCalls()[0].Items,
            (std::vector<std::string>{"シネマティック ダーク", "ミストブルー（白×水色）",
                                      "カジュアル カラフル（白×青×ピンク）"}));
  EXPECT_EQ(headless::PopupCalls()[0].Checked, 0);
  EXPECT_EQ(app.Prefs.Theme, 1);
  EXPECT_EQ(saved().Theme, 1);
  EXPECT_GT(invalidated(*music), before);
  EXPECT_FALSE(headless::Find(music->Hwnd)->DarkFrame);
  EXPECT_FALSE(headless::Find(s().Hwnd)->DarkFrame);
  const auto light = Palette();

  // The same theme again: applied and repainted all the same.
  setPalette(0);
  headless::ScriptPopup(1);
  const int again = invalidated(*music);
  act("visualtheme");
  // The palette was set back to 0 while the stored theme stayed 1. The two can match again only if
  // the action applies the palette even when the choice is unchanged.
  EXPECT_EQ(Palette(), light);
  EXPECT_GT(invalidated(*music), again);

  // A dismissed menu changes nothing.
  act("visualtheme");
  // Both scripted choices have been used by now, so this menu got no answer.
  EXPECT_EQ(app.Prefs.Theme, 1);

  headless::ScriptPopup(2);
  act("theme");
  EXPECT_EQ(headless::PopupCalls().back().Items,
            (std::vector<std::string>{"シャンパン / アクア", "シルバー / ブルー", "セージ"}));
  // Calls pile up over the test, so the accent menu is the last of them, not the first.
  EXPECT_EQ(headless::PopupCalls().back().Checked, 0);
  EXPECT_EQ(saved().Accent, 2);
}

TEST_F(SettingsTest, TheDefaultRateMenuChecksNothing) {
  // 1.0 is one of the menu's entries (index 3), so the -1 below shows that no entry is marked even
  // when one matches the current rate.
  ASSERT_EQ(app.Prefs.DefaultRate, 1.0);
  headless::ScriptPopup(7);
  act("defaultrate");
  ASSERT_EQ(headless::PopupCalls().size(), 1u);
  EXPECT_EQ(headless::PopupCalls()[0].Checked, -1);
  EXPECT_EQ(headless::PopupCalls()[0].Items,
            (std::vector<std::string>{"0.25x", "0.5x", "0.75x", "1.0x", "1.25x", "1.5x", "2.0x",
                                      "3.0x"}));
  EXPECT_EQ(saved().DefaultRate, 3.0);
}

// Starts the edit on the cache page, then presses the keys.
struct Press {
  // Key codes follow the Windows virtual keys: 8 Backspace, 9 Tab, 13 Enter, 16 Shift, 27 Esc, 32
  // Space, 39 right arrow, 46 Delete, 96 to 105 the numeric pad, 163 right Ctrl. Letters and
  // digits are their upper-case ASCII codes.
  uint32_t key, mods;
};

// The field opens holding the stored 250 with CacheLimitReplaceOnType set. The first accepted
// digit then replaces the whole value (250 becomes 9, not 2509) and clears the flag, and later
// digits are appended up to six. A refused key leaves both text and flag alone, but still counts
// as handled.
TEST_F(SettingsTest, TheCacheLimitFieldTakesDigitsOnly) {
  const struct {
    const char* name;
    std::vector<Press> keys;
    std::string text;
    bool replace;
  } cases[] = {
      {"a digit replaces the fresh value", {{'9', 0}}, "9", false},
      {"numeric pad digits", {{96 + 4, 0}, {96 + 2, 0}}, "42", false},
      {"Delete, then seven digits: the seventh is refused",
       {{46, 0}, {'1', 0}, {'2', 0}, {'3', 0}, {'4', 0}, {'5', 0}, {'6', 0}, {'7', 0}},
       "123456",
       false},
      {"Ctrl+5 changes nothing", {{'5', kCtrl}}, "250", true},
      {"Shift+5 changes nothing", {{'5', kShift}}, "250", true},
      {"letters change nothing", {{'A', 0}, {32, 0}}, "250", true},
      {"Backspace on the fresh value empties it", {{8, 0}}, "", false},
      {"Backspace after typing drops the last digit", {{'1', 0}, {'2', 0}, {8, 0}}, "1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Choosing the page drops the edit left open by the previous case, so each one starts again
    // from 250.
    act("tab:2");
    act("cachelimit");
    ASSERT_TRUE(s().CacheLimitEditing);
    EXPECT_EQ(s().SettingsMessage, txt::kLimitPrompt);
    for (const Press& k : c.keys)
      EXPECT_TRUE(key(k.key, k.mods));
    EXPECT_EQ(s().CacheLimitText, c.text);
    EXPECT_EQ(s().CacheLimitReplaceOnType, c.replace);
    EXPECT_TRUE(s().CacheLimitEditing);
  }
  // Holds because no case presses Enter and because dropping an edit does not store it.
  EXPECT_FALSE(savedAtAll());
}

// The two ends are treated differently: 200000 is lowered to 102400, while 0 and an empty field
// are refused. Leading zeros are harmless, so 007 gives 7. The cases share one application, so a
// refused entry must leave the 120 stored by the case before it.
TEST_F(SettingsTest, TheCacheLimitIsCommittedByEnterWithinItsBounds) {
  const struct {
    std::vector<Press> keys;
    int limit;
    std::string message;
  } cases[] = {
      {{{'2', 0}, {'0', 0}, {'0', 0}, {'0', 0}, {'0', 0}, {'0', 0}},
       102400,
       "キャッシュ上限を 102400 MB に変更しました。"},
      {{{'1', 0}, {'2', 0}, {'0', 0}}, 120, "キャッシュ上限を 120 MB に変更しました。"},
      {{{46, 0}}, 120, txt::kLimitInvalid},
      {{{'0', 0}}, 120, txt::kLimitInvalid},
      {{{'0', 0}, {'0', 0}, {'7', 0}}, 7, "キャッシュ上限を 7 MB に変更しました。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    act("tab:2");
    act("cachelimit");
    for (const Press& k : c.keys)
      key(k.key, k.mods);
    EXPECT_TRUE(key(13));
    EXPECT_FALSE(s().CacheLimitEditing);
    EXPECT_EQ(s().CacheLimitText, "");
    EXPECT_EQ(s().SettingsMessage, c.message);
    EXPECT_EQ(app.Prefs.WaveCacheLimitMB, c.limit);
    EXPECT_EQ(saved().WaveCacheLimitMB, c.limit);
  }
}

TEST_F(SettingsTest, LeavingTheCacheLimitFieldCancelsDropsOrCommits) {
  // Esc cancels with its message; the window stays open.
  act("tab:2");
  act("cachelimit");
  key('5');
  EXPECT_TRUE(key(27));
  EXPECT_FALSE(s().CacheLimitEditing);
  EXPECT_EQ(s().SettingsMessage, txt::kLimitCancelled);
  EXPECT_FALSE(s().Closing);

  // Another tab drops it silently.
  act("cachelimit");
  key('5');
  // Page 2 is already the one shown. Choosing it again still ends the edit.
  act("tab:2");
  EXPECT_FALSE(s().CacheLimitEditing);
  EXPECT_EQ(s().SettingsMessage, "");
  EXPECT_EQ(app.Prefs.WaveCacheLimitMB, 250);

  // Another control commits it first: the limit is stored, then the toggle flips.
  act("cachelimit");
  key('3');
  key('0');
  act("cacheauto");
  EXPECT_FALSE(s().CacheLimitEditing);
  EXPECT_EQ(app.Prefs.WaveCacheLimitMB, 30);
  // The toggle's own effect comes second and leaves the message of the commit standing.
  EXPECT_FALSE(app.Prefs.WaveCacheAuto);
  EXPECT_EQ(s().SettingsMessage, "キャッシュ上限を 30 MB に変更しました。");
  const Preferences p = saved();
  EXPECT_EQ(p.WaveCacheLimitMB, 30);
  EXPECT_FALSE(p.WaveCacheAuto);

  // Clicking the field again keeps the edit going.
  act("cachelimit");
  key('4');
  act("cachelimit");
  EXPECT_TRUE(s().CacheLimitEditing);
  // The typed 4 is gone: the second click fills the field again from the stored 30 and does not
  // commit what was typed.
  EXPECT_EQ(s().CacheLimitText, "30");

  // Without an edit, Esc closes the window (and frees its record).
  const WindowHandle hwnd = settings->Hwnd;
  // The edit is still open here, so the first Esc only cancels it and the second one closes the
  // window.
  key(27);
  key(27);
  EXPECT_EQ(FindWindow(app, hwnd), nullptr);
}

// A refused key (reserved, fixed or used by another row) leaves the row waiting for the next one,
// as does a modifier pressed alone. Esc and an accepted key end the capture. A row's own current
// key is no conflict with itself: row 4 already holds 39 and takes it again.
TEST_F(SettingsTest, CaptureTakesTheNextValidKey) {
  const struct {
    const char* name;
    int row;
    Press press;
    bool capturing;
    std::string message;
  } cases[] = {
      {"Shift alone", 0, {16, kShift}, true, ""},
      {"right Ctrl alone", 0, {163, kCtrl}, true, ""},
      {"Esc", 0, {27, 0}, false, txt::kCaptureCancelled},
      {"a reserved key", 0, {9, 0}, true, "予約済みのキーは使えません 別のキーを押してください。"},
      {"a fixed command",
       0,
       {'O', kCtrl},
       true,
       "予約済みのキーは使えません 別のキーを押してください。"},
      {"a key in use",
       0,
       {'A', 0},
       true,
       "同じキーが別の操作に設定されています 別のキーを押してください。"},
      {"a free combination",
       0,
       {'P', kCtrlShift},
       false,
       "「再生 / 一時停止」を Ctrl + Shift + P に変更しました。"},
      {"its own key again", 4, {39, 0}, false, "「5秒進む」を → に変更しました。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Bindings accepted by earlier cases would otherwise decide which keys count as in use.
    app.Prefs.Keys = DefaultShortcuts();
    act("tab:1");
    act("bind:" + std::to_string(c.row));
    ASSERT_EQ(s().Capturing, c.row);
    EXPECT_TRUE(key(c.press.key, c.press.mods));
    EXPECT_EQ(s().Capturing, c.capturing ? c.row : -1);
    EXPECT_EQ(s().SettingsMessage, c.message);
    // Esc during a capture ends the capture, not the window.
    EXPECT_FALSE(s().Closing);
  }
  // The accepted keys are saved.
  const Preferences p = saved();
  EXPECT_EQ(p.Keys[4], (Shortcut{"forward", 39, 0}));
  EXPECT_EQ(p.Keys[0], (Shortcut{"toggle", 32, 0}));  // the last run started from the defaults
  app.Prefs.Keys[0] = Shortcut{"toggle", 'P', kCtrlShift};
}

TEST_F(SettingsTest, ACapturedKeyWorksInTheMusicWindow) {
  act("tab:1");
  act("bind:0");
  key('P', kCtrlShift);
  ASSERT_EQ(app.Prefs.Keys[0], (Shortcut{"toggle", 'P', kCtrlShift}));
  // Space is free again, and the new key is the shortcut's.
  music->Queue.Tracks.push_back(NewTrack("/music/a.mp3"));
  // An empty choice, so that a file dialog, should the shortcut open one, would return no file.
  headless::ScriptFiles({});
  EXPECT_FALSE(KeyDown(app, *music, 32, 0, false));
  EXPECT_TRUE(KeyDown(app, *music, 'P', kCtrlShift, false));
}

TEST_F(SettingsTest, ResettingTheShortcutsAsksFirst) {
  // Changed directly in memory, without a save. The key therefore differs from its default, and
  // the file must still be absent after the answer No.
  app.Prefs.Keys[1].Key = 'Z';
  s().Capturing = 2;
  headless::ScriptAnswers({MessageAnswer::No, MessageAnswer::Yes});
  act("resetkeys");
  EXPECT_EQ(app.Prefs.Keys[1].Key, uint32_t{'Z'});
  EXPECT_FALSE(savedAtAll());
  act("resetkeys");
  EXPECT_EQ(app.Prefs.Keys, DefaultShortcuts());
  EXPECT_EQ(saved().Keys, DefaultShortcuts());
  EXPECT_EQ(s().Capturing, -1);
  EXPECT_EQ(s().SettingsMessage, txt::kResetDone);
  const auto m = headless::Messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].Text, txt::kResetAsk);
  EXPECT_EQ(m[1].Icon, platform::MessageIcon::Question);
  EXPECT_EQ(m[1].Buttons, platform::MessageButtons::YesNo);
}

TEST_F(SettingsTest, ClearingTheCacheAsksThenEmptiesTheFolderInTheBackground) {
  const std::string folder = WaveCacheFolder(app.DataDir);
  fs::create_directories(folder);
  const std::string file = WaveCachePath(folder, std::string(64, 'a'));
  testing::WriteFile(file, "{}");
  // A file in the cache folder that is not a cache entry. It must survive the clearing, and the
  // count below must leave it out.
  testing::WriteFile(folder + "/notes.txt", "kept");

  headless::ScriptAnswers({MessageAnswer::No, MessageAnswer::Yes});
  act("tab:2");
  act("cleancache");
  EXPECT_TRUE(fs::exists(file));
  act("cleancache");
  EXPECT_EQ(headless::Messages().back().Text, txt::kCleanAsk);
  ASSERT_TRUE(serveUntil([&] { return s().SettingsMessage == txt::kCleaned; }));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(fs::exists(folder + "/notes.txt"));
  EXPECT_EQ(s().Status, txt::kCleaned);
  // The count is refreshed separately from the cleaning message, so it gets its own wait. It
  // reaches 0 although notes.txt is still in the folder.
  ASSERT_TRUE(serveUntil([&] { return s().CacheBytes == 0; }));
  EXPECT_EQ(s().CacheFiles, 0);
}

TEST_F(SettingsTest, TheCachePageCountsTheCacheInTheBackground) {
  const std::string folder = WaveCacheFolder(app.DataDir);
  fs::create_directories(folder);
  testing::WriteFile(WaveCachePath(folder, std::string(64, 'b')), std::string(3000, 'x'));
  // -1 means not counted yet, which differs from an empty cache (0). Opening the window does not
  // start the count, but showing page 2 does.
  EXPECT_EQ(s().CacheBytes, -1);
  act("tab:2");
  ASSERT_TRUE(serveUntil([&] { return s().CacheBytes >= 0; }));
  EXPECT_EQ(s().CacheBytes, 3000);
  EXPECT_EQ(s().CacheFiles, 1);
}

TEST_F(SettingsTest, TheFolderAndTheManualOpenWithTheDesktop) {
  act("datadir");
  act("license");
  EXPECT_EQ(headless::OpenedPaths(), std::vector<std::string>{app.DataDir});
  EXPECT_EQ(s().SettingsMessage, txt::kNoManual);
  // The manual appears only after the first attempt, so the second succeeds only if the file is
  // looked for at each press.
  testing::WriteFile(dir / "README-JA.html", "<html></html>");
  act("license");
  EXPECT_EQ(headless::OpenedPaths(),
            (std::vector<std::string>{app.DataDir, dir / "README-JA.html"}));
}

TEST_F(SettingsTest, TabWalksThePageAndEnterPressesTheFocusedControl) {
  // The page's controls, put in by hand in the order that Tab follows. The first Tab goes from no
  // focus to tab:0 and the second to tab:1. Enter then runs that id as an action, and Shift+Tab
  // steps back by one.
  s().Hits = {Hit{"tab:0", {}, ""}, Hit{"tab:1", {}, ""}, Hit{"backsettings", {}, ""}};
  EXPECT_TRUE(key(9));
  EXPECT_EQ(s().FocusID, "tab:0");
  EXPECT_TRUE(key(9));
  EXPECT_TRUE(key(13));
  EXPECT_EQ(s().SettingsTab, 1);
  EXPECT_TRUE(key(9, kShift));
  EXPECT_EQ(s().FocusID, "tab:0");
  // Other keys are the system's.
  EXPECT_FALSE(key('A'));
  EXPECT_FALSE(key(32, kCtrl));
}

TEST_F(SettingsTest, TheWayBackClosesTheSettingsWindow) {
  const WindowHandle h = s().Hwnd;
  act("backsettings");
  EXPECT_EQ(FindWindow(app, h), nullptr);
  // The application keeps a pointer to this window of its own, which must be cleared along with
  // the record.
  EXPECT_EQ(app.SettingsWindow, nullptr);
}

TEST_F(SettingsTest, TheWaveformToggleStopsAndRestartsTheMusicWindowsJob) {
  bool cancelled = false;
  music->WaveCancel = [&] { cancelled = true; };
  music->WaveBusy = true;
  const int gen = music->WaveGen;
  act("waveform");
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(music->WaveBusy);
  EXPECT_GT(music->WaveGen, gen);
}

// The rows build on each other and must keep their order: each expects the whole state left by the
// rows before it plus its own change. Choosing gain entry 6 gives 175, so the next row finds 6
// checked, and its entry 0 gives 25. A choice of -1 is a dismissed menu and changes nothing.
TEST_F(SettingsTest, VisualizerControlsChangeTheirSettingFromTheirMenus) {
  const struct {
    const char* id;
    int chosen;
    int checked;
    size_t items;
    VisualPreferences want;
  } cases[] = {
      {"vis:gain", 6, 3, 7, {true, 0, 60, 175, false, "A"}},
      {"vis:gain", 0, 6, 7, {true, 0, 60, 25, false, "A"}},
      {"vis:fps", 0, 1, 2, {true, 0, 30, 25, false, "A"}},
      {"vis:fps", 1, 0, 2, {true, 0, 60, 25, false, "A"}},
      {"vis:mode", 15, 0, 16, {true, 15, 60, 25, false, "A"}},
      {"vis:mode", -1, 15, 16, {true, 15, 60, 25, false, "A"}},
      {"vis:cat", 3, 0, 4, {true, 15, 60, 25, false, "D"}},
      {"vis:toggle", -1, -1, 0, {false, 15, 60, 25, false, "D"}},
      {"vis:reduced", -1, -1, 0, {false, 15, 60, 25, true, "D"}},
      {"vis:unknown", -1, -1, 0, {false, 15, 60, 25, true, "D"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.chosen));
    // Clears the recorded menus, so the first call seen below belongs to this row.
    headless::ResetShell();
    if (c.items > 0) headless::ScriptPopup(c.chosen);
    act(c.id);
    const auto calls = headless::PopupCalls();
    // Rows with no items are plain toggles or an unknown id, and these must not open a menu at
    // all.
    ASSERT_EQ(calls.size(), c.items > 0 ? 1u : 0u);
    if (c.items > 0) {
      EXPECT_EQ(calls[0].Items.size(), c.items);
      EXPECT_EQ(calls[0].Checked, c.checked);
    }
    EXPECT_EQ(app.Prefs.Visualizer, c.want);
    EXPECT_EQ(saved().Visualizer, c.want);
  }
  // The same actions from the music window's panel.
  Action(app, *music, "vis:toggle");
  // The rows above left it off. Both windows change the same settings, so the press in the music
  // window turns it on again.
  EXPECT_TRUE(app.Prefs.Visualizer.Enabled);
}

}  // namespace
}  // namespace velton

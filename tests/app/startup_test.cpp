/*
 * Runs the player from start to exit on headless windows and checks what each phase leaves behind:
 * windows, log, settings file, message boxes, exit code and instance lock. A test usually prepares
 * the data folder or the options, calls start, posts events or calls a handler directly, and takes
 * the exit code from finish. Saves run on another thread, so a test calls FlushPrefs or finish
 * before it reads the settings back. Tests that need several runs build a PlayerRun for each,
 * while the others make the same calls through the fixture. The placement and base-directory tests
 * call a single function and start no player.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "app/fault.h"
#include "app/texts.h"
#include "app/window_proc.h"
#include "base/json_writer.h"
#include "engine/media_fixtures.h"
#include "input/actions.h"
#include "platform/process.h"
#include "player_fixture.h"
#include "prefs/settings_file.h"

namespace velton {
namespace {

using testing::FileMode;
using testing::ReadFile;
using testing::WriteFile;

using StartupTest = PlayerFixture;

// The cases pin the choice of kind: a folder or no argument gives the music window, notes.txt is
// passed over, and clip.MKV decides for video although song.mp3 follows it, so the extension is
// matched without regard to case.
TEST(StartupKindTest, FirstWindowKindFollowsTheFirstArgumentWithAKnownExtension) {
  struct Case {
    std::vector<std::string> args;
    const char* title;
  } cases[] = {
      {{}, "VELTON Music"},
      {{"/some/folder"}, "VELTON Music"},
      {{"notes.txt", "clip.MKV", "song.mp3"}, "VELTON Video"},
      {{"song.flac", "clip.mp4"}, "VELTON Music"},
  };
  for (const Case& c : cases) {
    PlayerRun f;
    ASSERT_TRUE(f.start(c.args));
    const auto windows = headless::LiveWindows();
    ASSERT_EQ(windows.size(), 1u);
    const auto* w = headless::Find(windows[0]);
    EXPECT_EQ(w->Spec.Title, c.title);
    EXPECT_TRUE(w->Visible);
    EXPECT_EQ(w->Timers.at(1), 250);
    if (c.args.empty()) {
      EXPECT_TRUE(f.app().Pending.empty());
    } else {
      // The whole argument list becomes one pending request, including notes.txt, which played no
      // part in choosing the window. It is still pending here because the event loop has not run
      // yet.
      ASSERT_EQ(f.app().Pending.size(), 1u);
      EXPECT_EQ(f.app().Pending[0].Paths, c.args);  // unchanged, not made absolute
      EXPECT_TRUE(f.app().Pending[0].PlayNew);
      EXPECT_EQ(f.app().Pending[0].Origin, 0u);
    }
    // The loop's first event is the start of engine preparation.
    ASSERT_TRUE(headless::RunOne());
    // The trace must hold this one event and nothing else, so work queued ahead of the engine
    // preparation would fail the test.
    EXPECT_EQ(headless::TakeTrace(), std::vector<std::string>{"event:appstart"});
    EXPECT_EQ(f.finish(), 0);
  }
}

// The size is the base size times the scale, cut to the screen less 40 by 48 units times the
// scale. Music at 1.5 on 1366x768 would be 1500x900 and becomes 1306x696, placed at (1366 - 1306)
// / 2 = 30 and (768 - 696) / 2 = 36. The minimum size is scaled too but cut only to the full
// screen, so 560 * 1.5 = 840 becomes 768. That is why a minimum can exceed the first size, as with
// 680 against 672 for the settings window.
TEST(WindowPlacementTest, ScaledBaseSizeFitsTheScreenAndIsCentred) {
  struct Case {
    MediaKind kind;
    platform::ScreenInfo screen;
    int x, y, w, h, minW, minH;
  } cases[] = {
      {MediaKind::Music, {1366, 768, 1}, 183, 84, 1000, 600, 840, 560},
      {MediaKind::Music, {1366, 768, 1.5}, 30, 36, 1306, 696, 1260, 768},
      {MediaKind::Video, {1366, 768, 1}, 183, 34, 1000, 700, 800, 460},
      {MediaKind::Settings, {1280, 720, 1}, 180, 24, 920, 672, 860, 680},
      {MediaKind::Music, {1280, 720, 2}, 40, 48, 1200, 624, 1280, 720},
  };
  for (const Case& c : cases) {
    const platform::WindowSpec s = InitialWindowSpec(c.kind, c.screen);
    EXPECT_EQ((std::vector<int>{s.X, s.Y, s.Width, s.Height, s.MinWidth, s.MinHeight}),
              (std::vector<int>{c.x, c.y, c.w, c.h, c.minW, c.minH}))
        << static_cast<int>(c.kind) << " at " << c.screen.Width << "x" << c.screen.Height << " "
        << c.screen.Scale;
  }
}

TEST(StartupFilesTest, DataFolderAndLogAreOwnerOnlyAndAnOversizedLogIsMovedAside) {
  {
    PlayerRun fresh;
    ASSERT_TRUE(fresh.start());
    EXPECT_EQ(FileMode(fresh.dataDir()), 0700);
    EXPECT_EQ(FileMode(fresh.dataDir() + "/velton.log"), 0600);
  }
  PlayerRun again;
  // One byte over the limit is enough to move the log aside. The old content must arrive whole in
  // velton.log.old, and the new log starts at 0 bytes.
  WriteFile(again.dataDir() + "/velton.log", std::string(kLogRotateBytes + 1, 'x'));
  ASSERT_TRUE(again.start());
  EXPECT_EQ(platform::FileSize(again.dataDir() + "/velton.log.old"), kLogRotateBytes + 1);
  EXPECT_EQ(platform::FileSize(again.dataDir() + "/velton.log"), 0);
}

TEST_F(StartupTest, DataFolderThatCannotBeMadeIsReportedAndEndsWithAFailure) {
  // Both places have to be blocked. With only the data folder beside the executable blocked, the
  // player would move to the user's folder and start normally.
  WriteFile(dataDir(), "a file where the folder should be");
  std::filesystem::create_directories(std::filesystem::path(userDataDir()).parent_path());
  WriteFile(userDataDir(), "and one where the user's folder should be");
  EXPECT_FALSE(start({"song.mp3"}));
  EXPECT_TRUE(headless::LiveWindows().empty());
  const auto messages = headless::Messages();
  ASSERT_EQ(messages.size(), 1u);
  // The executable and its folder as they are named here, not as shipped for
  // Windows.
  EXPECT_EQ(messages[0].Text,
            "VELTON と同じフォルダ内に data フォルダを作成できません。\n\n" +
                std::filesystem::path(dir.path).filename().string() +
                " を書き込み可能なフォルダへ移動してから、もう一度起動してください。");
  EXPECT_EQ(messages[0].Icon, platform::MessageIcon::Error);
  // The failed start is still finished, because finish is where the exit code comes from.
  EXPECT_EQ(finish(), kExitFailed);
}

// An installed player's folder cannot be written: the data and the instance
// key move to the user's own folder.
TEST(StartupDataFolderTest, UnusableFolderBesideTheExecutableMovesDataToTheUsersFolder) {
  namespace fs = std::filesystem;
  constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec;
  const struct {
    const char* Name;
    bool ByPermission;  // the superuser writes anyway: checked only as another user
    // Each entry makes the data folder unusable in its own way and gets the folder's path. The
    // lambdas capture nothing, which lets them convert to this plain function pointer.
    void (*Block)(const std::string& dataDir);
  } cases[] = {
      {"a file named data", false, [](const std::string& d) { WriteFile(d, "not a folder"); }},
      {"a read-only data folder", true,
       [](const std::string& d) {
         fs::create_directory(d);
         fs::permissions(d, kReadOnly);
       }},
      {"a read-only executable folder", true,
       [](const std::string& d) { fs::permissions(fs::path(d).parent_path(), kReadOnly); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.ByPermission && ::geteuid() == 0) continue;
    PlayerRun run;
    // This has to come before Block, since the last case takes away write permission on the folder
    // that holds it.
    fs::create_directories(run.dir / "user");
    c.Block(run.dataDir());
    // Gives the permissions back when the case ends, even if an ASSERT returns early. It is
    // declared after run and so destroyed before it, which means run's own destructor no longer
    // meets read-only folders. The error_code overloads keep a path that does not exist from
    // throwing out of the destructor.
    struct Restore {
      std::string Dir;
      ~Restore() {
        std::error_code ec;
        fs::permissions(Dir, fs::perms::owner_all, ec);
        fs::permissions(Dir + "/data", fs::perms::owner_all, ec);
      }
    } restore{run.dir.path};
    ASSERT_TRUE(run.start());
    EXPECT_EQ(run.app().DataDir, run.userDataDir());
    EXPECT_EQ(FileMode(run.userDataDir()), 0700);
    EXPECT_NE(ReadFile(run.userDataDir() + "/velton.log")
                  .find("data: " + run.dataDir() + " cannot be written; using " +
                        run.userDataDir() + "\n"),
              std::string::npos);
    // The running player must hold the lock that belongs to the user's folder, so a second claim
    // on it is Secondary. The name derived from the unusable folder must be free, so the same
    // claim there is Primary. The lock is released after each claim because the variable is used
    // twice.
    platform::InstanceLock other;
    EXPECT_EQ(platform::AcquireInstanceLock(InstanceChannelPath(run.userDataDir()).value, other),
              platform::LockOutcome::Secondary);
    platform::ReleaseInstanceLock(other);
    EXPECT_EQ(platform::AcquireInstanceLock(InstanceChannelPath(run.dataDir()).value, other),
              platform::LockOutcome::Primary);
    platform::ReleaseInstanceLock(other);
    EXPECT_EQ(run.finish(), kExitOK);
    EXPECT_TRUE(fs::exists(run.userDataDir() + "/settings.json"));
  }
}

TEST(StartupDataFolderTest, UsersFolderFollowsTheBaseDirectoryRules) {
  struct Env {
    const char* Name;
    // Empty means the variable was not set, which differs from set to an empty string. The value
    // is copied because the pointer from getenv may stop being valid once setenv changes the
    // environment.
    std::optional<std::string> Saved;
  } env[] = {{"XDG_DATA_HOME", {}}, {"HOME", {}}};
  for (Env& e : env) {
    if (const char* v = std::getenv(e.Name)) e.Saved = v;
  }
  const struct {
    const char* Xdg;  // null: unset
    const char* Want;
  } cases[] = {
      {"/srv/u/data", "/srv/u/data/velton-player"},
      {nullptr, "/home/u/.local/share/velton-player"},
      {"", "/home/u/.local/share/velton-player"},
      {"relative/data", "/home/u/.local/share/velton-player"},
  };
  ::setenv("HOME", "/home/u", 1);
  // Only the absolute XDG_DATA_HOME is used. Unset, empty and relative values all lead to
  // .local/share under HOME, which is fixed above so that the result does not depend on who runs
  // the test.
  for (const auto& c : cases) {
    if (c.Xdg != nullptr) {
      ::setenv("XDG_DATA_HOME", c.Xdg, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(platform::UserDataFolder("velton-player"), c.Want) << (c.Xdg ? c.Xdg : "(unset)");
  }
  // The environment belongs to the whole process, so later tests would see /home/u as HOME without
  // this step.
  for (const Env& e : env) {
    if (e.Saved) {
      ::setenv(e.Name, e.Saved->c_str(), 1);
    } else {
      ::unsetenv(e.Name);
    }
  }
}

TEST_F(StartupTest, RepairedSettingsAreWrittenBackWhenTheLastWindowCloses) {
  WriteFile(dataDir() + "/settings.json",
            R"({"Music_Volume": 150, "default_rate": 5, "version": 7, "theme": 1})");
  ASSERT_TRUE(start());
  EXPECT_EQ(app().Prefs.MusicVolume, 100);
  headless::Post(headless::LiveWindows()[0], MakeEvent(EventType::Close));
  headless::RunPending();
  EXPECT_TRUE(headless::QuitRequested());
  EXPECT_TRUE(app().Ctx.Cancelled());
  EXPECT_EQ(finish(), 0);

  // Starting from Defaults shows that the repair touches nothing else: 150 is cut to 100 and 5 to
  // 3, while version 7 and theme 1 are kept as read. The key given as Music_Volume is written back
  // in lower case.
  Preferences expected = Defaults();
  expected.MusicVolume = 100;
  expected.DefaultRate = 3;
  expected.Version = 7;
  expected.Theme = 1;
  const std::string text = ReadFile(dataDir() + "/settings.json");
  EXPECT_EQ(text, EncodeJSON(PrefsToJSON(expected)).value);
  EXPECT_NE(text.find("\n  \"music_volume\": 100,\n"), std::string::npos);
  EXPECT_NE(text.find("\n  \"default_rate\": 3,\n"), std::string::npos);
}

TEST_F(StartupTest, FailedSaveIsLoggedAndShownOnEveryWindowAndKeepsTheOldFile) {
  ASSERT_TRUE(start());
  // The obstacle is set up after start, so loading the settings is not disturbed and only the save
  // fails.
  const std::string settings = dataDir() + "/settings.json";
  WriteFile(settings + "/keep", "old");  // a folder the rename cannot replace
  SavePrefs(app());
  // Waits for the background save, so its failure is already in the UI queue when the queue is
  // drained.
  FlushPrefs(app());
  headless::RunPending();  // the failure reaches the windows through the UI queue
  for (auto& [h, w] : app().Windows)
    EXPECT_EQ(w->Status, texts::kSettingsNotSaved);
  EXPECT_EQ(ReadFile(settings + "/keep"), "old");
  for (const auto& e : std::filesystem::directory_iterator(dataDir()))
    EXPECT_NE(e.path().extension(), ".tmp") << e.path();  // no temporary file left behind
  EXPECT_NE(ReadFile(dataDir() + "/velton.log").find("settings save: "), std::string::npos);
}

// The wheel saves on every notch: the UI thread hands each state over and
// goes on, whatever the disk does, and of states handed over faster than
// they are written only the newest is written next.
TEST_F(StartupTest, QuickVolumeChangesAreSavedOffTheUIThreadAndTheLastOneWins) {
  ASSERT_TRUE(start());
  Window& w = *app().MusicWindow;
  std::mutex mu;
  std::condition_variable cv;
  bool diskFree = false;
  std::vector<int> written;
  std::vector<std::thread::id> writers;
  app().Saver.Write = [&](const std::string& path, const Preferences& p) {
    {
      // The lock covers only the bookkeeping and ends before the real write. While the first write
      // waits, wait_for gives the mutex up, which lets the test thread take it to set diskFree.
      std::unique_lock<std::mutex> lock(mu);
      writers.push_back(std::this_thread::get_id());
      written.push_back(p.MusicVolume);
      // A slow disk: the first write does not end before the last change is
      // made (the bound only keeps a save on the UI thread from hanging the
      // test).
      if (written.size() == 1) cv.wait_for(lock, std::chrono::seconds(5), [&] { return diskFree; });
    }
    return SavePrefsFile(path, p);
  };
  for (int volume = 1; volume <= 50; ++volume)
    SetVolume(app(), w, volume, true);
  {
    std::lock_guard<std::mutex> lock(mu);
    diskFree = true;
    cv.notify_all();
  }
  // After this no write is under way, so the function can be replaced without pulling it from
  // under the writer.
  FlushPrefs(app());
  app().Saver.Write = nullptr;  // the exit's save must not reach this test's locals
  std::lock_guard<std::mutex> lock(mu);
  EXPECT_EQ(std::count(writers.begin(), writers.end(), app().UIThread), 0);
  // The first write is held until all 50 changes are made, so at most one more follows, and it
  // carries 50. If the writer only gets going after the loop, a single write of 50 is also right.
  EXPECT_LE(written.size(), 2u);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.back(), 50);
  EXPECT_EQ(LoadPrefs(dataDir() + "/settings.json").MusicVolume, 50);
}

// The state at exit reaches the disk before the player is done, however
// slow the disk.
TEST_F(StartupTest, TheExitSaveIsOnTheDiskWhenThePlayerIsDone) {
  ASSERT_TRUE(start());
  // This lambda captures nothing, so unlike one that refers to a test's locals it can stay in
  // place for the save that finish waits for.
  app().Saver.Write = [](const std::string& path, const Preferences& p) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return SavePrefsFile(path, p);
  };
  // The field is changed without calling SavePrefs, so it can reach the file only through the save
  // at exit. The 300 ms delay would expose a finish that returned before that save was done.
  app().Prefs.Theme = 2;
  headless::Post(headless::LiveWindows()[0], MakeEvent(EventType::Close));
  headless::RunPending();
  EXPECT_EQ(finish(), 0);
  EXPECT_EQ(LoadPrefs(dataDir() + "/settings.json").Theme, 2);
}

TEST_F(StartupTest, FatalFaultOnTheUIThreadIsLoggedShownAndStillCleansUp) {
  ASSERT_TRUE(start());
  // The closure is posted from another thread, which is joined at once, but Fatal itself runs in
  // RunPending on the UI thread.
  std::thread([] { postUI([] { Fatal("CreateWindowExW failed"); }); }).join();
  headless::RunPending();
  EXPECT_TRUE(headless::QuitRequested());
  EXPECT_EQ(finish(), kExitFailed);
  EXPECT_NE(ReadFile(dataDir() + "/velton.log").find("panic: CreateWindowExW failed\n"),
            std::string::npos);
  const auto messages = headless::Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Text,
            "アプリを継続できないエラーが発生しました。\nCreateWindowExW failed\n\n"
            "詳細はローカルの velton.log を確認してください。");
  // The fault ended the run before the normal exit: nothing was saved.
  EXPECT_FALSE(std::filesystem::exists(dataDir() + "/settings.json"));
}

TEST_F(StartupTest, TerminationClosesEveryWindowAsANormalExit) {
  ASSERT_TRUE(start({"clip.mp4"}));
  // The windows must be gone when this call returns, as no events are run before the checks. Exit
  // code 0 and a written settings file set this apart from the fatal fault, which saves nothing.
  HandleTerminate();
  EXPECT_TRUE(headless::LiveWindows().empty());
  EXPECT_TRUE(headless::QuitRequested());
  EXPECT_EQ(finish(), 0);
  EXPECT_TRUE(std::filesystem::exists(dataDir() + "/settings.json"));
}

TEST_F(StartupTest, AChannelThatCannotBeSetUpEndsTheStartQuietlyWithAFailure) {
  // The error text is chosen here so that it can be found again in the log, the only place where
  // this failure is reported.
  options.OpenChannel = [](platform::InstanceLock&, platform::InstanceChannel&) {
    return MakeError("listen: no room");
  };
  EXPECT_FALSE(start({"song.mp3"}));
  EXPECT_TRUE(headless::LiveWindows().empty());
  EXPECT_TRUE(headless::Messages().empty());
  EXPECT_EQ(finish(), kExitFailed);
  EXPECT_NE(ReadFile(dataDir() + "/velton.log").find("forwarding: listen: no room\n"),
            std::string::npos);
  // Clean-up ran: the name is free for the next start, nothing was saved.
  platform::InstanceLock next;
  // Primary proves that the failed start let go of its lock, since a lock still held would answer
  // Secondary.
  EXPECT_EQ(platform::AcquireInstanceLock(InstanceChannelPath(dataDir()).value, next),
            platform::LockOutcome::Primary);
  platform::ReleaseInstanceLock(next);
  EXPECT_FALSE(std::filesystem::exists(dataDir() + "/settings.json"));
}

// An engine whose players cannot be made: each player task ends at once.
Result<std::shared_ptr<VLC>> engineWithoutPlayers(const std::string& dir) {
  auto real = testing::SharedTestEngine(dir);
  if (!real.ok()) return real;
  // The function is replaced in a copy, so the engine that SharedTestEngine handed out keeps its
  // real one for other tests.
  auto v = std::make_shared<VLC>(*real.value);
  v->Procs.libvlc_media_player_new = [](libvlc_instance_t*) -> libvlc_media_player_t* {
    return nullptr;
  };
  return {v, NoError()};
}

TEST(WindowCloseTest, AWindowWhosePlayerHasEndedIsDestroyedWhenClosed) {
  // A close from the window, and the one a termination signal makes.
  for (const bool terminate : {false, true}) {
    PlayerRun f;
    f.options.OpenEngine = engineWithoutPlayers;
    ASSERT_TRUE(f.start());
    ASSERT_TRUE(f.runUntil([&] { return f.app().Ready; }));
    Window& w = *f.app().MusicWindow;
    // The watcher has seen the end before anyone closes the window.
    ASSERT_TRUE(f.runUntil([&] { return w.PlayerEnded; })) << w.Status;
    // With the player task already over, nothing is left to report an end later, so neither way of
    // closing may wait for one. Both must destroy the window and end the run normally.
    if (terminate) {
      HandleTerminate();
    } else {
      headless::Post(w.Hwnd, MakeEvent(EventType::Close));
    }
    headless::RunPending();
    EXPECT_TRUE(headless::LiveWindows().empty()) << terminate;
    EXPECT_TRUE(headless::QuitRequested()) << terminate;
    EXPECT_EQ(f.finish(), kExitOK);
  }
}

TEST_F(StartupTest, PaintFillsTheWindowWithTheThemeBackground) {
  WriteFile(dataDir() + "/settings.json", R"({"theme": 2})");
  ASSERT_TRUE(start());
  int w = 0, h = 0;
  const auto pixels = headless::Paint(headless::LiveWindows()[0], w, h);
  ASSERT_EQ(pixels.size(), static_cast<size_t>(w) * h);
  // The title bar starts in the theme's title colour; below it, left of the
  // cards, lies the background.
  EXPECT_EQ(pixels.front(), 0xFFFFFFFFu);
  // Pixels are stored row by row, so the index is y * w + x: here the middle row, 8 pixels from
  // the left edge.
  EXPECT_EQ(pixels[static_cast<size_t>(h / 2) * w + 8], 0xFFF7FBFFu);
  EXPECT_EQ(pixels.back(), 0xFFF7FBFFu);
}

}  // namespace
}  // namespace velton

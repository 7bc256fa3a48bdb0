// What a window does after a menu, a dialog or a question returns: the
// world may have changed meanwhile (the window itself may be gone), and
// the open dialogs start where the user is likely to look.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/application.h"
#include "input/actions.h"
#include "input/context_menu.h"
#include "input/input_fixture.h"
#include "input/keys.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_shell.h"

namespace velton {
namespace {

constexpr uint32_t kCtrl = 1;

struct ModalTest : ActionsTest {
  // A window of the application under its own handle, as the fixture's.
  Window& another(WindowHandle h, MediaKind kind) {
    Window& win = *(app.Windows[h] = std::make_unique<Window>());
    win.Hwnd = h;
    win.Kind = kind;
    win.Player = std::make_shared<NativePlayer>();
    for (int i = 0; i < 2; ++i)
      win.Queue.Tracks.push_back(NewTrack("/music/o" + std::to_string(i) + ".mp3"));
    return win;
  }
};

// Each way into a dialog or a menu, with the window destroyed while it is
// up (a second start that opens a video closes the idle music window). The
// window record is freed then: under the address sanitizer any use of it
// afterwards fails the test.
TEST_F(ModalTest, AWindowDestroyedDuringAModalStepIsNotUsedAfterwards) {
  struct Case {
    const char* name;
    MediaKind kind;
    int modals;  // the modal step during which the window goes (1 the first)
    std::function<void(Window&)> run;
    std::function<void()> script;
  };
  const Case cases[] = {
      {"open", MediaKind::Music, 1, [&](Window& x) { Action(app, x, "open"); },
       [] { headless::ScriptFiles({"/music/new.mp3"}); }},
      {"toggle with an empty list", MediaKind::Music, 1,
       [&](Window& x) {
         x.Queue = Queue{};
         Action(app, x, "toggle");
       },
       [] { headless::ScriptFiles({"/music/new.mp3"}); }},
      {"add: the menu", MediaKind::Music, 1, [&](Window& x) { Action(app, x, "add"); },
       [] {
         headless::ScriptPopup(0);
         headless::ScriptFiles({"/music/new.mp3"});
       }},
      {"add: files", MediaKind::Music, 2, [&](Window& x) { Action(app, x, "add"); },
       [] {
         headless::ScriptPopup(0);
         headless::ScriptFiles({"/music/new.mp3"});
       }},
      {"add: a folder", MediaKind::Music, 2, [&](Window& x) { Action(app, x, "add"); },
       [] {
         headless::ScriptPopup(1);
         headless::ScriptFolder("/music");
       }},
      {"Ctrl+L", MediaKind::Music, 1, [&](Window& x) { KeyDown(app, x, 'L', kCtrl, false); },
       [] { headless::ScriptFolder("/music"); }},
      {"Ctrl+O", MediaKind::Video, 1, [&](Window& x) { KeyDown(app, x, 'O', kCtrl, false); },
       [] { headless::ScriptFiles({"/video/new.mp4"}); }},
      {"the window menu's folder", MediaKind::Music, 2,
       [&](Window& x) { ContextMenu(app, x, 500, 500); },
       [] {
         headless::ScriptPopup(1);
         headless::ScriptFolder("/music");
       }},
      {"subtitles", MediaKind::Video, 2, [&](Window& x) { ContextMenu(app, x, 500, 500); },
       [] {
         headless::ScriptPopup(3);
         headless::ScriptFiles({"/video/film.srt"});
       }},
      {"clear", MediaKind::Music, 1, [&](Window& x) { Action(app, x, "clear"); },
       [] { headless::ScriptAnswers({platform::MessageAnswer::Yes}); }},
      {"rate", MediaKind::Music, 1, [&](Window& x) { Action(app, x, "rate"); },
       [] { headless::ScriptPopup(0); }},
      {"video list", MediaKind::Video, 1, [&](Window& x) { Action(app, x, "videoqueue"); },
       [] { headless::ScriptPopup(1); }},
  };
  // Whatever a dialog gives is kept as a request until the engine is ready
  // (a preparation is under way here): a request made for a window that is
  // gone would show in that list.
  app.Ready = false;
  app.Booting = true;
  WindowHandle next = 9000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    headless::ResetShell();
    const WindowHandle h = ++next;
    Window& x = another(h, c.kind);
    c.script();
    std::function<void()> destroy = [this, h] { app.Windows.erase(h); };
    for (int i = 1; i < c.modals; ++i)
      destroy = [destroy] { headless::DuringNextModal(destroy); };
    headless::DuringNextModal(destroy);
    c.run(x);  // x is gone after this
    EXPECT_EQ(app.Windows.count(h), 0u);
    // Nothing was opened for a window that is no longer there.
    EXPECT_TRUE(app.Pending.empty());
    app.Pending.clear();
  }
}

TEST_F(ModalTest, DialogsOpenWhereTheCurrentTrackOrTheLastChoiceIs) {
  const std::string music = dir / "music", other = dir / "other";
  std::filesystem::create_directories(music);
  std::filesystem::create_directories(other);
  // Nothing playing and nothing chosen yet: the home folder (an empty folder here).
  KeyDown(app, w, 'L', kCtrl, false);
  ASSERT_EQ(headless::FolderDialogCalls().size(), 1u);
  EXPECT_EQ(headless::FolderDialogCalls()[0].Folder, "");
  // A folder chosen is where the next dialog opens.
  headless::ScriptFolder(other);
  KeyDown(app, w, 'L', kCtrl, false);
  Action(app, w, "open");
  ASSERT_EQ(headless::FileDialogCalls().size(), 1u);
  EXPECT_EQ(headless::FileDialogCalls()[0].Folder, other);
  // With a track playing, its folder wins.
  w.Queue.Tracks.push_back(NewTrack(music + "/a.mp3"));
  playing(0);
  Action(app, w, "open");
  EXPECT_EQ(headless::FileDialogCalls().back().Folder, music);
  // Files chosen count as a choice of their folder.
  w.Queue = Queue{};
  headless::ScriptFiles({music + "/b.mp3"});
  Action(app, w, "open");
  Action(app, w, "open");
  EXPECT_EQ(headless::FileDialogCalls().back().Folder, music);
  // A folder that is gone is not offered.
  std::filesystem::remove_all(music);
  Action(app, w, "open");
  EXPECT_EQ(headless::FileDialogCalls().back().Folder, "");
}

}  // namespace
}  // namespace velton

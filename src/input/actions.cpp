/*
 * Turns action identifiers into changes of a window and commands for its player. Action offers an
 * identifier to the visualizer first, then handles the window commands, and leaves the rest to the
 * settings page or to playerAction. Dialogs, menus and message boxes run a loop of their own in
 * which the window can close, so the code around them keeps the handle and looks the window up
 * again before touching it. State, Time and the serials are set here as the command goes out,
 * without waiting for the player's answer.
 */
#include "input/actions.h"

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "base/diagnostics.h"
#include "base/strings.h"
#include "input/settings_actions.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "prefs/display_formats.h"
#include "render/paint_buffer.h"
#include "render/playlist_layout.h"
#include "visualizer/visualizer_action.h"

namespace velton {

namespace {

const char* title(const Window& w) {
  return KindInfo(w.Kind).Title;
}

// Generation goes up before it is stamped on the command. Code that remembered the former value,
// such as the subtitle and track menus, then sees that its answer belongs to an earlier track.
// Without a player the generation stays as it is.
void sendStop(Window& w) {
  if (!w.Player) return;
  ++w.Generation;
  PlayerCommand stop;
  stop.Action = "stop";
  stop.Gen = w.Generation;
  stop.SeekSerial = w.VisualSeekSerial;
  w.Player->Send(std::move(stop));
}

void maxAction(Application& app, Window& w) {
  // Fullscreen is tested first, so that the button leaves fullscreen instead of changing the
  // maximized state underneath.
  if (w.Fullscreen) {
    FullscreenToggle(app, w);
  } else if (platform::IsMaximized(w.Hwnd)) {
    platform::RestoreWindow(w.Hwnd);
  } else {
    platform::MaximizeWindow(w.Hwnd);
  }
}

void openSettings(Application& app, Window& w) {
  if (Window* s = NewWindow(app, MediaKind::Settings, w.Hwnd)) Activate(*s);
}

// Where the open dialogs of the window start.
std::string startFolder(Application& app, WindowHandle h) {
  if (Window* w = FindWindow(app, h)) {
    if (const TrackRef track = CurrentTrack(*w)) {
      std::string folder = DirName(track->Path);
      // A folder that has since vanished is passed over, and the search goes on with the folder
      // chosen last.
      if (!folder.empty() && platform::Exists(folder)) return folder;
    }
  }
  if (!app.LastFolder.empty() && platform::Exists(app.LastFolder)) return app.LastFolder;
  return {};  // the platform's home folder
}

// Whether the window is still there to act for after a modal step.
Window* stillOpen(Application& app, WindowHandle h) {
  Window* w = FindWindow(app, h);
  // A window that is closing can still be found by its handle, so it is ruled out separately.
  return w != nullptr && !w->Closing ? w : nullptr;
}

// Past three seconds it restarts the track instead of stepping back: at 3001 ms it seeks to 0, at
// exactly 3000 ms it goes to the entry before.
void previous(Application& app, Window& w) {
  if (w.Time > 3000) {
    SeekTo(app, w, 0);
    return;
  }
  // A music session has a list of its own. Its index means nothing in w.Queue and has to go to
  // PlayMusicSessionAt.
  if (w.MusicSession) {
    const int i = Previous(*w.MusicSession);
    if (i >= 0) PlayMusicSessionAt(app, &w, i);
    return;
  }
  const int i = w.Queue.Previous();
  if (i >= 0) Play(app, &w, i);
}

void next(Application& app, Window& w) {
  if (w.MusicSession) {
    const int i = ManualNext(*w.MusicSession);
    if (i >= 0) PlayMusicSessionAt(app, &w, i);
    return;
  }
  const int i = w.Queue.Next(false);
  // A negative index means there is no entry to go to; what is playing then simply goes on.
  if (i >= 0) Play(app, &w, i);
}

void chooseRate(Application& app, Window& w) {
  const std::vector<double>& rates = RateChoices();
  std::vector<std::string> labels;
  labels.reserve(rates.size());
  for (double r : rates)
    labels.push_back(RateLabel(r));
  const WindowHandle h = w.Hwnd;
  // The labels follow the order of rates, so the chosen position is also the index of the rate. At
  // 1.5 entry 5 is marked; a rate that is not in the list gives -1.
  const int chosen = platform::Popup(h, labels, CheckedRate(rates, w.Rate));
  Window* still = stillOpen(app, h);
  if (still != nullptr && chosen >= 0 && chosen < static_cast<int>(rates.size())) {
    SetRate(app, *still, rates[static_cast<size_t>(chosen)]);
  }
}

void chooseVideo(Application& app, Window& w) {
  if (w.Queue.Tracks.empty()) {
    w.Status = action_texts::kNoVideos;
    return;
  }
  constexpr size_t kMenuLimit = 1000;
  // The menu ends at the limit: of 1500 tracks the first 1000 are offered.
  const size_t n = std::min(w.Queue.Tracks.size(), kMenuLimit);
  std::vector<std::string> items;
  items.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    items.push_back(Sprintf("%d. %s", static_cast<int>(i + 1), w.Queue.Tracks[i]->Title.c_str()));
  }
  // The list may change while the menu is up: the chosen track is found again.
  const std::vector<TrackRef> shown(w.Queue.Tracks.begin(),
                                    w.Queue.Tracks.begin() + static_cast<ptrdiff_t>(n));
  const WindowHandle h = w.Hwnd;
  const int chosen = platform::Popup(h, items, w.Queue.Current);
  Window* still = stillOpen(app, h);
  if (still == nullptr || chosen < 0 || chosen >= static_cast<int>(n)) return;
  // The position in the menu may be out of date. If an earlier track was removed meanwhile, the
  // track shown at index 4 is now found at row 3; a track that is gone gives a negative row and
  // nothing plays.
  const int row = still->Queue.IndexOf(shown[static_cast<size_t>(chosen)]);
  if (row >= 0) Play(app, still, row);
}

// Unlike StopAndForget this keeps the track, its length, the waveform and the cover. State 5 makes
// the next TogglePlayback play the entry anew instead of sending a resume.
void stop(Window& w) {
  if (!w.Player) return;
  sendStop(w);
  w.State = 5;
  w.Time = 0;
  w.Status = action_texts::kStoppedToStart;
}

void sort(Application& app, Window& w) {
  w.Queue.Sort();
  w.Status = action_texts::kSorted;
  RequestMeta(app, w);
}

void clear(Application& app, Window& win) {
  if (win.Queue.Tracks.empty()) return;
  const WindowHandle h = win.Hwnd;
  const auto answer = platform::ShowMessageBox(
      h, action_texts::kClearAsk, platform::MessageIcon::Question, platform::MessageButtons::YesNo);
  // From here on win may refer to a window that no longer exists; only the pointer looked up again
  // is used.
  Window* still = stillOpen(app, h);
  if (still == nullptr || answer != platform::MessageAnswer::Yes) return;
  Window& w = *still;
  // A music session plays from its own list and keeps playing.
  if (!w.MusicSession) StopAndForget(w);
  // A new Queue resets everything the queue holds, the current and selected rows included, not
  // just the tracks.
  w.Queue = Queue{};
  w.Scroll = 0;
  w.Status = action_texts::kCleared;
  LayoutVideo(app, w);
}

void add(Application& app, WindowHandle h) {
  // The answer follows the order of the labels, 0 for files and 1 for a folder; any other answer
  // does nothing.
  const int chosen = platform::Popup(h, {action_texts::kAddFiles, action_texts::kAddFolder}, -1);
  if (stillOpen(app, h) == nullptr) return;
  if (chosen == 0) {
    OpenFiles(app, h, false);
  } else if (chosen == 1) {
    AddFolder(app, h);
  }
}

// The actions of the music and video windows; false for an identifier
// that is not one of them.
bool playerAction(Application& app, Window& w, const std::string& id) {
  if (id == "open") {
    OpenFiles(app, w.Hwnd, true);
  } else if (id == "settings") {
    openSettings(app, w);
  } else if (id == "toggle") {
    TogglePlayback(app, w);
  } else if (id == "previous") {
    previous(app, w);
  } else if (id == "next") {
    next(app, w);
  } else if (id == "shuffle") {
    w.Queue.ToggleShuffle();
  } else if (id == "repeat") {
    w.Queue.CycleRepeat();
  } else if (id == "mute") {
    w.Muted = !w.Muted;
    // The flag is kept on the window even when there is no player to tell.
    if (w.Player) w.Player->Send(ValueCommand("mute", w.Muted ? 1 : 0));
  } else if (id == "rate") {
    chooseRate(app, w);
  } else if (id == "fullscreen") {
    FullscreenToggle(app, w);
  } else if (id == "videoqueue") {
    chooseVideo(app, w);
  } else if (id == "stop") {
    stop(w);
  } else if (id == "sort") {
    sort(app, w);
  } else if (id == "clear") {
    clear(app, w);
  } else if (id == "add") {
    add(app, w.Hwnd);
  } else if (id == "back") {
    // SeekTo clamps the target, so no check is needed here: from 2000 ms the step gives -3000 and
    // ends at 0.
    SeekTo(app, w, w.Time - 5000);
  } else if (id == "forward") {
    SeekTo(app, w, w.Time + 5000);
  } else if (id == "slower") {
    SetRate(app, w, RateStep(-1, w.Rate));
  } else if (id == "faster") {
    SetRate(app, w, RateStep(+1, w.Rate));
  } else if (id == "remove") {
    RemoveSelected(app, w);
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> ChooseFiles(Application& app, WindowHandle h, bool subtitles) {
  std::vector<std::string> files = platform::OpenFileDialog(h, subtitles, startFolder(app, h));
  // A cancelled dialog returns no files and leaves LastFolder as it was.
  if (!files.empty()) app.LastFolder = DirName(files.front());
  return files;
}

std::string ChooseFolder(Application& app, WindowHandle h) {
  std::string folder = platform::OpenFolderDialog(h, startFolder(app, h));
  // The chosen folder itself is remembered, not its parent, so the next dialog can open inside it.
  if (!folder.empty()) app.LastFolder = folder;
  return folder;
}

void OpenFiles(Application& app, WindowHandle h, bool playNew) {
  std::vector<std::string> files = ChooseFiles(app, h, false);
  // The window is checked after the dialog, because it may have closed while the dialog was up.
  if (!files.empty() && stillOpen(app, h) != nullptr) OpenPaths(app, std::move(files), h, playNew);
}

void AddFolder(Application& app, WindowHandle h) {
  std::string folder = ChooseFolder(app, h);
  if (!folder.empty() && stillOpen(app, h) != nullptr)
    OpenPaths(app, {std::move(folder)}, h, false);
}

const std::vector<double>& RateChoices() {
  // Built on the first call and kept for the rest of the run, so chooseRate can hold the reference
  // while its menu is open.
  static const std::vector<double> rates = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
  return rates;
}

int CheckedRate(const std::vector<double>& choices, double rate) {
  for (size_t i = 0; i < choices.size(); ++i) {
    // Rates are compared with a tolerance because they are floating-point values: 1.4995 still
    // matches 1.5. NaN matches no entry and yields -1.
    if (std::fabs(choices[i] - rate) <= 0.001) return static_cast<int>(i);
  }
  return -1;
}

void Action(Application& app, Window& w, const std::string& id) {
  w.LastInteraction = std::chrono::steady_clock::now();
  Diag("action %s in \"%s\"", id.c_str(), title(w));
  // The visualizer's controls act on every window and repaint them all.
  if (VisualizerAction(app, w, id)) return;
  // Copied before the dispatch, since the branches below can end with w destroyed.
  const WindowHandle h = w.Hwnd;
  if (id == "max") {
    maxAction(app, w);
  } else if (id == "min") {
    platform::MinimizeWindow(h);
  } else if (id == "close") {
    RequestClose(app, w);
    return;  // the window may be gone
  } else if (id == "setup") {
    Boot(app, h);
  } else if (w.Kind == MediaKind::Settings) {
    SettingsAction(app, w, id);
    return;  // it repaints the window if it is still open
  } else {
    // The result is not needed: an unknown identifier changes nothing and only leads to the
    // repaint below.
    playerAction(app, w, id);
  }
  // A dialog or a menu ran a loop of its own: the window may have closed meanwhile.
  if (Window* still = FindWindow(app, h)) Refresh(app, *still);
}

void TogglePlayback(Application& app, Window& w) {
  if (!CurrentTrack(w)) {
    if (!w.Queue.Tracks.empty()) {
      // Without a selection the row is negative and becomes 0, the first track.
      Play(app, &w, std::max(w.Queue.Selected, 0));
    } else {
      OpenFiles(app, w.Hwnd, true);
    }
    return;
  }
  if (!w.Player) return;
  // States 1 to 3 are paused and 5 to 7 play the current entry again from the session or the
  // queue. The remaining ones, such as 0 and 4, resume after the other windows have been paused.
  switch (w.State) {
    case 1:
    case 2:
    case 3:
      w.Player->Send(ValueCommand("pause"));
      break;
    case 5:
    case 6:
    case 7:
      if (w.MusicSession) {
        PlayMusicSessionAt(app, &w, w.MusicSession->Current);
      } else {
        Play(app, &w, w.Queue.Current);
      }
      break;
    default:
      PauseOtherWindows(app, w);
      w.Player->Send(ValueCommand("resume"));
      break;
  }
}

void SeekTo(Application& app, Window& w, int64_t ms) {
  if (!w.Player || !CurrentTrack(w) || w.Length < 1) return;
  // With a length of 180000 a request for 200000 becomes 179975. For a track shorter than 25 ms
  // the inner max keeps the upper bound at 0, as std::clamp requires that it not lie below the
  // lower one.
  const int64_t target = std::clamp<int64_t>(ms, 0, std::max<int64_t>(w.Length - 25, 0));
  // Set without waiting for the player, so that repeated steps add up: two forward actions from
  // 10000 aim at 15000 and then 20000.
  w.Time = target;
  w.VisualSyncTime = std::chrono::steady_clock::now();
  // Raised before it is copied into the command, so each seek carries a new number; a later stop
  // carries the latest one.
  ++w.VisualSeekSerial;
  PlayerCommand seek;
  seek.Action = "seek";
  seek.Value = static_cast<double>(target);
  seek.SeekSerial = w.VisualSeekSerial;
  seek.Playing = w.State == 3;
  w.Player->Send(std::move(seek));
  Diag("seek %lld ms in \"%s\"", static_cast<long long>(target), title(w));
  RefreshProgress(app, w);
}

// Infinity is not finite either, so it gives 1.0 and not the upper limit of 3.0. The rate is
// stored even without a player.
void SetRate(Application& app, Window& w, double rate) {
  // NaN would pass any clamp unchanged; it falls back to normal speed.
  w.Rate = std::isfinite(rate) ? std::clamp(rate, 0.25, 3.0) : 1.0;
  if (w.Player) w.Player->Send(ValueCommand("rate", w.Rate));
  w.Status = action_texts::kRatePrefix + RateLabel(w.Rate);
  Refresh(app, w);
}

void SetVolume(Application& app, Window& w, int volume, bool save) {
  w.Volume = std::clamp(volume, 0, 100);
  (w.Kind == MediaKind::Music ? app.Prefs.MusicVolume : app.Prefs.VideoVolume) = w.Volume;
  if (w.Player) w.Player->Send(ValueCommand("volume", w.Volume));
  // Without save the new default lives only in app.Prefs until the settings are next written.
  if (save) SavePrefs(app);
  Refresh(app, w);
}

// The queue is left to the caller: clear replaces it afterwards, RemoveSelected has already taken
// the row out. The fields are reset even when there is no player to stop.
void StopAndForget(Window& w) {
  if (w.WaveCancel) {
    w.WaveCancel();
    // Emptied after the call, so that the same extraction is not cancelled a second time.
    w.WaveCancel = nullptr;
  }
  ++w.WaveGen;
  sendStop(w);
  w.State = 5;
  w.Time = w.Length = 0;
  w.Wave.clear();
  ++w.WaveRevision;
  w.WaveBusy = false;
  w.WaveError.clear();
  SetArt(w, "");
}

void RemoveSelected(Application& app, Window& w) {
  const int i = w.Queue.Selected;
  if (i < 0 || i >= static_cast<int>(w.Queue.Tracks.size())) return;
  const bool wasCurrent = w.Queue.Remove(i);
  // Playback stops only when the removed row was the current one, and not during a music session,
  // which plays from its own list.
  if (wasCurrent && !w.MusicSession) {
    StopAndForget(w);
    w.Status = action_texts::kRemoved;
    LayoutVideo(app, w);
  }
  const int n = static_cast<int>(w.Queue.Tracks.size());
  // The list is now shorter, so the old scroll position may lie past its end. At least one visible
  // row is assumed, even before a layout has counted them.
  w.Scroll = clampScroll(w.Scroll, n, std::max(w.VisibleRows, 1));
  RequestMeta(app, w);
  Refresh(app, w);
}

}  // namespace velton

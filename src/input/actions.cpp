#include "input/actions.h"

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "base/diagnostics.h"
#include "base/strings.h"
#include "input/settings_actions.h"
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

void openFiles(Application& app, Window& w, bool playNew) {
  std::vector<std::string> files = platform::OpenFileDialog(w.Hwnd, false);
  if (!files.empty()) OpenPaths(app, std::move(files), w.Hwnd, playNew);
}

void previous(Application& app, Window& w) {
  if (w.Time > 3000) {
    SeekTo(app, w, 0);
    return;
  }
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
  if (i >= 0) Play(app, &w, i);
}

void chooseRate(Application& app, Window& w) {
  const std::vector<double>& rates = RateChoices();
  std::vector<std::string> labels;
  labels.reserve(rates.size());
  for (double r : rates)
    labels.push_back(RateLabel(r));
  const int chosen = platform::Popup(w.Hwnd, labels, CheckedRate(rates, w.Rate));
  if (chosen >= 0 && chosen < static_cast<int>(rates.size())) {
    SetRate(app, w, rates[static_cast<size_t>(chosen)]);
  }
}

void chooseVideo(Application& app, Window& w) {
  if (w.Queue.Tracks.empty()) {
    w.Status = action_texts::kNoVideos;
    return;
  }
  constexpr size_t kMenuLimit = 1000;
  const size_t n = std::min(w.Queue.Tracks.size(), kMenuLimit);
  std::vector<std::string> items;
  items.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    items.push_back(Sprintf("%d. %s", static_cast<int>(i + 1), w.Queue.Tracks[i]->Title.c_str()));
  }
  const int chosen = platform::Popup(w.Hwnd, items, w.Queue.Current);
  if (chosen >= 0 && chosen < static_cast<int>(n)) Play(app, &w, chosen);
}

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

void clear(Application& app, Window& w) {
  if (w.Queue.Tracks.empty()) return;
  const auto answer =
      platform::ShowMessageBox(w.Hwnd, action_texts::kClearAsk, platform::MessageIcon::Question,
                               platform::MessageButtons::YesNo);
  if (answer != platform::MessageAnswer::Yes) return;
  // A music session plays from its own list and keeps playing.
  if (!w.MusicSession) StopAndForget(w);
  w.Queue = Queue{};
  w.Scroll = 0;
  w.Status = action_texts::kCleared;
  LayoutVideo(app, w);
}

void add(Application& app, Window& w) {
  const int chosen =
      platform::Popup(w.Hwnd, {action_texts::kAddFiles, action_texts::kAddFolder}, -1);
  if (chosen == 0) {
    openFiles(app, w, false);
  } else if (chosen == 1) {
    std::string folder = platform::OpenFolderDialog(w.Hwnd);
    if (!folder.empty()) OpenPaths(app, {std::move(folder)}, w.Hwnd, false);
  }
}

// The actions of the music and video windows; false for an identifier
// that is not one of them.
bool playerAction(Application& app, Window& w, const std::string& id) {
  if (id == "open") {
    openFiles(app, w, true);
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
    add(app, w);
  } else if (id == "back") {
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

const std::vector<double>& RateChoices() {
  static const std::vector<double> rates = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
  return rates;
}

int CheckedRate(const std::vector<double>& choices, double rate) {
  for (size_t i = 0; i < choices.size(); ++i) {
    if (std::fabs(choices[i] - rate) <= 0.001) return static_cast<int>(i);
  }
  return -1;
}

void Action(Application& app, Window& w, const std::string& id) {
  w.LastInteraction = std::chrono::steady_clock::now();
  Diag("action %s in \"%s\"", id.c_str(), title(w));
  // The visualizer's controls act on every window and repaint them all.
  if (VisualizerAction(app, w, id)) return;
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
    playerAction(app, w, id);
  }
  // A dialog or a menu ran a loop of its own: the window may have closed meanwhile.
  if (Window* still = FindWindow(app, h)) Refresh(app, *still);
}

void TogglePlayback(Application& app, Window& w) {
  if (!CurrentTrack(w)) {
    if (!w.Queue.Tracks.empty()) {
      Play(app, &w, std::max(w.Queue.Selected, 0));
    } else {
      openFiles(app, w, true);
    }
    return;
  }
  if (!w.Player) return;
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
  const int64_t target = std::clamp<int64_t>(ms, 0, std::max<int64_t>(w.Length - 25, 0));
  w.Time = target;
  w.VisualSyncTime = std::chrono::steady_clock::now();
  ++w.VisualSeekSerial;
  PlayerCommand seek;
  seek.Action = "seek";
  seek.Value = static_cast<double>(target);
  seek.SeekSerial = w.VisualSeekSerial;
  w.Player->Send(std::move(seek));
  Diag("seek %lld ms in \"%s\"", static_cast<long long>(target), title(w));
  RefreshProgress(app, w);
}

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
  if (save) SavePrefs(app);
  Refresh(app, w);
}

void StopAndForget(Window& w) {
  if (w.WaveCancel) {
    w.WaveCancel();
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
  if (wasCurrent && !w.MusicSession) {
    StopAndForget(w);
    w.Status = action_texts::kRemoved;
    LayoutVideo(app, w);
  }
  const int n = static_cast<int>(w.Queue.Tracks.size());
  w.Scroll = clampScroll(w.Scroll, n, std::max(w.VisibleRows, 1));
  RequestMeta(app, w);
  Refresh(app, w);
}

}  // namespace velton

#include "input/context_menu.h"

#include <string>

#include "app/application.h"
#include "base/diagnostics.h"
#include "base/strings.h"
#include "input/actions.h"
#include "input/pointer.h"
#include "platform/shell.h"
#include "platform/window.h"

namespace velton {

namespace {

using namespace menu_texts;

void rowMenu(Application& app, Window& w, int row) {
  if (row < 0 || row >= static_cast<int>(w.Queue.Tracks.size())) return;
  // Selected before the menu opens, so that the row the menu speaks for is
  // the one highlighted, even when the menu is dismissed.
  w.Queue.Selected = row;
  Refresh(app, w);
  // The menu speaks for the track right-clicked, wherever the list has
  // moved it meanwhile (a track that ended selects the next one).
  const TrackRef track = w.Queue.Tracks[static_cast<size_t>(row)];
  const std::string path = track->Path;
  const WindowHandle h = w.Hwnd;
  const int chosen = platform::Popup(h, {kPlayRow, kRemoveRow, kOpenFolder}, -1);
  Window* still = FindWindow(app, h);
  if (still == nullptr || still->Closing) return;
  const int now = still->Queue.IndexOf(track);
  switch (chosen) {
    case 0:
      if (now >= 0) Play(app, still, now);
      break;
    case 1:
      if (now < 0) break;  // already gone from the list
      Diag("action remove in \"%s\"", KindInfo(still->Kind).Title);
      still->Queue.Selected = now;
      RemoveSelected(app, *still);
      break;
    case 2:
      platform::OpenInExplorer(DirName(path));
      break;
    default:
      break;
  }
}

void openSubtitles(Application& app, Window& w) {
  if (!w.Player) return;
  const WindowHandle h = w.Hwnd;
  const int generation = w.Generation;
  const std::vector<std::string> files = ChooseFiles(app, h, true);
  Window* still = FindWindow(app, h);
  // A subtitle file chosen for one video is not laid over the next.
  if (files.empty() || still == nullptr || still->Closing || !still->Player ||
      still->Generation != generation) {
    return;
  }
  PlayerCommand c;
  c.Action = "subfile";
  c.Path = files.front();  // the player makes it a file URI
  still->Player->Send(std::move(c));
}

void askTracks(Window& w, bool subtitles) {
  if (!w.Player) return;
  w.TracksAskedFor = w.Generation;
  w.Player->Send(ValueCommand("tracks", subtitles ? 0 : 1));
}

void toggleTopmost(Window& w) {
  w.Topmost = !w.Topmost;
  platform::SetKeepAbove(w.Hwnd, w.Topmost);
}

}  // namespace

void ContextMenu(Application& app, Window& w, double x, double y) {
  if (w.Kind == MediaKind::Settings) return;
  w.LastInteraction = std::chrono::steady_clock::now();
  const std::optional<Hit> hit = WindowHitTest(w, x, y);
  if (hit && hit->ID.starts_with("row:")) {
    rowMenu(app, w, std::atoi(hit->ID.c_str() + 4));
    return;
  }
  const WindowHandle h = w.Hwnd;
  const bool video = w.Kind == MediaKind::Video;
  // The video menu has the track entries between the open entries and the rest.
  std::vector<std::string> items = {kOpenFile, kAddFolder, "-"};
  if (video) items.insert(items.end(), {kOpenSubtitles, kSubtitleTracks, kAudioTracks, "-"});
  const int topmost = static_cast<int>(items.size());
  items.insert(items.end(), {kTopmost, kSettings});
  const int chosen = platform::Popup(h, items, w.Topmost ? topmost : -1);
  Window* still = FindWindow(app, h);
  if (still == nullptr || still->Closing || chosen < 0) return;
  const std::string& item = items[static_cast<size_t>(chosen)];
  if (item == kOpenFile) {
    Action(app, *still, "open");
  } else if (item == kAddFolder) {
    AddFolder(app, h);
  } else if (item == kOpenSubtitles) {
    openSubtitles(app, *still);
  } else if (item == kSubtitleTracks) {
    askTracks(*still, true);
  } else if (item == kAudioTracks) {
    askTracks(*still, false);
  } else if (item == kTopmost) {
    toggleTopmost(*still);
  } else if (item == kSettings) {
    Action(app, *still, "settings");
  }
}

void ShowTrackMenu(Application& app, Window& w, bool subtitles,
                   const std::vector<TrackChoice>& choices) {
  // A list that arrives after the next file started names the tracks of
  // the file before.
  if (w.TracksAskedFor != w.Generation) return;
  if (choices.empty()) {
    w.Status = kNoTracks;
    Refresh(app, w);
    return;
  }
  std::vector<std::string> items;
  items.reserve(choices.size());
  for (const TrackChoice& c : choices)
    items.push_back(c.ID < 0 ? kTrackOff : c.Name);
  if (DiagnosticsEnabled()) {
    std::string listed;
    for (const std::string& item : items)
      listed += (listed.empty() ? "\"" : " \"") + item + "\"";
    Diag("%s menu in \"%s\": %s", subtitles ? "subtitle" : "audio", KindInfo(w.Kind).Title,
         listed.c_str());
  }
  const WindowHandle h = w.Hwnd;
  // The track ids belong to the file playing now; one that starts while the
  // menu is up has ids of its own.
  const int generation = w.Generation;
  const int chosen = platform::Popup(h, items, -1);
  Window* still = FindWindow(app, h);
  if (still == nullptr || still->Closing || !still->Player || chosen < 0 ||
      chosen >= static_cast<int>(choices.size()) || still->Generation != generation) {
    return;
  }
  PlayerCommand c;
  c.Action = subtitles ? "subtrack" : "audiotrack";
  c.ID = choices[static_cast<size_t>(chosen)].ID;
  Diag("%s %d in \"%s\"", c.Action.c_str(), c.ID, KindInfo(still->Kind).Title);
  still->Player->Send(std::move(c));
}

}  // namespace velton

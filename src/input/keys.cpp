/*
 * Maps key presses to actions, seeks and selection moves. KeyDown tries its handlers in a fixed
 * order and the first that takes the key ends the search: settings windows have a branch of their
 * own, while player windows go from Esc and the reserved Ctrl keys through focus and the
 * configured shortcuts to the media and plain keys. A true result means the key was consumed, even
 * if a repeat was ignored.
 */
#include "input/keys.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/application.h"
#include "input/actions.h"
#include "input/settings_actions.h"
#include "platform/shell.h"

namespace velton {

namespace {

constexpr uint32_t kCtrl = 1;
constexpr uint32_t kShift = 4;

// Tab and Shift+Tab walk the controls in drawing order; rows are reached
// with the arrow keys instead.
void moveFocus(Application& app, Window& w, bool back) {
  std::vector<std::string> ids;
  for (const Hit& h : w.Hits) {
    if (h.ID.starts_with("row:")) continue;
    // A control drawn as several regions with one identifier is a single stop.
    if (std::find(ids.begin(), ids.end(), h.ID) == ids.end()) ids.push_back(h.ID);
  }
  if (ids.empty()) return;
  const int n = static_cast<int>(ids.size());
  const auto at = std::find(ids.begin(), ids.end(), w.FocusID);
  const int i = at == ids.end() ? -1 : static_cast<int>(at - ids.begin());
  // Wraps at both ends. With five controls, going back from index 0 gives -1 % 5 + 5 = 4; adding n
  // is needed because % keeps the negative sign. With no focus i is -1, so Tab lands on the first
  // control.
  w.FocusID = ids[static_cast<size_t>(((i + (back ? -1 : 1)) % n + n) % n)];
  Refresh(app, w);
}

// Runs ahead of the configured shortcuts, so these combinations cannot be reassigned in a player
// window. It is called only when Ctrl is the sole modifier.
bool reservedCtrlKey(Application& app, Window& w, uint32_t key) {
  switch (key) {
    case vk::L: {
      std::string folder = platform::OpenFolderDialog(w.Hwnd);
      if (!folder.empty()) OpenPaths(app, {std::move(folder)}, w.Hwnd, false);
      return true;
    }
    case vk::O:
      Action(app, w, "open");
      return true;
    case vk::Q:
      RequestClose(app, w);
      return true;
    case vk::Comma:
      Action(app, w, "settings");
      return true;
    default:
      return false;
  }
}

const Shortcut* shortcutFor(const Application& app, const std::string& action) {
  for (const Shortcut& s : app.Prefs.Keys) {
    if (s.Action == action) return &s;
  }
  return nullptr;
}

}  // namespace

void MoveSelection(Application& app, Window& w, int delta) {
  const int n = static_cast<int>(w.Queue.Tracks.size());
  if (n == 0) return;
  const int from = w.Queue.Selected;
  // With nothing selected either direction starts at row 0; otherwise the selection stops at the
  // ends of the list.
  w.Queue.Selected = from < 0 ? 0 : std::clamp(from + delta, 0, n - 1);
  const int r = std::max(w.VisibleRows, 1);
  if (w.Queue.Selected < w.Scroll) w.Scroll = w.Queue.Selected;
  // Scrolls just far enough to show the row: with 10 visible rows and scroll 0, selecting row 10
  // sets the scroll to 1.
  if (w.Queue.Selected >= w.Scroll + r) w.Scroll = w.Queue.Selected - r + 1;
  RequestMeta(app, w);
  Refresh(app, w);
}

bool KeyDown(Application& app, Window& w, uint32_t key, uint32_t mods, bool repeat) {
  w.LastInteraction = std::chrono::steady_clock::now();
  if (w.Kind == MediaKind::Settings) {
    // The field being typed in and the shortcut being captured see every
    // key first, Esc included.
    if (CacheLimitKeyDown(app, w, key, mods) || CaptureShortcut(app, w, key, mods)) return true;
    if (key == vk::Esc) {
      RequestClose(app, w);
      return true;
    }
    // The page's controls are reachable from the keyboard as in the players.
    if (key == vk::Tab) {
      moveFocus(app, w, (mods & kShift) != 0);
      return true;
    }
    if ((key == vk::Enter || key == vk::Space) && mods == 0 && !w.FocusID.empty()) {
      // A held key is swallowed without acting again, so the focused control is triggered once per
      // press.
      if (!repeat) Action(app, w, w.FocusID);
      return true;
    }
    return false;
  }
  if (key == vk::Esc) {
    if (w.Fullscreen) FullscreenToggle(app, w);
    w.FocusID.clear();
    Refresh(app, w);
    return true;
  }
  if (mods == kCtrl && reservedCtrlKey(app, w, key)) return true;
  if (key == vk::Tab) {
    moveFocus(app, w, (mods & kShift) != 0);
    return true;
  }
  // In fullscreen music the fullscreen shortcut comes before the focused control, and Space
  // triggers that control as Enter does. In other player windows Space goes on to the shortcuts.
  if (w.Kind == MediaKind::Music && w.Fullscreen) {
    const Shortcut* full = shortcutFor(app, "fullscreen");
    if (full != nullptr && full->Key == key && full->Mods == mods) {
      if (!repeat) FullscreenToggle(app, w);
      return true;
    }
    if (key == vk::Space && mods == 0 && !w.FocusID.empty()) {
      if (!repeat) Action(app, w, w.FocusID);
      return true;
    }
  }
  if (key == vk::Enter && mods == 0 && !w.FocusID.empty()) {
    if (!repeat) Action(app, w, w.FocusID);
    return true;
  }
  for (const Shortcut& s : app.Prefs.Keys) {
    // Modifiers must match exactly, and the first matching entry ends the search. A shortcut set
    // on an arrow key or Delete therefore replaces its built-in use below.
    if (s.Key != key || s.Mods != mods) continue;
    // Holding the key seeks or changes the rate again and again, but
    // pauses or switches fullscreen only once.
    if (!(repeat && (s.Action == "toggle" || s.Action == "fullscreen"))) Action(app, w, s.Action);
    return true;
  }
  // The keyboard's media keys, when the desktop leaves them to the focused
  // window (a desktop that speaks MPRIS takes them itself).
  switch (key) {
    case vk::MediaPlayPause:
      Action(app, w, "toggle");
      return true;
    case vk::MediaNext:
      Action(app, w, "next");
      return true;
    case vk::MediaPrevious:
      Action(app, w, "previous");
      return true;
    case vk::MediaStop:
      Action(app, w, "stop");
      return true;
    default:
      break;
  }
  // The media keys above work with any modifiers held; the keys below need none.
  if (mods != 0) return false;
  switch (key) {
    case vk::End:
      // The same limit SeekTo clamps to, 25 ms before the end.
      SeekTo(app, w, w.Length - 25);
      return true;
    case vk::Home:
      SeekTo(app, w, 0);
      return true;
    case vk::Up:
      MoveSelection(app, w, -1);
      return true;
    case vk::Down:
      MoveSelection(app, w, +1);
      return true;
    case vk::Delete:
      RemoveSelected(app, w);
      return true;
    default:
      return false;
  }
}

}  // namespace velton

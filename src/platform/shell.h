// The desktop services a window procedure leans on: popup menus, the open
// dialogs, dropped files, handing a path to the desktop, and the keyboard
// modifier state. Failures come back as empty results or -1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/event.h"

namespace velton::platform {

// Items are plain text (a platform whose menus give "&" a meaning escapes
// it itself). Items "-" are separators but still count: the answer indexes the whole
// list, so callers can keep one table of commands. checked -1 for none.
// Returns -1 when the menu is dismissed.
int Popup(WindowHandle owner, const std::vector<std::string>& items, int checked);
// Popup for a menu of choices without separators: the index of the chosen
// item, or -1 for a dismissed menu or any answer outside the list.
inline int PopupChoice(WindowHandle owner, const std::vector<std::string>& items, int checked) {
  const int chosen = Popup(owner, items, checked);
  return chosen >= 0 && chosen < static_cast<int>(items.size()) ? chosen : -1;
}

// Full paths in the dialog's order; empty on cancel. Only the media dialog
// allows several files.
std::vector<std::string> OpenFileDialog(WindowHandle owner, bool subtitles);
// Empty on cancel.
std::string OpenFolderDialog(WindowHandle owner);

// Opens the file or folder with the desktop's default handler; failures are
// silent because nothing in the player depends on the outcome.
void OpenInExplorer(const std::string& path);

// Modifier bits (1 Ctrl, 2 Alt, 4 Shift) held right now.
uint32_t Modifiers();

inline constexpr std::size_t kMaxDroppedPaths = 10000;

// text/uri-list entries to local paths, in the order of the drop. Non-file
// URIs are skipped; at most kMaxDroppedPaths are kept.
std::vector<std::string> DroppedPaths(const std::vector<std::string>& uris);

struct FileFilter {
  std::string Name;
  std::vector<std::string> Patterns;  // "*.mp3" style, as the user sees them
};

inline constexpr const char* kOpenFileTitle = "ファイルを開く";
inline constexpr const char* kOpenFolderTitle = "再生リストに追加するフォルダを選択";

// The filters of the open dialog, the first one selected.
std::vector<FileFilter> OpenFileFilters(bool subtitles);

// A glob for a file system whose names keep their case: each letter matches
// either case, and "*.*" matches every name, dotted or not.
std::string CaseFoldedGlob(const std::string& pattern);

}  // namespace velton::platform

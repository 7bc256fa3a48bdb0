// The desktop services of the headless platform: dialogs and menus answer
// from scripts the test sets, and every call is recorded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/event.h"

namespace velton::headless {

struct PopupCall {
  WindowHandle Owner = 0;
  std::vector<std::string> Items;
  int Checked = -1;
};

struct FileDialogCall {
  WindowHandle Owner = 0;
  bool Subtitles = false;
};

// Forgets scripts and records, and releases the modifier keys.
void ResetShell();

// Each call consumes the next answer; with none left the user dismisses.
void ScriptPopup(int chosen);
void ScriptFiles(std::vector<std::string> paths);
void ScriptFolder(std::string path);
void SetModifiers(uint32_t mods);

std::vector<PopupCall> PopupCalls();
std::vector<FileDialogCall> FileDialogCalls();
std::vector<WindowHandle> FolderDialogCalls();
std::vector<std::string> OpenedPaths();

}  // namespace velton::headless

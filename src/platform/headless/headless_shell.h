// The desktop services of the headless platform: dialogs and menus answer
// from scripts the test sets, and every call is recorded.
#pragma once

#include <cstdint>
#include <functional>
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
  std::string Folder;  // where it opened; empty for the home folder
};

struct FolderDialogCall {
  WindowHandle Owner = 0;
  std::string Folder;
};

// Forgets scripts and records, and releases the modifier keys.
void ResetShell();

// Each call consumes the next answer; with none left the user dismisses.
void ScriptPopup(int chosen);
void ScriptFiles(std::vector<std::string> paths);
void ScriptFolder(std::string path);
void SetModifiers(uint32_t mods);
// Runs fn inside the next menu, dialog or message box, as the nested loop
// of a real one runs whatever happens meanwhile (a second start that closes
// the window, a track that ends).
void DuringNextModal(std::function<void()> fn);
// Runs and forgets what DuringNextModal left; the modal calls do this.
void RunModalScript();

std::vector<PopupCall> PopupCalls();
std::vector<FileDialogCall> FileDialogCalls();
std::vector<FolderDialogCall> FolderDialogCalls();
std::vector<std::string> OpenedPaths();

}  // namespace velton::headless

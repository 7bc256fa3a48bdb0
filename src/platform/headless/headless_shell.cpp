/*
 * Answers menus and dialogs at once from queues of scripted results, and records the arguments of
 * each call. The script functions append answers and the modal calls take them from the front, one
 * queue per kind. Each modal call runs the pending DuringNextModal hook first, before locking or
 * recording itself, so a menu opened by the hook is recorded earlier and takes the earlier answer.
 * One mutex guards all the state.
 */
#include "platform/headless/headless_shell.h"

#include <deque>
#include <mutex>

#include "platform/shell.h"

namespace velton {

namespace {

struct ShellState {
  // Not recursive, so a hook must not run while it is held.
  std::mutex mu;
  std::deque<int> Popups;
  // Each entry is the whole selection of one dialog.
  std::deque<std::vector<std::string>> Files;
  std::deque<std::string> Folders;
  uint32_t Mods = 0;
  std::vector<headless::PopupCall> PopupCalls;
  std::vector<headless::FileDialogCall> FileCalls;
  std::vector<headless::FolderDialogCall> FolderCalls;
  std::function<void()> DuringModal;
  std::vector<std::string> Opened;
};

ShellState& shell() {
  static ShellState s;
  return s;
}

}  // namespace

namespace headless {

void ResetShell() {
  auto& s = shell();
  std::lock_guard<std::mutex> lock(s.mu);
  s.Popups.clear();
  s.Files.clear();
  s.Folders.clear();
  s.Mods = 0;
  s.PopupCalls.clear();
  s.FileCalls.clear();
  s.FolderCalls.clear();
  s.Opened.clear();
  s.DuringModal = nullptr;
}

void DuringNextModal(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(shell().mu);
  shell().DuringModal = std::move(fn);
}

void RunModalScript() {
  std::function<void()> fn;
  {
    std::lock_guard<std::mutex> lock(shell().mu);
    fn = std::move(shell().DuringModal);
    // A moved-from std::function has no specified content, so it is emptied explicitly. Clearing
    // it before the call also keeps a nested modal from running the hook again.
    shell().DuringModal = nullptr;
  }
  if (fn) fn();  // outside the lock: it may open a menu of its own
}

void ScriptPopup(int chosen) {
  std::lock_guard<std::mutex> lock(shell().mu);
  shell().Popups.push_back(chosen);
}

void ScriptFiles(std::vector<std::string> paths) {
  std::lock_guard<std::mutex> lock(shell().mu);
  shell().Files.push_back(std::move(paths));
}

void ScriptFolder(std::string path) {
  std::lock_guard<std::mutex> lock(shell().mu);
  shell().Folders.push_back(std::move(path));
}

void SetModifiers(uint32_t mods) {
  std::lock_guard<std::mutex> lock(shell().mu);
  shell().Mods = mods;
}

// A copy made under the lock; later calls do not change it, and reading does not clear the record.
std::vector<PopupCall> PopupCalls() {
  std::lock_guard<std::mutex> lock(shell().mu);
  return shell().PopupCalls;
}

std::vector<FileDialogCall> FileDialogCalls() {
  std::lock_guard<std::mutex> lock(shell().mu);
  return shell().FileCalls;
}

std::vector<FolderDialogCall> FolderDialogCalls() {
  std::lock_guard<std::mutex> lock(shell().mu);
  return shell().FolderCalls;
}

std::vector<std::string> OpenedPaths() {
  std::lock_guard<std::mutex> lock(shell().mu);
  return shell().Opened;
}

}  // namespace headless

namespace platform {

int Popup(WindowHandle owner, const std::vector<std::string>& items, int checked) {
  headless::RunModalScript();
  auto& s = shell();
  std::lock_guard<std::mutex> lock(s.mu);
  s.PopupCalls.push_back({owner, items, checked});
  if (s.Popups.empty()) return -1;
  // The answer is used up even if it proves invalid. With items Open, "-" and Quit, a scripted 2
  // returns 2, while 1 and 3 return -1, the same as a dismissal.
  const int chosen = s.Popups.front();
  s.Popups.pop_front();
  // A real menu cannot answer with a separator or an index it does not have.
  if (chosen < 0 || static_cast<size_t>(chosen) >= items.size() || items[chosen] == "-") return -1;
  return chosen;
}

std::vector<std::string> OpenFileDialog(WindowHandle owner, bool subtitles,
                                        const std::string& folder) {
  headless::RunModalScript();
  auto& s = shell();
  std::lock_guard<std::mutex> lock(s.mu);
  s.FileCalls.push_back({owner, subtitles, folder});
  if (s.Files.empty()) return {};
  std::vector<std::string> paths = std::move(s.Files.front());
  s.Files.pop_front();
  if (subtitles && paths.size() > 1) paths.resize(1);  // that dialog picks one file
  return paths;
}

// An empty string means the dialog was dismissed.
std::string OpenFolderDialog(WindowHandle owner, const std::string& folder) {
  headless::RunModalScript();
  auto& s = shell();
  std::lock_guard<std::mutex> lock(s.mu);
  s.FolderCalls.push_back({owner, folder});
  if (s.Folders.empty()) return {};
  std::string path = std::move(s.Folders.front());
  s.Folders.pop_front();
  return path;
}

// Only records the path; nothing is launched.
void OpenInExplorer(const std::string& path) {
  std::lock_guard<std::mutex> lock(shell().mu);
  shell().Opened.push_back(path);
}

// Reading does not use the value up: it holds until SetModifiers or ResetShell changes it.
uint32_t Modifiers() {
  std::lock_guard<std::mutex> lock(shell().mu);
  return shell().Mods;
}

}  // namespace platform

}  // namespace velton

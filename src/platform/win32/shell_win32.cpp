// Popup menus, the open dialogs, drops and handing a path to the shell, as
// the system's own controls. Every call runs on the UI thread, which holds
// the COM apartment the folder dialog needs.
#include "platform/win32/shell_win32.h"

#include <commdlg.h>
#include <shlobj.h>

#include "base/strings.h"
#include "engine/uri.h"
#include "platform/path_rules.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "platform/win32/wide.h"

namespace velton::platform {

namespace {

HWND asWindow(WindowHandle owner) {
  return reinterpret_cast<HWND>(owner);
}

// Longest path the dialogs and drops take, in UTF-16 units.
constexpr size_t kLongestPath = 32768;

// Where a dialog opens: the folder given, else the user's home folder.
std::wstring startFolder(const std::string& folder) {
  // With neither folder known the result is empty, which the dialogs pass on as null or 0 to leave
  // the choice to the system.
  if (!folder.empty()) return WidePath(folder);
  const std::string home = EnvValue("USERPROFILE");
  return home.empty() ? std::wstring() : WidePath(home);
}

// BROWSEINFOW has no field for a preselected folder, so the dialog is sent the selection once it
// reports that it is ready. The data is the lParam set by OpenFolderDialog, a pointer to a wide
// path or 0 for none; TRUE tells the dialog that it gets a path and not an item list.
int CALLBACK folderDialogStarted(HWND dialog, UINT msg, LPARAM, LPARAM data) {
  if (msg == BFFM_INITIALIZED && data != 0) {
    ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, data);
  }
  return 0;
}

}  // namespace

// A filter named "Video" with the patterns "*.a" and "*.b" becomes "Video", zero, "*.a;*.b", zero,
// and then the closing zero.
std::wstring OpenFilterText(bool subtitles) {
  std::wstring out;
  for (const FileFilter& f : OpenFileFilters(subtitles)) {
    out += Wide(f.Name);
    out += L'\0';
    for (size_t i = 0; i < f.Patterns.size(); ++i) {
      if (i > 0) out += L';';
      out += Wide(f.Patterns[i]);
    }
    out += L'\0';
  }
  out += L'\0';
  return out;
}

// "C:\v", "x.mkv" and "y.mkv", each ending in a zero, give "C:\v\x.mkv" and "C:\v\y.mkv". An
// answer that starts with a zero gives an empty list.
std::vector<std::string> SelectedPaths(const std::wstring& answer) {
  std::vector<std::string> texts;
  for (size_t at = 0; at < answer.size() && answer[at] != L'\0';) {
    // Without a closing zero find returns npos; the minimum turns that into the end of the answer,
    // and the loop stops after this text.
    const size_t end = std::min(answer.find(L'\0', at), answer.size());
    texts.push_back(Narrow(std::wstring_view(answer).substr(at, end - at)));
    at = end + 1;
  }
  if (texts.size() <= 1) return texts;
  std::vector<std::string> paths;
  paths.reserve(texts.size() - 1);
  for (size_t i = 1; i < texts.size(); ++i)
    paths.push_back(JoinPath(texts[0], texts[i]));
  return paths;
}

std::wstring MenuText(const std::string& item) {
  std::wstring out;
  for (const wchar_t c : Wide(item)) {
    // "Q&A" becomes "Q&&A"; a single "&" would vanish and underline the "A" as its access key.
    if (c == L'&') out += L'&';
    out += c;
  }
  return out;
}

uint32_t ModifierBits(SHORT ctrl, SHORT alt, SHORT shift) {
  // Bit 0 is the toggle state and must not count: 0x0001 is a key that is up, 0x8001 one that is
  // down.
  auto down = [](SHORT state) { return (static_cast<unsigned short>(state) & 0x8000) != 0; };
  return (down(ctrl) ? 1u : 0u) | (down(alt) ? 2u : 0u) | (down(shift) ? 4u : 0u);
}

std::vector<std::string> DropFilePaths(HDROP drop) {
  std::vector<std::string> paths;
  // The index 0xFFFFFFFF asks for the number of files. The cap applies before the loop, so a
  // skipped entry still uses up one of the places.
  const UINT count =
      std::min<UINT>(::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0), kMaxDroppedPaths);
  std::wstring buf;
  for (UINT i = 0; i < count; ++i) {
    const UINT length = ::DragQueryFileW(drop, i, nullptr, 0);
    if (length == 0 || length >= kLongestPath) continue;
    // The length reported leaves out the terminating zero, which the second call writes too.
    buf.assign(length + 1, L'\0');
    const UINT n = ::DragQueryFileW(drop, i, buf.data(), length + 1);
    if (n == 0 || n > length) continue;
    paths.push_back(Narrow(std::wstring_view(buf.data(), n)));
  }
  ::DragFinish(drop);
  return paths;
}

// Returns the index of the chosen item, or -1 when the menu is dismissed or cannot be made.
// Command ids are the index plus one, since TrackPopupMenu returns 0 for no choice: the third item
// has id 3 and comes back as 2. A separator ("-") keeps its place in the count, so the result
// indexes the caller's list directly.
int Popup(WindowHandle owner, const std::vector<std::string>& items, int checked) {
  HMENU menu = ::CreatePopupMenu();
  if (menu == nullptr) return -1;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == "-") {
      ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const UINT flags = MF_STRING | (static_cast<int>(i) == checked ? MF_CHECKED : 0);
    ::AppendMenuW(menu, flags, i + 1, MenuText(items[i]).c_str());
  }
  POINT at{};
  ::GetCursorPos(&at);
  const int command = static_cast<int>(::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x,
                                                        at.y, 0, asWindow(owner), nullptr));
  ::DestroyMenu(menu);
  return command - 1;
}

std::vector<std::string> OpenFileDialog(WindowHandle owner, bool subtitles,
                                        const std::string& folder) {
  const std::wstring filter = OpenFilterText(subtitles);
  const std::wstring title = Wide(kOpenFileTitle);
  const std::wstring start = startFolder(folder);
  // The zeros matter: a first zero tells the dialog that there is no initial file name. The size
  // leaves room for many names in one selection.
  std::wstring answer(65536, L'\0');
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = asWindow(owner);
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = answer.data();
  ofn.nMaxFile = static_cast<DWORD>(answer.size());
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrInitialDir = start.empty() ? nullptr : start.c_str();
  // OFN_EXPLORER makes a multiple selection come back separated by zeros, the form SelectedPaths
  // splits. Subtitles are limited to one file.
  ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
              (subtitles ? 0 : OFN_ALLOWMULTISELECT);
  // Cancelling and a failed call, such as a selection too long for the buffer, both end here with
  // an empty list.
  if (!::GetOpenFileNameW(&ofn)) return {};
  return SelectedPaths(answer);
}

std::string OpenFolderDialog(WindowHandle owner, const std::string& folder) {
  const std::wstring title = Wide(kOpenFolderTitle);
  const std::wstring start = startFolder(folder);
  std::wstring name(kLongestPath, L'\0');
  BROWSEINFOW bi{};
  bi.hwndOwner = asWindow(owner);
  bi.pszDisplayName = name.data();
  bi.lpszTitle = title.c_str();
  bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
  bi.lpfn = folderDialogStarted;
  // The dialog's callback reads this pointer while SHBrowseForFolderW runs, so start must live
  // until that call returns.
  bi.lParam = start.empty() ? 0 : reinterpret_cast<LPARAM>(start.c_str());
  PIDLIST_ABSOLUTE item = ::SHBrowseForFolderW(&bi);
  if (item == nullptr) return {};
  // The long form of the call: the classic one stops at MAX_PATH.
  std::string path;
  // The buffer that took the display name is reused for the path. An item without a file system
  // path leaves the result empty, as cancelling does.
  if (::SHGetPathFromIDListEx(item, name.data(), static_cast<DWORD>(name.size()), GPFIDL_DEFAULT)) {
    path = Narrow(name.c_str());
  }
  ::CoTaskMemFree(item);
  return path;
}

void OpenInExplorer(const std::string& path) {
  // Only an existing absolute path: the shell would take anything else as a
  // program to find on the search path or as an address.
  if (!IsAbsolutePath(path)) return;
  const std::wstring wide = WidePath(path);
  if (::GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  ::ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

uint32_t Modifiers() {
  // GetKeyState follows the messages this thread has taken from its queue, so the bits match the
  // input being handled and not the keyboard at this instant.
  return ModifierBits(::GetKeyState(VK_CONTROL), ::GetKeyState(VK_MENU), ::GetKeyState(VK_SHIFT));
}

std::vector<std::string> DroppedPaths(const std::vector<std::string>& uris) {
  std::vector<std::string> paths;
  for (const std::string& uri : uris) {
    // Counts accepted paths only, unlike DropFilePaths: a URI that gives no path takes no place.
    if (paths.size() >= kMaxDroppedPaths) break;
    std::string path = artPathFor(uri, PathStyle::Windows);  // this machine's files only
    if (!path.empty()) paths.push_back(std::move(path));
  }
  return paths;
}

}  // namespace velton::platform

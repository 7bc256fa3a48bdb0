// The parts of the Windows desktop services that the window layer and the
// tests reach beside the shared seam: the dropped-files handle of a
// WM_DROPFILES message, and the pure text work of the open dialog.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace velton::platform {

// The paths of a drop, in the order of the drop: at most kMaxDroppedPaths,
// a path of 32,768 UTF-16 units or more skipped. Finishes the drop.
std::vector<std::string> DropFilePaths(HDROP drop);

// The open dialog's filter: each name and its patterns ("a;b") ending in a
// zero, the whole ending in a second zero.
std::wstring OpenFilterText(bool subtitles);

// The dialog's answer: zero-terminated texts up to the first empty one.
// One text is the full path; more are the folder and the names in it.
std::vector<std::string> SelectedPaths(const std::wstring& answer);

// Menu text shows "&" only when it is doubled.
std::wstring MenuText(const std::string& item);

// Modifier bits (1 Ctrl, 2 Alt, 4 Shift) of three key states as
// GetKeyState reports them: a key is down when bit 15 is set.
uint32_t ModifierBits(SHORT ctrl, SHORT alt, SHORT shift);

}  // namespace velton::platform

#include <shlobj.h>

#include "base/strings.h"
#include "platform/process.h"
#include "platform/path_rules.h"
#include "platform/win32/wide.h"

namespace velton::platform {

Result<std::string> ExecutablePath() {
  std::wstring buf(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {{}, LastError("module file name", "")};
    if (n < buf.size()) {
      buf.resize(n);
      return {Narrow(buf), NoError()};
    }
    buf.resize(buf.size() * 2);  // cut short: a long path
  }
}

std::string UserDataFolder(const std::string& name) {
  // The user's local application data, which roams with no profile.
  wchar_t* folder = nullptr;
  std::string out;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &folder)) &&
      folder != nullptr) {
    const std::string base = Narrow(folder);
    if (IsAbsolutePath(base)) out = JoinPath(base, name);
  }
  ::CoTaskMemFree(folder);
  return out;
}

}  // namespace velton::platform

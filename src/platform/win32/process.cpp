#include <shlobj.h>

#include "base/strings.h"
#include "platform/path_rules.h"
#include "platform/process.h"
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

std::string EnvValue(const std::string& name) {
  const std::wstring wide = Wide(name);
  const DWORD size = ::GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  const DWORD n = ::GetEnvironmentVariableW(wide.c_str(), value.data(), size);
  if (n == 0 || n >= size) return {};
  value.resize(n);
  return Narrow(value);
}

std::string SystemLabel() { return "Windows / x64"; }

void SetEnvValue(const std::string& name, const std::string& value) {
  // Both copies: the system's, which libraries read through the system, and
  // the C runtime's, which getenv reads.
  ::SetEnvironmentVariableW(Wide(name).c_str(), Wide(value).c_str());
  ::_wputenv_s(Wide(name).c_str(), Wide(value).c_str());
}

}  // namespace velton::platform

#include "platform/path_rules.h"

#include "platform/win32/wide.h"

namespace velton::platform {

Result<std::string> FullPath(std::string_view path) {
  // An absolute path is taken as written, as on Linux: the system's rule
  // would also trim trailing dots and blanks and treat device names apart.
  if (IsAbsolutePath(path)) return {std::string(path), NoError()};
  const std::wstring wide = Wide(path);
  DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  for (int tries = 0; size > 0 && tries < 3; ++tries) {
    std::wstring out(size, L'\0');
    const DWORD n = ::GetFullPathNameW(wide.c_str(), size, out.data(), nullptr);
    if (n == 0) break;
    if (n < size) {
      out.resize(n);
      return {Narrow(out), NoError()};
    }
    size = n;  // the current folder changed in between
  }
  return {{}, LastError("full path", std::string(path))};
}

}  // namespace velton::platform

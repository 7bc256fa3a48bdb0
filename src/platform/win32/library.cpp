#include "platform/library.h"

#include "platform/win32/wide.h"

namespace velton::platform {

Error AddLibraryFolder(const std::string& folder) {
  // The safe search order (system folder, the application's folder and the
  // folders added here, never the current folder) where the system has it;
  // older systems get the one extra folder they know.
  HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
  auto setDefault = reinterpret_cast<BOOL(WINAPI*)(DWORD)>(
      reinterpret_cast<void*>(::GetProcAddress(kernel, "SetDefaultDllDirectories")));
  auto add = reinterpret_cast<DLL_DIRECTORY_COOKIE(WINAPI*)(PCWSTR)>(
      reinterpret_cast<void*>(::GetProcAddress(kernel, "AddDllDirectory")));
  const std::wstring wide = WidePath(folder);
  if (setDefault != nullptr && add != nullptr) {
    setDefault(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (add(wide.c_str()) == nullptr) return LastError("add library folder", folder);
    return NoError();
  }
  (void)::SetDllDirectoryW(wide.c_str());
  return NoError();
}

Result<Library> LoadLibraryFile(const std::string& path) {
  // By full path, with the library's own folder searched for what it needs.
  HMODULE m = ::LoadLibraryExW(WidePath(path).c_str(), nullptr,
                               LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
  if (m == nullptr && ::GetLastError() == ERROR_INVALID_PARAMETER) {
    // A system without the search flags.
    m = ::LoadLibraryExW(WidePath(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  }
  if (m == nullptr) return {{}, MakeError(SystemMessage(::GetLastError()))};
  return {Library{reinterpret_cast<void*>(m)}, NoError()};
}

Result<void*> LibrarySymbol(Library lib, const char* name) {
  FARPROC p = ::GetProcAddress(static_cast<HMODULE>(lib.native), name);
  if (p == nullptr) return {nullptr, MakeError(SystemMessage(::GetLastError()))};
  return {reinterpret_cast<void*>(p), NoError()};
}

}  // namespace velton::platform

#include "platform/library.h"

#include <dlfcn.h>

namespace velton::platform {

namespace {

std::string dlText() {
  const char* e = ::dlerror();
  return e != nullptr ? e : "unknown error";
}

}  // namespace

Error AddLibraryFolder(const std::string&) {
  return NoError();
}

Result<Library> LoadLibraryFile(const std::string& path) {
  // Global, so that a library loaded later (the engine's plug-ins) resolves
  // against this copy and not one found elsewhere.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (handle == nullptr) return {{}, MakeError(dlText())};
  return {Library{handle}, NoError()};
}

Result<void*> LibrarySymbol(Library lib, const char* name) {
  ::dlerror();
  void* sym = ::dlsym(lib.native, name);
  if (sym == nullptr) return {nullptr, MakeError(dlText())};
  return {sym, NoError()};
}

}  // namespace velton::platform

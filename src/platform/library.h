// Libraries loaded at run time by full path (the playback engine): the
// platform's loader, its symbol lookup and its words for what went wrong.
#pragma once

#include <string>

#include "base/error.h"

namespace velton::platform {

struct Library {
  void* native = nullptr;  // never unloaded
};

// Lets libraries loaded afterwards find the libraries they need in folder
// (Windows searches there only when told; elsewhere nothing to do).
Error AddLibraryFolder(const std::string& folder);

// Loads the library at path with its symbols visible to libraries loaded
// later. The error text is the loader's own message.
Result<Library> LoadLibraryFile(const std::string& path);
// The address of an exported symbol; the error text is the loader's message.
Result<void*> LibrarySymbol(Library lib, const char* name);

}  // namespace velton::platform

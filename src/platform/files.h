// File-system access that needs the platform's own calls: owner-only
// permissions, appending, replacing a file in one step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"

namespace velton::platform {

struct File {
  intptr_t native = -1;

  bool open() const { return native >= 0; }
};

// Creates the folder and every missing parent, owner-only where the platform
// has permissions. An existing folder is success.
Error MakeDirs(const std::string& path);

// Opens for appending, creating an owner-only file when missing.
Result<File> OpenAppend(const std::string& path);
// Creates a new owner-only file for writing; an existing name, or a link in
// its place, is an error.
Result<File> CreateNew(const std::string& path);
// Creates or truncates an owner-only file for writing.
Result<File> CreateTruncate(const std::string& path);
Error WriteAll(File f, std::string_view bytes);
// Flushes the file's data to the disk.
Error SyncFile(File f);
void CloseFile(File& f);

// Reads at most limit bytes; a larger file is an error, not a truncated read.
Result<std::string> ReadFileLimited(const std::string& path, size_t limit);

// Moves from over to, replacing an existing file in one step.
Error RenameReplace(const std::string& from, const std::string& to);
Error RemoveFile(const std::string& path);

bool Exists(const std::string& path);
// Size in bytes, or -1 when the file cannot be examined.
int64_t FileSize(const std::string& path);

}  // namespace velton::platform

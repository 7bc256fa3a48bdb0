// File-system access that needs the platform's own calls: owner-only
// permissions, appending, replacing a file in one step, and opening files to
// read without ever waiting on something that only looks like a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace velton::platform {

struct File {
  intptr_t native = -1;

  bool open() const { return native >= 0; }
};

// Creates the folder and every missing parent, owner-only where the platform
// has permissions. An existing folder is success.
Error MakeDirs(const std::string& path);

// Opens for appending, creating an owner-only file when missing. Only a
// regular file is taken: a FIFO or device of that name is an error, not a
// wait for a reader.
Result<File> OpenAppend(const std::string& path);

// A new owner-only file beside target, created exclusively under a name no
// other writer holds (target's name, a random part and ".tmp"), so that
// writers of the same target never share a temporary file.
struct TempFile {
  File file;
  std::string path;
};
Result<TempFile> CreateTempBeside(const std::string& target);
// Creates a new owner-only file for writing; an existing name, or a link in
// its place, is an error.
Result<File> CreateNew(const std::string& path);
Error WriteAll(File f, std::string_view bytes);
// Flushes the file's data to the disk.
Error SyncFile(File f);
void CloseFile(File& f);

// The one way the program opens a file it reads itself (settings, cache
// entries, media for the fast readers, pictures, Ogg pages). The open never
// waits and only a regular file (links followed) is opened: a FIFO, device,
// socket or folder of that name is an error ("not a regular file"), so
// nothing that merely carries a file's name can hang a reader.
Result<File> OpenRegularForRead(const std::string& path);
// Size in bytes of an open file.
Result<int64_t> SizeOfFile(File f);
// Reads up to size bytes from offset; fewer only where the file ends.
Result<size_t> ReadAt(File f, int64_t offset, void* buffer, size_t size);

// Reads at most limit bytes; a larger file is an error, not a truncated read.
// Opened as OpenRegularForRead does.
Result<std::string> ReadFileLimited(const std::string& path, size_t limit);

// Moves from over to, replacing an existing file in one step.
Error RenameReplace(const std::string& from, const std::string& to);
Error RemoveFile(const std::string& path);

// What the file system tells of one name: its size, when its content last
// changed (nanoseconds since 1970-01-01 UTC) and whether it is a folder.
struct FileFacts {
  int64_t Size = 0;
  int64_t ModifiedNS = 0;
  bool Folder = false;
};
// followLinks false describes a link itself rather than what it names.
Result<FileFacts> LookAt(const std::string& path, bool followLinks);
// Sets the modification time to now.
Error TouchFile(const std::string& path);

struct FolderEntry {
  std::string Name;
  bool Folder = false;  // a folder itself, not a link to one
};
// The names in a folder, without "." and "..", in no set order. An error
// when the folder cannot be read to its end.
Result<std::vector<FolderEntry>> ListFolder(const std::string& path);

bool Exists(const std::string& path);
// Whether the path names a regular file (links followed). Looks without
// opening, so it never waits.
bool IsRegularFile(const std::string& path);
// Size in bytes, or -1 when the file cannot be examined.
int64_t FileSize(const std::string& path);

}  // namespace velton::platform

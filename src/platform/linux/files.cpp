/*
 * File access over POSIX descriptors, with failures returned as text built from errno. Opening for
 * reading or appending goes through openRegular, which turns away whatever is not a regular file,
 * while the two creating functions rely on exclusive creation instead. A file can be replaced
 * whole by chaining CreateTempBeside, WriteAll, SyncFile, CloseFile and RenameReplace in that
 * order.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/strings.h"

namespace velton::platform {

namespace {

// Reads errno, so it must run before another system call can change it. The precision in the
// format is needed because a string_view need not end in a null.
Error errnoError(std::string_view op, const std::string& path) {
  return MakeError(Sprintf("%.*s %s: %s", static_cast<int>(op.size()), op.data(), path.c_str(),
                           std::strerror(errno)));
}

bool isDir(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Error notRegular(const std::string& path) {
  return MakeError(Sprintf("open %s: not a regular file", path.c_str()));
}

// Opens without waiting (a FIFO would block an open until its other end
// appears) and keeps the descriptor only when it is a regular file. Regular
// files ignore the non-blocking flag; it is cleared all the same, so the
// descriptor behaves like any other.
Result<File> openRegular(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) return {File{}, errnoError("open", path)};
  struct stat st {};
  // Asks the descriptor, not the path, so the answer is about the file actually opened even if the
  // name has since moved to another.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return {File{}, notRegular(path)};
  }
  const int fl = ::fcntl(fd, F_GETFL);
  // Clears one bit of the flags read back, which keeps others such as O_APPEND in force.
  if (fl >= 0) (void)::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return {File{fd}, NoError()};
}

}  // namespace

// Works upward until a folder exists, then creates on the way back: with only a present, a/b/c
// first makes a/b, then a/b/c. The parent != path test ends the recursion where a path is its own
// parent.
Error MakeDirs(const std::string& path) {
  if (path.empty()) return MakeError("mkdir: empty path");
  if (isDir(path)) return NoError();
  const std::string parent = DirName(path);
  if (!parent.empty() && parent != path) {
    if (Error err = MakeDirs(parent)) return err;
  }
  // EEXIST counts as success when a folder is there, since another process may have made it after
  // the check above. A plain file of that name remains an error.
  if (::mkdir(path.c_str(), 0700) != 0 && !(errno == EEXIST && isDir(path))) {
    return errnoError("mkdir", path);
  }
  return NoError();
}

Result<File> OpenAppend(const std::string& path) {
  return openRegular(path, O_WRONLY | O_CREAT | O_APPEND);
}

Result<TempFile> CreateTempBeside(const std::string& target) {
  constexpr std::string_view kSuffix = ".tmp";
  // mkostemps replaces the six X with random characters and creates the file
  // with O_EXCL and owner-only access, trying other names while one exists.
  std::string name = target + ".XXXXXX" + std::string(kSuffix);
  // The suffix length, 4, tells mkostemps where the X characters end. It writes the chosen name
  // into the string itself, so name afterwards holds the real path.
  const int fd = ::mkostemps(name.data(), static_cast<int>(kSuffix.size()), O_CLOEXEC);
  if (fd < 0) return {TempFile{}, errnoError("create", target + ".*.tmp")};
  return {TempFile{File{fd}, std::move(name)}, NoError()};
}

Result<File> CreateNew(const std::string& path) {
  // O_EXCL makes this fail when the name exists in whatever form, a dangling link included.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return {File{}, errnoError("create", path)};
  return {File{fd}, NoError()};
}

// One write may take only part of the bytes: if 4 of 10 go out, the loop continues with the other
// 6. After an error, the part already written stays in the file.
Error WriteAll(File f, std::string_view bytes) {
  const int fd = static_cast<int>(f.native);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return MakeError(Sprintf("write: %s", std::strerror(errno)));
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return NoError();
}

Error SyncFile(File f) {
  if (::fsync(static_cast<int>(f.native)) != 0) {
    return MakeError(Sprintf("sync: %s", std::strerror(errno)));
  }
  return NoError();
}

void CloseFile(File& f) {
  if (f.open()) ::close(static_cast<int>(f.native));
  // The kernel may reuse the number for another file, so the handle forgets it. Copies of the File
  // still carry the old number.
  f.native = -1;
}

Result<File> OpenRegularForRead(const std::string& path) {
  // Looked at before the open as well, so that a device is never opened at
  // all (opening one can have effects of its own); the look after the open
  // catches a name replaced in between.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {File{}, errnoError("open", path)};
  if (!S_ISREG(st.st_mode)) return {File{}, notRegular(path)};
  return openRegular(path, O_RDONLY);
}

Result<int64_t> SizeOfFile(File f) {
  struct stat st {};
  if (::fstat(static_cast<int>(f.native), &st) != 0) {
    return {-1, MakeError(Sprintf("stat: %s", std::strerror(errno)))};
  }
  return {static_cast<int64_t>(st.st_size), NoError()};
}

// Uses pread, which leaves the descriptor's own position alone. A count below size without an
// error means the file ended: 20 bytes asked at offset 90 of a 100-byte file give 10, then 0, and
// the result is 10.
Result<size_t> ReadAt(File f, int64_t offset, void* buffer, size_t size) {
  auto* out = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(static_cast<int>(f.native), out + done, size - done,
                              static_cast<off_t>(offset + static_cast<int64_t>(done)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return {done, MakeError(Sprintf("read: %s", std::strerror(errno)))};
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return {done, NoError()};
}

// An existing file at the target is replaced in one step, so other processes see either the old or
// the new one. Both names must be on the same file system.
Error RenameReplace(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return errnoError("rename", from);
  return NoError();
}

Error RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return errnoError("remove", path);
  return NoError();
}

Result<FileFacts> LookAt(const std::string& path, bool followLinks) {
  struct stat st {};
  // Without followLinks a link is described itself, so a link to a folder has Folder false.
  const int rc = followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  if (rc != 0) return {{}, errnoError("stat", path)};
  FileFacts facts;
  facts.Size = static_cast<int64_t>(st.st_size);
  facts.ModifiedNS = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  facts.Folder = S_ISDIR(st.st_mode);
  return {facts, NoError()};
}

Error TouchFile(const std::string& path) {
  // Null times set both access and modification time to now. A missing file is an error and is not
  // created.
  if (::utimensat(AT_FDCWD, path.c_str(), nullptr, 0) != 0) return errnoError("touch", path);
  return NoError();
}

Result<std::vector<FolderEntry>> ListFolder(const std::string& path) {
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return {{}, errnoError("list", path)};
  std::vector<FolderEntry> out;
  for (;;) {
    // readdir returns null both at the end and on failure; only an errno that was zero beforehand
    // tells them apart.
    errno = 0;
    const struct dirent* d = ::readdir(dir);
    if (!d) break;
    const std::string name = d->d_name;
    if (name == "." || name == "..") continue;
    bool isFolder = d->d_type == DT_DIR;
    if (d->d_type == DT_UNKNOWN) {
      // Some file systems leave the type out of the listing.
      struct stat st {};
      // lstat matches what d_type reports: a link to a folder is not listed as a folder.
      isFolder = ::lstat(JoinPath(path, name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    out.push_back({name, isFolder});
  }
  // Saved because closedir may overwrite it. A failed listing returns no entries, not the ones
  // read so far.
  const int err = errno;
  ::closedir(dir);
  if (err != 0) {
    errno = err;
    return {{}, errnoError("list", path)};
  }
  return {std::move(out), NoError()};
}

bool Exists(const std::string& path) {
  struct stat st {};
  // lstat lets a link whose target is gone count as existing.
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t FileSize(const std::string& path) {
  struct stat st {};
  // Failure gives -1, which keeps it distinct from an empty file's 0.
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

}  // namespace velton::platform

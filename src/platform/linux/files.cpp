#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/strings.h"

namespace velton::platform {

namespace {

Error errnoError(std::string_view op, const std::string& path) {
  return MakeError(Sprintf("%.*s %s: %s", static_cast<int>(op.size()), op.data(), path.c_str(),
                           std::strerror(errno)));
}

bool isDir(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Result<File> openWith(const std::string& path, int flags, std::string_view op) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
  if (fd < 0) return {File{}, errnoError(op, path)};
  return {File{fd}, NoError()};
}

}  // namespace

Error MakeDirs(const std::string& path) {
  if (path.empty()) return MakeError("mkdir: empty path");
  if (isDir(path)) return NoError();
  const std::string parent = DirName(path);
  if (!parent.empty() && parent != path) {
    if (Error err = MakeDirs(parent)) return err;
  }
  if (::mkdir(path.c_str(), 0700) != 0 && !(errno == EEXIST && isDir(path))) {
    return errnoError("mkdir", path);
  }
  return NoError();
}

Result<File> OpenAppend(const std::string& path) {
  return openWith(path, O_WRONLY | O_CREAT | O_APPEND, "open");
}

Result<File> CreateNew(const std::string& path) {
  return openWith(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, "create");
}

Result<File> CreateTruncate(const std::string& path) {
  return openWith(path, O_WRONLY | O_CREAT | O_TRUNC, "open");
}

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
  f.native = -1;
}

Result<std::string> ReadFileLimited(const std::string& path, size_t limit) {
  auto opened = openWith(path, O_RDONLY, "open");
  if (!opened.ok()) return {{}, opened.err};
  File f = opened.value;
  std::string out;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(static_cast<int>(f.native), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      Error err = errnoError("read", path);
      CloseFile(f);
      return {{}, err};
    }
    if (n == 0) break;
    if (out.size() + static_cast<size_t>(n) > limit) {
      CloseFile(f);
      return {{}, MakeError(Sprintf("read %s: larger than %zu bytes", path.c_str(), limit))};
    }
    out.append(buf, static_cast<size_t>(n));
  }
  CloseFile(f);
  return {std::move(out), NoError()};
}

Error RenameReplace(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return errnoError("rename", from);
  return NoError();
}

Error RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return errnoError("remove", path);
  return NoError();
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

int64_t FileSize(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

}  // namespace velton::platform

#include "platform/files.h"

#include <random>

#include "base/strings.h"
#include "platform/path_rules.h"
#include "platform/win32/wide.h"

namespace velton::platform {

namespace {

HANDLE handleOf(File f) {
  return reinterpret_cast<HANDLE>(f.native);
}

File fileOf(HANDLE h) {
  return File{reinterpret_cast<intptr_t>(h)};
}

// Other processes may read, write, rename and delete a file the player
// holds open, as they may on Linux: a media file being played must not
// block its owner from moving it.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

int64_t unixNanos(const FILETIME& t) {
  // FILETIME counts 100 ns steps from 1601-01-01.
  constexpr int64_t kUnixEpoch = 116444736000000000;
  const int64_t ticks =
      static_cast<int64_t>((static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
  return (ticks - kUnixEpoch) * 100;
}

Error notRegular(const std::string& path) {
  return MakeError(Sprintf("open %s: not a regular file", path.c_str()));
}

// Names that Windows takes for devices wherever they stand in a path
// (CON, NUL, COM1, "nul.txt" ...), and the device namespaces: opening any
// of them is no file read and can wait or have effects of its own.
bool deviceName(const std::string& path) {
  if (path.rfind("\\\\.\\", 0) == 0 || path.rfind("//./", 0) == 0) return true;
  if (path.rfind("\\\\?\\", 0) == 0 && !(path.size() > 5 && path[5] == ':') &&
      path.rfind("\\\\?\\UNC\\", 0) != 0)
    return true;
  const size_t slash = LastPathSeparator(path);
  std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1);
  if (base.size() >= 2 && base[1] == ':' && slash == std::string::npos) base = base.substr(2);
  base = base.substr(0, base.find('.'));
  while (!base.empty() && (base.back() == ' '))
    base.pop_back();
  for (char& c : base)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CONIN$" ||
      base == "CONOUT$")
    return true;
  return base.size() == 4 && (base.rfind("COM", 0) == 0 || base.rfind("LPT", 0) == 0) &&
         base[3] >= '1' && base[3] <= '9';
}

// Keeps the handle only when it is a file on a disk (not a pipe, console or
// other device) and not a folder.
Result<File> keepRegular(HANDLE h, const std::string& path) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    ::CloseHandle(h);
    return {File{}, notRegular(path)};
  }
  return {fileOf(h), NoError()};
}

Result<File> openRegular(const std::string& path, DWORD access, DWORD disposition) {
  if (deviceName(path)) return {File{}, notRegular(path)};
  HANDLE h = ::CreateFileW(WidePath(path).c_str(), access, kShareAll, nullptr, disposition,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {File{}, LastError("open", path)};
  return keepRegular(h, path);
}

// Facts of what the path names, links followed: the link's target is opened
// (without any access to its data) and asked.
Result<FileFacts> factsFollowed(const std::string& path) {
  HANDLE h = ::CreateFileW(WidePath(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {{}, LastError("stat", path)};
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = ::GetFileInformationByHandle(h, &info) != 0;
  ::CloseHandle(h);
  if (!ok) return {{}, LastError("stat", path)};
  FileFacts facts;
  facts.Size =
      static_cast<int64_t>((static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
  facts.ModifiedNS = unixNanos(info.ftLastWriteTime);
  facts.Folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return {facts, NoError()};
}

}  // namespace

Error MakeDirs(const std::string& path) {
  if (path.empty()) return MakeError("mkdir: empty path");
  const DWORD attrs = ::GetFileAttributesW(WidePath(path).c_str());
  if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0) return NoError();
  const std::string parent = DirName(path);
  if (!parent.empty() && parent != path) {
    if (Error err = MakeDirs(parent)) return err;
  }
  // The new folder takes its parent's access rules; the user's own folders
  // (where the data folder lives) are open to that user alone already.
  if (!::CreateDirectoryW(WidePath(path).c_str(), nullptr)) {
    const DWORD code = ::GetLastError();
    const DWORD now = ::GetFileAttributesW(WidePath(path).c_str());
    if (!(code == ERROR_ALREADY_EXISTS && now != INVALID_FILE_ATTRIBUTES &&
          (now & FILE_ATTRIBUTE_DIRECTORY) != 0)) {
      ::SetLastError(code);
      return LastError("mkdir", path);
    }
  }
  return NoError();
}

Result<File> OpenAppend(const std::string& path) {
  return openRegular(path, FILE_APPEND_DATA | SYNCHRONIZE, OPEN_ALWAYS);
}

Result<TempFile> CreateTempBeside(const std::string& target) {
  std::random_device seed;
  std::mt19937_64 rng((static_cast<uint64_t>(seed()) << 32) ^ seed() ^ ::GetCurrentProcessId());
  static const char* kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = target + ".";
    for (int i = 0; i < 6; ++i)
      name += kDigits[rng() % 36];
    name += ".tmp";
    auto created = CreateNew(name);
    if (created.ok()) return {TempFile{created.value, std::move(name)}, NoError()};
    if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS)
      return {TempFile{}, created.err};
  }
  return {TempFile{}, MakeError(Sprintf("create %s.*.tmp: no free name", target.c_str()))};
}

Result<File> CreateNew(const std::string& path) {
  if (deviceName(path)) return {File{}, notRegular(path)};
  // CREATE_NEW fails on any existing name, a link included, and never
  // follows one.
  HANDLE h = ::CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {File{}, LastError("create", path)};
  return {fileOf(h), NoError()};
}

Error WriteAll(File f, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(handleOf(f), bytes.data(), chunk, &written, nullptr))
      return MakeError("write: " + SystemMessage(::GetLastError()));
    bytes.remove_prefix(written);
  }
  return NoError();
}

Error SyncFile(File f) {
  if (!::FlushFileBuffers(handleOf(f)))
    return MakeError("sync: " + SystemMessage(::GetLastError()));
  return NoError();
}

void CloseFile(File& f) {
  if (f.open()) ::CloseHandle(handleOf(f));
  f.native = -1;
}

Result<File> OpenRegularForRead(const std::string& path) {
  // Looked at before the open, so that a folder or device is never opened;
  // the look after the open catches a name replaced in between.
  const DWORD attrs = ::GetFileAttributesW(WidePath(path).c_str());
  if (attrs == INVALID_FILE_ATTRIBUTES && !deviceName(path))
    return {File{}, LastError("open", path)};
  if (deviceName(path) || (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return {File{}, notRegular(path)};
  return openRegular(path, GENERIC_READ, OPEN_EXISTING);
}

Result<int64_t> SizeOfFile(File f) {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(handleOf(f), &size))
    return {-1, MakeError("stat: " + SystemMessage(::GetLastError()))};
  return {static_cast<int64_t>(size.QuadPart), NoError()};
}

Result<size_t> ReadAt(File f, int64_t offset, void* buffer, size_t size) {
  auto* out = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < size) {
    // The offset travels with each read, so readers on other threads that
    // share the handle never move each other's position.
    const uint64_t at = static_cast<uint64_t>(offset) + done;
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 30));
    DWORD n = 0;
    if (!::ReadFile(handleOf(f), out + done, chunk, &n, &where)) {
      if (::GetLastError() == ERROR_HANDLE_EOF) break;
      return {done, MakeError("read: " + SystemMessage(::GetLastError()))};
    }
    if (n == 0) break;
    done += n;
  }
  return {done, NoError()};
}

namespace {

// The rename that replaces a file other programs hold open (Windows 10 and
// later, on file systems that have it): readers keep the old content, new
// opens get the new, as on Linux. False when the system cannot do it.
bool posixRename(const std::string& from, const std::string& to) {
  HANDLE h = ::CreateFileW(WidePath(from).c_str(), DELETE | SYNCHRONIZE, kShareAll, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const std::wstring target = WidePath(to);
  const size_t bytes = sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t);
  std::string buffer(bytes, '\0');
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  info->Flags = 0x1 | 0x2;  // replace if it exists, POSIX semantics
  info->RootDirectory = nullptr;
  info->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
  std::copy(target.begin(), target.end(), info->FileName);
  const bool ok = ::SetFileInformationByHandle(h, static_cast<FILE_INFO_BY_HANDLE_CLASS>(22), info,
                                               static_cast<DWORD>(bytes)) != 0;
  ::CloseHandle(h);
  return ok;
}

}  // namespace

Error RenameReplace(const std::string& from, const std::string& to) {
  if (posixRename(from, to)) return NoError();
  // Another writer replacing the same file at this moment, or a program
  // that opened it without sharing (a virus scanner, an indexer), makes the
  // system refuse for a moment; the replacement is tried again for a while
  // before that counts as failure.
  for (int attempt = 0;; ++attempt) {
    if (::MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return NoError();
    const DWORD code = ::GetLastError();
    if (attempt >= 100 || (code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION)) {
      ::SetLastError(code);
      return LastError("rename", from);
    }
    ::Sleep(attempt < 10 ? 1 : 10);
  }
}

Error RemoveFile(const std::string& path) {
  if (!::DeleteFileW(WidePath(path).c_str())) return LastError("remove", path);
  return NoError();
}

Result<FileFacts> LookAt(const std::string& path, bool followLinks) {
  if (followLinks) return factsFollowed(path);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data))
    return {{}, LastError("stat", path)};
  FileFacts facts;
  facts.Size =
      static_cast<int64_t>((static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
  facts.ModifiedNS = unixNanos(data.ftLastWriteTime);
  facts.Folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                 (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
  return {facts, NoError()};
}

Error TouchFile(const std::string& path) {
  HANDLE h = ::CreateFileW(WidePath(path).c_str(), FILE_WRITE_ATTRIBUTES, kShareAll, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return LastError("touch", path);
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  const bool ok = ::SetFileTime(h, nullptr, nullptr, &now) != 0;
  ::CloseHandle(h);
  if (!ok) return LastError("touch", path);
  return NoError();
}

Result<std::vector<FolderEntry>> ListFolder(const std::string& path) {
  WIN32_FIND_DATAW data{};
  HANDLE find = ::FindFirstFileExW(WidePath(JoinPath(path, "*")).c_str(), FindExInfoBasic, &data,
                                   FindExSearchNameMatch, nullptr, 0);
  if (find == INVALID_HANDLE_VALUE) return {{}, LastError("list", path)};
  std::vector<FolderEntry> out;
  do {
    const std::string name = Narrow(data.cFileName);
    if (name == "." || name == "..") continue;
    // A junction or folder link counts as a link, not a folder.
    const bool folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                        (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    out.push_back({name, folder});
  } while (::FindNextFileW(find, &data));
  const DWORD code = ::GetLastError();
  ::FindClose(find);
  if (code != ERROR_NO_MORE_FILES) {
    ::SetLastError(code);
    return {{}, LastError("list", path)};
  }
  return {std::move(out), NoError()};
}

bool Exists(const std::string& path) {
  return ::GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsRegularFile(const std::string& path) {
  if (deviceName(path)) return false;
  const auto facts = factsFollowed(path);
  return facts.ok() && !facts.value.Folder;
}

int64_t FileSize(const std::string& path) {
  const auto facts = factsFollowed(path);
  return facts.ok() ? facts.value.Size : -1;
}

}  // namespace velton::platform

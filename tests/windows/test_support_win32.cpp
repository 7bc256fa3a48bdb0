// The helpers of tests/support for the Windows test programs: temporary
// folders and whole files. Child processes, FIFOs and X servers have no
// place in the portable suites.
#include <windows.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "support/test_support.h"

namespace velton::testing {

namespace fs = std::filesystem;

namespace {

// The detour through char8_t makes the path read the bytes as UTF-8; a plain char string would be
// taken in the process's code page, and names such as Japanese ones could be garbled.
fs::path u8(const std::string& s) {
  return fs::path(std::u8string(s.begin(), s.end()));
}

std::string utf8(const fs::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}

}  // namespace

TempDir::TempDir() {
  std::random_device seed;
  // The process id is mixed in so that test programs running side by side still differ if the
  // random device repeats itself.
  std::mt19937_64 rng((static_cast<uint64_t>(seed()) << 32) ^ seed() ^ ::GetCurrentProcessId());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path p =
        fs::temp_directory_path() / ("velton-test-" + std::to_string(rng() % 1000000000));
    std::error_code ec;
    // create_directory returns false for a folder that already exists, so a taken name leads to
    // another attempt and is never shared.
    if (fs::create_directory(p, ec)) {
      // Paths in the tests join with "/", which Windows takes as well.
      path = utf8(p);
      return;
    }
  }
  throw std::runtime_error("no temporary folder");
}

// The error code form keeps the destructor from throwing when a file is still open; whatever
// cannot be removed stays behind.
TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(u8(path), ec);
}

// A file that cannot be opened reads as an empty string, so callers that need the content must
// check for that.
std::string ReadFile(const std::string& path) {
  std::ifstream in(u8(path), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Missing parent folders are made first, and an existing file is replaced whole.
void WriteFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(u8(path).parent_path());
  std::ofstream out(u8(path), std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool RunningUnderWine() {
  // Wine's own system library names its version; Windows' has no such entry.
  HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  // The module handle adds no reference, so there is nothing to free.
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool SetModifiedTime(const std::string& path, int64_t secondsSinceEpoch, int64_t nanos) {
  // Backup semantics let folders be opened as well as files, and the wide sharing allows for other
  // handles that are still open.
  HANDLE h = ::CreateFileW(u8(path).c_str(), FILE_WRITE_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  // FILETIME counts 100 ns steps from 1601-01-01.
  const uint64_t ticks =
      static_cast<uint64_t>(secondsSinceEpoch) * 10000000 + nanos / 100 + 116444736000000000ull;
  // Time 1 s and 250 ns lies 10000002 steps after the 1970 offset; the remaining 50 ns are lost.
  // The sum is split into its low and high halves.
  FILETIME t{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  // The null pointers leave the creation and access times as they are.
  const bool ok = ::SetFileTime(h, nullptr, nullptr, &t) != 0;
  ::CloseHandle(h);
  return ok;
}

// Windows has no Unix permission bits, so 0 only means that the path exists; -1 covers a missing
// path and a failed look.
int FileMode(const std::string& path) {
  std::error_code ec;
  return fs::exists(u8(path), ec) ? 0 : -1;
}

ScopedLocale::ScopedLocale(const char* name) {
  // Copied at once, because a later setlocale call may overwrite the string it returned.
  if (const char* current = std::setlocale(LC_ALL, nullptr)) previous = current;
  // The C runtime names locales in English: "German_Germany" for "de_DE.UTF-8".
  std::string tag = name;
  // "de_DE.UTF-8" becomes "de_DE" here and "de-DE" in the next step, the form GetLocaleInfoEx
  // takes.
  tag = tag.substr(0, tag.find('.'));
  std::replace(tag.begin(), tag.end(), '_', '-');
  const std::wstring wide(tag.begin(), tag.end());
  wchar_t language[128] = {}, country[128] = {};
  std::string english;
  // Both names are needed; if either lookup fails, english stays empty and is passed over below.
  if (::GetLocaleInfoEx(wide.c_str(), LOCALE_SENGLISHLANGUAGENAME, language, 128) > 0 &&
      ::GetLocaleInfoEx(wide.c_str(), LOCALE_SENGLISHCOUNTRYNAME, country, 128) > 0) {
    for (const wchar_t* c = language; *c != 0; ++c)
      english += static_cast<char>(*c);
    english += '_';
    for (const wchar_t* c = country; *c != 0; ++c)
      english += static_cast<char>(*c);
  }
  // The first form the runtime accepts wins. An empty one is skipped because setlocale would take
  // it as the user's default locale and report success.
  for (const std::string& form : {std::string(name), tag, english}) {
    if (!form.empty() && std::setlocale(LC_ALL, form.c_str()) != nullptr) {
      ok = true;
      break;
    }
  }
}

// If no form was accepted the locale never changed, and this sets the same one again.
ScopedLocale::~ScopedLocale() {
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace velton::testing

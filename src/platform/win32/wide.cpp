/*
 * Converts text between UTF-8 and UTF-16 and words system errors. Both conversions call the system
 * twice, first to measure and then to fill a string of exactly that length. WidePath builds on
 * Wide, and LastError on SystemMessage, which uses Narrow.
 */
#include "platform/win32/wide.h"

#include "base/strings.h"
#include "base/utf8.h"

namespace velton::platform {

std::wstring Wide(std::string_view text) {
  // The system call treats a source length of 0 as an error, so empty text is answered here.
  if (text.empty()) return {};
  const std::string valid = ValidUTF8(text);
  const int n =
      ::MultiByteToWideChar(CP_UTF8, 0, valid.data(), static_cast<int>(valid.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, valid.data(), static_cast<int>(valid.size()), out.data(), n);
  return out;
}

std::string Narrow(std::wstring_view text) {
  if (text.empty()) return {};
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
  return out;
}

// Slashes are turned first because the "\\?\" form does not accept "/" as a separator. A path of
// 259 characters still fits the classic limit; one of 260 does not.
std::wstring WidePath(std::string_view path) {
  std::wstring w = Wide(path);
  for (wchar_t& c : w)
    if (c == L'/') c = L'\\';
  // The classic limit is MAX_PATH including the terminating zero; longer
  // absolute paths need the form that skips the limit (and the parsing).
  if (w.size() < MAX_PATH || w.rfind(L"\\\\?\\", 0) == 0 || w.rfind(L"\\\\.\\", 0) == 0) return w;
  if (w.size() >= 3 && w[1] == L':' && w[2] == L'\\') return L"\\\\?\\" + w;
  // "\\server\share\x" becomes "\\?\UNC\server\share\x": the two leading backslashes give way to
  // the prefix.
  if (w.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + w.substr(2);
  return w;
}

std::string SystemMessage(DWORD code) {
  wchar_t* buffer = nullptr;
  // With ALLOCATE_BUFFER the system stores a pointer to its own buffer through this argument,
  // hence the cast; LocalFree below returns it.
  const DWORD n = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text;
  if (n > 0 && buffer != nullptr) text = Narrow(std::wstring_view(buffer, n));
  if (buffer != nullptr) ::LocalFree(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  if (text.empty()) text = Sprintf("error %lu", static_cast<unsigned long>(code));
  return text;
}

Error LastError(std::string_view op, const std::string& path) {
  // Read before anything else, as later calls may overwrite the thread's error code.
  const DWORD code = ::GetLastError();
  return MakeError(Sprintf("%.*s %s: %s", static_cast<int>(op.size()), op.data(), path.c_str(),
                           SystemMessage(code).c_str()));
}

}  // namespace velton::platform

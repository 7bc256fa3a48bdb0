/*
 * Answers where the executable lies, where user data belongs and what machine this is, from /proc,
 * the environment, the password database and uname.
 */
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/strings.h"
#include "platform/process.h"

namespace velton::platform {

Result<std::string> ExecutablePath() {
  std::vector<char> buf(4096);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {{}, MakeError(Sprintf("readlink: %s", std::strerror(errno)))};
    // readlink neither terminates the text nor reports truncation, so a full buffer may hold a cut
    // path; only a shorter result is taken.
    if (static_cast<size_t>(n) < buf.size()) return {std::string(buf.data(), n), NoError()};
    buf.resize(buf.size() * 2);
  }
}

namespace {

bool absolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

}  // namespace

std::string UserDataFolder(const std::string& name) {
  // The base directory rules: a relative XDG_DATA_HOME is invalid and ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); absolute(xdg)) return JoinPath(xdg, name);
  const char* home = std::getenv("HOME");
  // An unset, empty or relative HOME falls back to the password entry, which must pass the same
  // test.
  if (!absolute(home)) {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw != nullptr ? pw->pw_dir : nullptr;
  }
  if (!absolute(home)) return {};
  return JoinPath(JoinPath(home, ".local/share"), name);
}

std::string SystemLabel() {
  utsname u{};
  if (::uname(&u) != 0 || u.machine[0] == '\0') return "Linux";
  return std::string("Linux / ") + u.machine;
}

}  // namespace velton::platform

/*
 * Makes a relative path absolute by joining it to the current folder; an absolute path passes
 * through untouched.
 */
#include "platform/path_rules.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "base/strings.h"

namespace velton::platform {

Result<std::string> FullPath(std::string_view path) {
  if (!path.empty() && path.front() == '/') return {std::string(path), NoError()};
  std::vector<char> buf(4096);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    // ERANGE only means the buffer is too short; any other error is final.
    if (errno != ERANGE) return {{}, MakeError(Sprintf("getcwd: %s", std::strerror(errno)))};
    buf.resize(buf.size() * 2);
  }
  return {JoinPath(buf.data(), path), NoError()};
}

}  // namespace velton::platform

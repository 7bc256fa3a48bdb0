#include <unistd.h>

#include <cerrno>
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
    if (static_cast<size_t>(n) < buf.size()) return {std::string(buf.data(), n), NoError()};
    buf.resize(buf.size() * 2);
  }
}

}  // namespace velton::platform

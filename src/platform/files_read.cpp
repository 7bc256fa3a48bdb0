// What every platform's files share: whole small files read through the
// platform's own open and positioned reads.
#include "base/strings.h"
#include "platform/files.h"

namespace velton::platform {

Result<std::string> ReadFileLimited(const std::string& path, size_t limit) {
  auto opened = OpenRegularForRead(path);
  if (!opened.ok()) return {{}, opened.err};
  File f = opened.value;
  const Result<int64_t> size = SizeOfFile(f);
  if (size.ok() && static_cast<uint64_t>(size.value) > limit) {
    CloseFile(f);
    return {{}, MakeError(Sprintf("read %s: larger than %zu bytes", path.c_str(), limit))};
  }
  // One byte more than the size is asked for, so a file that grew since
  // its size was read (or one whose size says nothing, as in /proc) is read
  // to its end, and still refused past the limit.
  std::string out(static_cast<size_t>(size.ok() ? size.value : 0) + 1, '\0');
  size_t got = 0;
  for (;;) {
    const Result<size_t> n =
        ReadAt(f, static_cast<int64_t>(got), out.data() + got, out.size() - got);
    if (!n.ok()) {
      CloseFile(f);
      return {{}, Wrap(path, n.err)};
    }
    got += n.value;
    if (got > limit) {
      CloseFile(f);
      return {{}, MakeError(Sprintf("read %s: larger than %zu bytes", path.c_str(), limit))};
    }
    if (got < out.size()) break;
    out.resize(out.size() * 2);
  }
  CloseFile(f);
  out.resize(got);
  return {std::move(out), NoError()};
}

}  // namespace velton::platform

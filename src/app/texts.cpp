#include "app/texts.h"

#include "base/strings.h"
#include "media/path_key.h"

namespace velton::texts {

// The names the user sees on disk, whatever the executable and its folder
// are called on this system.
std::string NoDataFolder(std::string_view exePath) {
  const std::string exe(FileNamePart(exePath));
  const std::string dir = DirName(exePath);
  std::string folder(FileNamePart(dir));
  if (folder.empty()) folder = dir;  // the root has no name of its own
  return Sprintf(kNoDataFolder, exe.c_str(), folder.c_str());
}

}  // namespace velton::texts

// Dropped URIs to local paths, shared by the GTK and headless platforms.
#include <glib.h>

#include "platform/shell.h"

namespace velton::platform {

std::vector<std::string> DroppedPaths(const std::vector<std::string>& uris) {
  std::vector<std::string> paths;
  for (const std::string& uri : uris) {
    if (paths.size() >= kMaxDroppedPaths) break;
    // Anything but file: (http, trash, ...) has no local path to play.
    gchar* path = g_filename_from_uri(uri.c_str(), nullptr, nullptr);
    if (path == nullptr) continue;
    paths.emplace_back(path);
    g_free(path);
  }
  return paths;
}

}  // namespace velton::platform

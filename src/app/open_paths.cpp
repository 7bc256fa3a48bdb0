#include "app/open_paths.h"

#include "app/application.h"
#include "base/diagnostics.h"

namespace velton {

void OpenPaths(Application& app, std::vector<std::string> paths, WindowHandle origin,
               bool playNew) {
  if (paths.empty()) return;
  if (!app.Ready) {
    Diag("pending request of %zu paths", paths.size());
    app.Pending.push_back(OpenRequest{std::move(paths), origin, playNew});
  }
}

}  // namespace velton

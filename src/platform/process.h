// Facts about the running process.
#pragma once

#include <string>

#include "base/error.h"

namespace velton::platform {

// The full path of the running executable.
Result<std::string> ExecutablePath();

// The user's own folder for the program's data, used when the folder beside
// the executable cannot be made or written (an installed program). On Linux
// $XDG_DATA_HOME/name, or ~/.local/share/name when the variable is unset,
// empty or relative. Empty when the platform has none or no absolute home
// folder is known: the start then fails as it did without one.
std::string UserDataFolder(const std::string& name);

// The system and processor the player runs on, as the about page names
// them: "Linux / x86_64".
std::string SystemLabel();

}  // namespace velton::platform

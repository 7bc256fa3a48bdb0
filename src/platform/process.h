// Facts about the running process.
#pragma once

#include <string>

#include "base/error.h"

namespace velton::platform {

// The full path of the running executable.
Result<std::string> ExecutablePath();

}  // namespace velton::platform

/*
 * Writes diagnostic log lines and measures time since process start, all on the steady clock so
 * that wall-clock changes do not matter.
 */
#include "base/diagnostics.h"

#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "base/logger.h"
#include "base/strings.h"

namespace velton {

namespace {
std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
}

bool DiagnosticsEnabled() {
  // Read once, on first use; later changes to the variable have no effect.
  static const bool enabled = [] {
    const char* v = std::getenv("VELTON_DIAGNOSTICS");
    return v != nullptr && std::strcmp(v, "1") == 0;
  }();
  return enabled;
}

void MarkProcessStart() {
  processStart = std::chrono::steady_clock::now();
}

double MillisSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart)
      .count();
}

void Diag(const char* fmt, ...) {
  // Returns before any formatting, so disabled calls stay cheap.
  if (!DiagnosticsEnabled()) return;
  va_list args;
  va_start(args, fmt);
  const std::string text = VSprintf(fmt, args);
  va_end(args);
  Logf("diag: %s", text.c_str());
}

}  // namespace velton

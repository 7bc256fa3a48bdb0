// Diagnostic log lines for tests and measurements, written only when the
// environment variable VELTON_DIAGNOSTICS is set to 1. Each starts "diag: ".
#pragma once

#include "base/strings.h"

namespace velton {

bool DiagnosticsEnabled();
// Milliseconds since the process entry began.
double MillisSinceStart();
void MarkProcessStart();
void Diag(const char* fmt, ...) VELTON_PRINTF_FORMAT(1, 2);

}  // namespace velton

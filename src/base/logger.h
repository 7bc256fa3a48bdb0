// The process-wide log: one line per event, each starting with the local date
// and time ("2026/12/14 05:30:00 text").
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "base/strings.h"
#include "platform/files.h"

namespace velton {

inline constexpr int64_t kLogRotateBytes = int64_t{2} * 1024 * 1024;

struct Logger {
  std::mutex mu;
  platform::File file;
};

// Moves a log larger than limit aside under its name plus ".old", replacing an
// older one. A log of exactly limit bytes stays. Failures are ignored: the log
// then simply keeps growing.
void RotateLog(const std::string& path, int64_t limit = kLogRotateBytes);

// The same for a log this process already has open: it is closed, moved
// aside and opened afresh, so later lines go to the new file. Only the
// process that keeps running may rotate; another one still writing to the
// log would otherwise carry on in the file moved aside.
void RotateOpenLog(Logger& log, const std::string& path, int64_t limit = kLogRotateBytes);

// Opens the log for appending (owner-only). False when it cannot be opened;
// the logger then drops lines.
bool OpenLog(Logger& log, const std::string& path);
void CloseLog(Logger& log);

// Formats one line with the local time stamp.
std::string LogLineText(std::string_view text);
void WriteLog(Logger& log, std::string_view text);

// The logger that Logf writes to; none before start-up opens it.
void SetProcessLogger(Logger* log);
void Logf(const char* fmt, ...) VELTON_PRINTF_FORMAT(1, 2);

}  // namespace velton

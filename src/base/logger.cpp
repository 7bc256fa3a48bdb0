/*
 * Writes time-stamped lines to a log that threads share. Logf loads the process logger from an
 * atomic pointer, formats its arguments and hands the text to WriteLog, which writes under the
 * logger's mutex; opening, closing and rotating an open log take the same mutex. Nothing here owns
 * the logger, so it must outlive any Logf call that has loaded it.
 */
#include "base/logger.h"

#include <atomic>
#include <ctime>

#include "base/strings.h"

namespace velton {

namespace {
std::atomic<Logger*> processLogger{nullptr};
}

void RotateLog(const std::string& path, int64_t limit) {
  if (platform::FileSize(path) > limit) {
    (void)platform::RenameReplace(path, path + ".old");
  }
}

void RotateOpenLog(Logger& log, const std::string& path, int64_t limit) {
  // Held through the whole swap, so no WriteLog call runs between the close and the reopening.
  std::lock_guard<std::mutex> lock(log.mu);
  if (platform::FileSize(path) <= limit) return;
  // Closed first: not every system renames a file that is open.
  const bool wasOpen = log.file.open();
  platform::CloseFile(log.file);
  (void)platform::RenameReplace(path, path + ".old");
  if (!wasOpen) return;
  auto opened = platform::OpenAppend(path);
  if (opened.ok()) log.file = opened.value;
}

bool OpenLog(Logger& log, const std::string& path) {
  std::lock_guard<std::mutex> lock(log.mu);
  auto opened = platform::OpenAppend(path);
  if (!opened.ok()) return false;
  log.file = opened.value;
  return true;
}

void CloseLog(Logger& log) {
  std::lock_guard<std::mutex> lock(log.mu);
  platform::CloseFile(log.file);
}

std::string LogLineText(std::string_view text) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S ", &local);
  std::string line(stamp);
  line.append(text);
  if (line.empty() || line.back() != '\n') line += '\n';
  return line;
}

void WriteLog(Logger& log, std::string_view text) {
  // Formatted before the lock is taken, so threads wait only for the write; two lines may
  // therefore land slightly out of stamp order.
  const std::string line = LogLineText(text);
  std::lock_guard<std::mutex> lock(log.mu);
  if (log.file.open()) (void)platform::WriteAll(log.file, line);
}

void SetProcessLogger(Logger* log) {
  processLogger.store(log);
}

void Logf(const char* fmt, ...) {
  Logger* log = processLogger.load();
  if (log == nullptr) return;
  va_list args;
  va_start(args, fmt);
  const std::string text = VSprintf(fmt, args);
  va_end(args);
  WriteLog(*log, text);
}

}  // namespace velton

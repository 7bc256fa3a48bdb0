/*
 * Checks the life of a log file: rotation by size into one ".old" copy, opening for append,
 * time-stamped lines, and the process-wide logger that Logf writes through. A Logger is opened,
 * written to and closed by its owner. SetProcessLogger is handed only a pointer to it, so the test
 * clears that pointer before closing the log.
 */
#include "base/logger.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "support/test_support.h"

namespace velton {
namespace {

using testing::FileMode;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(LoggerTest, RotatesOnlyPastTheLimitAndReplacesTheOldCopy) {
  struct Case {
    // A log of exactly the limit stays; one byte more moves it.
    int64_t size;
    bool rotated;
  } cases[] = {{0, false}, {kLogRotateBytes, false}, {kLogRotateBytes + 1, true}};
  for (const Case& c : cases) {
    TempDir dir;
    const std::string log = dir / "velton.log";
    WriteFile(log, std::string(static_cast<size_t>(c.size), 'x'));
    WriteFile(log + ".old", "older");
    RotateLog(log);
    // FileSize gives -1 for a file that is not there, so this asks whether the log was moved away.
    EXPECT_EQ(platform::FileSize(log) == -1, c.rotated) << c.size;
    // Without a rotation the old copy keeps the 5 bytes of "older".
    EXPECT_EQ(ReadFile(log + ".old").size(), c.rotated ? static_cast<size_t>(c.size) : 5u)
        << c.size;
  }
  TempDir dir;
  RotateLog(dir / "missing.log");  // nothing to move, nothing to report
}

TEST(LoggerTest, AnOpenLogMovedAsideGoesOnInAFreshFile) {
  for (const int64_t size : {kLogRotateBytes, kLogRotateBytes + 1}) {
    TempDir dir;
    const std::string path = dir / "velton.log";
    WriteFile(path, std::string(static_cast<size_t>(size), 'x'));
    Logger log;
    ASSERT_TRUE(OpenLog(log, path));
    RotateOpenLog(log, path);
    WriteLog(log, "after");
    CloseLog(log);
    const bool rotated = size > kLogRotateBytes;
    EXPECT_EQ(platform::FileSize(path + ".old"), rotated ? size : -1) << size;
    // The 26 bytes are the 20 of the time stamp with its space, the 5 of "after" and a newline.
    // They follow the old content, or stand alone in the fresh file.
    EXPECT_EQ(ReadFile(path).size(), (rotated ? 0 : static_cast<size_t>(size)) + 26) << size;
    if (rotated && testing::kPermissionBits) {
      EXPECT_EQ(FileMode(path), 0600);
    }
  }
}

// "YYYY/MM/DD hh:mm:ss " followed by text.
bool stampedLine(const std::string& line, const std::string& text) {
  // A 'd' accepts any digit and every other character must match itself. The length check comes
  // first so that line[i] stays in range.
  const std::string shape = "dddd/dd/dd dd:dd:dd ";
  if (line.size() != shape.size() + text.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    // The cast matters: isdigit is undefined for negative char values.
    const bool digit = std::isdigit(static_cast<unsigned char>(line[i])) != 0;
    if (shape[i] == 'd' ? !digit : line[i] != shape[i]) return false;
  }
  return line.substr(shape.size()) == text;
}

TEST(LoggerTest, AppendsTimeStampedLinesToAnOwnerOnlyFile) {
  TempDir dir;
  const std::string path = dir / "velton.log";
  WriteFile(path, "earlier run\n");
  ::chmod(path.c_str(), 0600);
  Logger log;
  ASSERT_TRUE(OpenLog(log, path));
  SetProcessLogger(&log);
  Logf("settings save: %s", "disk full");
  WriteLog(log, "second");
  SetProcessLogger(nullptr);
  // Must leave no line, which is why three lines are expected below and not four.
  Logf("dropped: no logger");
  CloseLog(log);

  const std::string text = ReadFile(path);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u) << text;
  EXPECT_EQ(lines[0], "earlier run");
  EXPECT_TRUE(stampedLine(lines[1], "settings save: disk full")) << lines[1];
  EXPECT_TRUE(stampedLine(lines[2], "second")) << lines[2];
  // getline drops line ends, so the final newline has to be checked on the raw text.
  EXPECT_EQ(text.back(), '\n');

  TempDir fresh;
  Logger created;
  ASSERT_TRUE(OpenLog(created, fresh / "velton.log"));
  CloseLog(created);
  if (testing::kPermissionBits) {
    EXPECT_EQ(FileMode(fresh / "velton.log"), 0600);
  }
}

TEST(LoggerTest, AnUnopenableLogDropsLines) {
  TempDir dir;
  Logger log;
  EXPECT_FALSE(OpenLog(log, dir / "no-such-folder/velton.log"));
  WriteLog(log, "nowhere");  // must not crash
}

}  // namespace
}  // namespace velton

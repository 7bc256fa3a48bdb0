#include "base/logger.h"

#include <gtest/gtest.h>

#include <regex>

#include "support/test_support.h"

namespace velton {
namespace {

using testing::FileMode;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(LoggerTest, RotatesOnlyPastTheLimitAndReplacesTheOldCopy) {
  struct Case {
    int64_t size;
    bool rotated;
  } cases[] = {{0, false}, {kLogRotateBytes, false}, {kLogRotateBytes + 1, true}};
  for (const Case& c : cases) {
    TempDir dir;
    const std::string log = dir / "velton.log";
    WriteFile(log, std::string(static_cast<size_t>(c.size), 'x'));
    WriteFile(log + ".old", "older");
    RotateLog(log);
    EXPECT_EQ(platform::FileSize(log) == -1, c.rotated) << c.size;
    EXPECT_EQ(ReadFile(log + ".old").size(), c.rotated ? static_cast<size_t>(c.size) : 5u)
        << c.size;
  }
  TempDir dir;
  RotateLog(dir / "missing.log");  // nothing to move, nothing to report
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
  Logf("dropped: no logger");
  CloseLog(log);

  const std::string text = ReadFile(path);
  const std::regex lines(
      "earlier run\n"
      "\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2} settings save: disk full\n"
      "\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2} second\n");
  EXPECT_TRUE(std::regex_match(text, lines)) << text;

  TempDir fresh;
  Logger created;
  ASSERT_TRUE(OpenLog(created, fresh / "velton.log"));
  CloseLog(created);
  EXPECT_EQ(FileMode(fresh / "velton.log"), 0600);
}

TEST(LoggerTest, AnUnopenableLogDropsLines) {
  TempDir dir;
  Logger log;
  EXPECT_FALSE(OpenLog(log, dir / "no-such-folder/velton.log"));
  WriteLog(log, "nowhere");  // must not crash
}

}  // namespace
}  // namespace velton

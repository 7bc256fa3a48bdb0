#include "base/strings.h"

#include <gtest/gtest.h>

#include <string>

namespace velton {
namespace {

TEST(StringsTest, JoinAndFolderFollowThePlatformSeparators) {
  struct Case {
    std::string path, folder;
  };
  const Case folders[] = {
      {"/m/a.mp3", "/m"},
      {"/a.mp3", "/"},
      {"a.mp3", ""},
#ifdef _WIN32
      {"C:\\m\\a.mp3", "C:\\m"},
#else
      // An ordinary character of a Linux file name.
      {"/m/AC\\DC.mp3", "/m"},
      {"/m/AC\\DC/cover.jpg", "/m/AC\\DC"},
#endif
  };
  for (const Case& c : folders) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(DirName(c.path), c.folder);
  }
  EXPECT_EQ(JoinPath("/m", "a.mp3"), "/m/a.mp3");
  EXPECT_EQ(JoinPath("/m/", "a.mp3"), "/m/a.mp3");
  EXPECT_EQ(JoinPath("", "a.mp3"), "a.mp3");
#ifndef _WIN32
  EXPECT_EQ(JoinPath("/m/AC\\", "cover.jpg"), "/m/AC\\/cover.jpg");
#endif
}

}  // namespace
}  // namespace velton
